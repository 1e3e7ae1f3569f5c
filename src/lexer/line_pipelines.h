#pragma once
// The four record pipelines of line analysis, as data.
//
// Line analysis is written once: each step is a template over the line
// access of the pipeline's storage (model/line_access.h), and takes the
// description of the pipeline it runs in. The storage decides where the
// copy of the operand field and the operand slots live; the description
// says how the pipeline prints and files its findings and names the few
// places where its steps behave differently. The texts that differ between
// pipelines are variants of the entries in lexer/line_analysis_texts.h.
//
//              storage        operand field/slots    findings        filed
//   "NA"       NarrowInline   inline arrays          narrow stream   no
//   "AP"       NarrowBuffer   separate buffers       narrow stream   no
//   "NaW"/"NWW" WideInline    inline arrays          wide stream     MsgRecW
//   "WP"       WideBuffer     separate buffers       wide stream     MsgRecW
//
// The char-table pipeline ("NH") works on fixed rows and has steps of its
// own.

#include "model/casl_chars.h"
#include "model/finding_pipeline.h"
#include "model/line_access.h"

namespace lexer {

using namespace casl::chars;  // the character helpers of every check

using line_access::Ctx;
using line_access::EndLine;
using line_access::LineRange;
using line_access::ProgramLines;

// How the working-text comment split treats a ';' when an apostrophe stands
// before the first ';'.
enum class ComSplitRule {
    kLastSemicolonAfterLastApost,  // narrow: split at the last ';' when it follows the last apostrophe
    kOnlySemicolonAfterLastApost,  // wide: split only when the line holds one ';' and it follows the last apostrophe
};

struct LineDesc {
    findings::Pipeline out;  // stream, prefixes, records; picks the pipeline's texts
    // The file edit copies the raw texts to the working texts itself (the
    // wide edit does; the narrow one relies on the copy step before it).
    bool edit_copies_raw_text;
    // The split into label, opcode and operand field already stores the
    // field in the pipeline's store (the wide members do; the narrow ones
    // leave that to the copy step).
    bool split_stores_field;
    // The copy into a separate buffer visits only lines that have an opcode
    // ("WP"; "AP" copies every line).
    bool buffer_copy_needs_opcode;
    // The operand-field normalising removes the blanks beside commas for
    // every opcode class (narrow); the wide pipelines do it for DC only.
    bool comma_step_all_classes;
    // The narrow normalising ends a plain or instruction field at a blank
    // followed by '=' behind its last apostrophe.
    bool cut_at_blank_equal_after_apost;
    ComSplitRule com_split;
    // The operand extraction by opcode class calls the DC operand
    // preparation ("NA" leaves it to its instruction dispatch).
    bool extraction_prepares_dc;
    // The operand extraction gives POP and DS their one word ("NA" leaves
    // word_kazu to the instruction checks).
    bool extraction_sets_pop_ds_words;
};

inline constexpr LineDesc kPipeNA{
    .out = findings::kNA,
    .edit_copies_raw_text = false,
    .split_stores_field = false,
    .buffer_copy_needs_opcode = false,
    .comma_step_all_classes = true,
    .cut_at_blank_equal_after_apost = true,
    .com_split = ComSplitRule::kLastSemicolonAfterLastApost,
    .extraction_prepares_dc = false,
    .extraction_sets_pop_ds_words = false,
};
inline constexpr LineDesc kPipeAP{
    .out = findings::kAP,
    .edit_copies_raw_text = false,
    .split_stores_field = false,
    .buffer_copy_needs_opcode = false,
    .comma_step_all_classes = true,
    .cut_at_blank_equal_after_apost = true,
    .com_split = ComSplitRule::kLastSemicolonAfterLastApost,
    .extraction_prepares_dc = true,
    .extraction_sets_pop_ds_words = true,
};
inline constexpr LineDesc kPipeNW{
    .out = findings::kNW,
    .edit_copies_raw_text = true,
    .split_stores_field = true,
    .buffer_copy_needs_opcode = false,
    .comma_step_all_classes = false,
    .cut_at_blank_equal_after_apost = false,
    .com_split = ComSplitRule::kOnlySemicolonAfterLastApost,
    .extraction_prepares_dc = true,
    .extraction_sets_pop_ds_words = true,
};
inline constexpr LineDesc kPipeWP{
    .out = findings::kWP,
    .edit_copies_raw_text = true,
    .split_stores_field = true,
    .buffer_copy_needs_opcode = true,
    .comma_step_all_classes = false,
    .cut_at_blank_equal_after_apost = false,
    .com_split = ComSplitRule::kOnlySemicolonAfterLastApost,
    .extraction_prepares_dc = true,
    .extraction_sets_pop_ds_words = true,
};

}  // namespace lexer
