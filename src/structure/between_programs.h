#pragma once
// Text between programs: between the END line of one program and the START
// line of the next only blank and comment lines may stand (their working
// texts are empty). The first line there that holds text after trimming is
// reported; a line that is exactly one full-width space gets a note on it.
// Findings count in TCorrectScode.

#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/finding_pipeline.h"
#include "model/line_access.h"
#include "model/member_table.h"

namespace structure {

struct BetweenDesc {
    findings::Pipeline pipe;
};

// -1 after a finding; 0 with fewer than two programs or nothing between them.
template <class A>
int TextBetweenPrograms(const line_access::Ctx& c, const BetweenDesc& d);

extern const BetweenDesc kIsAnySrcOutsideSartEndNWCS;
extern const BetweenDesc kIsAnySrcOutsideSartEndNACS;

}  // namespace structure

// The members: name, template, access, description.
#define ORVANE_BETWEEN_PROGRAMS_MEMBERS(X)                                                                           \
    X(IsAnySrcOutsideSartEndNACS, structure::TextBetweenPrograms, NarrowInline, structure::kIsAnySrcOutsideSartEndNACS) \
    X(IsAnySrcOutsideSartEndNWCS, structure::TextBetweenPrograms, WideInline, structure::kIsAnySrcOutsideSartEndNWCS)

ORVANE_BETWEEN_PROGRAMS_MEMBERS(ORVANE_DECLARE_FILE_MEMBER)
