// The settings file: the default file at first start, what each key does to
// the long-lived objects, what Exit writes (only settings read from the
// file), and that a malformed file or an unwritable folder never stops the
// program.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "driver/settings_file.h"
#include "driver_test_support.h"
#include "platform/file_system.h"
#include "support/set_env.h"

namespace {

using driver_test::DriverTest;
using driver_test::TempDir;

constexpr const char* kDefaultTextEnglish =
    "[Mode]\nLangStr=ENU\nLangInt=1\nFightFunc=WP\nTimeFuncStr=QPC\nTimeFuncInt=0\nSimpleTitleIndex=0\n"
    "BusyModeIndex=1\nSilentModeIndex=0\n[Src]\nLastSrcFile=src\\pn1000.txt\n[Editor]\nTextEditorIndex=0\n"
    "TextEditorPath1=\nTextEditorPath2=\n";
constexpr const char* kDefaultTextJapanese =
    "[Mode]\nLangStr=JPN\nLangInt=0\nFightFunc=WP\nTimeFuncStr=QPC\nTimeFuncInt=0\nSimpleTitleIndex=0\n"
    "BusyModeIndex=1\nSilentModeIndex=0\n[Src]\nLastSrcFile=src\\pn1000.txt\n[Editor]\nTextEditorIndex=0\n"
    "TextEditorPath1=\nTextEditorPath2=\n";

// Sets the locale variables that decide the user's interface language.
class ScopedUiLanguage {
public:
    explicit ScopedUiLanguage(const char* lang)
    {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            test_support::UnsetEnv(name);
        }
        test_support::SetEnv("LANG", lang);
    }
    ~ScopedUiLanguage()
    {
        const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                test_support::SetEnv(names[i], saved_[i]->c_str());
            } else {
                test_support::UnsetEnv(names[i]);
            }
        }
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

class SettingsFileTest : public DriverTest {
protected:
    std::string ReadWith(const std::string& text)
    {
        const std::string path = dir_.Write("orvane.ini", text);
        out_.Clear();
        ReadIni(path);
        return out_.Text();
    }
    std::string ExitText()
    {
        const std::string path = dir_.Path("written.ini");
        WriteIni(path);
        return dir_.Read("written.ini");
    }
    TempDir dir_;
    platform::ScopedConsoleCapture out_;
};

TEST_F(SettingsFileTest, FirstStartWritesTheDefaultFileInTheUsersLanguage)
{
#ifdef _WIN32
    GTEST_SKIP() << "the user's language comes from the locale variables on Linux only";
#endif
    struct Case {
        const char* lang;
        const char* text;
        int lang_index;
    };
    const Case cases[] = {{"C.UTF-8", kDefaultTextEnglish, 1}, {"ja_JP.UTF-8", kDefaultTextJapanese, 0}};
    for (const Case& c : cases) {
        ScopedUiLanguage ui(c.lang);
        TempDir dir;
        ReadIni(dir.Path("orvane.ini"));
        EXPECT_EQ(dir.Read("orvane.ini"), c.text) << c.lang;
        EXPECT_EQ(pSessionData->LangIndex, c.lang_index);
        EXPECT_EQ(pModeIndex->LangIndex, c.lang_index);
        EXPECT_EQ(pCorrectScode->LangIndex, c.lang_index);
        EXPECT_EQ(pSessionData->ModeStr, "WP");
        EXPECT_EQ(pTimeVcl->GetTimeFuncStr(), "QPC");
        EXPECT_EQ(pSessionData->LastSrcFile, "src\\pn1000.txt");
        EXPECT_EQ(pBasicData->SrcFilename, "src\\pn1000.txt");
        EXPECT_EQ(pBasicData->BusyModeIndex, 1);
    }
    EXPECT_EQ(out_.Text(), "");  // nothing to report
}

TEST_F(SettingsFileTest, ExitWritesBackWhatWasRead)
{
    const std::string text =
        "[Mode]\nLangStr=JPN\nLangInt=0\nFightFunc=NA\nTimeFuncStr=Clock\nTimeFuncInt=2\nSimpleTitleIndex=1\n"
        "BusyModeIndex=0\nSilentModeIndex=1\n[Src]\nLastSrcFile=src/prog.casl\n[Editor]\nTextEditorIndex=1\n"
        "TextEditorPath1=/usr/bin/nano\nTextEditorPath2=ed\n";
    EXPECT_EQ(ReadWith(text), "");
    EXPECT_EQ(ExitText(), text);
    EXPECT_EQ(pModeIndex->SilentModeIndex, 1);
    EXPECT_TRUE(pSessionData->SilentFlag);
    EXPECT_EQ(pBasicData->TextEditorPath[1], "/usr/bin/nano");
    EXPECT_EQ(pTimeVcl->GetTimeFuncInt(), 2);
}

TEST_F(SettingsFileTest, KeysThatAreMissingOrOdd)
{
    // A lower-case jpn is English; an empty mode is "WP"; a time number that
    // is not a number gives QPC whatever the name says.
    ReadWith("[Mode]\nLangStr=jpn\nFightFunc=\nTimeFuncStr=Clock\nTimeFuncInt=fast\n");
    EXPECT_EQ(pSessionData->LangIndex, 1);
    EXPECT_EQ(pSessionData->ModeStr, "WP");
    EXPECT_EQ(pTimeVcl->GetTimeFuncStr(), "QPC");
    EXPECT_EQ(pSessionData->LastSrcFile, "src\\pn1000");  // a missing key

    // A silent index that is not an integer leaves the earlier value.
    pModeIndex->SilentModeIndex = 3;
    ReadWith("[Mode]\nSilentModeIndex=true\n");
    EXPECT_EQ(pModeIndex->SilentModeIndex, 3);

    // A keyless file gives English and the defaults of missing keys.
    ReadWith("");
    EXPECT_EQ(pSessionData->LangIndex, 1);
    EXPECT_EQ(pSessionData->ModeStr, "WP");

    // A mode name is taken as it stands, blanks inside it too.
    ReadWith("[Mode]\nFightFunc=N W\n");
    EXPECT_EQ(pSessionData->ModeStr, "N W");
}

TEST_F(SettingsFileTest, OutOfRangeIndexes)
{
    const std::string printed =
        ReadWith("[Mode]\nSimpleTitleIndex=2\nBusyModeIndex=-1\n[Editor]\nTextEditorIndex=5\n");
    EXPECT_EQ(pBasicData->SimpleTitleIndex, 0);
    EXPECT_EQ(pModeIndex->SimpleTitleIndex, 2);
    EXPECT_EQ(pBasicData->BusyModeIndex, 0);
    EXPECT_EQ(pBasicData->TextEditorIndex, 0);
    EXPECT_EQ(pSessionData->TextEditorIndex, 5);
    EXPECT_NE(printed.find("PrgError: index < 0 || 2 < index"), std::string::npos) << printed;
    const std::string written = ExitText();
    EXPECT_NE(written.find("SimpleTitleIndex=0\n"), std::string::npos);
    EXPECT_NE(written.find("BusyModeIndex=0\n"), std::string::npos);
}

TEST_F(SettingsFileTest, AnEmptyLastSourceFileIsWrittenAsTheSample)
{
    ReadWith("[Src]\nLastSrcFile=\n");
    EXPECT_EQ(pSessionData->LastSrcFile, "");
    EXPECT_NE(ExitText().find("LastSrcFile=src\\list792j.txt\n"), std::string::npos);
}

TEST_F(SettingsFileTest, AMalformedFileIsReportedInOneLineAndTheDefaultsAreUsed)
{
    ScopedUiLanguage ui("C.UTF-8");
    const char* texts[] = {"[Mode]\nLangStr=JPN\nFightFunc NA\n", "[Mode]\nLangStr=JPN\nLangStr=JPN\nFightFunc=NA\n"};
    for (const char* text : texts) {
        const std::string printed = ReadWith(text);
        EXPECT_EQ(printed.find('\n'), printed.size() - 1) << printed;  // one line
        EXPECT_NE(printed.find(dir_.Path("orvane.ini") + ", line 3: "), std::string::npos) << printed;
        EXPECT_EQ(pSessionData->ModeStr, "WP");
        EXPECT_EQ(pSessionData->LangIndex, 1);
        EXPECT_EQ(pSessionData->LastSrcFile, "src\\pn1000.txt");
        EXPECT_EQ(dir_.Read("orvane.ini"), text);  // the user's file is left as it was
    }
}

TEST_F(SettingsFileTest, AFileWithAByteOrderMarkIsReadAndWrittenBack)
{
    // As a Windows editor saves it: a byte order mark and CR LF line ends.
    const std::string text =
        "\xEF\xBB\xBF[Mode]\r\nLangStr=JPN\r\nFightFunc=NA\r\n[Editor]\r\nTextEditorIndex=1\r\n"
        "TextEditorPath1=/opt/editor/bin/edit\r\n";
    EXPECT_EQ(ReadWith(text), "");
    EXPECT_EQ(pSessionData->LangIndex, 0);
    EXPECT_EQ(pSessionData->ModeStr, "NA");
    EXPECT_EQ(pSessionData->TextEditorPathStr[1], "/opt/editor/bin/edit");
    out_.Clear();
    WriteIni(dir_.Path("orvane.ini"));
    EXPECT_EQ(out_.Text(), "");
    // The mark and the line ends are the user's and stay.
    const std::string written = dir_.Read("orvane.ini");
    EXPECT_EQ(written.rfind("\xEF\xBB\xBF[Mode]\r\nLangStr=JPN\r\n", 0), 0u) << written;
    EXPECT_NE(written.find("TextEditorPath1=/opt/editor/bin/edit\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("FightFunc=NA\r\n"), std::string::npos) << written;
}

TEST_F(SettingsFileTest, ExitKeepsAMalformedFileAndSaysWhichLineToMend)
{
    const std::string text = "[Mode]\nLangStr=ENU\nLangStr=ENU\n[Editor]\nTextEditorPath1=/opt/edit\n";
    ReadWith(text);
    pSessionData->ModeStr = "NA";  // a change made in the session
    struct Case {
        int lang;
        std::string line;
    };
    const Case cases[] = {
        {1, "The settings were not saved; the settings file " + dir_.Path("orvane.ini") +
                " is kept as it is. Mend its line 3 (a key appears twice).\n"},
        {0, "設定を保存しませんでした。設定ファイル " + dir_.Path("orvane.ini") +
                " はそのままです。3 行目（同じキーが二度あります）を直してください。\n"},
    };
    for (const Case& c : cases) {
        pSessionData->LangIndex = c.lang;
        out_.Clear();
        EXPECT_EQ(WriteIni(dir_.Path("orvane.ini")), 0);
        EXPECT_EQ(out_.Text(), c.line);
        EXPECT_EQ(dir_.Read("orvane.ini"), text);
    }
}

// A file the start could not parse and the user mended during the session
// holds the user's values, which the session never read: Exit keeps it as
// the user mended it, and says why. Once it is read again (item 8), Exit
// writes it; where the user has deleted it by then, Exit writes the
// session's settings, as nothing is lost.
TEST_F(SettingsFileTest, AFileMendedDuringTheSessionIsKeptUntilItIsReadAgain)
{
    ReadWith("[Mode]\nFightFunc=NA\nFightFunc=NA\n[Editor]\nTextEditorIndex=1\nTextEditorPath1=/opt/edit\n");
    const std::string mended =
        "[Mode]\nFightFunc=NA\n[Src]\nLastSrcFile=src/mine.cas\n[Editor]\nTextEditorIndex=1\nTextEditorPath1=/opt/edit\n";
    const std::string name = dir_.Write("orvane.ini", mended);
    pSessionData->ModeStr = "NWW";  // a change made in the session
    struct Case {
        int lang;
        std::string line;
    };
    const Case cases[] = {
        {1, "The settings were not saved; the settings file " + name +
                " is kept as it is. Its line 3 could not be parsed when the settings were last read "
                "(a key appears twice).\n"},
        {0, "設定を保存しませんでした。設定ファイル " + name +
                " はそのままです。最後に設定を読み込んだとき、3 行目が正しくありませんでした（同じキーが二度あります）。\n"},
    };
    for (const Case& c : cases) {
        pSessionData->LangIndex = c.lang;
        out_.Clear();
        WriteIni(name);
        EXPECT_EQ(out_.Text(), c.line);
        EXPECT_EQ(dir_.Read("orvane.ini"), mended);
    }

    // Read again, the user's values are the session's, and Exit keeps them.
    ReadIni(name);
    out_.Clear();
    WriteIni(name);
    EXPECT_EQ(out_.Text(), "");
    const std::string written = dir_.Read("orvane.ini");
    EXPECT_EQ(written.rfind("[Mode]\nFightFunc=NA\n", 0), 0u) << written;
    EXPECT_NE(written.find("[Src]\nLastSrcFile=src/mine.cas\n[Editor]\nTextEditorIndex=1\nTextEditorPath1=/opt/edit\n"),
              std::string::npos)
        << written;

    // Not read again but deleted: nothing of the user's is there to keep.
    ReadWith("[Mode]\nFightFunc=NA\nFightFunc=NA\n");
    ASSERT_TRUE(platform::RemoveFile(name));
    pSessionData->ModeStr = "NWW";
    out_.Clear();
    WriteIni(name);
    EXPECT_EQ(out_.Text(), "");
    EXPECT_NE(dir_.Read("orvane.ini").find("FightFunc=NWW\n"), std::string::npos);
}

// What a kill during a save written in place leaves: NUL bytes where it
// stopped. The start reads the lines they did not cut, says so in the
// language the session goes on in, and takes a first start's values for the
// rest; Exit writes the file whole, the user's own lines kept; and the next
// start finds nothing to say.
TEST_F(SettingsFileTest, WhatACutShortSaveLeftIsReadLineByLineAndExitWritesItWhole)
{
#ifdef _WIN32
    GTEST_SKIP() << "the user's language comes from the locale variables on Linux only";
#endif
    using namespace std::string_literals;
    const std::string name = dir_.Path("orvane.ini");
    const auto lines_cut = [&](int lang) { return DescribeIniLinesCut(name, lang) + "\n"; };
    struct Case {
        const char* what;
        const char* ui;
        std::string bytes;
        int lang_index;  // as read
        const char* mode;
        const char* last_source;
        std::string written;  // by Exit, with the mode changed to "AP" in the session
    };
    const Case cases[] = {
        {"the new text cut inside a value, on a Japanese system", "ja_JP.UTF-8",
         "; mine\n[Mode]\nLangStr=ENU\nFightFunc=A"s + std::string(200, '\0'), 1, "WP", "src\\pn1000.txt",
         "; mine\n[Mode]\nLangStr=ENU\nLangInt=1\nFightFunc=AP\nTimeFuncStr=QPC\nTimeFuncInt=0\nSimpleTitleIndex=0\n"
         "BusyModeIndex=1\nSilentModeIndex=0\n[Src]\nLastSrcFile=src\\pn1000.txt\n[Editor]\nTextEditorIndex=0\n"
         "TextEditorPath1=\nTextEditorPath2=\n"},
        {"zeros, then the old text's tail", "C.UTF-8",
         std::string(20, '\0') + "FightFunc=NA\n[Src]\nLastSrcFile=src\\mine.cas\n[Mine]\nColour=blue\n", 1, "WP",
         "src\\mine.cas",
         "[Src]\nLastSrcFile=src\\mine.cas\n[Mine]\nColour=blue\n[Mode]\nLangStr=ENU\nLangInt=1\nFightFunc=AP\n"
         "TimeFuncStr=QPC\nTimeFuncInt=0\nSimpleTitleIndex=0\nBusyModeIndex=1\nSilentModeIndex=0\n[Editor]\n"
         "TextEditorIndex=0\nTextEditorPath1=\nTextEditorPath2=\n"},
        {"only NUL bytes, on a Japanese system", "ja_JP.UTF-8", std::string(500, '\0'), 0, "WP", "src\\pn1000.txt",
         "[Mode]\nLangStr=JPN\nLangInt=0\nFightFunc=AP\nTimeFuncStr=QPC\nTimeFuncInt=0\nSimpleTitleIndex=0\n"
         "BusyModeIndex=1\nSilentModeIndex=0\n[Src]\nLastSrcFile=src\\pn1000.txt\n[Editor]\nTextEditorIndex=0\n"
         "TextEditorPath1=\nTextEditorPath2=\n"},
    };
    for (const Case& c : cases) {
        ScopedUiLanguage ui(c.ui);
        EXPECT_EQ(ReadWith(c.bytes), lines_cut(c.lang_index)) << c.what;
        EXPECT_EQ(pSessionData->LangIndex, c.lang_index) << c.what;
        EXPECT_EQ(pSessionData->ModeStr, c.mode) << c.what;
        EXPECT_EQ(pSessionData->LastSrcFile, c.last_source) << c.what;
        EXPECT_EQ(pBasicData->BusyModeIndex, 1) << c.what;
        EXPECT_EQ(dir_.Read("orvane.ini"), c.bytes) << c.what;  // nothing written before Exit
        pSessionData->ModeStr = "AP";
        out_.Clear();
        WriteIni(name);
        EXPECT_EQ(out_.Text(), "") << c.what;
        EXPECT_EQ(dir_.Read("orvane.ini"), c.written) << c.what;
        out_.Clear();
        ReadIni(name);
        EXPECT_EQ(out_.Text(), "") << c.what;
        EXPECT_EQ(pSessionData->ModeStr, "AP") << c.what;
    }
}

// A mode that saves no settings makes no promise of Exit at the start; item
// 8 is read in a menu whose Exit saves, whatever mode the file names.
TEST_F(SettingsFileTest, ACutShortSaveReadInAModeThatSavesNothingIsKept)
{
    using namespace std::string_literals;
    ScopedUiLanguage ui("C.UTF-8");
    const std::string name = dir_.Path("orvane.ini");
    for (const char* mode : {"NH", "NewChH", "NewChWH"}) {
        const std::string bytes = "[Mode]\nLangStr=ENU\nFightFunc="s + mode + "\nTimeFu" + std::string(60, '\0');
        EXPECT_EQ(ReadWith(bytes), DescribeIniLinesCut(name, 1, mode) + "\n") << mode;
        EXPECT_EQ(pSessionData->ModeStr, mode);
        out_.Clear();
        ReadIni(name, SettingsRead::kAfterEdit);
        EXPECT_EQ(out_.Text(), DescribeIniLinesCut(name, 1) + "\n") << mode;
    }
    EXPECT_EQ(ReadWith("[Mode]\nFightFunc=WP\nTimeFu"s + std::string(60, '\0')), DescribeIniLinesCut(name, 1) + "\n");
}

// NUL bytes that no save of ours leaves are the user's: the start names the
// line (or UTF-16 text) and works with the defaults, and Exit keeps the file
// byte for byte, also once it was mended in the meantime.
TEST_F(SettingsFileTest, AFileWithNulBytesNotOursIsKeptAsItIs)
{
    using namespace std::string_literals;
    ScopedUiLanguage ui("C.UTF-8");
    const std::string name = dir_.Path("orvane.ini");
    std::string utf16 = "\xFF\xFE";
    for (char c : "[Mode]\r\nLangStr=JPN\r\nFightFunc=AP\r\n"s) (utf16 += c) += '\0';
    struct Case {
        const char* what;
        std::string bytes;
        std::string start;  // what the start says
        std::string exit;   // what Exit says
    };
    const Case cases[] = {
        {"UTF-16 text", utf16,
         "Settings file " + name +
             ": it is UTF-16 text, which Orvane does not read; save it as UTF-8. The default settings are used.\n",
         "The settings were not saved; the settings file " + name +
             " is kept as it is. Mend it (it is UTF-16 text, which Orvane does not read; save it as UTF-8).\n"},
        {"an editor's NUL in a comment", "Owner=me\n[Mode]\nFightFunc=AP\n; mine\0\n"s,
         "Settings file " + name + ", line 4: the line holds a NUL byte. The default settings are used.\n",
         "The settings were not saved; the settings file " + name +
             " is kept as it is. Mend its line 4 (the line holds a NUL byte).\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadWith(c.bytes), c.start) << c.what;
        EXPECT_EQ(pSessionData->ModeStr, "WP") << c.what;
        EXPECT_EQ(pSessionData->LangIndex, 1) << c.what;
        out_.Clear();
        WriteIni(name);
        EXPECT_EQ(out_.Text(), c.exit) << c.what;
        EXPECT_EQ(dir_.Read("orvane.ini"), c.bytes) << c.what;
    }
    // Mended outside Orvane: what was read is still not the file's.
    dir_.Write("orvane.ini", "[Mode]\nFightFunc=AP\n");
    out_.Clear();
    WriteIni(name);
    EXPECT_EQ(out_.Text(), "The settings were not saved; the settings file " + name +
                               " is kept as it is. Its line 4 could not be parsed when the settings were last read "
                               "(the line holds a NUL byte).\n");
    EXPECT_EQ(dir_.Read("orvane.ini"), "[Mode]\nFightFunc=AP\n");
}

TEST_F(SettingsFileTest, AnUnwritableFolderIsReportedInOneLine)
{
    ScopedUiLanguage ui("C.UTF-8");
    const std::string path = dir_.Path("missing-folder/orvane.ini");
    ReadIni(path);
    EXPECT_EQ(out_.Text(),
              "Cannot write the settings file " + path + ": No such file or directory. The default settings are used.\n");
    EXPECT_EQ(pSessionData->ModeStr, "WP");
    EXPECT_EQ(pSessionData->LangIndex, 1);

    out_.Clear();
    WriteIni(path);
    EXPECT_EQ(out_.Text(), "Cannot write the settings file " + path + ": No such file or directory.\n");
}

TEST_F(SettingsFileTest, LanguageGoesToEveryObject)
{
    SetLangAll(0);
    EXPECT_EQ(pModeIndex->LangIndex, 0);
    EXPECT_EQ(pSessionData->LangIndex, 0);
    EXPECT_EQ(pBasicData->LangIndex, 0);
    EXPECT_EQ(pCorrectScode->LangIndex, 0);
    SetSimpleTitleIndex(7);
    EXPECT_EQ(pModeIndex->SimpleTitleIndex, 7);
    EXPECT_EQ(pBasicData->SimpleTitleIndex, 0);
}

}  // namespace
