#pragma once
// TTimeVcl: the phase timing of one assembly cycle.
//
// Six stamps bound the phases read file, assemble, link and run. A stamp reads
// the clock of the current method and writes only that method's array, so an
// interval taken after the method changed may use a stale array; that is how
// the intervals have always been reported, and the settings change the method
// rarely. The one instance is reached through pTimeVcl
// (app/global_objects.cpp).

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "model/global_pointer.h"

class TTimeVcl {
public:
    // Method numbers and their names (also the texts of the settings file).
    static constexpr int kMethodQpc = 0;     // performance counter
    static constexpr int kMethodChrono = 1;  // monotonic clock, 100-ns ticks
    static constexpr int kMethodClock = 2;   // milliseconds since start (clock())
    static constexpr const char* kNameQpc = "QPC";
    static constexpr const char* kNameChrono = "Chrono";
    static constexpr const char* kNameClock = "Clock";

    // Stamp slots 1..6; slot 0 is never written.
    enum Slot : int {
        kReadFileStart = 1,
        kAssembleStart = 2,
        kAssembleEnd = 3,
        kLinkEnd = 4,
        kRunStart = 5,
        kRunEnd = 6,
        kSlotCount = 7,
    };

    TTimeVcl();
    TTimeVcl(const TTimeVcl&) = delete;
    TTimeVcl& operator=(const TTimeVcl&) = delete;

    // Stamps; each returns 0.
    int ReadFileStart();
    int AssembleStart();
    int AssembleEndTime();
    int LinkEnd();
    int RunStart();
    int RunEnd();

    // Method selection.
    static int TimeFuncStrToInt(std::string_view name);  // unknown -> 1
    void SetTimeFuncStr(std::string_view name);
    void SetTimeFuncStrW(std::u16string_view name);
    void SetTimeFuncInt(int n);  // 0 QPC, 2 Clock, anything else Chrono
    const std::string& GetTimeFuncStr() const { return TimeFuncStr; }
    const std::u16string& GetTimeFuncStrW() const { return TimeFuncStrW; }
    int GetTimeFuncInt() const { return TimeFuncInt; }

    // Interval texts of a phase ("ReadFileTime", "AssembleTime", "LinkTime",
    // "RunTime") in the current method's format. Any other name is taken as
    // an interval of 0.
    std::u16string DetTimeDiff_GeneralW_TimeVcl(std::string_view phase);
    std::string DetTimeDiff_GeneralA_TimeVcl(std::string_view phase);
    // The interval as a plain millisecond number, for the time lines.
    std::string DetTimeDiff_MilliSecStrA_General_TimeVcl(std::string_view phase);

    // Time lines on the console.
    void DspTimeReadAsmW();
    void DspTimeReadAsmLinkW();
    void DspTimeReadAsmA();
    void DspTimeReadAsmLinkA();
    // Time lines of the dump files. PutTimeLine leaves the file's line open
    // (its writer continues it; a dump with this line also ends the console's
    // line, once the file is written, see the dump writer); PutTimeLine2 ends
    // the file's line.
    void PutTimeLine(std::ostream& os);
    void PutTimeLine2(std::ostream& os);

    // The per-method conversions, given the two stamps of an interval.
    static std::string DetTimeDiff_MilliSecStrAW_QPC_TimeVcl(std::int64_t start, std::int64_t end);
    static std::string DetTimeDiffMsChrono(std::int64_t start, std::int64_t end);
    static std::string DetTimeDiffMsClock(std::int64_t start, std::int64_t end);
    static std::u16string DetTimeDiff_QPC_TimeVcl(std::int64_t start, std::int64_t end);
    static std::u16string DetTimeDiffChrono(std::int64_t start, std::int64_t end);
    static std::u16string DetTimeDiffClock(std::int64_t start, std::int64_t end);

    // The method and one stamp array per method. The processor-clock stamps
    // are 64-bit as well: milliseconds since start pass 2^31 after 24 days.
    std::string TimeFuncStr;
    std::u16string TimeFuncStrW;
    int TimeFuncInt = kMethodQpc;
    std::array<std::int64_t, kSlotCount> ClockStamp{};
    std::array<std::int64_t, kSlotCount> ChronoStamp{};
    std::array<std::int64_t, kSlotCount> QpcStamp{};

private:
    GlobalPointerGuard<TTimeVcl> global_guard_;
    int Stamp(Slot slot);
    // The stamps bounding a phase in the current method's array; false for an
    // unknown phase name.
    bool PhaseStamps(std::string_view phase, std::int64_t& start, std::int64_t& end) const;
    std::string ThreeMilliSecs();
};

// The timing object of the process (defined with the other long-lived objects).
extern TTimeVcl* pTimeVcl;
