#pragma once
// TBasicData ("b"): the parsed source file and a few settings. It holds the
// line and program records of the record pipelines, the row tables of the
// char-table pipeline ("NH"), the editor table, the settings-file name, the
// source file name and the reserved memory size.
//
// One instance lives for the whole process (app/global_objects.cpp,
// pBasicData); its line and program records are rebuilt for every assembly.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "model/bounded_text.h"
#include "model/global_pointer.h"
#include "model/message_base.h"
#include "model/prg_data.h"
#include "model/src_data.h"

class TCorrectScode;

class TBasicData : public TDspMsgBase {
public:
    // Char-table ("NH") limits: rows, characters of a row cell, program
    // slots (six programs and one after the last), words of memory, and the
    // characters of a program-name cell.
    static constexpr int kMaxRowN = 330;
    static constexpr std::size_t kRowCharsN = 81;
    static constexpr int kPrgSlotsN = 7;
    static constexpr int kMaxPrgN = 6;
    static constexpr int kMaxMemoryN = 3500;
    static constexpr std::size_t kPrgNameCharsN = 15;
    // "None" values of the row tables: a row without an address, an address
    // without a row.
    static constexpr std::int32_t kNoAdrN = 3500;
    static constexpr std::int32_t kNoRowN = 330;
    // StartLineCopyN before the program-name check has copied a row.
    static constexpr std::int32_t kStartLineCopyUnsetN = -999;
    static constexpr int kEditorPathCount = 5;

    using RowN = BoundedText<kRowCharsN>;

    // The slots of the row tables (LineAdrN, LineWordKazuN) and of AdrLineN:
    // a row outside 0..330 goes to slot 330, an address outside 0..3500 to
    // slot 3500.
    static constexpr std::size_t RowSlotN(std::int64_t row)
    {
        return static_cast<std::size_t>(row >= 0 && row <= kMaxRowN ? row : kMaxRowN);
    }
    static constexpr std::size_t AdrSlotN(std::int64_t a)
    {
        return static_cast<std::size_t>(a >= 0 && a <= kMaxMemoryN ? a : kMaxMemoryN);
    }

    TBasicData();
    TBasicData(const TBasicData&) = delete;
    TBasicData& operator=(const TBasicData&) = delete;

    std::int32_t LangIndex = 0;  // 0 Japanese, 1 English
    std::string IniFile;         // "orvane.ini"
    std::array<std::string, kEditorPathCount> TextEditorPath;  // [0] "notepad.exe"; [1], [2] from the settings
    std::int32_t TextEditorIndex = 0;   // 0..2
    std::int32_t SimpleTitleIndex = 0;  // 0..1; 1: short reading notice and banner
    std::int32_t BusyModeIndex = 0;     // 0..1; stored and written back only
    std::string SrcFilename;            // the source file being assembled (UTF-8 name)
    std::u16string SrcFilenameW;
    std::vector<SrcDataA> vecSrcA;      // modes "AP", "NA"
    std::vector<SrcDataW> vecSrcW;      // modes "NaW", "NWW", "WP"
    std::int32_t ReservedMrySize = 0;   // words reserved by all programs of the file
    std::vector<PrgDataA> vecPrgA;
    std::vector<PrgDataW> vecPrgW;

    // Char-table ("NH") tables. Rows past the last source row: the row after
    // the last starts with the byte 0xFF.
    std::array<RowN, kMaxRowN + 1> SrcRowN;
    std::array<std::int32_t, kMaxRowN + 1> LineAdrN{};       // kNoAdrN until assigned
    std::array<std::int32_t, kMaxRowN + 1> LineWordKazuN{};
    std::array<std::int32_t, kMaxMemoryN + 1> AdrLineN{};    // kNoRowN: no row; [3500] overflow
    std::int32_t MaxLineKazuAText = 0;  // rows read from the "NH" source
    std::int32_t PrgKazuInFile = 0;     // programs in the file (all pipelines)
    std::int32_t PrgNrN = 0;            // the "NH" program being worked on
    std::array<BoundedText<kPrgNameCharsN>, kPrgSlotsN> PrgNameN;
    std::array<std::uint8_t, kPrgSlotsN> CalledFlagN{};
    std::array<std::int32_t, kPrgSlotsN> StartLineCopyN{};
    std::array<std::int32_t, kPrgSlotsN> StartLineN{};
    std::array<std::int32_t, kPrgSlotsN> DefLineN{};
    std::array<std::int32_t, kPrgSlotsN> EndLineN{};
    std::array<std::int32_t, kPrgSlotsN> PrgWordKazuN{};
    std::array<std::int32_t, kPrgSlotsN> AbAdrAtStartN{};

    std::string GetIniFileName() const { return IniFile; }
    // SrcFilename := name; SrcFilenameW := the name widened.
    void SetSrcFileName(const std::string& name);
    // Keeps 0..2; any other value is reported and stored as 0.
    void SetTextEdIndex(std::int32_t index);
    // Keeps 0 or 1; any other value stores 0.
    void SetBusyModeIndex(std::int32_t value);
    // A copy of TextEditorPath[index]; the empty text for an index outside 0..4.
    std::string GetTextEditorPath(std::int32_t index) const;
    std::int32_t GetReservedMrySize() const { return ReservedMrySize; }
    void SetReservedMrySize(std::int32_t size) { ReservedMrySize = size; }
    std::int32_t GetPrgKazuInFile() const { return PrgKazuInFile; }
    void SetPrgKazuInFile(std::int32_t kazu) { PrgKazuInFile = kazu; }
    // StartLineN[i] / EndLineN[i] of an "NH" program; an index that is not a
    // program of the file is reported and gives -9990 / -9991.
    std::int32_t GetStartLine(std::int32_t i) const;
    std::int32_t GetEndLine(std::int32_t i) const;

    // Empty the line and program records of one family and reset
    // ReservedMrySize, PrgKazuInFile and PrgNrN.
    void ClearSrcDataA();
    void ClearSrcDataW();
    // The same; the literal, DC-operand and word vectors go with the records.
    void ClearSrcDataAAll();
    void ClearSrcDataWAll();
    // Full reset before an "NH" run.
    void ClearBasicDataNH();

private:
    GlobalPointerGuard<TBasicData> global_guard_;
};

extern TBasicData* pBasicData;

// The records of one family: the wide lines (SrcDataW) live in vecSrcW with
// their programs in vecPrgW, the narrow ones (SrcDataA) in vecSrcA/vecPrgA.
// Checks written once for both families reach their records through these.
template <class Rec>
std::vector<Rec>& LinesOf(TBasicData& b)
{
    if constexpr (std::is_same_v<Rec, SrcDataW>) {
        return b.vecSrcW;
    } else {
        return b.vecSrcA;
    }
}

template <class Rec>
auto& PrgsOf(TBasicData& b)
{
    if constexpr (std::is_same_v<Rec, SrcDataW>) {
        return b.vecPrgW;
    } else {
        return b.vecPrgA;
    }
}

// The element at i, or null for an index outside the vector: indexes come
// from records and counters that a faulty source can set to anything.
template <class Vec>
auto* At(Vec& v, std::int64_t i)
{
    return (i >= 0 && static_cast<std::uint64_t>(i) < v.size()) ? &v[static_cast<std::size_t>(i)] : nullptr;
}

// PrgNrOfLine of line i of vecSrcA / vecSrcW. An index outside the vector is
// reported as a program error (narrow / wide console stream) and gives 0.
std::int32_t GetPrgNrOfLineA(std::int32_t i);
std::int32_t GetPrgNrOfLineW(std::int32_t i);
std::int32_t GetPrgNrOfLineA(const TBasicData& b, std::int32_t i);
std::int32_t GetPrgNrOfLineW(const TBasicData& b, std::int32_t i);

// Whether text k of line i holds a character: k 0 is OprndComChH, 1..4 the
// slot buffers OprndChH(1..4). The answer is also stored in the
// checker's OprndAriFlag. An absent buffer (in the wide form also an absent
// OprndComChH), a line index outside the vector or k outside 0..4 gives false
// and leaves OprndAriFlag unchanged.
bool IsNonEmptyOprndA(TCorrectScode& cs, std::int32_t i, std::int32_t k);
bool IsNonEmptyOprndW(TCorrectScode& cs, std::int32_t i, std::int32_t k);
bool IsNonEmptyOprndA(std::int32_t i, std::int32_t k);  // on pBasicData and pCorrectScode
bool IsNonEmptyOprndW(std::int32_t i, std::int32_t k);

// Gives the lines of program i (StartLine up to, not including, EndLine) new
// slot buffers of AfterLabelText's length + 25 characters, where the line
// has an opcode other than DC, an operand field, and a non-empty
// OprndComChH. "AP" works on vecSrcA / vecPrgA, "WP" on vecSrcW / vecPrgW.
// Return 0.
int NewOprndsOfPrgA(TBasicData& b, std::int32_t i);
int NewOprndsOfPrgW(TBasicData& b, std::int32_t i);
int NewOprndsOfPrgA(std::int32_t i);
int NewOprndsOfPrgW(std::int32_t i);

// The date text of the dump files, cut to size - 1 bytes (CP932). Japanese
// for LangIndex 0 (or below), English otherwise. When the local time cannot
// be read, reports it on the narrow console stream and returns "".
std::string GetDateTimeStrA(const TBasicData& b, std::size_t size);
std::string GetDateTimeStrA(std::size_t size);  // language of pBasicData
