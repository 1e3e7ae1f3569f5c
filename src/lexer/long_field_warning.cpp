#include "lexer/long_field_warning.h"

#include "lexer/line_analysis_texts.h"
#include "model/basic_data.h"
#include "model/finding.h"
#include "model/src_data.h"

namespace lexer {

void ReportLongOprndField(const findings::Pipeline& pipe, TBasicData& b, LongFieldStep step, std::int32_t line,
                          std::int64_t length)
{
    constexpr auto kLimit = static_cast<std::int64_t>(SrcDataW::kOprndComAryLimit);
    const bool copy = step == LongFieldStep::kCopy;
    findings::Finding f(pipe, b, findings::Kind::Warning);
    f.NoRecord().RecordLine(line);
    f.CountIn(copy ? findings::Counter::Error : findings::Counter::None);
    if (copy && pipe.wide) {
        f.Text(texts::kCopyLimitsW1).Value(kLimit).Text(texts::kCopyLimitsW2).Value(length);
        f.Text(texts::kCopyLimitsW3).Endl();
    }
    const findings::Wording long_text =
        copy ? texts::kCopyLong : findings::Wording(texts::kSplitLongJ, texts::kSplitLongE);
    const findings::Wording less_text = copy ? texts::kCopyLess : findings::Wording(texts::kSplitLessE);
    if (f.Japanese()) {
        f.Text(texts::kLongLineHeadJ).LineNo(line).Text(texts::kLongLineTailJ);
        // The wide copy names the count first.
        if (copy && pipe.wide) {
            f.Value(length).Text(texts::kLongLineCharsJ).Text(long_text);
        } else {
            f.Text(long_text).Value(length).Text(texts::kLongLineCharsJ);
        }
        f.Value(kLimit).Text(texts::kLongLineReadsJ);
    } else {
        f.Text(texts::kLongLineHeadE).Text("line ").LineNo(line).Text(texts::kLongLineThereAreE).Value(length);
        f.Text(texts::kLongLineCharsE).Text(long_text).Text(texts::kLongLineReadsE).Value(kLimit).Text(less_text);
        f.Text(texts::kLongLineIntentionE);
    }
    f.Endl();
}

}  // namespace lexer
