// The settings text: what the parser takes, what the writer produces, and
// how a malformed file is described.

#include <gtest/gtest.h>

#include "driver/english_defaults.h"
#include "driver/settings_values.h"

namespace {

// The exact text the writer gives for the English defaults: the sections Mode, Src and Editor in
// that order, one key per line, LF line ends, no blank lines, and both editor paths present with
// empty values. The format, round-trip, merge and cut-save tests all compare against it byte for
// byte.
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


TEST(SettingsText, WritesSectionsAndKeysInTheirOrderWithoutBlanks)
{
    // Byte-for-byte equality, so any change to key order, section order, spacing or line ends in
    // FormatIniText fails here first.
    EXPECT_EQ(FormatIniText(EnglishDefaults()), kEnglishDefaultText);
}

TEST(SettingsText, ReadsBackWhatItWrote)
{
    // ParseIniText reports a malformed text through this out parameter and returns an empty
    // optional, as the malformed-text test shows.
    IniProblem problem;
    const std::optional<IniSettings> s = ParseIniText(kEnglishDefaultText, problem);
    ASSERT_TRUE(s.has_value());
    // Parsing and then formatting gives the same text, so the parser loses nothing the writer puts
    // out.
    EXPECT_EQ(FormatIniText(*s), kEnglishDefaultText);
    // "TextEditorPath1=" parses to an optional holding an empty string, not to a missing value; a
    // key with no value and an absent key stay distinct.
    EXPECT_EQ(s->TextEditorPath1, std::optional<std::string>(""));  // present and empty
}

// One merge case: the user's file as it stands, and the text MergeIniText must produce from it.
struct MergeCase {
    const char* what;
    const char* existing;
    const char* merged;
};

// Merging rewrites only the values of keys the program owns, in their own sections, and leaves
// every other byte of the user's file in place.
TEST(SettingsMerge, OnlyTheOwnedValuesChange)
{
    // Only three fields are set; the rest of the default-constructed IniSettings stay unset, and
    // the cases show that unset fields add no key and no section.
    IniSettings s;
    s.LangStr = "JPN";
    s.LangInt = 0;
    s.LastSrcFile = "src/b.txt";
    // Worked examples: in "LangStr=ENU\n; c\n" the missing LangInt goes right after LangStr, ahead
    // of the comment. A section with no keys gets its key right under the header. In "  LangStr =
    // ENU  " only the value is replaced, giving "  LangStr =  JPN", with the trailing blanks gone.
    // "; only a comment" gets a line end, then Mode and Src are added, but no Editor, since no
    // Editor field is set.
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
    // The existing text must parse first; the merge is checked on files the start could read.
    for (const MergeCase& c : cases) {
        IniProblem problem;
        ASSERT_TRUE(ParseIniText(c.existing, problem).has_value()) << c.what;
        // The merge takes the raw old text plus the settings, and nothing else of the parse.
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
    // An empty file merged with the full defaults gives the writer's text. Merging the writer's
    // text into itself changes nothing, so repeated Exits are stable.
    EXPECT_EQ(MergeIniText("", EnglishDefaults()), kEnglishDefaultText);
    EXPECT_EQ(MergeIniText(kEnglishDefaultText, EnglishDefaults()), kEnglishDefaultText);
}

// Sections in any order, comments, blank lines, and blanks around keys and values are accepted. A
// CR before the LF is not part of the value.
TEST(SettingsText, AnyOrderBlanksAndCommentsAreAccepted)
{
    IniProblem problem;
    const std::optional<IniSettings> s = ParseIniText(
        "; a comment\n\n[Editor]\n TextEditorIndex = 2 \n[Mode]\nFightFunc = NA\r\n", problem);
    ASSERT_TRUE(s.has_value());
    // " TextEditorIndex = 2 " yields 2: the blanks around the key and the value are trimmed before
    // the number is converted.
    EXPECT_EQ(s->TextEditorIndex, 2);
    // "FightFunc = NA\r\n" yields "NA", with no blank and no CR.
    EXPECT_EQ(s->FightFunc, std::optional<std::string>("NA"));
    // Keys absent from the text are empty optionals, not defaults; ParseIniText fills no value
    // here because no cut values were passed.
    EXPECT_FALSE(s->LangStr.has_value());
    EXPECT_FALSE(s->LastSrcFile.has_value());
}

// An integer value counts only when the whole value converts: trailing letters ("5x"), an empty
// value, a decimal point and a number too large to convert all give a missing value. The parse
// still succeeds, so a bad number never makes the file malformed.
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
    // A leading minus sign converts, so "-2" is read as -2; ranges are not checked here.
    EXPECT_EQ(ParseIniText("[Mode]\nTimeFuncInt=-2\n", problem)->TimeFuncInt, -2);
}

// One malformed text, the one-based line its problem is reported on, and the English message for
// it.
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
        // The last argument picks the language: 1 gives English, 0 gives Japanese, the same values
        // as LangInt for ENU and JPN.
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

// A save written in place puts zeros over the old bytes, from the file's
// first byte on, before the new text goes in; kills of such saves, one
// after another, leave NUL bytes that start the file (the old text's tail
// behind them), end it (the new text before them), or both. A line that
// holds them is dropped, but for a whole section header that the zeros
// from the start stopped at; where zeros start the file, so is a key line
// before the first section header kept (its header was zeroed); every
// other line is read, and written back by Exit's merge, as in any file.
TEST(SettingsLines, WhatACutShortSaveCutIsDropped)
{
    using namespace std::string_literals;
    // A trailing run of zeros, as a save killed after its new text began would leave.
    const std::string zeros(40, '\0');
    struct Case {
        const char* what;
        std::string bytes;
        // kept is the merge with an empty IniSettings: no owned value is set, so the output is
        // just the lines the parser kept.
        std::string kept;  // the lines read, as Exit's merge writes them back with no value to set
    };
    // Worked examples: "FightFunc=A" followed by zeros drops the whole line, so a half-written
    // value never becomes a setting. "FightFunc=AP\n" followed by zeros keeps it, since the zeros
    // sit on a line of their own. "FightFunc=AP\r" followed by zeros is dropped, because its LF
    // never arrived. A header just after leading zeros is kept only when whole, alone on its line,
    // and not named again later. The first "[Editor]" in its case is dropped with its Foo key,
    // where keeping it would have made a section repeat.
    const Case cases[] = {
        {"the new text cut inside a key", "[Mode]\nLangStr=JPN\nFightFunc=AP\nTime"s + zeros,
         "[Mode]\nLangStr=JPN\nFightFunc=AP\n"},
        {"the new text cut inside a value", "[Mode]\nLangStr=JPN\nFightFunc=A"s + zeros, "[Mode]\nLangStr=JPN\n"},
        {"the new text cut at a line end", "[Mode]\nLangStr=JPN\nFightFunc=AP\n"s + zeros,
         "[Mode]\nLangStr=JPN\nFightFunc=AP\n"},
        {"the new text cut between CR and LF", "[Mode]\r\nLangStr=JPN\r\nFightFunc=AP\r"s + zeros,
         "[Mode]\r\nLangStr=JPN\r\n"},
        {"a cut at the end keeps the user's keys before any header",
         "Owner=me\n; mine\n[Mode]\nFightFunc=NA\nLang"s + zeros, "Owner=me\n; mine\n[Mode]\nFightFunc=NA\n"},
        {"zeros, then the old text's tail from inside a line",
         std::string(9, '\0') + "angStr=JPN\nFightFunc=NA\n[Src]\nLastSrcFile=src\\mine.cas\n",
         "[Src]\nLastSrcFile=src\\mine.cas\n"},
        {"zeros up to a line end, then key lines whose header they took",
         std::string(6, '\0') + "\nFightFunc=NA\n; mine\n[Src]\nLastSrcFile=a\n", "; mine\n[Src]\nLastSrcFile=a\n"},
        {"zeros up to a line end, then a header", std::string(6, '\0') + "\n[Src]\nLastSrcFile=a\n",
         "[Src]\nLastSrcFile=a\n"},
        {"zeros up to a line end, then a comment", std::string(6, '\0') + "\n; mine\nOwner=x\n[Src]\nLastSrcFile=a\n",
         "; mine\n[Src]\nLastSrcFile=a\n"},
        {"zeros that end where a header starts leave it whole", std::string(7, '\0') + "[Src]\nLastSrcFile=a\n[Ed]\n",
         "[Src]\nLastSrcFile=a\n[Ed]\n"},
        {"zeros that end where the user's section starts", std::string(217, '\0') + "[Mine]  \nColour=blue\n",
         "[Mine]  \nColour=blue\n"},
        {"zeros that end inside a header take it", std::string(7, '\0') + "ine]\nColour=blue\n[Src]\nLastSrcFile=a\n",
         "[Src]\nLastSrcFile=a\n"},
        {"zeros that end before a header and more text on its line take it",
         std::string(7, '\0') + "[Mine] x\nColour=blue\n[Src]\nLastSrcFile=a\n", "[Src]\nLastSrcFile=a\n"},
        {"a value's fragment named by a header further on is no header",
         std::string(7, '\0') + "[Editor]\nFoo=1\n[Editor]\nTextEditorIndex=0\n", "[Editor]\nTextEditorIndex=0\n"},
        {"zeros at both ends round whole lines",
         std::string(9, '\0') + "ue\nOwner=x\n[Src]\nLastSrcFile=a\n[Mine]\nColour=blue\nTextEd" + zeros,
         "[Src]\nLastSrcFile=a\n[Mine]\nColour=blue\n"},
        {"zeros at both ends round a header and its keys", "\0\0[Mode]\nFightFunc=NA\nLangStr=JPN\0\0"s,
         "[Mode]\nFightFunc=NA\n"},
        {"zeros at both ends round one line", std::string(9, '\0') + "LastSrcFile=a" + zeros, ""},
        {"zeros at both ends round a header alone", std::string(9, '\0') + "[Mine]" + zeros, ""},
        {"a NUL byte at the very end, whoever put it there", "[Mode]\nFightFunc=NA\n[Src]\nLastSrcFile=a\0"s,
         "[Mode]\nFightFunc=NA\n[Src]\n"},
        {"zeros over a CR, its LF left", std::string(7, '\0') + "\nLangStr=ENU\r\n[Src]\r\nLastSrcFile=a\r\n",
         "[Src]\r\nLastSrcFile=a\r\n"},
        {"only NUL bytes", std::string(300, '\0'), ""},
        {"a byte order mark before NUL bytes", "\xEF\xBB\xBF"s + zeros, "\xEF\xBB\xBF"},
        {"a byte order mark before a cut text", "\xEF\xBB\xBF[Mode]\nLangStr=JPN\nFight"s + zeros,
         "\xEF\xBB\xBF[Mode]\nLangStr=JPN\n"},
        {"no NUL byte: a key before any section is the user's", "LangStr=top\n[Src]\nLastSrcFile=a\n",
         "LangStr=top\n[Src]\nLastSrcFile=a\n"},
    };
    for (const Case& c : cases) {
        IniProblem problem;
        // Every cut pattern here must parse; a file shaped like a cut save is never reported as
        // malformed.
        ASSERT_TRUE(ParseIniText(c.bytes, problem).has_value()) << c.what << ": " << problem.what;
        // The expected texts show what is dropped, and that no NUL byte survives.
        EXPECT_EQ(MergeIniText(c.bytes, IniSettings{}), c.kept) << c.what;
        // What Exit writes holds no NUL byte, and reads back as it was read.
        const std::string merged = MergeIniText(c.bytes, EnglishDefaults());
        EXPECT_EQ(merged.find('\0'), std::string::npos) << c.what;
        // The merged text must hold no NUL byte and must parse back to exactly the defaults.
        // FormatIniText writes only owned keys, so the user's extra lines such as Colour do not
        // affect this comparison.
        EXPECT_EQ(FormatIniText(*ParseIniText(merged, problem)), FormatIniText(EnglishDefaults())) << c.what;
    }
}

// The lines Exit adds end as the first line kept does, not as a line the
// zeros cut (whose CR they may have covered).
TEST(SettingsLines, AddedLinesEndAsTheFirstLineKept)
{
    // The first line (zeros, then LF) is dropped. "LangStr=ENU\r\n" is a key line whose header the
    // zeros took, so it is dropped too, leaving "[Src]\r\n" as the first line kept.
    const std::string bytes = std::string(7, '\0') + "\nLangStr=ENU\r\n[Src]\r\nLastSrcFile=a\r\n";
    const std::string merged = MergeIniText(bytes, EnglishDefaults());
    // The added Mode and Editor sections follow the CR LF of "[Src]" and go at the end in writer
    // order, while LastSrcFile is replaced in place.
    EXPECT_EQ(merged,
              "[Src]\r\nLastSrcFile=src\\pn1000.txt\r\n[Mode]\r\nLangStr=ENU\r\nLangInt=1\r\nFightFunc=WP\r\n"
              "TimeFuncStr=QPC\r\nTimeFuncInt=0\r\nSimpleTitleIndex=0\r\nBusyModeIndex=1\r\nSilentModeIndex=0\r\n"
              "[Editor]\r\nTextEditorIndex=0\r\nTextEditorPath1=\r\nTextEditorPath2=\r\n");
}

// NUL bytes that no save of ours leaves are the user's file's: it does not
// parse, as any malformed file, and the first line that holds one is named;
// UTF-16 text is named as such.
TEST(SettingsLines, OtherNulBytesMakeAFileThatDoesNotParse)
{
    using namespace std::string_literals;
    // UTF-16 LE is built by putting a zero byte after each ASCII byte, optionally after the FF FE
    // mark.
    const auto utf16le = [](const std::string& text, bool mark) {
        std::string bytes = mark ? "\xFF\xFE" : "";
        for (char c : text) (bytes += c) += '\0';
        return bytes;
    };
    // UTF-16 BE puts the zero byte before each ASCII byte, optionally after the FE FF mark.
    const auto utf16be = [](const std::string& text, bool mark) {
        std::string bytes = mark ? "\xFE\xFF" : "";
        for (char c : text) (bytes += '\0') += c;
        return bytes;
    };
    const std::string text = "[Mode]\r\nLangStr=JPN\r\nFightFunc=AP\r\n";
    const std::string utf16_english =
        "Settings file orvane.ini: it is UTF-16 text, which Orvane does not read; save it as UTF-8. The default "
        "settings are used.";
    struct Case {
        const char* what;
        std::string bytes;
        std::string english;  // what the start says
    };
    // The message for a file refused because a line holds a NUL byte, with that one-based line
    // filled in.
    const auto on_line = [](int line) {
        return "Settings file orvane.ini, line " + std::to_string(line) +
               ": the line holds a NUL byte. The default settings are used.";
    };
    const Case cases[] = {
        {"UTF-16 LE with its mark", utf16le(text, true), utf16_english},
        {"UTF-16 BE with its mark", utf16be(text, true), utf16_english},
        {"UTF-16 whose only NUL byte ends it", "\xFF\xFE" "a\0"s, utf16_english},
        {"UTF-16 LE without a mark", utf16le(text, false), on_line(1)},
        {"UTF-16 BE without a mark", utf16be(text, false), on_line(1)},
        {"a binary file", "\x7F" "ELF\x02\x01\x01\0\0\0\0\n\x03\0>\0"s, on_line(1)},
        {"an editor's NUL in a comment", "; mine\0\n[Mode]\nFightFunc=NA\n"s, on_line(1)},
        {"an editor's NUL in a key line", "[Mode]\nLangStr=JPN\0\nFightFunc=NA\n"s, on_line(2)},
        {"an editor's NUL in a header", "[Mode]\nFightFunc=NA\n[S\0rc]\nLastSrcFile=src\\mine.cas\n"s, on_line(3)},
        {"an editor's NUL in the last line, its line end after it", "Owner=me\n[Mode]\n; end\0\n"s, on_line(3)},
        {"runs at both ends with a NUL byte between", "\0\0[Mode]\nFight\0Func=NA\nLangStr=JPN\0\0"s, on_line(1)},
        {"three runs", "[Mode]\n\0\0\nFightFunc=NA\n\0\0\nLangStr=JPN\0\0"s, on_line(2)},
        {"a run inside the text, as a torn write may leave", "[Mode]\nFightFunc=NA\n\0\0\0\0\nLangStr=JPN\n"s,
         on_line(3)},
        {"a run from the start with NUL bytes later", "\0\0\0\n[Mode]\nLang\0Str=JPN\n"s, on_line(1)},
    };
    for (const Case& c : cases) {
        IniProblem problem;
        // Cut values are passed, but a refused file yields no settings at all, so they are not
        // used.
        EXPECT_FALSE(ParseIniText(c.bytes, problem, EnglishDefaults()).has_value()) << c.what;
        EXPECT_EQ(DescribeIniProblem("orvane.ini", problem, 1), c.english) << c.what;
    }
}

// The texts of a file whose NUL bytes are not ours, in both languages: at
// the start, at Exit, and at Exit where the last read found them.
TEST(SettingsLines, OtherNulBytesAreToldInBothLanguages)
{
    using namespace std::string_literals;
    IniProblem line;
    ParseIniText("; mine\n[Mode]\0\n"s, line);
    IniProblem utf16;
    // The FF FE mark makes this UTF-16 text, whatever follows.
    ParseIniText("\xFF\xFE[\0\n\0"s, utf16);
    struct Case {
        std::string got;
        const char* expected;
    };
    // DescribeIniNotSaved has three forms of one message. Without a fourth argument it asks the
    // user to mend the named line, or the whole file for UTF-16. With IniFoundAt::kLastRead it
    // says instead that the problem was found when the settings were last read.
    const Case cases[] = {
        {DescribeIniProblem("orvane.ini", line, 0),
         "設定ファイル orvane.ini の 2 行目： NUL バイトがあります。既定の設定で続けます。"},
        {DescribeIniProblem("orvane.ini", utf16, 0),
         "設定ファイル orvane.ini： UTF-16 のテキストなので読めません。UTF-8 で保存してください。既定の設定で続けます。"},
        {DescribeIniNotSaved("orvane.ini", line, 1),
         "The settings were not saved; the settings file orvane.ini is kept as it is. Mend its line 2 (the line "
         "holds a NUL byte)."},
        {DescribeIniNotSaved("orvane.ini", line, 0),
         "設定を保存しませんでした。設定ファイル orvane.ini はそのままです。2 行目（NUL バイトがあります）を直してください。"},
        {DescribeIniNotSaved("orvane.ini", utf16, 1),
         "The settings were not saved; the settings file orvane.ini is kept as it is. Mend it (it is UTF-16 text, "
         "which Orvane does not read; save it as UTF-8)."},
        {DescribeIniNotSaved("orvane.ini", utf16, 0),
         "設定を保存しませんでした。設定ファイル orvane.ini はそのままです。直してください（UTF-16 "
         "のテキストなので読めません。UTF-8 で保存してください）。"},
        {DescribeIniNotSaved("orvane.ini", utf16, 1, IniFoundAt::kLastRead),
         "The settings were not saved; the settings file orvane.ini is kept as it is. It could not be parsed when "
         "the settings were last read (it is UTF-16 text, which Orvane does not read; save it as UTF-8)."},
        {DescribeIniNotSaved("orvane.ini", utf16, 0, IniFoundAt::kLastRead),
         "設定を保存しませんでした。設定ファイル orvane.ini はそのままです。最後に設定を読み込んだとき、ファイルが正しく"
         "ありませんでした（UTF-16 のテキストなので読めません。UTF-8 で保存してください）。"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

// The keys the dropped lines held take the values they are given for a cut
// (a first start's); a cut value is never taken as the user's. Keys in the
// lines read, odd ones too, are read as in any file, and a file without NUL
// bytes has its missing keys missing.
TEST(SettingsLines, TheKeysOfDroppedLinesTakeTheDefaults)
{
    using namespace std::string_literals;
    // The values the parse is told to use for a cut: the English defaults with the language
    // switched to Japanese.
    IniSettings japanese = EnglishDefaults();
    japanese.LangStr = "JPN";
    japanese.LangInt = 0;
    IniProblem problem;
    // The "FightFunc=A" line is cut, so FightFunc takes "WP" from the given values. LangStr and
    // LastSrcFile, absent from the file, take theirs too. SilentModeIndex=true sits on a line that
    // was read, so it is judged as in any file and is missing, not defaulted.
    const std::optional<IniSettings> cut =
        ParseIniText("[Mode]\nSilentModeIndex=true\nFightFunc=A"s + std::string(30, '\0'), problem, japanese);
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->FightFunc, "WP");
    EXPECT_EQ(cut->LangStr, "JPN");
    EXPECT_EQ(cut->LastSrcFile, "src\\pn1000.txt");
    EXPECT_FALSE(cut->SilentModeIndex.has_value());  // there, but no integer

    // A section header the zeros stopped at keeps the user's values under it.
    const std::optional<IniSettings> editor =
        ParseIniText(std::string(22, '\0') + "[Editor]\nTextEditorPath1=/usr/bin/myed\n", problem, japanese);
    ASSERT_TRUE(editor.has_value());
    EXPECT_EQ(editor->TextEditorPath1, "/usr/bin/myed");
    EXPECT_EQ(editor->TextEditorPath2, "");

    // With no NUL byte the given values are ignored: "A" is taken as written, and LangStr stays
    // missing.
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
    // The second argument is the language. With no mode given, the message promises that Exit will
    // write the file whole.
    EXPECT_EQ(DescribeIniLinesCut("orvane.ini", 1),
              "Settings file orvane.ini: it holds NUL bytes, which a save cut short leaves behind. The lines they "
              "cut were dropped, and their settings are the defaults; Exit (123) will write the file whole.");
    EXPECT_EQ(DescribeIniLinesCut("orvane.ini", 0),
              "設定ファイル orvane.ini： 途中で中断された保存が残す NUL バイトがあります。NUL "
              "バイトで途切れた行は読まず、その行の設定には既定値を使います。終了（123）のときにファイル全体を書き直し"
              "ます。");
    // A mode that saves no settings promises nothing of Exit.
    EXPECT_EQ(DescribeIniLinesCut("orvane.ini", 1, "NH"),
              "Settings file orvane.ini: it holds NUL bytes, which a save cut short leaves behind. The lines they "
              "cut were dropped, and their settings are the defaults; mode \"NH\" saves no settings, so the file "
              "stays as it is.");
    // With a mode passed, the Exit promise is replaced by saying that this mode saves no settings
    // and that the file stays as it is.
    EXPECT_EQ(DescribeIniLinesCut("orvane.ini", 0, "NH"),
              "設定ファイル orvane.ini： 途中で中断された保存が残す NUL バイトがあります。NUL "
              "バイトで途切れた行は読まず、その行の設定には既定値を使います。モード \"NH\" "
              "は設定を保存しないので、ファイルはこのままです。");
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
    // A writer's reason may carry its own parentheses. The Japanese text wraps it whole in
    // full-width parentheses without changing it.
    const std::string kept = "Access denied (the new file is kept as .orvane.ini.abcdefgh.new)";
    // For DescribeIniWriteFailure, the boolean decides whether "The default settings are used" is
    // added, and the last argument is the language. The second argument holds the reason and what
    // is left in the file. kNewBytes with 0 says the file is empty, and with a count says how many
    // new bytes it holds; a third field of true says every byte went in but the writing was not
    // finished. kOldTextAgain and kOldBytes describe old text put back. kNotThere adds nothing,
    // and an empty reason ends the message after the file name.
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
