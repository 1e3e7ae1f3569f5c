#pragma once
// The link step: after a clean check stage, the programs of the file become
// the memory image of the machine. One sequence for every mode; a LinkDesc
// names what differs:
//
//   1. the DC memory words of every program ("WP" checks them);
//   2. the address pass of every program, with an error sum after each, so
//      that a label further down a program resolves;
//   3. the total size check;
//   4. the address-to-line map of the machine (wide records only);
//   5. the memory image of every program, with an error sum after each.
//
// The result is 0 when the image is complete, -(p+1) when program p failed
// (errors counted after one of its steps, or a step of it returned a
// negative value) and -2 when the size check failed. An image step that
// fails fails the link in every mode, so a loop never reports a successful
// assembly whose image is incomplete.

#include <cstdint>
#include <functional>

#include "machine/comet2.h"
#include "model/basic_data.h"
#include "model/finding_pipeline.h"
#include "model/message_base.h"

namespace loader {

using ProgramStepFn = int (*)(std::int32_t program);

struct LinkDesc {
    findings::Pipeline pipe;  // the door and wording of the link's findings
    bool wide;                // the wide records (and AdrToLine), else the narrow ones
    ProgramStepFn dc_words;
    bool dc_words_checked;    // an error sum and the result after each program's DC words
    ProgramStepFn address_pass;
};

// What the link needs of the top-level object: its counters (a failed size
// check adds one error to them) and its error sum over the long-lived
// objects, which it takes after every step it examines.
struct LinkGame {
    TDspMsgBase& counters;
    std::function<int()> sum_errors;
};

int RunLink(const LinkDesc& d, TBasicData& b, Tcomet2& m, const LinkGame& game);

// The modes (link.cpp, side by side).
extern const LinkDesc kLinkWP;
extern const LinkDesc kLinkNW;
extern const LinkDesc kLinkAP;
extern const LinkDesc kLinkNA;

}  // namespace loader

// The link steps of the modes, on the global objects: Link31NWPGM ("WP"),
// Link31NWGM ("NaW", "NWW") and the link the narrow loops perform ("AP",
// "NA").
int Link31NWPGM(const loader::LinkGame& game);
int Link31NWGM(const loader::LinkGame& game);
int LinkNarrowAP(const loader::LinkGame& game);
int LinkNarrowNA(const loader::LinkGame& game);
