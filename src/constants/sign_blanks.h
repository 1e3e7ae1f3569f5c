#pragma once
// Blanks after a literal's sign: "+", "-" or "#" is written right before its
// digits. The pass reports the first line of a program whose working text
// holds "+", "-" or "#" followed by a blank or a TAB (unless an apostrophe
// comes before the first sign), counts one error and stops there. It changes
// no text.

#include <cstdint>

#include "model/finding_pipeline.h"
#include "model/line_access.h"

namespace constants {

struct SignBlankDesc {
    findings::Pipeline pipe;
};

extern const SignBlankDesc kSignBlankNarrow;  // "NA", "AP"
extern const SignBlankDesc kSignBlankWide;    // "NaW"/"NWW", "WP"

// -1 after the finding, 0 when no line has one.
template <class A>
int CheckSignBlanks(const line_access::Ctx& c, const SignBlankDesc& d, std::int32_t prg);

}  // namespace constants

// The members, on the global objects: the program index.
int edit50NACS(std::int32_t prg);
int edit50NWCS(std::int32_t prg);
