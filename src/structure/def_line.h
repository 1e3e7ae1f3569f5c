#pragma once
// Placement of DC and DS lines: within a program the DC and DS lines stand
// together after every instruction line, directly before END (a rule of this
// assembler, not of CASL2). The program's first DC or DS line is recorded as
// its DefLine (none when it has none). Lines without an
// opcode word take no part; the START line counts as an instruction line.
// Findings count in TCorrectScode.

#include <cstdint>

#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/finding_pipeline.h"
#include "model/line_access.h"
#include "model/member_table.h"

namespace structure {

struct DefLineDesc {
    findings::Pipeline pipe;
};

// 0 when the rule holds (DefLine set), -1 after the finding (DefLine
// unchanged). A program index outside the records gives 0 and changes
// nothing.
template <class A>
int DetDefLine(const line_access::Ctx& c, const DefLineDesc& d, std::int32_t i);

extern const DefLineDesc kDetDefLineNWCS;
extern const DefLineDesc kDetDefLineNACS;

}  // namespace structure

// The members, on program i: name, template, access, description.
#define ORVANE_DEF_LINE_MEMBERS(X)                                                 \
    X(DetDefLineNACS, structure::DetDefLine, NarrowInline, structure::kDetDefLineNACS) \
    X(DetDefLineNWCS, structure::DetDefLine, WideInline, structure::kDetDefLineNWCS)

ORVANE_DEF_LINE_MEMBERS(ORVANE_DECLARE_INDEX_MEMBER)
