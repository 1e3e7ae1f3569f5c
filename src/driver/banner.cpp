/*
 * Prints the start-up banner with the version, platform word and mode name, and the retry notice.
 * A file-level counter, shared with the test reset, limits the full banner to three calls.
 */
#include "driver/banner.h"

#include "model/basic_data.h"
#include "model/session_data.h"
#include "platform/build_info.h"
#include "platform/console_sink.h"

using platform::OutA;

namespace {

// Mode switches re-enter a loop; after three banners an empty line is enough.
int banner_count = 0;
constexpr int kFullBanners = 3;

}  // namespace

int DspBanner()
{
    if (banner_count >= kFullBanners) {
        OutA() << platform::endl;
        return 0;
    }
    ++banner_count;
    // An out-of-range SimpleTitleIndex is stored back as 0, so later readers see the corrected
    // value; 0 picks the long title.
    if (pBasicData->SimpleTitleIndex < 0 || pBasicData->SimpleTitleIndex > 1) {
        pBasicData->SimpleTitleIndex = 0;
    }
    OutA() << platform::endl
           << "Orvane  " << kOrvaneVersionText << "  " << platform::BuildPlatformWord() << "R_"
           << pSessionData->ModeStr << platform::endl
           << platform::endl
           << (pBasicData->SimpleTitleIndex == 0 ? "Assembler, Linker, and Simulator\n" : "Assembler & Simulator\n")
           << platform::endl;
    return 0;
}

int DspTryAgain(const TSessionData& session)
{
    // LangIndex 0 gives Japanese, and every other value gives English.
    OutA() << (session.LangIndex != 0 ? "Try it again!" : "もう一度") << platform::endl;
    return 0;
}

void ResetBannerCountForTests()
{
    banner_count = 0;
}
