#include "machine/loader/memory_image.h"

#include <algorithm>

#include "machine/hex_text.h"
#include "machine/loader/image_family.h"
#include "machine/loader/loader_messages.h"
#include "model/opcode_table.h"
#include "platform/console_sink.h"

namespace loader {

int StoreRefusingChanges(Tcomet2& m, std::int32_t address, std::int32_t value)
{
    if (address < 0 || address >= Tcomet2::kMemorySize) return -1;
    int& word = m.Memory[address];
    if (word == 0 || (word & 0xFFFF) == (value & 0xFFFF)) {
        word = value;
        return 0;
    }
    // The base prefix, then four digits at least: "0X002A".
    platform::OutA() << "(adr, Mry[adr], iVal)=(" << address << ", 0X"
                     << machine::HexText(static_cast<std::uint32_t>(word), 4) << ", 0X"
                     << machine::HexText(static_cast<std::uint32_t>(value), 4) << ") 2BAC3F64 at SetMemoryNA();"
                     << platform::endl;
    return -1;
}

namespace {

// Addresses a program may use: below the 500 words of the stack.
constexpr std::int32_t kProgramMemory = Tcomet2::kRunCountScanEnd;

// Where the words of one program go, and what went wrong on the way.
template <class F>
class Layer {
public:
    using Line = typename F::Line;

    Layer(const ImageCtx& ctx, const ImageDesc& d, std::int32_t start) : ctx_(ctx), d_(d), a_(start) {}

    std::int32_t Address() const { return a_; }
    bool Inconsistent() const { return inconsistent_; }
    void MarkInconsistent() { inconsistent_ = true; }

    // Lays one word at the running address and moves on. False when it
    // could not be laid (the address is beyond the programs' memory, or a
    // narrow store refused it); the address moves on all the same.
    bool Put(std::int32_t value, std::int32_t line)
    {
        const std::int32_t at = a_++;
        if (at < 0 || at >= kProgramMemory) {
            // Once per program: the words after it lie beyond as well.
            if (!beyond_reported_) {
                findings::Report(ctx_.pipe, ctx_.b, 1, kWordBeyondMemory, line, {at, std::int64_t{line} + 1});
            }
            beyond_reported_ = true;
            inconsistent_ = true;
            return false;
        }
        if (d_.store == WordStore::kDirect) {
            ctx_.m.Memory[at] = value;
            return true;
        }
        if (StoreRefusingChanges(ctx_.m, at, value) != 0) {
            ++ctx_.b.ErrorKazu;
            inconsistent_ = true;
            return false;
        }
        return true;
    }

    // After a line: the words it laid against the words it counts. The
    // running address goes to where the address pass put the next line.
    void EndLine(std::int32_t line, std::int32_t line_start, std::int32_t laid, std::int32_t counted)
    {
        if (laid != counted) {
            findings::Report(ctx_.pipe, ctx_.b, 1, kLineWordsMismatch, line,
                             {std::int64_t{line} + 1, laid, counted});
            inconsistent_ = true;
        }
        a_ = line_start + counted;
    }

    // Lays the words the line's word records stand for (a record of a DS
    // run stands for RunKazu zero words), no more than `budget`; each record
    // learns the address of its first word. Returns the words they stand
    // for.
    std::int32_t PutRecords(Line& line, std::int32_t index, std::int32_t budget)
    {
        std::int64_t words = 0;
        for (WordData& record : line.vecWord) {
            record.AbAdr = a_;
            for (std::int32_t k = 0; k < record.RunKazu; ++k, ++words) {
                if (words < budget) Put(record.Word, index);
            }
        }
        return static_cast<std::int32_t>(std::min<std::int64_t>(words, kProgramMemory + 1));
    }

private:
    const ImageCtx& ctx_;
    const ImageDesc& d_;
    std::int32_t a_;
    bool inconsistent_ = false;
    bool beyond_reported_ = false;
};

template <class T>
bool IsNumericTag(const T& tag)
{
    return TextIs(tag, "Dec") || TextIs(tag, "Hex") || TextIs(tag, "Label") || TextIs(tag, "AdrConst");
}

template <class T>
bool IsCharTag(const T& tag, const ImageDesc& d)
{
    return TextIs(tag, "MoziRetuConst") || TextIs(tag, "CharConst") || (d.moziretu_is_char && TextIs(tag, "MoziRetu"));
}

template <class T>
std::string TagText(const T& tag)
{
    if constexpr (sizeof(typename T::value_type) == 1) {
        return platform::Cp932ToUtf8(tag);
    } else {
        return platform::Utf16ToUtf8(tag);
    }
}

// The operands of a DC line. Returns the words laid, or -1 after an empty
// character operand (reported; the image stops there).
template <class F>
std::int32_t LayDcOperands(Layer<F>& layer, const ImageCtx& ctx, const ImageDesc& d, typename F::Line& line,
                           std::int32_t index, std::int32_t budget)
{
    std::int32_t laid = 0;
    auto put = [&](std::int32_t value) {
        // Never beyond the line's count: the next line's words are not ours.
        if (laid < budget) layer.Put(value, index);
        ++laid;
    };
    for (std::size_t k = 0; k < line.vecOprndAtDC.size(); ++k) {
        auto& opd = line.vecOprndAtDC[k];
        if (IsNumericTag(opd.DataTypeStrFlag)) {
            opd.Adr = layer.Address();
            put(opd.Value);
        } else if (IsCharTag(opd.DataTypeStrFlag, d)) {
            if (opd.vecMozi.empty()) {
                findings::Report(ctx.pipe, ctx.b, kEmptyCharConstant, index, {static_cast<std::int64_t>(k)});
                return -1;
            }
            opd.Adr = layer.Address();
            for (MoziData& item : opd.vecMozi) {
                item.Adr = layer.Address();
                put(item.MoziCode);
            }
        } else {
            const std::string tag = TagText(opd.DataTypeStrFlag);
            findings::Report(ctx.pipe, ctx.b, 1, kStrangeDcTag, index,
                             {std::string_view(tag), std::int64_t{index} + 1, static_cast<std::int64_t>(k)});
            layer.MarkInconsistent();
        }
    }
    return laid;
}

// The zero words of a DS line; a DS line without words names the next word.
template <class F>
std::int32_t LayDsWords(Layer<F>& layer, typename F::Line& line, std::int32_t index)
{
    if (WordsOf(line.vecWord) == 0) {
        line.LineAdr = layer.Address();
        return 0;
    }
    return layer.PutRecords(line, index, std::max(line.word_kazu, 0));
}

// Words of the lines that lay their word records: the macro instructions
// (IN, OUT, RPUSH, RPOP) counted with the words of their expansion.
template <class Line>
std::int32_t RecordWordsOf(const Line& line)
{
    const casl::OpInfo* info = casl::FindOp(line.OpText);
    return casl::IsMacro(info) && line.word_kazu == info->words ? info->words : 0;
}

template <class F>
void LayPool(Layer<F>& layer, typename F::Line& line, std::int32_t index)
{
    auto* lite = PoolLiteral(line);
    if (lite == nullptr) return;
    const std::int32_t start = layer.Address();
    if (!lite->vecMozi.empty()) {
        lite->Adr = start;
        for (MoziData& item : lite->vecMozi) {
            item.Adr = layer.Address();
            layer.Put(item.MoziCode, index);
        }
        return;
    }
    lite->Adr = start;
    line.Word2 = start;
    if (line.vecWord.size() > 1) line.vecWord[1].Word = start;
    layer.Put(lite->Value, index);
}

}  // namespace

template <class F>
int LayProgram(const ImageCtx& ctx, const ImageDesc& d, std::int32_t p)
{
    auto& prgs = F::Prgs(ctx.b);
    if (p < 0 || static_cast<std::size_t>(p) >= prgs.size()) return kImageLaid;
    auto& lines = F::Lines(ctx.b);
    const LineRange range = ProgramLines<F>(ctx.b, p);
    Layer<F> layer(ctx, d, prgs[static_cast<std::size_t>(p)].AbAdrAtStart);

    for (std::int32_t i = range.first; i < range.end; ++i) {
        auto& line = lines[static_cast<std::size_t>(i)];
        const std::int32_t start = layer.Address();
        const std::int32_t count = line.word_kazu;
        const bool dc = TextIs(line.OpText, "DC");
        const bool ds = TextIs(line.OpText, "DS");
        std::int32_t laid = 0;
        if (ds) {
            laid = LayDsWords(layer, line, i);
        } else if (dc) {
            laid = LayDcOperands(layer, ctx, d, line, i, std::max(count, 0));
            if (laid < 0) return kImageEmptyCharConstant;
        } else if (count == 1 || count == 2) {
            layer.Put(line.Word1, i);
            if (count == 2) layer.Put(line.Word2, i);
            laid = count;
        } else if (const std::int32_t n = RecordWordsOf(line); n > 0) {
            laid = layer.PutRecords(line, i, n);
        } else if (count <= 0) {
            continue;  // a line without words: comments, END, a label alone
        }
        layer.EndLine(i, start, laid, std::max(count, 0));
    }
    for (std::int32_t i = range.first; i < range.end; ++i) LayPool(layer, lines[static_cast<std::size_t>(i)], i);

    if (static_cast<std::size_t>(p) + 1 < prgs.size()) prgs[static_cast<std::size_t>(p) + 1].AbAdrAtStart = layer.Address();
    return layer.Inconsistent() ? kImageInconsistent : kImageLaid;
}

template int LayProgram<WideImage>(const ImageCtx&, const ImageDesc&, std::int32_t);
template int LayProgram<NarrowImage>(const ImageCtx&, const ImageDesc&, std::int32_t);

}  // namespace loader
