/*
 * Keeps the loaded file's line records and per-program records in narrow and wide forms, together
 * with settings such as the editor paths and menu indices. The constructor registers the object as
 * pBasicData and starts with both sets of records empty. The clears empty the records and reset
 * the file figures; ClearBasicDataNH also resets the fixed per-slot and per-row tables. Accessors
 * check their index, and on a bad one print a message and return a fixed value. Further functions
 * create the operand buffers of one program's lines and build the creation-date text; each has a
 * form that works on pBasicData.
 */
#include "model/basic_data.h"

#include <algorithm>
#include <utility>

#include "model/correct_scode.h"
#include "model/line_access.h"
#include "model/text_utils_convert.h"
#include "platform/clocks.h"
#include "platform/console_sink.h"

// Editor slot 0 starts as "notepad.exe" and the others are empty.
TBasicData::TBasicData()
    : IniFile("orvane.ini"),
      TextEditorPath{"notepad.exe", "", "", "", ""},
      global_guard_(pBasicData, this)
{
    ClearSrcDataA();
    ClearSrcDataW();
}

void TBasicData::SetSrcFileName(const std::string& name)
{
    SrcFilename = name;
    // File names are UTF-8 here.
    SrcFilenameW = Utf8ToStrW(name);
}

void TBasicData::SetTextEdIndex(std::int32_t index)
{
    // Only 0 to 2 are accepted; 3 or -1 prints a program error and stores 0.
    if (index < 0 || 2 < index) {
        platform::OutA() << "PrgError: index < 0 || 2 < index\n"
                         << "The index was corrected to be zero.\n"
                         << "TBasicData::SetTextEdIndex(int)" << platform::endl;
        TextEditorIndex = 0;
        return;
    }
    TextEditorIndex = index;
}

void TBasicData::SetBusyModeIndex(std::int32_t value)
{
    // Any value other than 0 or 1 silently becomes 0; 5 gives 0.
    BusyModeIndex = (value == 0 || value == 1) ? value : 0;
}

std::string TBasicData::GetTextEditorPath(std::int32_t index) const
{
    // An index outside the table returns an empty path rather than failing.
    if (index < 0 || index >= kEditorPathCount) return std::string();
    return TextEditorPath[static_cast<std::size_t>(index)];
}

std::int32_t TBasicData::GetStartLine(std::int32_t i) const
{
    // i must be below both PrgKazuInFile and the slot count. The error values -9990 here and -9991
    // in GetEndLine tell the two failures apart.
    if (i < 0 || i >= PrgKazuInFile || i >= kPrgSlotsN) {
        platform::OutA() << "Prg Error: (b->GetPrgKazuInFile() <= i) GetStartLine()";
        return -9990;
    }
    return StartLineN[static_cast<std::size_t>(i)];
}

std::int32_t TBasicData::GetEndLine(std::int32_t i) const
{
    if (i < 0 || i >= PrgKazuInFile || i >= kPrgSlotsN) {
        platform::OutA() << "Prg Error; (b->GetPrgKazuInFile() <= i) GetEndLine()";
        return -9991;
    }
    return EndLineN[static_cast<std::size_t>(i)];
}

namespace {

// What every clear of the line records resets besides the records: the
// figures of the file they came from.
void ResetFileFigures(TBasicData& b)
{
    // The reserved size, program count and program number belong to the file, so they go with its
    // records.
    b.ReservedMrySize = 0;
    b.PrgKazuInFile = 0;
    b.PrgNrN = 0;
}

}  // namespace

void TBasicData::ClearSrcDataA()
{
    vecSrcA.clear();
    vecPrgA.clear();
    ResetFileFigures(*this);
}

void TBasicData::ClearSrcDataW()
{
    vecSrcW.clear();
    vecPrgW.clear();
    ResetFileFigures(*this);
}

// The literal, DC-operand and word vectors belong to the line records, so
// emptying the records empties them too.
void TBasicData::ClearSrcDataAAll() { ClearSrcDataA(); }

void TBasicData::ClearSrcDataWAll() { ClearSrcDataW(); }

// Resets the "NH" tables. Both record sets are cleared, then every program slot and every row is
// set back to its empty marker.
void TBasicData::ClearBasicDataNH()
{
    TextEditorPath[0] = "notepad.exe";
    ClearSrcDataW();
    ClearSrcDataA();
    for (int k = 0; k < kMaxPrgN; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        PrgNameN[slot].clear();
        CalledFlagN[slot] = 0;
        // A copied start line uses its own unset marker, not 0.
        StartLineCopyN[slot] = kStartLineCopyUnsetN;
        StartLineN[slot] = 0;
        DefLineN[slot] = 0;
        EndLineN[slot] = 0;
        AbAdrAtStartN[slot] = 0;
    }
    for (int row = 0; row < kMaxRowN; ++row) {
        const auto r = static_cast<std::size_t>(row);
        SrcRowN[r].clear();
        // Rows get kNoAdrN rather than 0, because 0 is itself an address.
        LineAdrN[r] = kNoAdrN;
        LineWordKazuN[r] = 0;
    }
    // The overflow entry at address 3500 is a slot of the table too.
    AdrLineN.fill(kNoRowN);
}

// ---------------------------------------------------------------------------
// Line accessors

namespace {

template <class Lines>
bool IsLineIndex(const Lines& lines, std::int32_t i)
{
    // The sign is tested first so that a negative i cannot wrap into a large size_t.
    return i >= 0 && static_cast<std::size_t>(i) < lines.size();
}

}  // namespace

std::int32_t GetPrgNrOfLineA(const TBasicData& b, std::int32_t i)
{
    if (!IsLineIndex(b.vecSrcA, i)) {
        platform::OutA() << "Prg. Error: (vecSrcW.size() < line)" << platform::endl;
        platform::OutA() << "Temp: return 0;  5793E102" << platform::endl;
        return 0;
    }
    return b.vecSrcA[static_cast<std::size_t>(i)].PrgNrOfLine;
}

std::int32_t GetPrgNrOfLineW(const TBasicData& b, std::int32_t i)
{
    if (!IsLineIndex(b.vecSrcW, i)) {
        platform::OutW() << u"Prg. Error: (vecSrcW.size() < line)" << platform::endl;
        platform::OutW() << u"Temp: return 0;  41D6" << platform::endl;
        return 0;
    }
    return b.vecSrcW[static_cast<std::size_t>(i)].PrgNrOfLine;
}

// The forms without the TBasicData argument use the global record.
std::int32_t GetPrgNrOfLineA(std::int32_t i) { return GetPrgNrOfLineA(*pBasicData, i); }
std::int32_t GetPrgNrOfLineW(std::int32_t i) { return GetPrgNrOfLineW(*pBasicData, i); }

// The presence test of the buffer storages.
bool IsNonEmptyOprndA(TCorrectScode& cs, std::int32_t i, std::int32_t k)
{
    // Pairs the global TBasicData with the given TCorrectScode in a context and asks the narrow
    // buffer whether storage k of line i is present.
    return line_access::NarrowBuffer::Present(line_access::Ctx{*pBasicData, cs}, i, k);
}

bool IsNonEmptyOprndW(TCorrectScode& cs, std::int32_t i, std::int32_t k)
{
    return line_access::WideBuffer::Present(line_access::Ctx{*pBasicData, cs}, i, k);
}

bool IsNonEmptyOprndA(std::int32_t i, std::int32_t k) { return IsNonEmptyOprndA(*pCorrectScode, i, k); }
bool IsNonEmptyOprndW(std::int32_t i, std::int32_t k) { return IsNonEmptyOprndW(*pCorrectScode, i, k); }

// ---------------------------------------------------------------------------
// Slot buffers per program

namespace {

template <class Line, class Prg>
void NewOprndsOfPrg(std::vector<Line>& lines, const std::vector<Prg>& prgs, std::int32_t i,
                    const std::array<const char*, 4>& tags)
{
    // A program number outside vecPrg does nothing.
    if (i < 0 || static_cast<std::size_t>(i) >= prgs.size()) return;
    const Prg& prg = prgs[static_cast<std::size_t>(i)];
    // The line range is clamped to the records, with EndLine exclusive. StartLine -1, EndLine 50
    // and 40 lines give j from 0 to 39.
    const std::int32_t first = prg.StartLine < 0 ? 0 : prg.StartLine;
    const auto end = static_cast<std::int32_t>(
        std::min<std::int64_t>(prg.EndLine, static_cast<std::int64_t>(lines.size())));
    using Text = typename Line::Text;
    static const Text dc{'D', 'C'};
    for (std::int32_t j = first; j < end; ++j) {
        Line& line = lines[static_cast<std::size_t>(j)];
        // Lines with no op text or with DC, an empty operand field, or an OprndComChH that is
        // missing or starts with NUL get no buffers.
        if (line.OpText.empty() || line.OpText == dc) continue;
        if (line.OprndField.empty()) continue;
        const auto& field = std::as_const(line).OprndComChH();
        if (!field || field->StartsWithNul()) continue;
        // Each of the four operand buffers of a line is sized by its text after the label plus
        // Line::kExtraChars; buffer k takes tags[k - 1].
        const auto n = static_cast<std::int64_t>(line.AfterLabelText.size() + Line::kExtraChars);
        for (int k = 1; k <= 4; ++k) {
            line.NewOprndChHP(k, n, tags[static_cast<std::size_t>(k - 1)]);
        }
    }
}

}  // namespace

int NewOprndsOfPrgA(TBasicData& b, std::int32_t i)
{
    // Always returns 0, even when i names no program.
    NewOprndsOfPrg(b.vecSrcA, b.vecPrgA, i, {"11z2ED8", "22z2ED8", "33z2ED8", "44z2ED8"});
    return 0;
}

int NewOprndsOfPrgW(TBasicData& b, std::int32_t i)
{
    NewOprndsOfPrg(b.vecSrcW, b.vecPrgW, i, {"11z2ED8", "11z2ED8", "11z2ED8", "11z2ED8"});
    return 0;
}

int NewOprndsOfPrgA(std::int32_t i) { return NewOprndsOfPrgA(*pBasicData, i); }
int NewOprndsOfPrgW(std::int32_t i) { return NewOprndsOfPrgW(*pBasicData, i); }

// ---------------------------------------------------------------------------
// Date text

namespace {

constexpr const char* kWeekdayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};

// CP932 pieces of "作成日時：%d年%d月%d日 %d時%d分%d秒".
constexpr const char* kMadeAtJ = "\x8d\xec\x90\xac\x93\xfa\x8e\x9e\x81\x46";  // 作成日時：
constexpr const char* kYearJ = "\x94\x4e";                                   // 年
constexpr const char* kMonthJ = "\x8c\x8e";                                  // 月
constexpr const char* kDayJ = "\x93\xfa";                                    // 日
constexpr const char* kHourJ = "\x8e\x9e";                                   // 時
constexpr const char* kMinuteJ = "\x95\xaa";                                 // 分
constexpr const char* kSecondJ = "\x95\x62";                                 // 秒

std::string Num(int n) { return std::to_string(n); }

}  // namespace

std::string GetDateTimeStrA(const TBasicData& b, std::size_t size)
{
    platform::LocalDateTime now;
    // If the local time cannot be read, a message is printed and the result is empty.
    if (!platform::LocalNow(now)) {
        platform::OutA() << "Invalid argument to _localtime64_s.";
        return std::string();
    }
    std::string text;
    // A LangIndex of 0 or below picks the CP932 Japanese form; any larger value picks the English
    // names.
    if (b.LangIndex <= 0) {
        text = std::string(kMadeAtJ) + Num(now.year) + kYearJ + Num(now.month) + kMonthJ + Num(now.day) + kDayJ +
               " " + Num(now.hour) + kHourJ + Num(now.minute) + kMinuteJ + Num(now.second) + kSecondJ;
    } else {
        // A weekday or month outside its table prints as an empty name instead of indexing past
        // the array.
        const char* weekday = (now.weekday >= 0 && now.weekday < 7) ? kWeekdayNames[now.weekday] : "";
        const char* month = (now.month >= 1 && now.month <= 12) ? kMonthNames[now.month - 1] : "";
        // Num does not pad, so 9:05:03 comes out as "9:5:3s".
        text = std::string(weekday) + " " + month + " " + Num(now.day) + ", " + Num(now.year) + "(R" +
               Num(now.year - 2018) + ")  " + Num(now.hour) + ":" + Num(now.minute) + ":" + Num(now.second) + "s";
    }
    // size counts room for a terminator, so the text is limited to size - 1 characters, and a size
    // of 0 gives the empty string.
    if (size == 0) return std::string();
    return LimitCopyA(text, size - 1);
}

std::string GetDateTimeStrA(std::size_t size) { return GetDateTimeStrA(*pBasicData, size); }
