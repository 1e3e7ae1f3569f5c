/*
 * Prints the long operand-field warning through the pipeline's findings with the split's or the
 * copy's text, passing line, length and limit; the copy's warning is followed by the cut error.
 */
#include "lexer/long_field_warning.h"

#include "lexer/line_analysis_texts.h"
#include "model/basic_data.h"
#include "model/message.h"
#include "model/src_data.h"

namespace lexer {

void ReportLongOprndField(const findings::Pipeline& pipe, TBasicData& b, LongFieldStep step, std::int32_t line,
                          std::int64_t length)
{
    constexpr auto kLimit = static_cast<std::int64_t>(SrcDataW::kOprndComAryLimit);
    // The wide store's limit is reported for narrow pipelines too; this assert keeps that number
    // right for both.
    static_assert(SrcDataA::kOprndComAryLimit == SrcDataW::kOprndComAryLimit);
    const findings::Msg& msg = step == LongFieldStep::kCopy ? texts::kCopyFieldTooLong : texts::kSplitFieldTooLong;
    findings::Report(pipe, b, msg, line, {line, length, kLimit});
    if (step == LongFieldStep::kCopy) findings::Report(pipe, b, texts::kFieldCut, line, {line, length, kLimit});
}

}  // namespace lexer
