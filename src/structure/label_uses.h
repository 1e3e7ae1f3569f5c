#pragma once
// Two checks on the labels that the label check has stored:
// - duplicates, at the end of the label check over its range: a label may be
//   defined once in a program; the first pair found is reported (error,
//   TCorrectScode);
// - unreferenced labels, once per assembly after the check driver: every
//   label between a program's START and END lines whose line no operand
//   refers to is noted (a note of TBasicData that never stops the
//   assembly; the record is filed as a memo). START and END lines are never
//   noted here: the program name and a label on END have checks of their own.

#include <cstdint>

#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/finding_pipeline.h"
#include "model/line_access.h"
#include "model/member_table.h"

namespace structure {

struct LabelDoubleDesc {
    findings::Pipeline pipe;
};

struct LabelInUseDesc {
    findings::Pipeline pipe;
};

// -1 after reporting a duplicate, else 0. Labels are compared exactly.
template <class A>
int CkLabelDouble(const line_access::Ctx& c, const LabelDoubleDesc& d, std::int32_t start, std::int32_t end);

// Returns 0.
template <class A>
int CkLabelInUse(const line_access::Ctx& c, const LabelInUseDesc& d);

extern const LabelDoubleDesc kCkLabelDoubleNWCS;
extern const LabelDoubleDesc kCkLabelDoubleNACS;

extern const LabelInUseDesc kCkLabelInUseNWBD;
extern const LabelInUseDesc kCkLabelInUseNABD;

}  // namespace structure

// The members: name, template, access, description. The duplicate check
// takes the lines start..end.
#define ORVANE_LABEL_DOUBLE_MEMBERS(X)                                                        \
    X(CkLabelDoubleNACS, structure::CkLabelDouble, NarrowInline, structure::kCkLabelDoubleNACS) \
    X(CkLabelDoubleNWCS, structure::CkLabelDouble, WideInline, structure::kCkLabelDoubleNWCS)
#define ORVANE_LABEL_IN_USE_MEMBERS(X)                                                      \
    X(CkLabelInUseNABD, structure::CkLabelInUse, NarrowInline, structure::kCkLabelInUseNABD) \
    X(CkLabelInUseNWBD, structure::CkLabelInUse, WideInline, structure::kCkLabelInUseNWBD)

ORVANE_LABEL_DOUBLE_MEMBERS(ORVANE_DECLARE_RANGE_MEMBER)
ORVANE_LABEL_IN_USE_MEMBERS(ORVANE_DECLARE_FILE_MEMBER)
