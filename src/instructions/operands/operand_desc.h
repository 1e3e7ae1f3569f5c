#pragma once
// The operand checks that every instruction family shares, and what differs
// between the pipelines they run in.
//
// Each family (register text, first operand, register comma, address
// operand, second register, index register) is written once as a template
// over the line storage of model/line_access.h and takes one of the
// descriptions below. The descriptions hold everything that is not text:
// the pipeline (its console stream, its variant of every message entry) and
// the few behaviours that differ. The texts are the variants of the
// families' message entries (operands/*_texts.h), all pipelines side by side.
//
// The descriptions are bound to the text type of the storage: a family
// instantiated for a narrow storage takes an OperandDesc<char>, for a wide
// one an OperandDesc<char16_t>.

#include <cstdint>
#include <string_view>

#include "lexer/full_width_checks.h"
#include "model/finding_pipeline.h"
#include "model/line_access.h"

namespace operands {

// A full-width space service of line analysis; it reports and counts by
// itself, and the operand checks do not use its result.
template <class C>
using ZenSpaceCheck = int (*)(TCorrectScode&, std::basic_string_view<C>, std::int32_t);

template <class C>
struct OperandDesc {
    findings::Pipeline pipe;
    // Run on a first operand that is no register (R2 of the first-operand
    // check) and on a bad second register of the r1,r2 form.
    ZenSpaceCheck<C> zen_space_in_operand;
    // Run on an index text that is no register name.
    ZenSpaceCheck<C> zen_space_in_index;
    // An index text that begins with a comma (a doubled comma before it) is
    // reported once more, as such.
    bool index_reports_leading_comma;
};

// "AP": narrow text in the separately allocated operand buffers.
inline constexpr OperandDesc<char> kOperandsAP{
    .pipe = findings::kAP,
    .zen_space_in_operand = lexer::ZenKSpace20,
    .zen_space_in_index = lexer::ZenKSpace20NA,
    .index_reports_leading_comma = false,
};
// "NA": narrow text in the line record's own arrays.
inline constexpr OperandDesc<char> kOperandsNA{
    .pipe = findings::kNA,
    .zen_space_in_operand = lexer::ZenKSpace20,
    .zen_space_in_index = lexer::ZenKSpace20NA,
    .index_reports_leading_comma = false,
};
// "NaW" and "NWW": wide text in the line record's own arrays.
inline constexpr OperandDesc<char16_t> kOperandsNW{
    .pipe = findings::kNW,
    .zen_space_in_operand = lexer::ZenKSpace20NW,
    .zen_space_in_index = lexer::ZenKSpace20NW,
    .index_reports_leading_comma = false,
};
// "WP": wide text in the separately allocated operand buffers.
inline constexpr OperandDesc<char16_t> kOperandsWP{
    .pipe = findings::kWP,
    .zen_space_in_operand = lexer::ZenKSpace20NW,
    .zen_space_in_index = lexer::ZenKSpace20NW,
    .index_reports_leading_comma = true,
};

// The storages the family templates are built for. The char-table storage
// joins this list together with a description of its own.
#define OPERANDS_FOR_EACH_STORAGE(X) \
    X(line_access::NarrowBuffer)     \
    X(line_access::NarrowInline)     \
    X(line_access::WideInline)       \
    X(line_access::WideBuffer)

}  // namespace operands
