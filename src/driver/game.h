#pragma once
// TGame: the top-level object of the console driver. main builds the one
// instance on its stack and calls Run; it is reached through no global
// pointer. Its counters never count findings of their own: they hold the sums
// of the counters of TSessionData, TCorrectScode and TBasicData, which decide
// whether an assembly may go on.

#include <string_view>

#include "model/message_base.h"

class TGame : public TDspMsgBase {
public:
    TGame() = default;
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // Reads the settings, hands the language to every object and runs the
    // mode loops until the user chooses Exit (or input ends at the main menu).
    int Run();

    // Language of TGame's own texts; a value outside 0..1 gives Japanese (0).
    void SetLang(int n);

    // TGame's four counters := the sums of the same counters of
    // TSessionData, TCorrectScode and TBasicData; returns the error total.
    int SumErrorKazu();
    int SumErrorKazu2() { return SumErrorKazu(); }

    // Summaries after an assembly (narrow console). DspWarningKazu: the
    // Japanese summary of a clean assembly. DspErrorKazu: mode 'h' the error
    // summary (returns the error total), mode 'f' the warning summary of a
    // clean assembly (returns 0).
    int DspWarningKazu(std::string_view text);
    int DspErrorKazu(std::string_view text, char mode);

    // Before running an assembly with warnings: 0 to run it, otherwise the
    // number of warnings (back to the main menu). Without warnings it asks
    // nothing and returns 0.
    int GoOnMenu();

    int LangIndex = 1;  // 0 Japanese, 1 English
};

// The text that follows the error total in the Japanese error summary.
inline constexpr std::string_view kErrorSummaryTailJ = " 個の エラー があるので修正が必要です。 ";
