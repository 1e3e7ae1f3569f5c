#include "machine/loader/dump_writer.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <locale>
#include <sstream>

#include "machine/hex_text.h"
#include "machine/loader/dump_pieces.h"
#include "machine/loader/dump_text.h"
#include "machine/loader/dump_word.h"
#include "platform/clocks.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"
#include "platform/file_system.h"

namespace loader {

namespace {

std::string DashLine(int pairs)
{
    std::string line = "//--";
    for (int i = 0; i < pairs; ++i) line += "--";
    return line;
}

// Closes the reserved area and the file.
const std::string kLongDashLine = DashLine(35);

std::size_t DecimalDigits(std::uint64_t n)
{
    std::size_t digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

// Column widths of one dump.
struct Columns {
    std::size_t label;  // W of the wide layout, M of the narrow one
    std::size_t count;  // the execution-count column, its colon excluded
};

// The first columns of the memory rows, "#HHHH:" and the address in five
// columns. The rows run from address 0 up: each row counts the digits of
// the row before up by one instead of writing the number anew.
class RowAddress {
public:
    const char (&Hex() const)[6] { return hex_; }
    const char (&Decimal() const)[5] { return decimal_; }
    void Next()
    {
        CountUp(hex_ + 1, 4, 'F');
        CountUp(decimal_, 5, '9');  // five places hold every address
    }

private:
    // Counts the n digits up by one from the last: a digit at `last` turns
    // to '0' and carries, a blank (a place not reached yet) becomes '1'.
    static void CountUp(char* digits, std::size_t n, char last)
    {
        for (std::size_t k = n; k-- > 0;) {
            char& digit = digits[k];
            if (digit == last) {
                digit = '0';
                continue;
            }
            digit = digit == ' ' ? '1' : digit == '9' ? 'A' : static_cast<char>(digit + 1);
            return;
        }
    }

    char hex_[6] = {'#', '0', '0', '0', '0', ':'};
    char decimal_[5] = {' ', ' ', ' ', ' ', '0'};
};

// The second column of a memory row, and the blanks that stand for it in a
// stack row.
template <class Row>
void PutLabelColumn(Row& row, const DumpDesc& d, const Columns& c, const RowAddress& address, const LabelCell& labels)
{
    if (d.label_column == LabelColumn::kAddressAndLabels) {
        row.PutHead(address.Decimal(), 5);
        row.Put(':');
        PutRight(row, labels.utf8, c.label, labels.columns);
        row.Put(':');
        return;
    }
    if (!labels.utf8.empty()) {
        PutRight(row, labels.utf8, c.label < 12 ? 11 : c.label + 1, labels.columns);
        row.Put(':');
        return;
    }
    row.PutHead(address.Decimal(), 5);
    row.Put(':');
    PutRight(row, ":", c.label < 12 ? 6 : c.label - 4, 1);
}

void AppendStackLabelColumn(std::string& out, const DumpDesc& d, const Columns& c)
{
    if (d.label_column == LabelColumn::kAddressAndLabels) {
        AppendBlanks(out, c.label);
    } else {
        AppendBlanks(out, c.label < 12 ? 5 : c.label - 5);
    }
    out += ':';
}

std::string TableHead(const DumpDesc& d, const Columns& c)
{
    std::string head = "  Address   ";
    if (d.label_column == LabelColumn::kAddressAndLabels) {
        const std::size_t half = c.label / 2;
        AppendRight(head, "Lab", half + 2);
        AppendLeft(head, "el", half >= 2 ? half - 2 : 0, 2);
    } else if (c.label < 12) {
        AppendRight(head, "Label", 5);
    } else {
        AppendRight(head, "Label  ", c.label - 5);
    }
    head += " Char  Hex    UD     SD       Binary Code";
    return head;
}

// Parts before the memory table.
std::string Head(const DumpDesc& d, const Tcomet2& m, const DumpEnv& env, const std::string& file_name,
                 const Columns& c)
{
    std::ostringstream os;
    os.imbue(std::locale::classic());
    platform::SeedRandom(static_cast<unsigned>(std::time(nullptr)));
    if (d.tip.Shown(platform::NextRandom())) {
        os << "Open this file using a monospaced font such as MS Gothic.\n"
           << "This will make the tabular results easier to read.\n"
           << "Font size 10 is recommended when printing on A4 paper.\n"
           << "To continue, please close this editor.\n"
           << "Press Ctrl+W or Ctrl+Shift+W.\n"
           << DashLine(d.tip_dash_pairs) << '\n';
    }
    os << d.source_file_words << env.b.SrcFilename << "    " << platform::Cp932ToUtf8(GetDateTimeStrA(env.b, 128))
       << "\n\n";
    if (d.time_line == TimeLine::kReadFileAssembleLink2) {
        env.timer.PutTimeLine2(os);
    } else {
        env.timer.PutTimeLine(os);
        os << '\n';
    }
    if (file_name != env.assembled_name) {
        os << "             " << platform::Utf16ToUtf8(env.timer.DetTimeDiff_GeneralW_TimeVcl("RunTime"))
           << (m.LangIndex != 0 ? " = Running Time of the COMET2" : " = 実行時間 ") << '\n';
    }
    os << '\n' << "VM COMET2: " << file_name << '\n';
    os << "//-------------------------------------------------\n";
    os << "      Char  Hex    UD     SD       Binary Code\n";
    std::string regs = "   PR:";
    AppendMryWord(regs, m.PR);
    regs += '\n';
    for (int r = 0; r < 8; ++r) {
        regs += "  GR" + std::to_string(r) + ":";
        AppendMryWord(regs, m.GR[r]);
        regs += '\n';
    }
    os << regs;
    os << "Flags:    " << d.flag_overflow << m.Fovf << d.flag_sign << m.Fsign << "("
       << (m.Fsign == 0 ? "plus), " : "minus), ") << d.flag_zero << m.Fzero << "("
       << (m.Fzero == 0 ? "non zero)." : "zero).") << '\n';
    std::string sp = "   SP:";
    AppendMryWord(sp, m.SP);
    os << sp << "\n\n";
    os << "//" << std::string(static_cast<std::size_t>(d.table_rule_dashes), '-') << '\n';
    os << TableHead(d, c) << '\n';
    return os.str();
}

// The word and count columns of a memory row. Beyond the programs, rows
// repeat one word and one count (mostly zeros) thousands of times: a row
// whose word and count are those of the row before copies its columns.
class WordAndCount {
public:
    WordAndCount(const DumpDesc& d, const Columns& c) : d_(d), c_(c) {}

    template <class Row>
    void Put(Row& row, int word, std::int64_t count)
    {
        const unsigned w = Row::kWritesText ? static_cast<unsigned>(word) & 0xFFFFu : 0;
        if (size_ == 0 || w != word_ || count != count_) Format(w, count);
        row.PutHead(text_, size_);
    }

private:
    void Format(unsigned w, std::int64_t count)
    {
        word_ = w;
        count_ = count;
        char* p = PutMryWord(text_, static_cast<int>(w));
        if (d_.count_column) {
            // Blanks over the widest column first, then the digits from
            // its right end.
            std::memcpy(p, "                    ", 20);
            const std::uint64_t magnitude =
                count >= 0 ? static_cast<std::uint64_t>(count) : 0 - static_cast<std::uint64_t>(count);
            const std::size_t width = std::max(c_.count, DecimalDigits(magnitude) + (count < 0 ? 1 : 0));
            char* const begin = PutDigitsBefore(p + width, magnitude);
            if (count < 0) begin[-1] = '-';
            p += width;
            *p++ = ':';
        }
        size_ = static_cast<std::size_t>(p - text_);
    }

    const DumpDesc& d_;
    const Columns& c_;
    // The word's form, a count of at most 20 characters (the sign
    // included) in a column of at most 20 (the digits of the largest count
    // and a blank), and its colon.
    char text_[kMryWordChars + 21 + 1];
    std::size_t size_ = 0;
    unsigned word_ = 0;
    std::int64_t count_ = 0;
};

// The source text of line l in the row of a, made or only counted; false
// where the line shows none. `text` is the room it is made in.
template <class Row>
bool PutSource(Row& row, const DumpSource& source, std::int32_t l, std::int32_t a, std::string& text)
{
    if constexpr (Row::kWritesText) {
        text.clear();
        if (!source.AppendSource(text, l, a)) return false;
        row.Put(text);
    } else {
        std::size_t bytes = 0;
        if (!source.SourceBytes(l, a, bytes)) return false;
        row.Add(bytes);
    }
    return true;
}

// The memory rows, handed on in pieces or counted: one walk for both, so
// that the count is the text's size exactly. It ends early where the
// pieces are refused.
template <class Row>
void PutMemoryRows(Row& row, const DumpDesc& d, const DumpSource& source, const Tcomet2& m, const Columns& c)
{
    const std::int32_t end = source.RowEnd();
    const std::int32_t reserved_end = source.ReservedAreaEnd();
    std::int32_t last_written = -1;
    WordAndCount columns(d, c);
    RowAddress address;
    const LabelCell no_labels;
    LabelCell labels;
    std::int32_t next_labelled = source.NextLabelled(0);
    std::string line_text;  // a source line's part of its row, made
    for (std::int32_t a = 0; a < end && !row.Stopped(); ++a) {
        row.PutHead(address.Hex(), 6);
        const bool labelled = a >= next_labelled;
        if (labelled) {
            labels = source.LabelsAt(a);
            next_labelled = source.NextLabelled(a + 1);
        }
        PutLabelColumn(row, d, c, address, labelled ? labels : no_labels);
        columns.Put(row, m.Memory[a], m.RunKazu[a]);
        const std::int32_t l = source.LineAt(a);
        if (l >= 0 && l != last_written && PutSource(row, source, l, a, line_text)) last_written = l;
        row.Put('\n');
        if (a == reserved_end) {
            row.Put(kLongDashLine);
            row.Put('\n');
        }
        if constexpr (Row::kWritesText) address.Next();
    }
}

// Parts after the memory table: the note on the reserved area, the stack
// rows and the closing line.
std::string Foot(const DumpDesc& d, const Tcomet2& m, const Columns& c)
{
    std::string out = "The area that a program has reserved in main memory is called the \"Reserved Area.\"\n";
    out += "The dashed line marks the boundary between the Reserved Area \n";
    out += "and the non-reserved area.\n\n";
    out += "           Stack Area in Main Memory\n";
    out += "The Stack Pointer(SP) has pointed at #" + machine::Hex4(m.SP) + " at present. \n";
    for (int k = LastStackSlotShown(m); k >= 0; --k) {
        const int n = Tcomet2::kStackTop - k;
        out += '#';
        out += machine::Hex4(n);
        out += ':';
        AppendRight(out, std::to_string(n), 5);
        out += ':';
        AppendStackLabelColumn(out, d, c);
        AppendMryWord(out, m.StackArea[k]);
        out += '\n';
    }
    out += kLongDashLine + '\n';
    return out;
}

// A dump that could not be written, in every mode with the system's reason.
// The console line is still the caller's notice: the report starts a line
// of its own.
void ReportNotWritten(const std::string& file_name, const platform::ReplacingFile& file, const platform::Left& left,
                      int lang_index)
{
    platform::OutA() << '\n' << NotWrittenLine(file_name, left, lang_index) << platform::endl;
    platform::PrintSystemError("Msg", file.Reason());
}

}  // namespace

std::string NotWrittenLine(const std::string& file_name, const platform::Left& left, int lang_index)
{
    using Kind = platform::Left::Kind;
    const bool japanese = lang_index == 0;
    const std::string bytes = std::to_string(left.bytes);
    // A file left empty says so, whichever way it came to be.
    const bool empty = (left.kind == Kind::kNewBytes || left.kind == Kind::kOldBytes) && left.bytes == 0;
    switch (empty ? Kind::kEmptied : left.kind) {
    case Kind::kAsItWas:
    case Kind::kOldTextAgain:
    case Kind::kNotThere:
        break;
    case Kind::kRemoved:
        return file_name + (japanese ? " を最後まで書けなかったため、削除しました。"
                                     : " could not be written whole and has been removed.");
    case Kind::kEmptied:
        return file_name + (japanese ? " を最後まで書けなかったため、空にしました。"
                                     : " could not be written whole and has been emptied.");
    case Kind::kNewBytes:
        if (left.every_byte) {
            return file_name + (japanese ? " には " + bytes + " バイトすべてが入っていますが、書き込みを終えられませんでした。"
                                         : " holds all its " + bytes + " bytes, but their writing could not be finished.");
        }
        return file_name + (japanese ? " を最後まで書けませんでした。先頭の " + bytes + " バイトだけが入っています。"
                                     : " could not be written whole: it holds only its first " + bytes + " bytes.");
    case Kind::kOldBytes:
        return file_name + (japanese ? " を最後まで書けませんでした。前回のダンプの先頭 " + bytes + " バイトだけが入っています。"
                                     : " could not be written whole: it holds only the first " + bytes +
                                           " bytes of the last dump.");
    }
    return file_name + " does not open.";
}

int LastStackSlotShown(const Tcomet2& m)
{
    int shown = Tcomet2::kStackLimit;
    int zeros = 0;
    for (int k = 1; k <= Tcomet2::kStackLimit; ++k) {
        zeros = m.StackArea[k] == 0 ? zeros + 1 : 0;
        if (zeros == 4) {
            shown = k;
            break;
        }
    }
    const int top = Tcomet2::kStackTop - m.SP;
    if (top > shown && top <= Tcomet2::kStackLimit) shown = top;
    return shown;
}

platform::TextInPieces DumpText(const DumpDesc& d, const DumpSource& source, const Tcomet2& m, const DumpEnv& env,
                                const std::string& file_name)
{
    const Columns c{std::max(d.label_width_floor, source.LongestLabels()) + d.label_width_extra,
                    DecimalDigits(static_cast<std::uint64_t>(std::max<std::int64_t>(m.MaxRunKazu, 0))) + 1};
    // The parts around the memory table are small strings, made once: the
    // date and the tip are drawn here, not each time the text is made. The
    // table, nearly all of the text, is counted here and made on demand.
    std::string head = Head(d, m, env, file_name, c);
    std::string foot = Foot(d, m, c);
    RowBytes rows;
    PutMemoryRows(rows, d, source, m, c);
    const std::uint64_t size = std::uint64_t{head.size()} + rows.Bytes() + foot.size();
    return {size, [&d, &source, &m, c, head = std::move(head), foot = std::move(foot)](const RowPieces::PutPiece& put) {
                RowPieces row(put);
                row.Put(head);
                PutMemoryRows(row, d, source, m, c);
                row.Put(foot);
                row.Flush();
            }};
}

int WriteRegMryDump(const DumpDesc& d, const DumpSource& source, const Tcomet2& m, const DumpEnv& env,
                    const std::string& file_name, const DumpWritten& written)
{
    // The size is known before the file is touched, so a dump that must be
    // written in place and does not fit is refused with the last one as it
    // was; the text itself is made as it is written, never held whole.
    const platform::TextInPieces text = DumpText(d, source, m, env, file_name);
    // The dump replaces the last one only once it is whole: a Ctrl+C or a
    // kill meanwhile leaves the last one as it was.
    platform::ReplacingFile file(file_name);
    file.Write(text);
    if (!file.Commit()) {
        // A dump written in place whose last bytes had changed (on a full
        // device) would be read as a whole one: what was written goes, where
        // it stands, while it is still the file written (a link to it, a
        // device, or a file another program has put there stays), and is
        // emptied where its name cannot be removed (a mount point, an
        // append-only folder); the report says so, the last dump being gone.
        // A replacing one, or one that failed before a byte of the last dump
        // changed, has left the last dump as it was: it does not open, as
        // ever; so where another file has its name by now.
        ReportNotWritten(file_name, file, file.RemoveCutShort(), m.LangIndex);
        return 1;
    }
    if (written) written();
    // The narrow time line ends the console's line, after the notice that
    // the file was saved.
    if (d.time_line == TimeLine::kReadFileAssembleLink) platform::OutA() << platform::endl;
    return 0;
}

}  // namespace loader
