#pragma once
// TCorrectScode ("cs"): the checker object of all five pipelines. Its
// counters count the findings of most checks; it holds the language of the
// checks, the flags the operand checks share, the register names and, for
// the char-table pipeline ("NH"), the per-row tables of the program being
// examined.
//
// The checks themselves are free functions in the subsystems that own them,
// taking this object (or using pCorrectScode); only the clearing and the
// bounded getters live here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/bounded_text.h"
#include "model/global_pointer.h"
#include "model/message_base.h"

class TBasicData;

class TCorrectScode : public TDspMsgBase {
public:
    static constexpr int MaxLine = 330;           // rows of the char-table source
    static constexpr std::size_t kCellChars = 21;  // a label or opcode cell
    static constexpr std::size_t kOprndCellChars = 81;
    static constexpr int kOprndCells = 5;          // cell 0 the field, 1..4 the slots
    static constexpr int kPrgSlots = 7;
    static constexpr int kDcSlots = 55;            // DC rows per program
    static constexpr int kDcOprndCells = 21;       // 20 operands and an empty end cell
    static constexpr int kMaxDcOprnds = 20;
    static constexpr int MaxMemoryDCDS = 3500;
    static constexpr int MaxMemoryLiteral = 300;
    static constexpr int kMacroWords = 300;
    static constexpr int kRegNames = 15;
    static constexpr std::size_t kPrefixCSChars = 33;
    // RowAdrCS of a row without an address.
    static constexpr std::int32_t kNoRowAdr = -99;
    // The dc_line entry after the last DC row.
    static constexpr std::int32_t kDcLineEnd = -1;

    using Cell = BoundedText<kCellChars>;
    using OprndCell = BoundedText<kOprndCellChars>;

    // Indexes into PrefixCS.
    enum PrefixCSIndex : int { kErrorCSJ = 0, kWarningCSJ = 1, kLineCSJ = 2, kErrorCSE = 3, kWarningCSE = 4, kLineCSE = 5 };

    TCorrectScode();
    TCorrectScode(const TCorrectScode&) = delete;
    TCorrectScode& operator=(const TCorrectScode&) = delete;

    std::int32_t StartRowCS = 0;  // START row of the "NH" program being examined or linked
    std::int32_t RetLineCS = 0;   // its first DC/DS row (its END row until one is found)
    std::int32_t EndRowCS = 0;    // its END row
    std::int32_t PrgKazuInFile = 0;
    std::array<std::int32_t, kPrgSlots> start_line{};
    std::array<std::int32_t, kPrgSlots> ret_line{};
    std::array<std::int32_t, kPrgSlots> end_line{};
    std::array<Cell, MaxLine> LabelRowCS;             // empty or " " on a row without a label
    std::array<std::int32_t, MaxLine> RowAdrCS{};     // kNoRowAdr until assigned
    std::array<std::int32_t, MaxLine> LabelUsedCS{};  // 1: the row's label is referenced
    std::int32_t LabelKazuInFile = 0;
    std::array<Cell, MaxLine> OpRowCS;
    std::array<std::array<OprndCell, kOprndCells>, MaxLine> OprndRowCS;
    std::int32_t DcRowKazuCS = 0;
    std::int32_t DsRowKazuCS = 0;
    std::array<std::int32_t, MaxLine> DcOprndKazuCS{};
    std::array<std::array<OprndCell, kDcOprndCells>, kDcSlots> dc_oprnd_tbl;  // an empty cell ends a slot
    std::array<std::int32_t, kDcSlots + 1> dc_line{};  // the DC rows in slot order; kDcLineEnd after the last
    std::int32_t DcLineKazu = 0;
    std::array<std::int32_t, kDcSlots> DcSlotRowCS{};
    std::array<std::int32_t, MaxLine + 1> OprndKazuCS{};
    std::array<std::int32_t, MaxLine + 1> FirstWordCS{};
    std::array<std::int32_t, MaxLine + 1> SecondWordCS{};
    std::array<std::int32_t, MaxLine + 1> WordKazuCS{};
    std::int32_t DcdsWordIndexCS = 0;
    std::int32_t LiteWordKazuCS = 0;
    std::int32_t CodeWordKazuCS = 0;
    std::int32_t max_rl_memory_d = 0;
    std::int32_t max_rl_memory_l = 0;
    std::int32_t MacroWordKazuCS = 0;
    std::array<std::int32_t, MaxLine> DsNumCS{};
    std::array<std::int32_t, MaxMemoryDCDS> dcds_word{};
    std::array<std::int32_t, MaxMemoryLiteral> LiteWordCS{};
    std::array<std::int32_t, kMacroWords> MacroWordCS{};
    std::array<std::string, 8> RegNameChH;            // "GR0".."GR7"
    std::array<std::string, kRegNames> RegNameStr;      // [0..7] "GR0".."GR7", the rest empty
    std::array<std::u16string, kRegNames> RegNameWStr;
    std::int32_t LabelMaxLen = 0;  // 8: the longest label allowed
    std::uint8_t ChFlag = 0;       // a comma followed the operand just examined
    std::uint8_t OprndAriFlag = 0; // the operand just tested is present
    std::int32_t LangIndex = 0;    // 0 Japanese, 1 English
    std::int32_t PrgNrCS = 0;      // the "NH" program being examined or linked
    // Scratch texts of the literal checks; absent when no check is running.
    std::optional<std::string> chLiteH;
    std::optional<std::u16string> wchLiteH;
    std::optional<std::string> chMoziH;
    std::optional<std::u16string> wchMoziH;
    // "エラー ", "警告 ", "行目 " (CP932), "Error: ", "Warning: ", "line= "
    std::array<BoundedText<kPrefixCSChars>, 6> PrefixCS;
    bool GRxCkFlag = false;  // enables the register-operand rules; never cleared

    // Full clear of the row and program tables, then InitRegNameCS.
    void ClearCorrectScode();
    // Prefixes, register names, GRxCkFlag and LabelMaxLen.
    void InitRegNameCS();
    // Clears the tables of one "NH" program before it is examined; labels
    // and opcodes stay. Returns 0.
    int ClearPrgCS();
    std::int32_t GetLangInt() const { return LangIndex; }
    // Copies PrgKazuInFile from the basic data (a negative count is reported
    // and copied anyway).
    void SetPrgKazuInFile(const TBasicData& b);
    void SetPrgKazuInFile();  // from pBasicData
    // end_line[i] and ret_line[i] := row, and the basic data's EndLineN[i].
    // An index outside the program slots changes nothing.
    void SetEndLineCS(std::int32_t i, std::int32_t row, TBasicData& b);
    void SetEndLineCS(std::int32_t i, std::int32_t row);  // on pBasicData
    // The slot of a DC row in dc_line, or the slot of the end mark when the
    // row is not a DC row; a slot above 55 is reported first.
    std::int32_t GetDcLine(std::int32_t row) const;
    // LabelKazuInFile := the number of rows whose label starts with A-Z.
    void SetLabelKazuInFile();
    // FirstWordCS of a row; rows outside 0..330 are reported and corrected.
    std::int32_t Get_first_word(std::int32_t row) const;
    // The DC/DS and literal word counts; above their limit they count an
    // error and are reported, and returned all the same.
    std::int32_t Get_max_rl_memory_d();
    std::int32_t Get_max_rl_memory_l();

private:
    GlobalPointerGuard<TCorrectScode> global_guard_;
};

extern TCorrectScode* pCorrectScode;

// Bounds an editor index (TGame's): 0..2 is returned; any other value is
// reported, stored as 0 and 0 is returned.
std::int32_t GetTextEditorIndex(std::int32_t& text_editor_index);
