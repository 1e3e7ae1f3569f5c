/*
 * Shows the mode menu and reads one answer line. It repeats the menu until the answer parses as a
 * nonzero number. Any such number other than 33 stores a mode name in the session's ModeStr. The
 * result only tells the caller whether that name changed: 8888 if it did, -1 if it did not. End of
 * input and Cancel also give -1 and leave ModeStr as it was.
 */
#include "driver/mode_selector.h"

#include <string>

#include "driver/menu_number.h"
#include "model/session_data.h"
#include "model/text_utils.h"
#include "platform/console_input.h"
#include "platform/console_sink.h"

using platform::OutA;

namespace {

constexpr std::size_t kAnswerLimit = 14;
constexpr int kCancel = 33;

const char* ModeOfAnswer(int answer)
{
    switch (answer) {
    case 2: return "WP";
    case 3: return "AP";
    case 4: return "NA";
    case 5: return "NaW";
    case 6: return "NH";
    default: return "NWW";  // 1, 9 and every number without an item
    }
}

}  // namespace

int ModeSelector()
{
    for (;;) {
        OutA() << "Mode Selector: Input a menu number." << platform::endl
               << "1. NWW (by default on the past)" << platform::endl
               << "2. WP (Recommended at present)" << platform::endl
               << "3. AP" << platform::endl
               << "4. NA" << platform::endl
               << "5. NaW" << platform::endl
               << "6. NH" << platform::endl
               << "9. NwW" << platform::endl
               << "33. Cancel" << platform::endl;
        std::optional<std::string> line = platform::Input().ReadLine(kAnswerLimit);
        if (!line) {
            return -1;
        }
        TrimChH(*line, line->size() + 1);
        const std::optional<std::int32_t> answer = ParseMenuNumber(*line);
        // A failed parse and 0 both print a complaint and show the menu again. LangIndex 0 selects
        // the Japanese text and any other value the English one.
        if (!answer || *answer == 0) {
            if (pSessionData->LangIndex != 0) {
                OutA() << "You are expected to input a happy menu number." << platform::endl;
            } else {
                OutA() << "メニュー番号以外の入力がありましたのでもう一度！" << platform::endl;
            }
            continue;
        }
        if (*answer == kCancel) {
            return -1;
        }
        const std::string previous = pSessionData->ModeStr;
        pSessionData->ModeStr = ModeOfAnswer(*answer);
        // The comparison uses the copy taken before the store. Answering 1 while ModeStr is
        // already "NWW" returns -1, and so does 9, since both map to "NWW".
        return pSessionData->ModeStr == previous ? -1 : 8888;
    }
}
