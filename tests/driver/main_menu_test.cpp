// The main menu with scripted console input: answers it takes and refuses,
// its items, the mode selector, the file-name input, and end of input.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "driver/main_menu.h"
#include "driver/menu_commands.h"
#include "driver/mode_loop.h"
#include "driver/mode_selector.h"
#include "driver/source_file_choice.h"
#include "driver_test_support.h"
#include "support/set_env.h"
#include "platform/console_input.h"

namespace {

using driver_test::TempDir;

constexpr const char* kGoodNumberE = "You are expected to input a good menu number.\n";

// Points $EDITOR at a script that appends its arguments to a file.
class FakeEditor {
public:
    explicit FakeEditor(const TempDir& dir) : log_(dir.Path("editor.log"))
    {
        const std::string script = dir.Write("fake-editor", "#!/bin/sh\nprintf '%s|' \"$@\" >> '" + log_ + "'\necho >> '" + log_ + "'\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        for (const char* name : {"VISUAL", "EDITOR"}) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        test_support::UnsetEnv("VISUAL");
        test_support::SetEnv("EDITOR", script.c_str());
        path_ = script;
    }
    ~FakeEditor()
    {
        const char* names[] = {"VISUAL", "EDITOR"};
        for (int i = 0; i < 2; ++i) {
            if (saved_[i]) {
                test_support::SetEnv(names[i], saved_[i]->c_str());
            } else {
                test_support::UnsetEnv(names[i]);
            }
        }
    }
    std::string Log() const
    {
        std::ifstream in(log_);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string& Path() const { return path_; }

private:
    std::string log_;
    std::string path_;
    std::vector<std::optional<std::string>> saved_;
};

class MainMenuTest : public driver_test::CapturedDriverTest {
protected:
    // Runs the menu on the input; the chosen name lands in name_.
    int Menu(const std::string& input)
    {
        platform::ScopedConsoleInput in(input);
        out_.Clear();
        name_.clear();
        return MainMenu(name_);
    }
    std::string name_;
};

TEST_F(MainMenuTest, AnswersThatAreNotAMenuNumber)
{
    struct Case {
        const char* answers;
        int good_number_requests;
        int try_again;
    };
    const Case cases[] = {
        {"5x\n", 1, 0},
        {"0\n", 1, 0},
        {"\n", 1, 0},
        {"4294967419\n", 1, 0},  // no wrap onto 123
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n", 2, 0},  // 45 characters, taken in pieces of 40
        {"1234567890123456789012345678901234567890" "6\n", 1, 1},
        {"6\n", 0, 1},
        {"-123\n", 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Menu(std::string("\n") + c.answers + "123\n"), kMenuExit) << c.answers;
        EXPECT_EQ(Count(kGoodNumberE), c.good_number_requests) << c.answers;
        EXPECT_EQ(Count("Try it again!\n"), c.try_again) << c.answers;
    }
}

TEST_F(MainMenuTest, BlanksAroundTheNumberAreTrimmed)
{
#ifdef _WIN32
    GTEST_SKIP() << "the stand-in editor is a shell script";
#endif
    FakeEditor editor(dir_);
    const std::string file = dir_.Write("notes.txt", "x");
    EXPECT_EQ(Menu("\n 5 \n" + file + "\n"), 50);
    EXPECT_EQ(Count(kGoodNumberE), 0);
    EXPECT_EQ(editor.Log(), file + "|\n");
}

TEST_F(MainMenuTest, EnterPromptGreetsOnceThenTurnsShort)
{
    Menu("\n123\n");
    EXPECT_EQ(out_.Text().rfind("\n\nPress your Enter key to go next. \n", 0), 0u);
    Menu("\n123\n");
    EXPECT_EQ(out_.Text().rfind("\n\n** Press Enter key to go next. \n", 0), 0u);
    pSessionData->LangIndex = 0;
    Menu("\n123\n");
    EXPECT_EQ(out_.Text().rfind("\n\n入力（Enter）キィを押すと次へ進む。\n", 0), 0u);
}

TEST_F(MainMenuTest, ShortAndFullMenus)
{
    Menu("\n123\n");
    EXPECT_NE(out_.Text().find("10.  opens \"Orvane JPN Help.chm.\"\n123. Exit \n\nInput a menu number.\n"),
              std::string::npos);
    pModeIndex->SilentModeIndex = 1;
    Menu("\n123\n");
    EXPECT_NE(out_.Text().find(" 2.  aaAssembledRegMry.txt\n 3.  aaResultantRegMry.txt\n"), std::string::npos);
    EXPECT_EQ(out_.Text().find("10."), std::string::npos);
    pModeIndex->SilentModeIndex = 0;
    pModeIndex->SimpleTitleIndex = 2;
    Menu("\n123\n");
    EXPECT_EQ(out_.Text().find("10."), std::string::npos);
}

TEST_F(MainMenuTest, EndOfInputWritesTheSettingsAsExitDoes)
{
    pSessionData->ModeStr = "NA";
    for (const char* input : {"", "\n", "\n123\n"}) {  // at the Enter prompt, at the menu, Exit
        std::filesystem::remove(pBasicData->IniFile);
        EXPECT_EQ(Menu(input), kMenuExit);
        EXPECT_NE(dir_.Read("orvane.ini").find("FightFunc=NA\n"), std::string::npos) << input;
    }
    // The "NH" menu's Exit writes nothing, and so does its end of input.
    std::filesystem::remove(pBasicData->IniFile);
    for (const char* input : {"", "\n", "\n123\n"}) {
        platform::ScopedConsoleInput in(input);
        EXPECT_EQ(MainMenuNH(), kMenuExit);
    }
    EXPECT_FALSE(std::filesystem::exists(pBasicData->IniFile));
}

TEST_F(MainMenuTest, LanguageToggleReachesEveryObject)
{
    EXPECT_EQ(Menu("\n9\n123\n"), kMenuExit);
    EXPECT_EQ(pSessionData->LangIndex, 0);
    EXPECT_EQ(pModeIndex->LangIndex, 0);
    EXPECT_EQ(pBasicData->LangIndex, 0);
    EXPECT_EQ(pCorrectScode->LangIndex, 0);
    EXPECT_NE(out_.Text().find("メニュー番号を入力してください。\n"), std::string::npos);
    Menu("\n9\n123\n");
    EXPECT_EQ(pSessionData->LangIndex, 1);
}

TEST_F(MainMenuTest, ModeSelector)
{
    struct Case {
        const char* answers;
        const char* current;
        int result;
        const char* mode;
    };
    const Case cases[] = {
        {"3\n", "WP", kMenuModeChanged, "AP"},
        {"6\n", "WP", kMenuModeChanged, "NH"},
        {"9\n", "NwW", kMenuModeChanged, "NWW"},  // 9 stores "NWW", which differs from "NwW"
        {"7\n", "WP", kMenuModeChanged, "NWW"},   // a number without an item
        {"33\n123\n", "WP", kMenuExit, "WP"},     // Cancel: the menu again
        {"2\n123\n", "WP", kMenuExit, "WP"},      // the current mode: the menu again
        {"9\n123\n", "NWW", kMenuExit, "NWW"},
        {"x\n4\n", "WP", kMenuModeChanged, "NA"},
        {"", "WP", kMenuExit, "WP"},              // end of input cancels, then ends the menu
    };
    for (const Case& c : cases) {
        pSessionData->ModeStr = c.current;
        EXPECT_EQ(Menu(std::string("\n7\n") + c.answers), c.result) << c.answers;
        EXPECT_EQ(pSessionData->ModeStr, c.mode) << c.answers;
    }
    EXPECT_NE(out_.Text().find("Mode Selector: Input a menu number.\n1. NWW (by default on the past)\n"),
              std::string::npos);
    Menu("\n7\nx\n33\n123\n");
    EXPECT_EQ(Count("You are expected to input a happy menu number.\n"), 1);
}

TEST_F(MainMenuTest, ChoosingASourceFileTriesTheUsualEndings)
{
    dir_.Write("prog.casl", "x");
    dir_.Write("prog.cas", "x");
    dir_.Write("both", "x");
    dir_.Write("both.txt", "x");
    std::filesystem::create_directory(dir_.Path("folder.txt"));
    dir_.Write("folder.txt.asl", "x");
    dir_.Write("trail ", "x");
    struct Case {
        std::string typed;
        std::string found;
    };
    const Case cases[] = {
        {dir_.Path("prog"), dir_.Path("prog.cas")},  // .cas is tried before .casl
        {dir_.Path("prog.casl"), dir_.Path("prog.casl")},
        {dir_.Path("both"), dir_.Path("both")},  // as typed wins
        {"  " + dir_.Path("both") + "   ", dir_.Path("both")},
        // Full-width blanks (what an input method leaves) at either end go
        // before an ending is added.
        {dir_.Path("prog") + "\xE3\x80\x80", dir_.Path("prog.cas")},
        {"\xE3\x80\x80 " + dir_.Path("prog") + " \xE3\x80\x80 ", dir_.Path("prog.cas")},
        {dir_.Path("folder.txt"), dir_.Path("folder.txt.asl")},  // a folder is no source file
        {"\"" + dir_.Path("both") + "\"", dir_.Path("both")},   // quotes typed round the name
        {"\"" + dir_.Path("trail ") + "\"", dir_.Path("trail ")},  // the quotes keep a blank
    };
    for (const Case& c : cases) {
        // Empty lines before the name are passed over.
        EXPECT_EQ(Menu("\n1\n\n\n" + c.typed + "\n"), kMenuFileRead) << c.typed;
        EXPECT_EQ(name_, c.found);
        EXPECT_EQ(pSessionData->LastSrcFile, c.found);
        EXPECT_EQ(pBasicData->SrcFilename, c.found);  // the dumps name the file just chosen
    }
}

TEST_F(MainMenuTest, AFileThatIsNotFound)
{
    pSessionData->SetLastSrcFile("src/old.txt");
    pBasicData->SetSrcFileName("src/old.txt");
    EXPECT_EQ(Menu("\n1\n" + dir_.Path("nothing") + "\n"), kMenuFileRead);
    EXPECT_EQ(name_, "");
    EXPECT_NE(out_.Text().find("Input a filename (with no extension). \nThe file is not found there. *"),
              std::string::npos);
    EXPECT_EQ(pSessionData->LastSrcFile, "src/old.txt");
    pSessionData->LangIndex = 0;
    Menu("\n1\n" + dir_.Path("nothing") + "\n");
    EXPECT_NE(out_.Text().find("ファイルが見つかりませんでした。\n"), std::string::npos);
}

TEST_F(MainMenuTest, AFileThatIsThereButCannotBeReadGoesToTheReader)
{
    // Only when no ending gives a file that opens; the reader then says why.
    std::filesystem::create_directory(dir_.Path("dir"));
    std::filesystem::create_directory(dir_.Path("dir.txt"));
    pSessionData->SetLastSrcFile("src/old.txt");
    EXPECT_EQ(Menu("\n1\n" + dir_.Path("dir.txt") + "\n"), kMenuFileRead);
    EXPECT_EQ(name_, dir_.Path("dir.txt"));
    EXPECT_EQ(Menu("\n1\n" + dir_.Path("dir") + "\n"), kMenuFileRead);
    EXPECT_EQ(name_, dir_.Path("dir"));  // the first that is there
    EXPECT_EQ(out_.Text().find("not found"), std::string::npos);
    EXPECT_EQ(pSessionData->LastSrcFile, "src/old.txt");  // only a file that opens is recorded
    dir_.Write("dir.asm", "x");
    EXPECT_EQ(Menu("\n1\n" + dir_.Path("dir") + "\n"), kMenuFileRead);
    EXPECT_EQ(name_, dir_.Path("dir.asm"));
}

// Ctrl+@ puts a NUL byte into a typed name; every item that takes a name
// refuses it before trying it, names it visibly, and shows the menu again.
TEST_F(MainMenuTest, ANameHoldingNulIsRefusedAndTheMenuComesBack)
{
    FakeEditor editor(dir_);
    std::filesystem::create_directory(dir_.Path("src"));  // what the name cut at its NUL would list
    dir_.Write("src/pn.txt", "x");
    pSessionData->SetLastSrcFile("src/old.txt");
    const std::string typed = " " + dir_.Path("src") + '\0' + "/example ";
    const std::string shown = dir_.Path("src") + "^@/example";
    for (const int lang : {1, 0}) {
        pSessionData->LangIndex = lang;
        const std::string refusal = lang == 0
            ? "名前 \"" + shown + "\" には NUL 文字 (^@) があるので使えません。\n"
            : "The name \"" + shown + "\" holds a NUL character (^@) and cannot be used.\n";
        const std::string menu_again = lang == 0 ? "メニュー番号を入力してください。\n" : "Input a menu number.\n";
        for (const char* item : {"1", "4", "5"}) {
            EXPECT_EQ(Menu(std::string("\n") + item + "\n" + typed + "\n"), kMenuExit) << item;
            const std::string text = out_.Text();
            EXPECT_NE(text.find(refusal + "\n"), std::string::npos) << item << text;
            EXPECT_EQ(Count(menu_again), 2) << item;  // shown again at once, then the input ends
            EXPECT_EQ(text.find('\0'), std::string::npos) << item;
            EXPECT_EQ(text.find("pn.txt"), std::string::npos) << item;  // no folder listed
            EXPECT_EQ(name_, "");
            EXPECT_EQ(pSessionData->LastSrcFile, "src/old.txt");
        }
        platform::ScopedConsoleInput in("\n1\n" + typed + "\n123\n");
        out_.Clear();
        EXPECT_EQ(MainMenuNH(), kMenuExit);
        EXPECT_NE(out_.Text().find(refusal), std::string::npos);
        EXPECT_EQ(out_.Text().find('\0'), std::string::npos);
    }
#ifndef _WIN32
    EXPECT_EQ(editor.Log(), "");  // item 5 started no editor
#endif
}

TEST_F(MainMenuTest, EndOfInputAtTheFileNameGoesBackToTheMenu)
{
    EXPECT_EQ(Menu("\n1\n"), kMenuExit);
    EXPECT_EQ(Count("Input a menu number.\n"), 2);
}

TEST_F(MainMenuTest, ThePreviousFileAgain)
{
    pSessionData->SetLastSrcFile("src/prev.txt");
    MsgRecW rec;
    pMsgList->MsgListW.push_back(rec);
    EXPECT_EQ(Menu("\n11\n"), kMenuFileRead);
    EXPECT_EQ(name_, "src/prev.txt");
    EXPECT_EQ(pBasicData->SrcFilename, "src/prev.txt");
    EXPECT_TRUE(pMsgList->MsgListW.empty());
}

TEST_F(MainMenuTest, ViewItemsStartTheEditorOnTheirFiles)
{
#ifdef _WIN32
    GTEST_SKIP() << "the stand-in editor is a shell script";
#endif
    FakeEditor editor(dir_);
    pSessionData->SetLastSrcFile("src\\last.txt");
    EXPECT_EQ(Menu("\n2\n"), 50);
    EXPECT_EQ(Menu("\n3\n"), 50);
    EXPECT_EQ(Menu("\n55\n"), 550);
    EXPECT_EQ(Menu("\n8\n"), 88);  // the settings file, then read again
    EXPECT_EQ(editor.Log(), "aaAssembledRegMry.txt|\naaResultantRegMry.txt|\nsrc/last.txt|\n" +
                                pBasicData->IniFile + "|\n");

    // An editor path of the settings is one program, started as it is.
    pBasicData->TextEditorIndex = 1;
    pBasicData->TextEditorPath[1] = editor.Path();
    EXPECT_EQ(Menu("\n2\n"), 2);
    EXPECT_EQ(Menu("\n3\n"), 3);
    EXPECT_EQ(Menu("\n55\n"), 551);
    pBasicData->TextEditorPath[1] = dir_.Path("no-such-editor");
    Menu("\n2\n");
    EXPECT_NE(out_.Text().find("Cannot start the editor \"" + dir_.Path("no-such-editor") + "\".\n"),
              std::string::npos);
}

TEST_F(MainMenuTest, FolderListing)
{
    dir_.Write("a.txt", "12345");
    std::filesystem::create_directory(dir_.Path("sub"));
    EXPECT_EQ(Menu("\n4\n" + dir_.Path("") + "\n"), 4);
    const std::string text = out_.Text();
    EXPECT_NE(text.find("Input a folder name.  eg1:  src     eg2:  src/example\n"), std::string::npos);
    EXPECT_NE(text.find("               5  a.txt\n  <DIR>           sub/\n  1 file, 1 folder\n"), std::string::npos)
        << text;
    Menu("\n4\n" + dir_.Path("missing") + "\n");
    EXPECT_NE(out_.Text().find("The folder " + dir_.Path("missing") + " cannot be listed.\n"), std::string::npos);
    // What is there but cannot be listed says why.
    Menu("\n4\n" + dir_.Path("a.txt") + "\n");
    EXPECT_NE(out_.Text().find("The folder " + dir_.Path("a.txt") + " cannot be listed: Not a directory.\n"),
              std::string::npos);
    pSessionData->LangIndex = 0;
    Menu("\n4\n" + dir_.Path("missing") + "\n");
    EXPECT_NE(out_.Text().find("フォルダ " + dir_.Path("missing") + " の中を表示できません。\n"), std::string::npos);
}

// A link that loops or leads nowhere is there: item 1 passes it on to the
// reader (which says why it cannot be read), and item 4 says why it cannot
// be listed.
TEST_F(MainMenuTest, LinksThatLoopOrLeadNowhere)
{
#ifdef _WIN32
    GTEST_SKIP() << "links are Linux's";
#else
    std::filesystem::create_symlink("b.cas", dir_.Path("a.cas"));
    std::filesystem::create_symlink("a.cas", dir_.Path("b.cas"));
    std::filesystem::create_symlink("nothing.asm", dir_.Path("d.asm"));
    pSessionData->SetLastSrcFile("src/old.txt");
    EXPECT_EQ(Menu("\n1\n" + dir_.Path("a") + "\n"), kMenuFileRead);
    EXPECT_EQ(name_, dir_.Path("a.cas"));
    EXPECT_EQ(Menu("\n1\n" + dir_.Path("d") + "\n"), kMenuFileRead);
    EXPECT_EQ(name_, dir_.Path("d.asm"));
    EXPECT_EQ(out_.Text().find("not found"), std::string::npos);
    EXPECT_EQ(pSessionData->LastSrcFile, "src/old.txt");  // only a file that opens is recorded

    const std::string loop = dir_.Path("a.cas");
    const std::string dangling = dir_.Path("d.asm");
    struct Case {
        int lang;
        std::string name;
        std::string text;
    };
    const Case cases[] = {
        {1, loop, "The folder " + loop + " cannot be listed: Too many levels of symbolic links.\n"},
        {1, dangling, "The folder " + dangling + " cannot be listed: The link points to a missing file.\n"},
        {0, loop, "フォルダ " + loop + " の中を表示できません（Too many levels of symbolic links）。\n"},
        {0, dangling, "フォルダ " + dangling + " の中を表示できません（リンク先のファイルがありません）。\n"},
    };
    for (const Case& c : cases) {
        pSessionData->LangIndex = c.lang;
        EXPECT_EQ(Menu("\n4\n" + c.name + "\n"), 4);
        EXPECT_NE(out_.Text().find(c.text), std::string::npos) << out_.Text();
    }
#endif
}

TEST_F(MainMenuTest, HelpFileNamedWhenItCannotBeOpened)
{
    EXPECT_EQ(Menu("\n10\n"), 11);
    EXPECT_NE(out_.Text().find("The help file \"Orvane JPN Help.chm\" cannot be opened.\n"), std::string::npos);
    pModeIndex->SilentModeIndex = 1;  // hidden from the short menu, still there
    EXPECT_EQ(Menu("\n10\n"), 11);
}

TEST_F(MainMenuTest, DeletingTheSettingsFileAsksFirst)
{
    // The comment is kept by every write but goes with the file.
    dir_.Write("orvane.ini", "; mine\n[Mode]\n");
    Menu("\n85\nn\n123\n");
    EXPECT_EQ(dir_.Read("orvane.ini").rfind("; mine\n", 0), 0u);
    EXPECT_NE(out_.Text().find(pBasicData->IniFile + ", Delete (y/N)? "), std::string::npos);
    Menu("\n88\n");  // end of input cancels, and ends the menu as Exit
    EXPECT_EQ(dir_.Read("orvane.ini").rfind("; mine\n", 0), 0u);
    // Deleted; then the menu again, and the end of input writes the settings
    // afresh as Exit does.
    EXPECT_EQ(Menu("\n88\ny\n"), kMenuExit);
    EXPECT_EQ(dir_.Read("orvane.ini").rfind("[Mode]\n", 0), 0u);
}

// Items 85 and 88 delete a file only: anything else at the name is named
// and stays, though the answer would be "y". "Could not find" only where no
// settings file is there: nothing, or a link that leads nowhere (a start
// writes the settings file through it).
TEST_F(MainMenuTest, DeletingTheSettingsFileDeletesNothingButAFile)
{
    namespace fs = std::filesystem;
    struct Case {
        std::string name;
        std::string english;
        std::string japanese;
    };
    const std::string folder = dir_.Path("folder.ini");
    const std::string missing = dir_.Path("missing.ini");
    fs::create_directory(folder);
    std::vector<Case> cases = {
        {folder, folder + " is a folder; it is not deleted.", folder + " はフォルダなので削除しません。"},
        {missing, "Could not find " + missing, missing + " が見つかりません。"},
    };
#ifdef _WIN32
    cases.push_back({"NUL", "NUL is a device; it is not deleted.", "NUL はデバイスなので削除しません。"});
#else
    const std::string fifo = dir_.Path("fifo.ini");
    const std::string device = dir_.Path("device.ini");
    const std::string dangling = dir_.Path("dangling.ini");
    const std::string loop = dir_.Path("loop.ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/null", device);
    fs::create_symlink("nothing.ini", dangling);
    fs::create_symlink("loop.ini", loop);
    cases.push_back({fifo, fifo + " is a FIFO; it is not deleted.", fifo + " は FIFO なので削除しません。"});
    cases.push_back({device, device + " is a device; it is not deleted.", device + " はデバイスなので削除しません。"});
    cases.push_back({dangling, "Could not find " + dangling, dangling + " が見つかりません。"});
    cases.push_back({loop, loop + " is not deleted: Too many levels of symbolic links.",
                     loop + " は削除しません（Too many levels of symbolic links）。"});
#endif
    for (const Case& c : cases) {
        for (int lang : {1, 0}) {
            pSessionData->LangIndex = lang;
            platform::ScopedConsoleInput in("y\n");
            out_.Clear();
            DeleteSettingsFileAsked(c.name);
            EXPECT_EQ(out_.Text(), (lang == 1 ? c.english : c.japanese) + "\n");
        }
        if (c.name != missing) {
            EXPECT_TRUE(fs::exists(fs::symlink_status(c.name))) << c.name;
        }
    }
}

TEST_F(MainMenuTest, TheCharTableMenuHasFewerItems)
{
    for (const char* item : {"7", "8", "9", "10", "85", "88"}) {
        platform::ScopedConsoleInput in(std::string("\n") + item + "\n123\n");
        out_.Clear();
        EXPECT_EQ(MainMenuNH(), kMenuExit);
        EXPECT_NE(out_.Text().find("Try it again!\n"), std::string::npos) << item;
    }
    EXPECT_EQ(out_.Text().rfind("\n\nPress Enter key to go next. \n", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(pBasicData->IniFile));  // its Exit writes nothing
    EXPECT_EQ(pSessionData->LangIndex, 1);
}

TEST_F(MainMenuTest, CharTableMenuReadsTheChosenFile)
{
    const std::string file = dir_.Write("p.txt", "PGM START\n RET\n END\n");
    pSessionData->SetLastSrcFile(file);
    {
        platform::ScopedConsoleInput in("\n11\n");
        EXPECT_EQ(MainMenuNH(), kMenuFileRead);
    }
    EXPECT_EQ(pBasicData->MaxLineKazuAText, 3);
    pSessionData->SetLastSrcFile(dir_.Path("missing.txt"));
    platform::ScopedConsoleInput in("\n11\n");
    EXPECT_EQ(MainMenuNH(), 1);
}

}  // namespace
