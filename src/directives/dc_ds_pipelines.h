#pragma once
// The pipelines of the DC and DS steps, side by side. Every step is written
// once, as a template over the pipeline's line access (model/line_access.h),
// and takes one of these descriptions: which findings::Pipeline it prints
// and files as (its texts are the variants of the steps' message entries),
// and the named points where the pipelines behave differently.
//
//   pipeline     access                      records
//   "AP"         line_access::NarrowBuffer   SrcDataA, TLiteConst
//   "NA"         line_access::NarrowInline   SrcDataA, TLiteConst
//   "NaW"/"NWW"  line_access::WideInline     SrcDataW, TConstOprndW
//   "WP"         line_access::WideBuffer     SrcDataW, TConstOprndW
//
// The char-table pipeline ("NH") joins as one more description when its DC
// and DS rows are built: the message entries carry its texts already, the
// operand checks take its table's operand texts and its label-only lookup
// (CheckDcOperandTexts), and its own list rules become fields here.

#include <string_view>

#include "model/finding_pipeline.h"

namespace directives {

struct DcDsPipe {
    findings::Pipeline pipe;

    // DC operand list: outside character constants, a blank that separates
    // two texts is the constant-or-comment error and a blank at the end is
    // dropped; otherwise both are kept for the operand checks to judge.
    bool blank_between_texts_is_error;

    // Kind tag the split gives an operand that is not a character constant.
    std::string_view split_tag;

    // DC word count and memory words. The wide records tell an operand
    // without its value (empty, a lone '#', a lone sign) and end the line
    // there, and tell an operand of no known kind (the count then leaves the
    // line's count as it was, the words go on with the next operand). The
    // narrow records give a lone '#' the word 0; their count gives the others
    // 0 words in silence, and their words tell them and end the program's DC
    // words there.
    bool tells_bad_dc_operands;

    // DC memory words: the tags of the final records, and whether the line's
    // operand field is rewritten from its operands (joined by ",").
    std::string_view label_tag;
    std::string_view char_tag;
    bool rebuilds_operand_field;

    // DS operand: where the count and the rest get buffers of their own, the
    // tags that name the allocations should one fail.
    std::string_view ds_count_tag;
    std::string_view ds_rest_tag;
};

inline constexpr DcDsPipe kDcDsAP{
    .pipe = findings::kAP,
    .blank_between_texts_is_error = false,
    .split_tag = "AdrConst",
    .tells_bad_dc_operands = false,
    .label_tag = "AdrConst",
    .char_tag = "CharConst",
    .rebuilds_operand_field = false,
    .ds_count_tag = "OprndAtDS line=144 55CFA05F",
    .ds_rest_tag = "OprndAtDS line=149 77F737CF",
};

inline constexpr DcDsPipe kDcDsNA{
    .pipe = findings::kNA,
    .blank_between_texts_is_error = false,
    .split_tag = "AdrConst",
    .tells_bad_dc_operands = false,
    .label_tag = "AdrConst",
    .char_tag = "CharConst",
    .rebuilds_operand_field = false,
    .ds_count_tag = "",
    .ds_rest_tag = "",
};

inline constexpr DcDsPipe kDcDsNW{
    .pipe = findings::kNW,
    .blank_between_texts_is_error = true,
    .split_tag = "Const",
    .tells_bad_dc_operands = true,
    .label_tag = "Label",
    .char_tag = "MoziRetuConst",
    .rebuilds_operand_field = true,
    .ds_count_tag = "",
    .ds_rest_tag = "",
};

inline constexpr DcDsPipe kDcDsWP{
    .pipe = findings::kWP,
    .blank_between_texts_is_error = true,
    .split_tag = "Const",
    .tells_bad_dc_operands = true,
    .label_tag = "Label",
    .char_tag = "MoziRetuConst",
    .rebuilds_operand_field = true,
    .ds_count_tag = "OprndAtDS line=158 93CFA05F",
    .ds_rest_tag = "OprndAtDS line=164 50F737CF",
};

}  // namespace directives
