#pragma once
// The pipelines as the instruction checks see them, side by side.
//
// Every instruction family is written once, as a template over the line
// access of a storage (model/line_access.h), and takes one of these
// descriptions. The rules and encodings are the same everywhere; what the
// pipelines print differs, and that lives in the families' message entries
// (*_texts.h), one entry per finding with the texts of every pipeline. The
// few differences in behaviour are the named fields below: a family asks its
// description, never the pipeline's name.
//
// The char-table pipeline ("NH") is one more description over
// line_access::CharTable, walked by its own dispatch (char_table_dispatch.h).

#include <array>
#include <cstdint>

#include "directives/dc_ds.h"
#include "instructions/operands/operand_desc.h"
#include "model/finding_pipeline.h"

namespace instructions {

// A step of the directives that the walk calls on a DC or DS line.
using LineStep = int (*)(std::int32_t line);

// C: the text type of the pipeline's storage (char or char16_t).
template <class C>
struct InstrPipe {
    findings::Pipeline pipe;
    // The pipeline's description of the shared operand checks.
    const operands::OperandDesc<C>& operands;

    // --- The walk over a program's lines ---
    // "AP" stops before the END line, so its END line is neither checked
    // nor encoded.
    bool visits_end = true;
    // The three directive steps of a DC line and of a DS line, in order.
    // "AP" shares the DC word count of "NA", "WP" that of "NaW"/"NWW": the
    // pipelines share their line records two by two.
    std::array<LineStep, 3> dc_steps{};
    std::array<LineStep, 3> ds_steps{};

    // --- LD ---
    // "WP": LD reports a missing first or second operand before any other
    // check, and stops there without touching the line.
    bool ld_presence_first = false;
    // "WP": LD takes the r1,r2 form only while the line's operand-field
    // buffer holds text.
    bool ld_regs_need_field = false;

    // --- XOR ---
    // "AP", "NA": XOR prints the uncounted "Prg. Error of else: " when the
    // address check left the line without its two words.
    bool xor_else_notice = false;

    // --- POP ---
    // "WP": POP also rewrites the string copies of the four slots.
    bool pop_rewrites_slot_copies = false;

    // --- Shifts ---
    // The last register digit of SRA's r1,r2 test: the wide pipelines take
    // GR8 and GR9 there as labels, the others as misplaced registers.
    char sra_regs_last_digit = '9';
    // The record pipelines explain SRA r1,r2 with a text of their own, the
    // char table with the common r1,r2 explanation.
    bool sra_own_regs_text = true;
    // "NH", "AP": SRL r1,r2 gets a sentence of its own before the common
    // r1,r2 explanation.
    bool srl_regs_lead_text = false;

    // --- IN and OUT ---
    // The tag of the first word of an IN or OUT expansion.
    const char* macro_word_tag = "";

    // --- START and END ---
    // "NH": START's word count follows its operand field, not its first
    // operand.
    bool start_counts_field = false;
    // The words of an END line: "NH" lays none there.
    std::int32_t end_word_kazu = 1;
    // The record pipelines fill no operand slot on a program's END line, so
    // its operand is looked for in the line's operand field; "NH" has it in
    // its first operand row.
    bool end_operand_in_field = true;
};

// The description a family instantiated for storage A takes. The families
// are built for the storages of operands::OPERANDS_FOR_EACH_STORAGE.
template <class A>
using PipeOf = InstrPipe<typename A::Char>;

inline constexpr InstrPipe<char> kPipeAP{
    .pipe = findings::kAP,
    .operands = operands::kOperandsAP,
    .visits_end = false,
    .dc_steps = {OprndAtDCtoChH_APCS, OprndAtDC_APCS, SetWordKazuAtDC_NACS},
    .ds_steps = {OprndAtDCtoChH_APCS, OprndAtDS_APCS, SetWordKazuAtDS_APCS},
    .xor_else_notice = true,
    .srl_regs_lead_text = true,
    .macro_word_tag = "MacroIN",
};

inline constexpr InstrPipe<char> kPipeNA{
    .pipe = findings::kNA,
    .operands = operands::kOperandsNA,
    .dc_steps = {OprndAtDCtoChH_NACS, OprndAtDC_NACS, SetWordKazuAtDC_NACS},
    .ds_steps = {OprndAtDCtoChH_NACS, OprndAtDS_NACS, SetWordKazuAtDS_NACS},
    .xor_else_notice = true,
    .macro_word_tag = "MacroIN",
};

inline constexpr InstrPipe<char16_t> kPipeNW{
    .pipe = findings::kNW,
    .operands = operands::kOperandsNW,
    .dc_steps = {OprndAtDCtoChH_NWCS, OprndAtDC_NWCS, SetWordKazuAtDC_NWCS},
    .ds_steps = {OprndAtDCtoChH_NWCS, OprndAtDS_NWCS, SetWordKazuAtDS_NWCS},
    .sra_regs_last_digit = '7',
    .macro_word_tag = "MacroINorOUT",
};

inline constexpr InstrPipe<char16_t> kPipeWP{
    .pipe = findings::kWP,
    .operands = operands::kOperandsWP,
    .dc_steps = {OprndAtDCtoChH_NWPCS, OprndAtDC_NWPCS, SetWordKazuAtDC_NWCS},
    .ds_steps = {OprndAtDCtoChH_NWPCS, OprndAtDS_NWPCS, SetWordKazuAtDS_NWPCS},
    .ld_presence_first = true,
    .ld_regs_need_field = true,
    .pop_rewrites_slot_copies = true,
    .sra_regs_last_digit = '7',
    .macro_word_tag = "MacroINorOUT",
};

// "NH": the checker's operand cells; its DC and DS rows have steps of their
// own, outside the dispatch (directives/char_table_dc_ds.h).
inline constexpr InstrPipe<char> kPipeNH{
    .pipe = findings::kNH,
    .operands = operands::kOperandsNH,
    .sra_own_regs_text = false,
    .srl_regs_lead_text = true,
    .start_counts_field = true,
    .end_word_kazu = 0,
    .end_operand_in_field = false,
};

}  // namespace instructions
