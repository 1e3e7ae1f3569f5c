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

// A save written in place puts zeros over the old bytes before the new text
// goes in, and writes only whole lines; a kill leaves NUL bytes where it
// stopped. The lines they cut are dropped, and so is a key line before the
// first section header (its header was cut); every other line is read, and
// written back by Exit's merge, as in any file.
TEST(SettingsLines, WhatNulBytesCutIsDropped)
{
    using namespace std::string_literals;
    const std::string zeros(40, '\0');
    struct Case {
        const char* what;
        std::string bytes;
        std::string kept;  // the lines read, as Exit's merge writes them back with no value to set
    };
    const Case cases[] = {
        {"the new text cut inside a key", "[Mode]\nLangStr=JPN\nFightFunc=AP\nTime"s + zeros,
         "[Mode]\nLangStr=JPN\nFightFunc=AP\n"},
        {"the new text cut inside a value", "[Mode]\nLangStr=JPN\nFightFunc=A"s + zeros, "[Mode]\nLangStr=JPN\n"},
        {"the new text cut at a line end", "[Mode]\nLangStr=JPN\nFightFunc=AP\n"s + zeros,
         "[Mode]\nLangStr=JPN\nFightFunc=AP\n"},
        {"the new text cut between CR and LF", "[Mode]\r\nLangStr=JPN\r\nFightFunc=AP\r"s + zeros,
         "[Mode]\r\nLangStr=JPN\r\n"},
        {"zeros, then the old text's tail from inside a line",
         std::string(9, '\0') + "angStr=JPN\nFightFunc=NA\n[Src]\nLastSrcFile=src\\mine.cas\n",
         "[Src]\nLastSrcFile=src\\mine.cas\n"},
        {"zeros up to a line end, then key lines whose header they took",
         std::string(6, '\0') + "\nFightFunc=NA\n; mine\n[Src]\nLastSrcFile=a\n", "; mine\n[Src]\nLastSrcFile=a\n"},
        {"only NUL bytes", std::string(300, '\0'), ""},
        {"a byte order mark before NUL bytes", "\xEF\xBB\xBF"s + zeros, "\xEF\xBB\xBF"},
        {"a byte order mark before a cut text", "\xEF\xBB\xBF[Mode]\nLangStr=JPN\nFight"s + zeros,
         "\xEF\xBB\xBF[Mode]\nLangStr=JPN\n"},
        {"a NUL byte an editor put in a comment", "; mine\0\n[Mode]\nFightFunc=NA\n"s, "[Mode]\nFightFunc=NA\n"},
        {"a NUL byte inside the text, the lines after it read", "[Mode]\nLangStr=JPN\0\nFightFunc=NA\n"s,
         "[Mode]\nFightFunc=NA\n"},
        {"no NUL byte: a key before any section is the user's", "LangStr=top\n[Src]\nLastSrcFile=a\n",
         "LangStr=top\n[Src]\nLastSrcFile=a\n"},
    };
    for (const Case& c : cases) {
        IniProblem problem;
        ASSERT_TRUE(ParseIniText(c.bytes, problem).has_value()) << c.what << ": " << problem.what;
        EXPECT_EQ(MergeIniText(c.bytes, IniSettings{}), c.kept) << c.what;
        // What Exit writes holds no NUL byte, and reads back as it was read.
        const std::string merged = MergeIniText(c.bytes, EnglishDefaults());
        EXPECT_EQ(merged.find('\0'), std::string::npos) << c.what;
        EXPECT_EQ(FormatIniText(*ParseIniText(merged, problem)), FormatIniText(EnglishDefaults())) << c.what;
    }
}

// The keys the dropped lines held take the values they are given for a cut
// (a first start's); a cut value is never taken as the user's. Keys in the
// lines read, odd ones too, are read as in any file, and a file without NUL
// bytes has its missing keys missing.
TEST(SettingsLines, TheKeysOfDroppedLinesTakeTheDefaults)
{
    using namespace std::string_literals;
    IniSettings japanese = EnglishDefaults();
    japanese.LangStr = "JPN";
    japanese.LangInt = 0;
    IniProblem problem;
    const std::optional<IniSettings> cut =
        ParseIniText("[Mode]\nSilentModeIndex=true\nFightFunc=A"s + std::string(30, '\0'), problem, japanese);
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->FightFunc, "WP");
    EXPECT_EQ(cut->LangStr, "JPN");
    EXPECT_EQ(cut->LastSrcFile, "src\\pn1000.txt");
    EXPECT_FALSE(cut->SilentModeIndex.has_value());  // there, but no integer

    const std::optional<IniSettings> whole = ParseIniText("[Mode]\nFightFunc=A\n", problem, japanese);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->FightFunc, "A");
    EXPECT_FALSE(whole->LangStr.has_value());
}

// A line that does not parse among the lines read is the user's: it is
// reported with its line in the file, as in any file.
TEST(SettingsLines, AProblemInTheLinesReadNamesTheFilesLine)
{
    using namespace std::string_literals;
    IniProblem problem;
    EXPECT_FALSE(ParseIniText("\0\0\0\nLangInt=0\n[Src]\nmine\n"s, problem).has_value());
    EXPECT_EQ(DescribeIniProblem("orvane.ini", problem, 1),
              "Settings file orvane.ini, line 4: a line has no \"=\". The default settings are used.");
}

TEST(SettingsLines, TheLinesCutAreToldInBothLanguages)
{
    EXPECT_EQ(DescribeIniLinesCut("orvane.ini", 1),
              "Settings file orvane.ini: it holds NUL bytes, which a save cut short leaves behind. The lines they "
              "cut were dropped, and their settings are the defaults; Exit (123) will write the file whole.");
    EXPECT_EQ(DescribeIniLinesCut("orvane.ini", 0),
              "設定ファイル orvane.ini： 途中で中断された保存が残す NUL バイトがあります。NUL "
              "バイトで途切れた行は読まず、その行の設定には既定値を使います。終了（123）のときにファイル全体を書き直し"
              "ます。");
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
