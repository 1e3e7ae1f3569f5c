// The settings text: what the parser takes, what the writer produces, and
// how a malformed file is described.

#include <gtest/gtest.h>

#include "driver/settings_values.h"

namespace {

constexpr const char* kEnglishDefaultText =
    "[Mode]\n"
    "LangStr=ENU\n"
    "LangInt=1\n"
    "FightFunc=WP\n"
    "TimeFuncStr=QPC\n"
    "TimeFuncInt=0\n"
    "SimpleTitleIndex=0\n"
    "BusyModeIndex=1\n"
    "SilentModeIndex=0\n"
    "[Src]\n"
    "LastSrcFile=src\\pn1000.txt\n"
    "[Editor]\n"
    "TextEditorIndex=0\n"
    "TextEditorPath1=\n"
    "TextEditorPath2=\n";

IniSettings EnglishDefaults()
{
    IniSettings s;
    s.LangStr = "ENU";
    s.LangInt = 1;
    s.FightFunc = "WP";
    s.TimeFuncStr = "QPC";
    s.TimeFuncInt = 0;
    s.SimpleTitleIndex = 0;
    s.BusyModeIndex = 1;
    s.SilentModeIndex = 0;
    s.LastSrcFile = "src\\pn1000.txt";
    s.TextEditorIndex = 0;
    s.TextEditorPath1 = "";
    s.TextEditorPath2 = "";
    return s;
}

TEST(SettingsText, WritesSectionsAndKeysInTheirOrderWithoutBlanks)
{
    EXPECT_EQ(FormatIniText(EnglishDefaults()), kEnglishDefaultText);
}

TEST(SettingsText, ReadsBackWhatItWrote)
{
    IniProblem problem;
    const std::optional<IniSettings> s = ParseIniText(kEnglishDefaultText, problem);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(FormatIniText(*s), kEnglishDefaultText);
    EXPECT_EQ(s->TextEditorPath1, std::optional<std::string>(""));  // present and empty
}

struct MergeCase {
    const char* what;
    const char* existing;
    const char* merged;
};

TEST(SettingsMerge, OnlyTheOwnedValuesChange)
{
    IniSettings s;
    s.LangStr = "JPN";
    s.LangInt = 0;
    s.LastSrcFile = "src/b.txt";
    const MergeCase cases[] = {
        {"comments, blanks, unknown keys and sections stay in place",
         "; my settings\n\n[Mode]\n# language\nLangStr=ENU\nMine=1\nLangInt=1\n\n[Other]\nLangStr=x\n[Src]\nLastSrcFile=a\n; end\n",
         "; my settings\n\n[Mode]\n# language\nLangStr=JPN\nMine=1\nLangInt=0\n\n[Other]\nLangStr=x\n[Src]\nLastSrcFile=src/b.txt\n; end\n"},
        {"the spacing round '=' and of the key stay",
         "[Mode]\n  LangStr =  ENU  \n\tLangInt\t=1\n[Src]\nLastSrcFile=\n",
         "[Mode]\n  LangStr =  JPN\n\tLangInt\t=0\n[Src]\nLastSrcFile=src/b.txt\n"},
        {"a missing key goes after the last key of its section",
         "[Mode]\nLangStr=ENU\n; c\n\n[Src]\nLastSrcFile=a\n",
         "[Mode]\nLangStr=JPN\nLangInt=0\n; c\n\n[Src]\nLastSrcFile=src/b.txt\n"},
        {"after the header of a section without keys",
         "[Src]\n; none yet\n[Mode]\nLangStr=ENU\nLangInt=1\n",
         "[Src]\nLastSrcFile=src/b.txt\n; none yet\n[Mode]\nLangStr=JPN\nLangInt=0\n"},
        {"a missing section at the end; a last line without its line end gets one",
         "; only a comment",
         "; only a comment\n[Mode]\nLangStr=JPN\nLangInt=0\n[Src]\nLastSrcFile=src/b.txt\n"},
        {"keys before any section and owned names elsewhere are the user's",
         "LangStr=top\n[Mode]\nLangStr=ENU\nLangInt=1\n[Src]\nLastSrcFile=a\n[Editor]\nLangStr=e\n",
         "LangStr=top\n[Mode]\nLangStr=JPN\nLangInt=0\n[Src]\nLastSrcFile=src/b.txt\n[Editor]\nLangStr=e\n"},
        {"CR LF line ends and a byte order mark stay",
         "\xEF\xBB\xBF[Mode]\r\nLangStr=ENU\r\n[Src]\r\nLastSrcFile=a\r\n",
         "\xEF\xBB\xBF[Mode]\r\nLangStr=JPN\r\nLangInt=0\r\n[Src]\r\nLastSrcFile=src/b.txt\r\n"},
        {"a byte order mark before a key of no section",
         "\xEF\xBB\xBF[Src]\nLastSrcFile=a\n",
         "\xEF\xBB\xBF[Src]\nLastSrcFile=src/b.txt\n[Mode]\nLangStr=JPN\nLangInt=0\n"},
    };
    for (const MergeCase& c : cases) {
        IniProblem problem;
        ASSERT_TRUE(ParseIniText(c.existing, problem).has_value()) << c.what;
        const std::string merged = MergeIniText(c.existing, s);
        EXPECT_EQ(merged, c.merged) << c.what;
        // What the program reads back is what it wrote.
        const std::optional<IniSettings> back = ParseIniText(merged, problem);
        ASSERT_TRUE(back.has_value()) << c.what;
        EXPECT_EQ(back->LangStr, s.LangStr) << c.what;
        EXPECT_EQ(back->LangInt, s.LangInt) << c.what;
        EXPECT_EQ(back->LastSrcFile, s.LastSrcFile) << c.what;
    }
}

TEST(SettingsMerge, AnEmptyFileGetsWhatTheWriterWrites)
{
    EXPECT_EQ(MergeIniText("", EnglishDefaults()), kEnglishDefaultText);
    EXPECT_EQ(MergeIniText(kEnglishDefaultText, EnglishDefaults()), kEnglishDefaultText);
}

TEST(SettingsText, AnyOrderBlanksAndCommentsAreAccepted)
{
    IniProblem problem;
    const std::optional<IniSettings> s = ParseIniText(
        "; a comment\n\n[Editor]\n TextEditorIndex = 2 \n[Mode]\nFightFunc = NA\r\n", problem);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->TextEditorIndex, 2);
    EXPECT_EQ(s->FightFunc, std::optional<std::string>("NA"));
    EXPECT_FALSE(s->LangStr.has_value());
    EXPECT_FALSE(s->LastSrcFile.has_value());
}

TEST(SettingsText, AnIntegerThatDoesNotConvertWhollyIsMissing)
{
    const char* values[] = {"true", "5x", "", "1.0", "99999999999"};
    for (const char* v : values) {
        IniProblem problem;
        const auto s = ParseIniText(std::string("[Mode]\nSilentModeIndex=") + v + "\nTimeFuncInt=" + v + "\n", problem);
        ASSERT_TRUE(s.has_value()) << v;
        EXPECT_FALSE(s->SilentModeIndex.has_value()) << v;
        EXPECT_FALSE(s->TimeFuncInt.has_value()) << v;
    }
    IniProblem problem;
    EXPECT_EQ(ParseIniText("[Mode]\nTimeFuncInt=-2\n", problem)->TimeFuncInt, -2);
}

struct MalformedCase {
    const char* text;
    unsigned long line;
    const char* english;
};

TEST(SettingsText, MalformedTextsAreRefusedWithTheirLine)
{
    const MalformedCase cases[] = {
        {"[Mode]\nLangStr ENU\n", 2,
         "Settings file orvane.ini, line 2: a line has no \"=\". The default settings are used."},
        {"[Mode]\nLangStr=ENU\nLangStr=JPN\n", 3,
         "Settings file orvane.ini, line 3: a key appears twice. The default settings are used."},
        {"[Mode]\nA=1\n[Mode]\nB=2\n", 3,
         "Settings file orvane.ini, line 3: a section appears twice. The default settings are used."},
        {"[Mode\n", 1,
         "Settings file orvane.ini, line 1: a section name is not closed by \"]\". The default settings are used."},
        {"[Mode]\n=5\n", 2,
         "Settings file orvane.ini, line 2: a line has no key before \"=\". The default settings are used."},
    };
    for (const MalformedCase& c : cases) {
        IniProblem problem;
        EXPECT_FALSE(ParseIniText(c.text, problem).has_value()) << c.text;
        EXPECT_EQ(problem.line, c.line) << c.text;
        EXPECT_EQ(DescribeIniProblem("orvane.ini", problem, 1), c.english);
    }
}

TEST(SettingsText, ProblemsAreDescribedInJapaneseToo)
{
    IniProblem problem;
    ParseIniText("[Mode]\nLangStr=ENU\nLangStr=JPN\n", problem);
    EXPECT_EQ(DescribeIniProblem("orvane.ini", problem, 0),
              "設定ファイル orvane.ini の 3 行目： 同じキーが二度あります。既定の設定で続けます。");
}

// A save written in place puts zeros over the old text before the new one
// goes in; a kill leaves NUL bytes. At the end they are no text, and Exit's
// merge leaves them out.
TEST(SettingsText, NulBytesAtTheEndAreNoText)
{
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string text;
        std::string read_as;  // the same text without the NUL bytes
    };
    const Case cases[] = {
        {"only NUL bytes read as an empty file", std::string(300, '\0'), ""},
        {"the new text followed by NUL bytes", kEnglishDefaultText + std::string(40, '\0'), kEnglishDefaultText},
        {"a last line without its line end", "[Mode]\nFightFunc=NA\0\0"s, "[Mode]\nFightFunc=NA"},
        {"a byte order mark and NUL bytes only", "\xEF\xBB\xBF\0\0\0"s, "\xEF\xBB\xBF"},
    };
    for (const Case& c : cases) {
        IniProblem problem;
        const std::optional<IniSettings> read = ParseIniText(c.text, problem);
        ASSERT_TRUE(read.has_value()) << c.what << ": " << problem.what << " at line " << problem.line;
        EXPECT_EQ(FormatIniText(*read), FormatIniText(*ParseIniText(c.read_as, problem))) << c.what;
        EXPECT_EQ(MergeIniText(c.text, EnglishDefaults()), MergeIniText(c.read_as, EnglishDefaults())) << c.what;
    }
}

// A NUL byte before other bytes: a kill while the zeros went in left them
// over the old text's start. No line of it is read, none is kept, and every
// line says so in its own words.
TEST(SettingsText, ANulBeforeOtherBytesIsASaveCutShort)
{
    using namespace std::string_literals;
    const std::string texts[] = {
        // The zeros took whole lines: the rest would parse, keys lost from their section.
        std::string(20, '\0') + "FightFunc=NA\n[Src]\nLastSrcFile=src\\mine.cas\n",
        std::string(9, '\0') + "angStr=JPN\nFightFunc=NA\n",  // partway into a line
        "[Mode]\nLangStr=JPN\0\nFightFunc=NA\n"s,
        "\0\0[Src]\nLastSrcFile=a\n\0\0"s,
    };
    for (const std::string& text : texts) {
        IniProblem problem;
        EXPECT_FALSE(ParseIniText(text, problem).has_value()) << text;
        const std::string lines[] = {
            DescribeIniProblem("orvane.ini", problem, 1),
            DescribeIniProblem("orvane.ini", problem, 0),
            DescribeIniNotSaved("orvane.ini", problem, 1),
            DescribeIniNotSaved("orvane.ini", problem, 0),
            DescribeIniNotSaved("orvane.ini", problem, 1, IniFoundAt::kLastRead),
            DescribeIniNotSaved("orvane.ini", problem, 0, IniFoundAt::kLastRead),
        };
        const char* expected[] = {
            "Settings file orvane.ini: a save was cut short and left NUL bytes in it; to start again, delete it "
            "with menu item 85, then choose 123 (Exit). The default settings are used.",
            "設定ファイル orvane.ini： 保存が途中で中断され、NUL バイトが残っています。やり直すには、メニュー 85 "
            "でこのファイルを削除し、123 でプログラムを終了してください。既定の設定で続けます。",
            "The settings were not saved; the settings file orvane.ini is kept as it is. A save was cut short and "
            "left NUL bytes in it; to start again, delete it with menu item 85, then choose 123 (Exit).",
            "設定を保存しませんでした。設定ファイル orvane.ini はそのままです。保存が途中で中断され、NUL "
            "バイトが残っています。やり直すには、メニュー 85 でこのファイルを削除し、123 "
            "でプログラムを終了してください。",
            "The settings were not saved; the settings file orvane.ini is kept as it is. When the settings were "
            "last read, a save had been cut short and left NUL bytes in it; to start again, delete it with menu "
            "item 85, then choose 123 (Exit).",
            "設定を保存しませんでした。設定ファイル orvane.ini はそのままです。最後に設定を読み込んだとき、"
            "保存が途中で中断され、NUL バイトが残っていました。やり直すには、メニュー 85 "
            "でこのファイルを削除し、123 でプログラムを終了してください。",
        };
        for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
    }
}

// What a failed save and an unreadable file say, the system's or the
// writer's reason included, in both languages.
TEST(SettingsText, FailuresGiveTheirReasonInBothLanguages)
{
    struct Case {
        std::string got;
        const char* expected;
    };
    using Kind = platform::Left::Kind;
    const std::string kept = "Access denied (the new file is kept as .orvane.ini.abcdefgh.new)";
    const Case cases[] = {
        {DescribeIniWriteFailure("orvane.ini", {"No space left on device"}, true, 1),
         "Cannot write the settings file orvane.ini: No space left on device. The default settings are used."},
        {DescribeIniWriteFailure("orvane.ini", {"No space left on device"}, true, 0),
         "設定ファイル orvane.ini を書き込めません（No space left on device）。既定の設定で続けます。"},
        {DescribeIniWriteFailure("orvane.ini", {kept}, false, 1),
         "Cannot write the settings file orvane.ini: Access denied (the new file is kept as "
         ".orvane.ini.abcdefgh.new)."},
        {DescribeIniWriteFailure("orvane.ini", {kept}, false, 0),
         "設定ファイル orvane.ini を書き込めません（Access denied (the new file is kept as "
         ".orvane.ini.abcdefgh.new)）。"},
        {DescribeIniWriteFailure("orvane.ini", {}, false, 1), "Cannot write the settings file orvane.ini."},
        {DescribeIniWriteFailure("orvane.ini", {}, false, 0), "設定ファイル orvane.ini を書き込めません。"},
        // Written in place, the old bytes gone: what is left is said.
        {DescribeIniWriteFailure("orvane.ini", {"No space left on device", {Kind::kNewBytes, 0}}, false, 1),
         "Cannot write the settings file orvane.ini: No space left on device. The file is now empty."},
        {DescribeIniWriteFailure("orvane.ini", {"No space left on device", {Kind::kNewBytes, 0}}, false, 0),
         "設定ファイル orvane.ini を書き込めません（No space left on device）。ファイルは空になりました。"},
        {DescribeIniWriteFailure("orvane.ini", {"Input/output error", {Kind::kNewBytes, 2048}}, false, 1),
         "Cannot write the settings file orvane.ini: Input/output error. The file now holds only the first 2048 "
         "bytes of the new settings."},
        {DescribeIniWriteFailure("orvane.ini", {"Input/output error", {Kind::kNewBytes, 2048}}, false, 0),
         "設定ファイル orvane.ini を書き込めません（Input/output error）。ファイルには新しい設定の先頭 2048 "
         "バイトだけが入っています。"},
        // Every byte in, a later step failed: never "only" all of them.
        {DescribeIniWriteFailure("orvane.ini", {"Input/output error", {Kind::kNewBytes, 240, true}}, false, 1),
         "Cannot write the settings file orvane.ini: Input/output error. The file holds the new settings, but "
         "their writing could not be finished."},
        {DescribeIniWriteFailure("orvane.ini", {"Input/output error", {Kind::kNewBytes, 240, true}}, false, 0),
         "設定ファイル orvane.ini を書き込めません（Input/output error）。ファイルには新しい設定が入っていますが、"
         "書き込みを終えられませんでした。"},
        // The old text written back, or part of it.
        {DescribeIniWriteFailure("orvane.ini", {"No space left on device", {Kind::kOldTextAgain}}, false, 1),
         "Cannot write the settings file orvane.ini: No space left on device. The file holds the old settings "
         "again."},
        {DescribeIniWriteFailure("orvane.ini", {"No space left on device", {Kind::kOldTextAgain}}, false, 0),
         "設定ファイル orvane.ini を書き込めません（No space left on device）。ファイルには元の設定が戻っています。"},
        {DescribeIniWriteFailure("orvane.ini", {"No space left on device", {Kind::kOldBytes, 100}}, false, 1),
         "Cannot write the settings file orvane.ini: No space left on device. The file now holds only the first "
         "100 bytes of the old settings."},
        {DescribeIniWriteFailure("orvane.ini", {"No space left on device", {Kind::kOldBytes, 100}}, false, 0),
         "設定ファイル orvane.ini を書き込めません（No space left on device）。ファイルには元の設定の先頭 100 "
         "バイトだけが入っています。"},
        // The old text back, its flush failed.
        {DescribeIniWriteFailure("orvane.ini", {"Input/output error", {Kind::kOldBytes, 100, true}}, false, 1),
         "Cannot write the settings file orvane.ini: Input/output error. The file holds the old settings again, "
         "but their writing could not be finished."},
        {DescribeIniWriteFailure("orvane.ini", {"Input/output error", {Kind::kOldBytes, 100, true}}, false, 0),
         "設定ファイル orvane.ini を書き込めません（Input/output error）。ファイルには元の設定が戻っていますが、"
         "書き込みを終えられませんでした。"},
        // Another file at the name by now: nothing is said of it.
        {DescribeIniWriteFailure("orvane.ini", {"No space left on device", {Kind::kNotThere}}, false, 1),
         "Cannot write the settings file orvane.ini: No space left on device."},
        {DescribeIniUnreadableNotSaved("orvane.ini", "Permission denied", 1),
         "The settings were not saved; the settings file orvane.ini is kept as it is. "
         "It cannot be read (Permission denied)."},
        {DescribeIniUnreadableNotSaved("orvane.ini", "Permission denied", 0),
         "設定を保存しませんでした。設定ファイル orvane.ini はそのままです。読み込めません（Permission denied）。"},
        {DescribeIniProblem("orvane.ini", IniProblem{CannotBeRead("Input/output error", 1)}, 1),
         "Settings file orvane.ini: cannot be read (Input/output error). The default settings are used."},
        {DescribeIniProblem("orvane.ini", IniProblem{CannotBeRead("Input/output error", 0)}, 0),
         "設定ファイル orvane.ini： 読み込めません（Input/output error）。既定の設定で続けます。"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

}  // namespace
