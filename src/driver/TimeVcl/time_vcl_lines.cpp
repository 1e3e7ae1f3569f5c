// The time lines printed after an assembly and written into the dump files.

#include <string>

#include "driver/TimeVcl/time_vcl.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"

// Joins the millisecond numbers of the read-file, assemble and link intervals with ", ", all taken
// from the current method's stamps: QPC gives numbers with one decimal such as "1.2, 34.5, 0.8",
// while Chrono and Clock give whole numbers.
std::string TTimeVcl::ThreeMilliSecs() {
    return DetTimeDiff_MilliSecStrA_General_TimeVcl("ReadFileTime") + ", " +
           DetTimeDiff_MilliSecStrA_General_TimeVcl("AssembleTime") + ", " +
           DetTimeDiff_MilliSecStrA_General_TimeVcl("LinkTime");
}

// Shows only the read-file and assemble intervals and leaves out link; the wide method name
// follows the unit.
void TTimeVcl::DspTimeReadAsmW() {
    platform::OutW() << u"(" << DetTimeDiff_MilliSecStrA_General_TimeVcl("ReadFileTime") << u", "
                     << DetTimeDiff_MilliSecStrA_General_TimeVcl("AssembleTime")
                     << u") msec =(ReadFile, Assemble)Time " << TimeFuncStrW << u"  " << platform::endl;
}

void TTimeVcl::DspTimeReadAsmLinkW() {
    platform::OutW() << u"(" << ThreeMilliSecs() << u") msec =(ReadFile, Assemble, Link)Time  " << TimeFuncStrW
                     << u" " << platform::endl;
}

// Shows the same two intervals as DspTimeReadAsmW, but the narrow line names no method.
void TTimeVcl::DspTimeReadAsmA() {
    platform::OutA() << "(" << DetTimeDiff_MilliSecStrA_General_TimeVcl("ReadFileTime") << ", "
                     << DetTimeDiff_MilliSecStrA_General_TimeVcl("AssembleTime") << ") msec =(ReadFile, Assemble)Time "
                     << platform::endl;
}

void TTimeVcl::DspTimeReadAsmLinkA() {
    platform::OutA() << "(" << ThreeMilliSecs() << ") msec =(ReadFile, Assemble, Link)Time " << TimeFuncStr << "  "
                     << platform::endl;
}

// Writes the narrow TimeFuncStr and no '\n', unlike PutTimeLine2.
void TTimeVcl::PutTimeLine(std::ostream& os) {
    os << "(" << ThreeMilliSecs() << ") msec =(ReadFile, Assemble, Link)Time " << TimeFuncStr << "  ";
}

// TimeFuncStrW is converted to UTF-8 because the stream is narrow; the label reads "Read File"
// with a blank.
void TTimeVcl::PutTimeLine2(std::ostream& os) {
    os << "(" << ThreeMilliSecs() << ") msec =(Read File, Assemble, Link)Time  "
       << platform::Utf16ToUtf8(TimeFuncStrW) << " " << '\n';
}
