#pragma once
// The START and END lines of one program: the START line carries a label
// (the program's name), the END line carries none. When both hold, every
// line of the program from START up to the line before END is stamped with
// the program's index. Findings count in TCorrectScode.

#include <cstdint>

#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/finding_pipeline.h"
#include "model/line_access.h"
#include "model/member_table.h"

namespace structure {

struct StartEndLabelDesc {
    findings::Pipeline pipe;
};

// 0 when the START line has a label and the END line none; 1 when a rule is
// broken (reported), when a START or END text is empty, or when i is not a
// program of the file (nothing reported).
template <class A>
int StartEndLabels(const line_access::Ctx& c, const StartEndLabelDesc& d, std::int32_t i);

extern const StartEndLabelDesc kStartEndNWCS;
extern const StartEndLabelDesc kStartEndNACS;

}  // namespace structure

// The members, on program i: name, template, access, description.
#define ORVANE_START_END_LABEL_MEMBERS(X)                                          \
    X(StartEndNACS, structure::StartEndLabels, NarrowInline, structure::kStartEndNACS) \
    X(StartEndNWCS, structure::StartEndLabels, WideInline, structure::kStartEndNWCS)

ORVANE_START_END_LABEL_MEMBERS(ORVANE_DECLARE_INDEX_MEMBER)
