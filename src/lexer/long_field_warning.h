#pragma once
// The warning about an operand field longer than the inline store of the
// pipeline (kOprndComAryLimit characters), printed by the split of a line and
// again by the copy of the normalised field.

#include <cstdint>

#include "model/finding_pipeline.h"

class TBasicData;

namespace lexer {

enum class LongFieldStep {
    // The split: the copy it makes is refreshed from the normalised field
    // later, so its warning stops nothing.
    kSplit,
    // The copy the later steps read: a program must not run with a cut
    // operand field, so the warning is followed by an error of the basic
    // data that names the cut.
    kCopy,
};

// Prints the warning for line `line` whose operand field has `length`
// characters, in the language of the basic data; the warning files no
// record. After the copy's warning, the error of the cut.
void ReportLongOprndField(const findings::Pipeline& pipe, TBasicData& b, LongFieldStep step, std::int32_t line,
                          std::int64_t length);

}  // namespace lexer
