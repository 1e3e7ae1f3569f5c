/*
 * Runs the console main menu that the mode loops share, in a full form and a reduced "NH" form
 * picked by the nh flag. RunMainMenu first waits at an Enter prompt, then shows the short or full
 * menu, parses the typed number and hands it to Act. Act runs the item and returns a Choice; a
 * Choice that is not done shows the menu again. The file that items 1 and 11 choose goes back
 * through the caller's string. The result tells the mode loop whether to assemble, change mode,
 * exit or only show the menu again. Every text checks the session language as it prints, so
 * switching it with item 9 reaches the very next menu.
 */
#include "driver/main_menu.h"

#include <cstdint>
#include <optional>

#include "driver/banner.h"
#include "driver/menu_commands.h"
#include "driver/menu_number.h"
#include "driver/mode_loop.h"
#include "driver/mode_selector.h"
#include "driver/settings_file.h"
#include "driver/source_file_choice.h"
#include "driver/source_reading.h"
#include "model/file_name_input.h"
#include "driver/TimeVcl/time_vcl.h"
#include "machine/run_interrupt.h"
#include "model/MoziCode/mozi_code.h"
#include "model/basic_data.h"
#include "model/mode_index.h"
#include "model/msg_list.h"
#include "model/session_data.h"
#include "model/source_readers.h"
#include "model/text_utils.h"
#include "platform/console_input.h"
#include "platform/console_sink.h"

using platform::OutA;

namespace {

constexpr std::size_t kEnterLineLimit = 44;
constexpr std::size_t kMenuLineLimit = 40;

// Results of the items that only do something and come back.
constexpr int kDoneWithDefaultEditor = 50;
// None of these values is 0, 1, 8888 or above 8888, so each sends the mode loop back to the top of
// its cycle and to the menu. They only tell which item ran.
constexpr int kDoneAssembledShown = 2;
constexpr int kDoneResultantShown = 3;
constexpr int kDoneFolderListed = 4;
constexpr int kDoneTextShown = 52;
constexpr int kDoneLastShownDefault = 550;
constexpr int kDoneLastShown = 551;
constexpr int kDoneHelpOpened = 11;
constexpr int kDoneSettingsEdited = 88;

// The English Enter prompt greets once, then turns short.
int prompt_count = 0;

// Language index 0 selects the Japanese texts; any other index selects the English ones.
bool Japanese()
{
    return pSessionData->LangIndex == 0;
}

// Only the English prompt of the full menu varies: the first prompt greets, and every later one
// uses the short "**" form. prompt_count stops at 2, so it never overflows however many prompts
// are shown.
void PrintEnterPrompt(bool nh)
{
    OutA() << platform::endl;
    if (Japanese()) {
        OutA() << "\n入力（Enter）キィを押すと次へ進む。";
    } else if (nh) {
        OutA() << "\nPress Enter key to go next. ";
    } else {
        OutA() << (prompt_count == 0 ? "\nPress your Enter key to go next. " : "\n** Press Enter key to go next. ");
        if (prompt_count < 2) {
            ++prompt_count;
        }
    }
    OutA() << platform::endl;
}

// In NH mode the choice comes from TBasicData's SimpleTitleIndex, which is written back as 0 when
// it lies outside 0..1 (a stored 5 becomes 0, so the full menu shows). Other modes take the short
// menu when the mode index asks for silent or simple titles.
bool ShortMenuWanted(bool nh)
{
    if (nh) {
        if (pBasicData->SimpleTitleIndex < 0 || pBasicData->SimpleTitleIndex > 1) {
            pBasicData->SimpleTitleIndex = 0;
        }
        return pBasicData->SimpleTitleIndex == 1;
    }
    return pModeIndex->SilentModeIndex != 0 || pModeIndex->SimpleTitleIndex != 0;
}

bool DefaultEditorChosen()
{
    return pBasicData->TextEditorIndex == 0;
}

// What one pass of the menu loop decided.
struct Choice {
    bool done = false;  // false: show the menu again
    // RunMainMenu passes this value up unchanged; it is only read when done is true.
    int result = 0;
};
Choice Done(int result) { return Choice{true, result}; }
Choice Again() { return Choice{}; }

// Items 1 and 11: the file to assemble. The chosen file also becomes the
// source file name of the dumps at once, so they name the file just
// assembled.
Choice ChooseNewFile(std::string& name, bool nh)
{
    OutA() << platform::endl;
    OutA() << (Japanese() ? "ファイル名(拡張子省略可) を入力してください。 " : "Input a filename (with no extension). ")
           << platform::endl;
    // With no name chosen the menu shows again and `name` keeps its old value.
    const std::optional<std::string> chosen = InputSrcFilename(UnreadableFile::kPassOn);
    if (!chosen) {
        return Again();
    }
    name = *chosen;
    // An empty name leaves the dumps' source file name as it was.
    if (!name.empty()) {
        pBasicData->SetSrcFileName(name);
    }
    // The NH menu keeps the filed messages; the other menus start the new file with an empty
    // message list.
    if (!nh) {
        pMsgList->ClearMsgList();
    }
    return Done(kMenuFileRead);
}

Choice ChooseLastFile(std::string& name, bool nh)
{
    // Item 11 takes the session's last source file. In NH mode it neither renames the dumps'
    // source nor clears the messages.
    name = pSessionData->GetLastSrcFile();
    if (!nh) {
        pBasicData->SetSrcFileName(name);
        pMsgList->ClearMsgList();
    }
    return Done(kMenuFileRead);
}

Choice ListFolder()
{
    if (Japanese()) {
        OutA() << "フォルダ名を入力してください。　例１： src  例２：　src/example";
    } else {
        OutA() << "Input a folder name.  eg1:  src     eg2:  src/example";
    }
    OutA() << platform::endl;
    const std::optional<std::string> folder = GetFilenameStrA_TPO();
    // No folder name, or console input that ended while asking, returns to the menu without
    // listing anything.
    if (!folder || platform::Input().AtEnd()) {
        return Again();
    }
    ListFolderOnConsole(*folder);
    return Done(kDoneFolderListed);
}

Choice EditTextFile()
{
    if (Japanese()) {
        OutA() << "テキスト名を入力してください。　例１： src\\pn3035  　例２: src/list792j";
    } else {
        OutA() << "Input a text filename to edit. ";
    }
    OutA() << platform::endl;
    const std::optional<std::string> chosen = InputSrcFilename();
    if (!chosen) {
        return Again();
    }
    OpenInMenuEditor(*chosen);
    // With the default editor (index 0) the result is kDoneWithDefaultEditor whatever the item;
    // otherwise it is a value specific to the item. Both results send the loop back to the menu.
    return Done(DefaultEditorChosen() ? kDoneWithDefaultEditor : kDoneTextShown);
}

// Item 123. The "NH" menu's Exit writes no settings.
Choice Exit(bool nh)
{
    if (!nh) {
        WriteIni(pBasicData->GetIniFileName());
    }
    return Done(kMenuExit);
}

void ToggleLanguage()
{
    // Flips between the two languages: index 0 becomes 1, and any other index becomes 0.
    SetLangAll(pSessionData->LangIndex == 0 ? 1 : 0);
}

// Items 1, 11, 2, 3, 4, 5, 55 and 123 exist in both menus. The rest exist only in the full menu,
// so the NH menu answers them with a try-again notice and shows itself again.
Choice Act(int item, std::string& name, bool nh)
{
    switch (item) {
    case 1:
        return ChooseNewFile(name, nh);
    case 11:
        return ChooseLastFile(name, nh);
    case 2:
        OpenInMenuEditor(pSessionData->AssembledFileName);
        return Done(DefaultEditorChosen() ? kDoneWithDefaultEditor : kDoneAssembledShown);
    case 3:
        OpenInMenuEditor(pSessionData->ResultantFileName);
        return Done(DefaultEditorChosen() ? kDoneWithDefaultEditor : kDoneResultantShown);
    case 4:
        return ListFolder();
    case 5:
        return EditTextFile();
    case 55:
        OpenInMenuEditor(pSessionData->GetLastSrcFile());
        return Done(DefaultEditorChosen() ? kDoneLastShownDefault : kDoneLastShown);
    case 123:
        return Exit(nh);
    default:
        break;
    }
    if (nh) {
        DspTryAgain(*pSessionData);
        return Again();
    }
    switch (item) {
    case 10:
        OpenHelpFile();
        return Done(kDoneHelpOpened);
    case 7:
        // A negative ModeSelector result keeps the menu on screen; any other result leaves with
        // 8888.
        return ModeSelector() < 0 ? Again() : Done(kMenuModeChanged);
    case 8:
        // The settings file is edited in the default editor whatever editor the menu uses, then
        // read back in with kAfterEdit.
        OpenInDefaultEditor(pBasicData->GetIniFileName());
        ReadIni(pBasicData->GetIniFileName(), SettingsRead::kAfterEdit);
        return Done(kDoneSettingsEdited);
    case 9:
        ToggleLanguage();
        return Again();
    // 85 and 88 are two numbers for the same deletion; the menu shows again whatever the answer.
    case 85:
    case 88:
        DeleteSettingsFileAsked(pBasicData->GetIniFileName());
        return Again();
    default:
        DspTryAgain(*pSessionData);
        return Again();
    }
}

// Returns kMenuExit for item 123 and for end of input at either the prompt or the menu. In both
// cases Exit writes the settings unless nh is set.
int RunMainMenu(std::string& name, bool nh)
{
    // End of input (Ctrl+D) at the menu is the user's way out as much as
    // item 123, so it keeps the settings the same way. At the Enter prompt
    // the end key at a terminal goes next as Enter does; only the end of
    // all input exits there.
    PrintEnterPrompt(nh);
    const bool answered = platform::Input().ReadLine(kEnterLineLimit) || !platform::Input().AtEnd();
    // Ctrl+C pressed again after it stopped the last run is caught until
    // this prompt is answered; from the menu on, it ends the program again.
    machine::EndCtrlCHeldAfterRun();
    if (!answered) {
        return Exit(nh).result;
    }
    for (;;) {
        OutA() << platform::endl;
        if (ShortMenuWanted(nh)) {
            DspMenuShort();
        } else {
            DspMenuFull();
        }
        std::optional<std::string> line = platform::Input().ReadLine(kMenuLineLimit);
        if (!line) {
            return Exit(nh).result;
        }
        TrimChH(*line, line->size() + 1);
        const std::optional<std::int32_t> item = ParseMenuNumber(*line);
        // An answer that is not one whole 32-bit number, such as "5x", "" or "99999999999", gets a
        // notice and the menu again; 0 is refused the same way.
        if (!item || *item == 0) {
            OutA() << (Japanese() ? "メニュー番号以外の入力がありましたのでもう一度！"
                                  : "You are expected to input a good menu number.")
                   << platform::endl;
            continue;
        }
        const Choice choice = Act(*item, name, nh);
        if (choice.done) {
            return choice.result;
        }
    }
}

}  // namespace

// The short menu names the assembled and resultant files beside items 2 and 3 and leaves out the
// help item 10. In non-NH modes the unlisted items still work, because Act goes by nh and not by
// which menu was shown.
void DspMenuShort()
{
    const std::string& assembled = pSessionData->AssembledFileName;
    const std::string& resultant = pSessionData->ResultantFileName;
    if (Japanese()) {
        OutA() << "メニュー：" << platform::endl
               << " 1.  ファイル名（プログラム名）を指定する。" << platform::endl
               << "11.  前回のファイルを再アセンブルする。" << platform::endl
               << " 2.  " << assembled << platform::endl
               << " 3.  " << resultant << platform::endl
               << " 4.  指定フォルダの中のファイルリストを表示 " << platform::endl
               << " 5.  指定のファイルを表示する。" << platform::endl
               << "55.  前回のファイルを再度開く。 " << platform::endl
               << "123 プログラムを終了する。" << platform::endl
               << platform::endl
               << "メニュー番号を入力してください。" << platform::endl;
    } else {
        OutA() << "Menu:" << platform::endl
               << " 1.  Input a filename to assemble." << platform::endl
               << "11.  assembles the previous file once again. " << platform::endl
               << " 2.  " << assembled << platform::endl
               << " 3.  " << resultant << platform::endl
               << " 4.  shows a list of files in a specified folder." << platform::endl
               << " 5.  displays a specified text file." << platform::endl
               << "55.  displays the previous file. " << platform::endl
               << "123. Exit" << platform::endl
               << platform::endl
               << "Input a menu number." << platform::endl;
    }
}

// The full menu adds help item 10 and example paths. Items 7, 8, 9, 85 and 88 are accepted by Act
// but not listed.
void DspMenuFull()
{
    OutA().Flush();
    const std::string& assembled = pSessionData->AssembledFileName;
    const std::string& resultant = pSessionData->ResultantFileName;
    if (Japanese()) {
        OutA() << "メニュー：" << platform::endl
               << " 1.  ファイル名（プログラム名）を指定する。例 : src/pn100.txt" << platform::endl
               << "11.  前回アセンブルまたは開いたファイルを再アセンブルする。" << platform::endl
               << " 2.  アセンブル結果 を表示する。" << assembled << platform::endl
               << " 3.  実行結果       を表示する。" << resultant << platform::endl
               << " 4.  指定フォルダの中のファイルリストを表示する。 " << platform::endl
               << " 5.  指定のテキストファイルを表示する。" << platform::endl
               << "55.  前回開いたまたはアセンブルしたファイルを再度開く。 " << platform::endl
               << "10.  ヘルプファイルを表示する。" << platform::endl
               << "123  プログラムを終了する。" << platform::endl
               << platform::endl
               << "メニュー番号を入力してください。" << platform::endl;
    } else {
        OutA() << "Menu:" << platform::endl
               << " 1.  Input a filename to assemble.   e.g.  src/pn100.txt" << platform::endl
               << "11.  assembles the previously assembled or opened file once again. " << platform::endl
               << " 2.  shows an assembled result of " << assembled << platform::endl
               << " 3.  shows an execution result of " << resultant << platform::endl
               << " 4.  shows a list of files in a specified folder.   e.g.  src" << platform::endl
               << " 5.  displays a specified text file.   e.g.  src/list792j.txt" << platform::endl
               << "55.  displays the previously opened or assembled text file. " << platform::endl
               << "10.  opens \"Orvane JPN Help.chm.\"" << platform::endl
               << "123. Exit " << platform::endl
               << platform::endl
               << "Input a menu number." << platform::endl;
    }
}

int MainMenu(std::string& name)
{
    return RunMainMenu(name, false);
}

int MainMenuNH(std::string& name)
{
    return RunMainMenu(name, true);
}

// Results other than kMenuFileRead pass through unchanged. A chosen file is read at once: a
// ReadSourceChH result of 0 keeps kMenuFileRead, and anything else becomes 1, which the mode loop
// treats as a return to the menu.
int MainMenuNH()
{
    std::string name;
    const int result = MainMenuNH(name);
    if (result != kMenuFileRead) {
        return result;
    }
    return ReadSourceChH(name) == 0 ? kMenuFileRead : 1;
}

// prompt_count lives for the whole run of the program; this brings the English greeting back for
// the next test.
void ResetMenuPromptCountForTests()
{
    prompt_count = 0;
}
