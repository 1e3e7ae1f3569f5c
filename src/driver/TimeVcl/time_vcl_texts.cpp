// Interval texts of the phase timing, one format per method.

#include <string>

#include "driver/TimeVcl/time_vcl.h"
#include "model/text_utils_convert.h"
#include "platform/clocks.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"

namespace {

// Pads with zeros on the left to at least three digits, so 7 gives "007" and 1234 stays "1234"; it
// fills the millisecond part after the seconds.
std::string ThreeDigits(std::int64_t n) {
    std::string text = std::to_string(n);
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    return text;
}

// The frequency is asked for at every conversion; a counter without one
// gives no usable interval.
std::int64_t QpcFrequency(const char* where, const char* tag) {
    // The frequency is read again on each call. When it is zero or less, the caller's name and tag
    // go to the narrow console with no line end, and the caller returns a fixed text.
    const std::int64_t f = platform::PerformanceFrequency();
    if (f <= 0) platform::OutA() << "Fail to get FreqQP. " << where << tag;
    return f;
}

}  // namespace

std::string TTimeVcl::DetTimeDiff_MilliSecStrAW_QPC_TimeVcl(std::int64_t start, std::int64_t end) {
    const std::int64_t f = QpcFrequency("DetTimeDiff_MilliSecStrAW_QPC_TimeVcl", "  1AAAA2FFF");
    if (f <= 0) return "0.0";
    // The tick count is scaled by 1000 before the division so no precision is lost. For example,
    // 25,000 ticks at f = 10,000,000 give m = 25,000,000, m / f = 2 and (m % f) * 10 / f = 5, so
    // the result is "2.5".
    const std::int64_t m = (end - start) * 1000;
    return std::to_string(m / f) + "." + std::to_string((m % f) * 10 / f);
}

std::string TTimeVcl::DetTimeDiffMsChrono(std::int64_t start, std::int64_t end) {
    // Chrono stamps are 100-ns ticks, so 10,000 make one millisecond; the division truncates, so
    // 123,456 ticks give "12".
    return std::to_string((end - start) / 10000);
}

std::string TTimeVcl::DetTimeDiffMsClock(std::int64_t start, std::int64_t end) {
    // Clock stamps are already milliseconds, so the difference needs no conversion.
    return std::to_string(end - start);
}

std::u16string TTimeVcl::DetTimeDiff_QPC_TimeVcl(std::int64_t start, std::int64_t end) {
    const std::int64_t f = QpcFrequency("DetTimeDiff_QPC_TimeVcl", "  1ABC2FFF");
    if (f <= 0) return u"1 micro second or less";
    const std::int64_t m = (end - start) * 1000;
    const std::int64_t ms = m / f;
    // From 1000 ms up the text shows seconds with three zero-padded decimals: ms = 2047 gives
    // "2.047 sec".
    if (ms >= 1000) return AsciiToStrW(std::to_string(ms / 1000) + "." + ThreeDigits(ms % 1000) + " sec");
    // Intervals under one whole millisecond get the fixed text too, and so do negative ones.
    if (ms <= 0) return u"1 micro second or less";
    return AsciiToStrW(std::to_string(ms) + "." + std::to_string((m % f) * 10 / f) + " msec");
}

std::u16string TTimeVcl::DetTimeDiffChrono(std::int64_t start, std::int64_t end) {
    const std::int64_t ms = (end - start) / 10000;
    if (ms == 0) return u"0 msec ";
    // Above 999 ms only one decimal of the seconds is kept: 12,345 ms gives "12.3 sec".
    if (ms > 999) return AsciiToStrW(std::to_string(ms / 1000) + "." + std::to_string((ms % 1000) / 100) + " sec");
    return AsciiToStrW(std::to_string(ms) + " msec");
}

std::u16string TTimeVcl::DetTimeDiffClock(std::int64_t start, std::int64_t end) {
    if (start == end) return u"0 msec";
    const std::int64_t d = end - start;
    // d = 1050 gives "1.050 sec"; d = 5 gives "5 msec".
    if (d >= 1000) return AsciiToStrW(std::to_string(d / 1000) + "." + ThreeDigits(d % 1000) + " sec");
    return AsciiToStrW(std::to_string(d) + " msec");
}

std::u16string TTimeVcl::DetTimeDiff_GeneralW_TimeVcl(std::string_view phase) {
    std::int64_t start;
    std::int64_t end;
    // The stamps come from the current method's array, and the switch below formats them with the
    // same method, so the array and the format always match the method at call time.
    PhaseStamps(phase, start, end);
    // Any method number other than 0 and 2 is formatted as Chrono, as SetTimeFuncInt also treats
    // it.
    switch (TimeFuncInt) {
    case kMethodQpc:
        return DetTimeDiff_QPC_TimeVcl(start, end);
    case kMethodClock:
        return DetTimeDiffClock(start, end);
    default:
        return DetTimeDiffChrono(start, end);
    }
}

std::string TTimeVcl::DetTimeDiff_GeneralA_TimeVcl(std::string_view phase) {
    // The narrow text is the wide one converted, so both carry the same wording and units.
    return platform::Utf16ToUtf8(DetTimeDiff_GeneralW_TimeVcl(phase));
}

std::string TTimeVcl::DetTimeDiff_MilliSecStrA_General_TimeVcl(std::string_view phase) {
    std::int64_t start;
    std::int64_t end;
    PhaseStamps(phase, start, end);
    // The method is chosen the same way as in the wide form, but the result is a bare millisecond
    // number with no unit, as the time lines need.
    switch (TimeFuncInt) {
    case kMethodQpc:
        return DetTimeDiff_MilliSecStrAW_QPC_TimeVcl(start, end);
    case kMethodClock:
        return DetTimeDiffMsClock(start, end);
    default:
        return DetTimeDiffMsChrono(start, end);
    }
}
