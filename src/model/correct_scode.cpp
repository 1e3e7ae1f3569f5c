/*
 * Resets and reads the checker's tables. The constructor clears everything and then empties the
 * four literal scratch texts. ClearCorrectScode first zeroes the START/RET/END slots and the
 * per-row label, opcode, address and label-use tables, then hands the per-program tables to
 * ClearPrgCS, and last refills the prefixes and register names through InitRegNameCS. ClearPrgCS
 * can also run alone between programs, since it leaves labels and opcodes in place. The getters
 * never throw: an out-of-range row, count or editor index is printed to the narrow console, then
 * clamped or returned as it is.
 */
#include "model/correct_scode.h"

#include "model/basic_data.h"
#include "model/msg_list.h"
#include "platform/console_sink.h"

namespace {

// The narrow prefixes of the checker, the Japanese ones as CP932 bytes (the
// object is built before main, so no codec is needed here).
constexpr const char* kPrefixCS[6] = {
    "\x83\x47\x83\x89\x81\x5b\x20",  // "エラー "
    "\x8c\x78\x8d\x90\x20",          // "警告 "
    "\x8d\x73\x96\xda\x20",          // "行目 "
    "Error: ",
    "Warning: ",
    "line= ",
};

}  // namespace

TCorrectScode::TCorrectScode() : global_guard_(pCorrectScode, this)
{
    ClearCorrectScode();
    // The scratch texts are reset after the clear, so each stays absent until a literal check
    // fills it.
    chLiteH.reset();
    wchLiteH.reset();
    chMoziH.reset();
    wchMoziH.reset();
}

void TCorrectScode::ClearCorrectScode()
{
    StartRowCS = 0;
    RetLineCS = 0;
    EndRowCS = 0;
    PrgKazuInFile = 0;
    for (int k = 0; k < 6; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        start_line[slot] = 0;
        ret_line[slot] = 0;
        end_line[slot] = 0;
    }
    for (std::size_t row = 0; row < static_cast<std::size_t>(MaxLine); ++row) {
        LabelRowCS[row].clear();
        OpRowCS[row].clear();
        RowAdrCS[row] = kNoRowAdr;
        LabelUsedCS[row] = 0;
    }
    // The per-program tables (operand cells, word counts, DS sizes ...).
    ClearPrgCS();
    // DcSlotRowCS is cleared only here, not in ClearPrgCS, so its entries outlast a per-program
    // clear.
    DcSlotRowCS.fill(0);
    InitRegNameCS();
}

void TCorrectScode::InitRegNameCS()
{
    // Entry i of kPrefixCS lands at the PrefixCSIndex with the same number: 3, for example, is
    // kErrorCSE.
    for (std::size_t i = 0; i < PrefixCS.size(); ++i) PrefixCS[i] = kPrefixCS[i];
    GRxCkFlag = true;
    for (std::size_t i = 0; i < RegNameStr.size(); ++i) {
        // Only the first eight slots, the size of RegNameChH, get names. Keeping i below 8 keeps
        // u'0' + i a single digit: i = 7 gives u"GR7". Slots 8..14 are emptied.
        if (i < RegNameChH.size()) {
            const std::string name = "GR" + std::to_string(i);
            RegNameChH[i] = name;
            RegNameStr[i] = name;
            RegNameWStr[i] = u"GR";
            RegNameWStr[i] += static_cast<char16_t>(u'0' + i);
        } else {
            RegNameStr[i].clear();
            RegNameWStr[i].clear();
        }
    }
    LabelMaxLen = 8;
}

int TCorrectScode::ClearPrgCS()
{
    for (std::size_t row = 0; row < static_cast<std::size_t>(MaxLine); ++row) {
        DcOprndKazuCS[row] = 0;
        DsNumCS[row] = 0;
        OprndKazuCS[row] = 0;
        FirstWordCS[row] = 0;
        SecondWordCS[row] = 0;
        WordKazuCS[row] = 0;
        for (OprndCell& cell : OprndRowCS[row]) cell.clear();
    }
    // Filling dc_line with the end mark makes GetDcLine return 0 until DC rows are entered.
    dc_line.fill(kDcLineEnd);
    for (auto& slot : dc_oprnd_tbl) {
        for (OprndCell& cell : slot) cell.clear();
    }
    DcLineKazu = 0;
    dcds_word.fill(0);
    LiteWordCS.fill(0);
    MacroWordCS.fill(0);
    DcdsWordIndexCS = 0;
    LiteWordKazuCS = 0;
    CodeWordKazuCS = 0;
    max_rl_memory_d = 0;
    max_rl_memory_l = 0;
    MacroWordKazuCS = 0;
    return 0;
}

void TCorrectScode::SetPrgKazuInFile(const TBasicData& b)
{
    const std::int32_t kazu = b.PrgKazuInFile;
    if (kazu < 0) {
        platform::OutA() << "PrgError: kazu is negative. kazu=" << kazu << "  TCorrectScode::SetPrgKazuInFile(int)"
                         << platform::endl;
    }
    PrgKazuInFile = kazu;
}

void TCorrectScode::SetPrgKazuInFile() { SetPrgKazuInFile(*pBasicData); }

void TCorrectScode::SetEndLineCS(std::int32_t i, std::int32_t row, TBasicData& b)
{
    if (i < 0 || i >= kPrgSlots) return;
    const auto slot = static_cast<std::size_t>(i);
    end_line[slot] = row;
    ret_line[slot] = row;
    b.EndLineN[slot] = row;
}

void TCorrectScode::SetEndLineCS(std::int32_t i, std::int32_t row) { SetEndLineCS(i, row, *pBasicData); }

std::int32_t TCorrectScode::GetDcLine(std::int32_t row) const
{
    if (dc_line[0] == kDcLineEnd) return 0;
    std::size_t slot = 0;
    // The walk stops at the end of the table even when the end mark is missing.
    while (slot < dc_line.size() && dc_line[slot] != row && dc_line[slot] != kDcLineEnd) ++slot;
    const auto result = static_cast<std::int32_t>(slot);
    // Only a walk that ran off the 56-entry table can land above kDcSlots; its result, 56, is
    // still returned after the report.
    if (result > kDcSlots) {
        platform::OutA() << "エラー： " << (row + 1) << " 行目： "
                         << "An unknown error has happened in GetDcLine(i,b) \n"
                         << "between dcdsWordKazu30 and dcdsMemoryIn.  " << platform::endl;
    }
    return result;
}

void TCorrectScode::SetLabelKazuInFile()
{
    std::int32_t kazu = 0;
    for (const Cell& label : LabelRowCS) {
        // Empty or " " label cells fail this test, so only rows whose label starts with an
        // uppercase ASCII letter count.
        if (label[0] >= 'A' && label[0] <= 'Z') ++kazu;
    }
    LabelKazuInFile = kazu;
}

std::int32_t TCorrectScode::Get_first_word(std::int32_t row) const
{
    // Row 330 itself passes, since FirstWordCS holds MaxLine + 1 entries. A row of 331 or more
    // reads entry 330.
    if (row > MaxLine) {
        platform::OutA() << "Prg Error: MaxLine < line Get_firs_word(int)\n"
                         << "line is Corrected to be Maxline." << platform::endl;
        return FirstWordCS[static_cast<std::size_t>(MaxLine)];
    }
    if (row < 0) {
        platform::OutA() << "PrgError: line < 0  Get_first_word(int)\n"
                         << "line should be positive. It is corrected to be line=0;" << platform::endl;
        return FirstWordCS[0];
    }
    return FirstWordCS[static_cast<std::size_t>(row)];
}

std::int32_t TCorrectScode::Get_max_rl_memory_d()
{
    if (max_rl_memory_d > MaxMemoryDCDS) {
        // ErrorKazu grows on each call while the count stays over the limit, so two calls count
        // two errors.
        ++ErrorKazu;
        platform::OutA() << "Prg Error: (MaxMemoryDCDS < max_rl_memory_d)" << platform::endl;
        platform::OutA() << SrcLineLocStrEx("GetSetCS", 228, "") << platform::endl;
    }
    return max_rl_memory_d;
}

std::int32_t TCorrectScode::Get_max_rl_memory_l()
{
    if (max_rl_memory_l > MaxMemoryLiteral) {
        ++ErrorKazu;
        platform::OutA() << "Prg Error: (MaxMemoryLiteral < max_rl_memory_l)" << platform::endl;
        platform::OutA() << SrcLineLocStrEx("GetSetCS", 240, "") << platform::endl;
    }
    return max_rl_memory_l;
}

std::int32_t GetTextEditorIndex(std::int32_t& text_editor_index)
{
    if (text_editor_index >= 0 && text_editor_index <= 2) return text_editor_index;
    platform::OutA() << "Error: TextEditorFlag is out of range. "
                     << "TextEditorIndex=" << text_editor_index << platform::endl;
    platform::OutA() << "TextEditorIndex is corrected to be 0. " << platform::endl;
    text_editor_index = 0;
    return 0;
}
