// Stamps and method selection of the phase timing.

#include "driver/TimeVcl/time_vcl.h"

#include "platform/clocks.h"
#include "platform/codecs.h"

TTimeVcl::TTimeVcl() : global_guard_(pTimeVcl, this) {}

// Writes only the array of the current method; the other two arrays keep their old stamps. Any
// method other than QPC or Clock falls to the 100 ns monotonic ticks.
int TTimeVcl::Stamp(Slot slot) {
    switch (TimeFuncInt) {
    case kMethodQpc:
        QpcStamp[slot] = platform::PerformanceCounter();
        break;
    case kMethodClock:
        ClockStamp[slot] = platform::MillisecondsSinceStart();
        break;
    default:
        ChronoStamp[slot] = platform::MonotonicTicks100ns();
        break;
    }
    return 0;
}

int TTimeVcl::ReadFileStart() { return Stamp(kReadFileStart); }
int TTimeVcl::AssembleStart() { return Stamp(kAssembleStart); }
// The assembly end stamp also serves as the start of the link phase, which has no stamp of its
// own.
int TTimeVcl::AssembleEndTime() { return Stamp(kAssembleEnd); }
int TTimeVcl::LinkEnd() { return Stamp(kLinkEnd); }
int TTimeVcl::RunStart() { return Stamp(kRunStart); }
int TTimeVcl::RunEnd() { return Stamp(kRunEnd); }

int TTimeVcl::TimeFuncStrToInt(std::string_view name) {
    if (name == kNameQpc) return kMethodQpc;
    if (name == kNameChrono) return kMethodChrono;
    if (name == kNameClock) return kMethodClock;
    // An unknown name falls back to Chrono, matching the default branch of Stamp and PhaseStamps.
    return kMethodChrono;
}

void TTimeVcl::SetTimeFuncStr(std::string_view name) {
    TimeFuncStr = std::string(name);
    // The settings file is UTF-8 text; a name in another code is kept readable.
    auto wide = platform::Utf8ToUtf16(name);
    // If the name does not decode as UTF-8, it is read as CP932 instead. The method number is
    // taken from the narrow name either way.
    TimeFuncStrW = wide ? *wide : platform::Cp932ToUtf16(name);
    TimeFuncInt = TimeFuncStrToInt(name);
}

void TTimeVcl::SetTimeFuncStrW(std::u16string_view name) {
    TimeFuncStrW = std::u16string(name);
    // The narrow form is rebuilt as UTF-8, so both text forms and the number stay in step.
    TimeFuncStr = platform::Utf16ToUtf8(name);
    TimeFuncInt = TimeFuncStrToInt(TimeFuncStr);
}

void TTimeVcl::SetTimeFuncInt(int n) {
    if (n == kMethodQpc) {
        SetTimeFuncStrW(u"QPC");
    } else if (n == kMethodClock) {
        SetTimeFuncStrW(u"Clock");
    } else {
        SetTimeFuncStrW(u"Chrono");
    }
}

bool TTimeVcl::PhaseStamps(std::string_view phase, std::int64_t& start, std::int64_t& end) const {
    Slot from;
    Slot to;
    if (phase == "ReadFileTime") {
        from = kReadFileStart;
        to = kAssembleStart;
    } else if (phase == "AssembleTime") {
        from = kAssembleStart;
        to = kAssembleEnd;
    } else if (phase == "LinkTime") {
        from = kAssembleEnd;
        to = kLinkEnd;
    } else if (phase == "RunTime") {
        from = kRunStart;
        to = kRunEnd;
    } else {
        // An unknown phase zeroes both outputs and returns false.
        start = end = 0;
        return false;
    }
    const std::array<std::int64_t, kSlotCount>* stamps;
    // Stamps are read from the array of the method current now. Stamps taken under Clock are not
    // seen after a switch to QPC, which reads QpcStamp instead.
    switch (TimeFuncInt) {
    case kMethodQpc:
        stamps = &QpcStamp;
        break;
    case kMethodClock:
        stamps = &ClockStamp;
        break;
    default:
        stamps = &ChronoStamp;
        break;
    }
    start = (*stamps)[from];
    end = (*stamps)[to];
    return true;
}
