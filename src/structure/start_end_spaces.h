#pragma once
// The checks that explain a missing or mismatched START or END: the keyword
// written directly before ";" or beside a full-width space. They run only
// after the presence pass or the program split has found a keyword missing;
// they count in TSessionData, in its language, and report at most one line.
//
// Surroundings check of keyword K, over the working texts in line order: the
// first line holding a blank, K and ';' (S), K and a full-width space (R), or
// a full-width space and K (L) is reported, S before R before L.
// Full-width space check of K: the first line holding K and a full-width
// space (right) or a full-width space and K (left) is reported, right first.
//
// Each check is written once; a description names the pipeline, the keyword,
// the layout and the texts of one member.

#include <string_view>

#include "model/basic_data.h"
#include "model/line_access.h"
#include "model/member_table.h"
#include "model/finding_pipeline.h"
#include "model/session_data.h"
#include "model/message.h"

namespace structure {

// The three findings of a keyword's surroundings check.
struct SurroundFindings {
    findings::Msg s;  // a blank, the keyword and ';'
    findings::Msg r;  // the keyword and a full-width space
    findings::Msg l;  // a full-width space and the keyword
};

struct SurroundDesc {
    findings::Pipeline pipe;
    std::string_view keyword;  // "START" or "END"
    int result_on_finding;
    const SurroundFindings* found;
};

struct ZenSpaceDesc {
    findings::Pipeline pipe;
    std::string_view keyword;
    // The message shows the rest of the line from the pattern on (true) or
    // the pattern alone (false).
    bool show_rest_of_line;
    int result_right;
    int result_left;
    // {1} the text shown.
    const findings::Msg* right;
    const findings::Msg* left;
};

// The four checks of a pipeline, as the presence pass and the split call them.
struct StartEndSpaceChecks {
    const SurroundDesc* start_lr;
    const SurroundDesc* end_lr;
    const ZenSpaceDesc* start_zen;
    const ZenSpaceDesc* end_zen;
};

template <class A>
int SurroundingsCheck(const line_access::Ctx& c, TSessionData& s, const SurroundDesc& d);
template <class A>
int ZenSpaceCheck(const line_access::Ctx& c, TSessionData& s, const ZenSpaceDesc& d);

// The four checks of the wide members ("NaW", "NWW", "WP") and of the
// narrow ones ("NA", "AP").
extern const StartEndSpaceChecks kStartEndSpaceChecksW;
extern const StartEndSpaceChecks kStartEndSpaceChecksA;

extern const SurroundDesc kCkSTART_LR_W;
extern const SurroundDesc kCkSTART_LR_A;
extern const SurroundDesc kCkEnd_LR_W;
extern const SurroundDesc kCkEnd_LR_A;
extern const ZenSpaceDesc kDetSTARTatZenKakuSpaceW;
extern const ZenSpaceDesc kDetSTARTatZenKakuSpaceA;
extern const ZenSpaceDesc kDetENDatZenKakuSpaceW;
extern const ZenSpaceDesc kDetENDatZenKakuSpace;

}  // namespace structure

// The members, counting in the session data: name, template, access,
// description. Surroundings: -1 after a finding, else 0. Full-width space:
// -1 (right), -2 (left), else 0; the narrow END check 1 on either side.
// DetENDatZenKakuSpace is the member over the narrow lines.
#define ORVANE_START_END_SPACE_MEMBERS(X)                                                              \
    X(CkSTART_LR_A, structure::SurroundingsCheck, NarrowInline, structure::kCkSTART_LR_A)              \
    X(CkSTART_LR_W, structure::SurroundingsCheck, WideInline, structure::kCkSTART_LR_W)                \
    X(CkEnd_LR_A, structure::SurroundingsCheck, NarrowInline, structure::kCkEnd_LR_A)                  \
    X(CkEnd_LR_W, structure::SurroundingsCheck, WideInline, structure::kCkEnd_LR_W)                    \
    X(DetSTARTatZenKakuSpaceA, structure::ZenSpaceCheck, NarrowInline, structure::kDetSTARTatZenKakuSpaceA) \
    X(DetSTARTatZenKakuSpaceW, structure::ZenSpaceCheck, WideInline, structure::kDetSTARTatZenKakuSpaceW) \
    X(DetENDatZenKakuSpace, structure::ZenSpaceCheck, NarrowInline, structure::kDetENDatZenKakuSpace)  \
    X(DetENDatZenKakuSpaceW, structure::ZenSpaceCheck, WideInline, structure::kDetENDatZenKakuSpaceW)

ORVANE_START_END_SPACE_MEMBERS(ORVANE_DECLARE_SESSION_MEMBER)
