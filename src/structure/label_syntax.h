#pragma once
// Label syntax, the first step of the check driver for each program. Over
// the lines from the program's START line to its END line (both included) the
// label is taken out of the working text and stored in LabelText, then
// tested: first letter A-Z (every such line reported), only A-Z and 0-9 (the
// first such label reported, then the full-width space check on it), at
// most LabelMaxLen characters, not a register name GR0-GR7. A line that holds
// a label and nothing else is reported too. Findings never stop the check;
// last, the duplicate check runs over the same range. Findings count in
// TCorrectScode.

#include <cstdint>

#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/finding_pipeline.h"
#include "model/line_access.h"
#include "model/member_table.h"
#include "structure/label_uses.h"
#include "structure/word_check.h"

namespace structure {

struct LabelSyntaxDesc {
    findings::Pipeline pipe;
    bool reports_label_only_lines;
    // Run on the first label with characters outside A-Z and 0-9.
    WordCheck zen_space_in_label;
    const LabelDoubleDesc* doubles;
};

// Returns 0. With start > end nothing is tested and only the duplicate check
// runs.
template <class A>
int Label35G(const line_access::Ctx& c, const LabelSyntaxDesc& d, std::int32_t start, std::int32_t end);

extern const LabelSyntaxDesc kLabel35GNWCS;
extern const LabelSyntaxDesc kLabel35GNACS;

}  // namespace structure

// The members, on the lines start..end: name, template, access, description.
#define ORVANE_LABEL_SYNTAX_MEMBERS(X)                                          \
    X(Label35GNACS, structure::Label35G, NarrowInline, structure::kLabel35GNACS) \
    X(Label35GNWCS, structure::Label35G, WideInline, structure::kLabel35GNWCS)

ORVANE_LABEL_SYNTAX_MEMBERS(ORVANE_DECLARE_RANGE_MEMBER)
