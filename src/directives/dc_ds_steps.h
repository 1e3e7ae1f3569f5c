#pragma once
// The DC and DS steps, each written once as a template over the line access
// of a record pipeline (model/line_access.h) and taking the pipeline's
// description (directives/dc_ds_pipelines.h). The entry points of the
// pipelines (directives/dc_ds.h, dc_memory_words.h, ds_directive.h) are
// generated from one table in dc_ds_members.cpp; tests call these templates
// with objects of their own.
//
// `line` is a 0-based line index, `prg` a program index. Each step prints and
// counts its own findings on the checker of the context.

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "directives/dc_ds_pipelines.h"
#include "model/line_access.h"

namespace directives {

using line_access::Ctx;

// The DC operand record of a record storage: TLiteConst or TConstOprndW.
template <class A>
using DcOprndOf =
    typename std::remove_pointer_t<decltype(A::DcOprnds(std::declval<const Ctx&>(), 0))>::value_type;

// The operand text of a DC or DS line brought into its one form in place:
// blanks folded, the comment cut, no blank beside a comma outside character
// constants; every character constant closed and not empty. 1 after an
// unclosed constant, else 0.
template <class A>
int PrepareDcDsOperandText(const Ctx& c, const DcDsPipe& p, std::int32_t line);

// The operand list of a DC line: present, its commas, signs and '#' well
// placed; then split and checked operand by operand. 1 after an error, -1 for
// a line that is not a DC line, else 0.
template <class A>
int CheckDcOperandList(const Ctx& c, const DcDsPipe& p, std::int32_t line);

// The list step alone (a line with an operand text): 1 after an error of its
// own or of the operand checks, else 0.
template <class A>
int CheckDcList(const Ctx& c, const DcDsPipe& p, std::int32_t line);

// The operand text cut into the line's vecOprndAtDC, one record per operand,
// then the operand checks. 1 when those failed, 254 for a line without an
// operand buffer, else 0.
template <class A>
int SplitDcOperands(const Ctx& c, const DcDsPipe& p, std::int32_t line);

// Each operand record of the line by itself: hexadecimal, decimal, address
// and character constants. 0, or the positive value the first failing
// address or character constant (or an operand of no kind) stopped with.
template <class A>
int CheckDcOperands(const Ctx& c, const DcDsPipe& p, std::int32_t line);

// The same checks on operand texts of the caller's (trimmed), with the
// caller's lookup of an address constant's name: true when the name stands
// for something (marked as used by the lookup). The record pipelines look up
// programs and labels as address operands do; "NH" keeps its operands and
// labels in tables of its own.
template <class A>
using NameLookup = std::function<bool(typename A::View name)>;
template <class A>
int CheckDcOperandTexts(const Ctx& c, const DcDsPipe& p, std::int32_t line, const std::vector<typename A::View>& texts,
                        const NameLookup<A>& lookup);

// word_kazu of a DC line from its operand records. The narrow pipelines
// return the count written; the wide ones 0, or 1 when an operand of no known
// kind left word_kazu as it was. -1 for a line that is not a DC line.
template <class A>
int CountDcWords(const Ctx& c, const DcDsPipe& p, std::int32_t line);

// The final operand records of every DC line of a program (see
// directives/dc_memory_words.h). 0, or -1 when an operand had no words.
template <class A>
int SetDcMemoryWords(const Ctx& c, const DcDsPipe& p, std::int32_t prg);

// The operand of a DS line: a decimal count, anything after a blank taken
// apart as a comment. 0, the negated error counter after an error, -1 for a
// line that is not a DS line.
template <class A>
int CheckDsOperand(const Ctx& c, const DcDsPipe& p, std::int32_t line);

// word_kazu and the zero words of a DS line. 0, -1 for a count of 65536 or
// more, -2 for 65036 to 65535.
template <class A>
int CountDsWords(const Ctx& c, const DcDsPipe& p, std::int32_t line);

// The zero words of every DS line of a program, rebuilt. 0.
template <class A>
int SetDsMemoryWords(const Ctx& c, const DcDsPipe& p, std::int32_t prg);

}  // namespace directives

// Every step is built for the four record accesses.
#define DIRECTIVES_INSTANTIATE_FOR_RECORDS(STEP)                                                        \
    template int directives::STEP<line_access::NarrowBuffer>(const line_access::Ctx&,                   \
                                                             const directives::DcDsPipe&, std::int32_t); \
    template int directives::STEP<line_access::NarrowInline>(const line_access::Ctx&,                   \
                                                             const directives::DcDsPipe&, std::int32_t); \
    template int directives::STEP<line_access::WideInline>(const line_access::Ctx&,                     \
                                                           const directives::DcDsPipe&, std::int32_t);   \
    template int directives::STEP<line_access::WideBuffer>(const line_access::Ctx&,                     \
                                                           const directives::DcDsPipe&, std::int32_t);
