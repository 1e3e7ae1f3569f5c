#pragma once
// The quick whole-file pass before the program split: at least one line
// holds START, at least one holds END, and the last END line does not come
// before the last START line. A keyword counts anywhere in a working text
// (inside a label, an operand or a comment behind the code too); a line that
// is only a comment has an empty working text and never counts. When a
// keyword is missing, the checks of structure/start_end_spaces.h explain the
// usual cause. Findings count in TSessionData.

#include <cstdint>
#include <string_view>

#include "model/basic_data.h"
#include "model/line_access.h"
#include "model/member_table.h"
#include "model/finding_pipeline.h"
#include "model/session_data.h"
#include "structure/start_end_spaces.h"

namespace structure {

// LastStartLine and LastEndLine before a keyword line has been found.
inline constexpr std::int32_t kNoLine = -1;

struct PresenceDesc {
    findings::Pipeline pipe;
    // The checks that explain a missing keyword.
    const StartEndSpaceChecks* spaces;
};

// 0 present and in order; -1 no START; -3 no END; -4 the last END line comes
// before the last START line.
template <class A>
int StartEnd10(const line_access::Ctx& c, TSessionData& s, const PresenceDesc& d);

extern const PresenceDesc kStartEnd10NWB;
extern const PresenceDesc kStartEnd10NA;

}  // namespace structure

// The members, counting in the session data: name, template, access,
// description.
#define ORVANE_PRESENCE_MEMBERS(X)                                                 \
    X(StartEnd10NA, structure::StartEnd10, NarrowInline, structure::kStartEnd10NA)  \
    X(StartEnd10NWB, structure::StartEnd10, WideInline, structure::kStartEnd10NWB)

ORVANE_PRESENCE_MEMBERS(ORVANE_DECLARE_SESSION_MEMBER)
