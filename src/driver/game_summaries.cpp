// The summaries after an assembly and the question whether to run a program
// that assembled with warnings.
#include "driver/game.h"
#include "driver/menu_number.h"
#include "platform/console_input.h"
#include "platform/console_sink.h"

using platform::OutA;

int TGame::DspWarningKazu(std::string_view text)
{
    if (ErrorKazu != 0) {
        return 0;
    }
    OutA() << text;
    if (WarningKazu > 0) {
        OutA() << WarningKazu << " 個の 警告 がある。 " << platform::endl;
    }
    if (NoteKazu > 0) {
        OutA() << platform::endl;
    }
    if (MemoKazu > 0) {
        OutA() << platform::endl;
    }
    return 0;
}

int TGame::DspErrorKazu(std::string_view text, char mode)
{
    if (mode == 'h' && ErrorKazu > 0) {
        OutA() << platform::endl << platform::endl;
        if (LangIndex == 0) {
            OutA() << " " << ErrorKazu << text << platform::endl;
        } else {
            if (ErrorKazu == 1) {
                OutA() << "There is 1 error to be corrected. ";
            } else {
                OutA() << "There are " << ErrorKazu << " errors to be corrected. ";
            }
            OutA() << platform::endl << "\nCorrect the codes and assemble them again.\n";
            OutA().Flush();
        }
        return ErrorKazu;
    }
    if (mode == 'f' && ErrorKazu == 0) {
        if (LangIndex == 0) {
            OutA() << text;
        }
        if (WarningKazu > 0) {
            OutA() << WarningKazu;
            if (LangIndex == 0) {
                OutA() << " 個の 警告 がある。 ";
            } else {
                OutA() << (WarningKazu == 1 ? " warning: " : " warnings: ");
            }
            OutA() << platform::endl;
        }
    }
    return 0;
}

int TGame::GoOnMenu()
{
    if (WarningKazu == 0) {
        return 0;
    }
    OutA() << platform::endl << platform::endl << platform::endl;
    if (LangIndex == 0) {
        OutA() << "メニュー:" << platform::endl
               << "１ このまま実行する。 " << platform::endl
               << "２ メイン メニューにもどる。 " << platform::endl
               << "メニュウ番号を入力してください。 " << platform::endl;
    } else {
        OutA() << "Menu:" << platform::endl
               << "1.  Go on this execution. " << platform::endl
               << "2.  Go back to Main Menu. " << platform::endl
               << "Input a menu number. " << platform::endl;
    }
    // End of input answers "go back": a program with warnings never runs
    // unasked.
    const std::optional<std::string> answer = platform::Input().ReadWord(23);
    // The answer's line end (and anything typed after the word) would
    // otherwise answer the Enter prompt that follows the run.
    platform::Input().DropRestOfLine();
    if (answer && ParseMenuNumber(*answer) == 1) {
        return 0;
    }
    return WarningKazu;
}
