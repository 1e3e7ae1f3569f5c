#pragma once
// The program split: finds the START, END and RET keyword lines of the file,
// checks the labels of the last START and the last END line, checks that
// START and END lines are equal in number and alternate, announces the number
// of programs, warns about the first program without RET, and creates one
// program record per START..END pair. Findings count in TSessionData.
//
// A keyword line holds, anywhere in its working text, a blank or TAB, the
// keyword, then the end of the text, a blank or a TAB; a comment or an
// operand can make a line a keyword line, a longer word (STARTX, ENDLOOP,
// RETRY) cannot.
//
// A line that is both the END of one program and the START of the next puts
// the programs out of order: every program k must satisfy
// END k-1 < START k < END k.

#include "model/basic_data.h"
#include "model/line_access.h"
#include "model/member_table.h"
#include "model/finding_pipeline.h"
#include "model/session_data.h"
#include "model/message.h"
#include "structure/start_end_spaces.h"

namespace structure {

// The findings of the split: after the prefix (whole-file findings) or the
// head (line findings).
struct SplitFindings {
    findings::Msg no_start;
    findings::Msg start_without_label;
    findings::Msg no_end;
    findings::Msg end_with_label;
    findings::Msg start_gt_end;      // {1} file name, {2} START count, {3} END count
    findings::Msg start_lt_end;      // the same
    findings::Msg out_of_order;      // on END line k
    findings::Msg start_before_end;  // on END line k-1
    findings::Msg count;             // {1} the number of programs
    findings::Msg no_ret;            // {1} the program's number
};

struct SplitDesc {
    findings::Pipeline pipe;
    const SplitFindings* texts;
    const StartEndSpaceChecks* spaces;
    // After "no START", the two START checks of the spaces run (wide only).
    bool start_checks_after_no_start;
};

// -1 no START; -3 no END; -4 more START than END lines; -5 fewer; -6 a START
// line not before its END line; -7 a START line not after the END line of
// the previous program. Otherwise the records are made and the result is
// minus ErrorKazu of TSessionData when it is above 0, else 0.
template <class A>
int StartEnd20(const line_access::Ctx& c, TSessionData& s, const SplitDesc& d);

extern const SplitDesc kStartEnd20NW;
extern const SplitDesc kStartEnd20NA;

}  // namespace structure

// The members, counting in the session data: name, template, access,
// description.
#define ORVANE_PROGRAM_SPLIT_MEMBERS(X)                                          \
    X(StartEnd20NA, structure::StartEnd20, NarrowInline, structure::kStartEnd20NA) \
    X(StartEnd20NW, structure::StartEnd20, WideInline, structure::kStartEnd20NW)

ORVANE_PROGRAM_SPLIT_MEMBERS(ORVANE_DECLARE_SESSION_MEMBER)
