/*
 * Checks the findings message system. Static asserts check markup at compile time, and Msg values
 * are built constexpr with variants per language and per set of pipelines. Report picks the
 * variant from the pipeline and the checker's LangIndex. It prints to the console, which
 * ScopedConsoleCapture collects, and raises a counter on the checker. It also files MsgRecW or
 * MsgRecA records into the TMsgList that list_ becomes. Take clears the capture after reading, so
 * each check sees only its own output.
 */
#include "model/message.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/codecs.h"
#include "platform/console_sink.h"

namespace {

using findings::Counter;
using findings::Kind;
using findings::Msg;
using findings::Report;
using findings::Words;

namespace markup = findings::markup;

static_assert(markup::IsValid("plain text"));
static_assert(markup::IsValid("{head}{q1} is {2}.{br}{{literal}} {k3}{n4}{o5}{s6}{rec-br}{br-joined}"));
static_assert(markup::IsValid("{narrow}{wide}{rec-off}{rec-on}{rec-here}{rec-head}{head-}{line-}{prefix}"));
// Rejected: an unknown tag, argument number 0, an unknown letter before a number, an unclosed
// brace and a lone closing brace.
static_assert(!markup::IsValid("{headd}"));
static_assert(!markup::IsValid("{q0}"));
static_assert(!markup::IsValid("{x1}"));
static_assert(!markup::IsValid("unclosed {br"));
static_assert(!markup::IsValid("stray } brace"));
static_assert(markup::IsValid("{sel1:|one| {1} many}{br}"));
static_assert(markup::IsValid("{sel2:a|{q1} b|c{br}}"));
// The marks inside each sel option are checked too, so {bad} fails. The sel number must be 1 or
// more, and the string with {{ inside an option is rejected.
static_assert(!markup::IsValid("{sel1:a|{bad}}"));
static_assert(!markup::IsValid("{sel0:a|b}"));
static_assert(!markup::IsValid("{sel1:a|{{b}"));

struct Checker : TDspMsgBase {
    int LangIndex = 1;
};

std::string U8(const std::u16string& text) { return platform::Utf16ToUtf8(text); }

class MessageTest : public ::testing::Test {
protected:
    TMsgList list_;  // points pMsgList here while the test runs
    Checker cs_;
    platform::ScopedConsoleCapture capture_;

    std::string Take()
    {
        std::string text = capture_.Text();
        capture_.Clear();
        return text;
    }
};

// One entry, its variants per set of pipelines, in both languages.
inline constexpr Msg kUselessComma =
    Msg(Kind::Warning)
        .Ja("{head}{1} つ目のオペランドの右のコンマは不要です。{br}")
        .Ja(findings::kSetNA, "{head}{br}{1} つ目のオペランドの右のコンマは不要です。{br}")
        .En("{head}A comma is found at the right side of the operand. This comma is of no use. {br}")
        .En(findings::kSetNH, "{head}There is a comma at the right side of the operand. {br}")
        .En(findings::kSetNA | findings::kSetNH, "{head}{br}A comma is found at the right side of the operand. {br}");

// kWP and kAP have no English variant of their own and get the default. kNA matches the kSetNA |
// kSetNH entry, and so does kNH. Japanese has only a kSetNA variant besides the default.
TEST_F(MessageTest, VariantsPerPipelineAndLanguage)
{
    const struct {
        findings::Pipeline pipe;
        int lang;
        const char* text;
    } cases[] = {
        {findings::kWP, 1, "Warning : line 5: A comma is found at the right side of the operand. This comma is of no use. \n"},
        {findings::kAP, 1, "Warning : line 5: A comma is found at the right side of the operand. This comma is of no use. \n"},
        {findings::kNA, 1, "Warning : line 5: \nA comma is found at the right side of the operand. \n"},
        {findings::kNH, 1, "Warning : line 5: \nA comma is found at the right side of the operand. \n"},  // later wins
        {findings::kWP, 0, "警告： 5 行目： 2 つ目のオペランドの右のコンマは不要です。\n"},
        {findings::kNA, 0, "警告： 5 行目： \n2 つ目のオペランドの右のコンマは不要です。\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        cs_.ResetMsgCounts();
        cs_.LangIndex = c.lang;
        Report(c.pipe, cs_, kUselessComma, 4, {2});
        EXPECT_EQ(Take(), c.text);
        EXPECT_EQ(cs_.WarningKazu, 1);
        EXPECT_EQ(cs_.ErrorKazu, 0);
    }
}

// Arguments: numbers, source text of either width, words of the check's
// choosing, quoted, as constant and line numbers and as ordinals.
TEST_F(MessageTest, ArgumentMarks)
{
    // Marks: {q2} quotes the narrow bytes, {4} picks a Words entry by language, and {k5} and {n6}
    // add one (2 gives Nr=3, 9 gives 10). {o7} gives the ordinal, 2nd. The Japanese call passes
    // only five arguments, so {n6} and {o7} print empty.
    constexpr Msg kAll = Msg(Kind::Error).Both("{head-} [{1}] [{q2}] [{3}] [{4}] [{k5}] [{n6}] [{o7}]{br}");
    const std::string cp932 = "\x82\xa0" "A";  // あA
    for (const auto& pipe : {findings::kNA, findings::kWP}) {
        cs_.LangIndex = 1;
        Report(pipe, cs_, kAll, 0, {-7, std::string_view(cp932), std::u16string_view(u"い"), Words{"日", "day"}, 2, 9, 2});
        EXPECT_EQ(Take(), "Error : line 1 [-7] [ \"あA\" ] [い] [day] [ Constant Nr=3] [10] [2nd]\n");
        cs_.LangIndex = 0;
        Report(pipe, cs_, kAll, 0, {1, std::string_view(cp932), std::u16string_view(u"い"), Words{"日", "day"}, 2});
        EXPECT_EQ(Take(), "エラー： 1 行目：  [1] [ \"あA\" ] [い] [日] [3 番目の定数： ] [] []\n");
    }
    // Four reports, two pipelines times two languages, each counted as an error.
    EXPECT_EQ(cs_.ErrorKazu, 4);
}

// Record marks shape the MsgRecW the wide pipelines file; Files() and
// Counts() override the pipeline's and the kind's defaults.
TEST_F(MessageTest, RecordsCountersAndFiling)
{
    // {s1} files the quoted argument as the record's subject. {rec-br} starts a new record line
    // without printing a line break, so the console shows one line and the record two.
    constexpr Msg kLength = Msg(Kind::Error)
                                .Ja("{head}{s1}{q1}{rec-br} ラベルの長さは {2} 文字まで。{br}")
                                .En("{head}{q1} A label must be 1 to {2} characters. {br}Second line. {br}");
    cs_.LangIndex = 0;
    Report(findings::kWP, cs_, kLength, 6, {std::u16string_view(u"ABCDEFGHI"), 8});
    EXPECT_EQ(Take(), "エラー： 7 行目：  \"ABCDEFGHI\"  ラベルの長さは 8 文字まで。\n");
    ASSERT_EQ(list_.MsgListW.size(), 1u);
    const MsgRecW& rec = list_.MsgListW[0];
    // The record keeps the 0-based line, 6, while the console shows 7.
    EXPECT_EQ(rec.MsgLine, 6);
    EXPECT_EQ(rec.MsgKind, kMsgKindError);
    EXPECT_EQ(U8(rec.MsgSubject), " \"ABCDEFGHI\" ");
    EXPECT_EQ(U8(rec.MsgLines[0]), " \"ABCDEFGHI\" ");
    EXPECT_EQ(U8(rec.MsgLines[1]), " ラベルの長さは 8 文字まで。");

    // Filed only in "WP", counted as a warning.
    constexpr Msg kOnlyWP = Msg(Kind::Error).Files(findings::kSetWP).Counts(Counter::Warning).Both("{head}x{br}");
    list_.ClearMsgList();
    cs_.ResetMsgCounts();
    Report(findings::kNW, cs_, kOnlyWP, 0);
    EXPECT_TRUE(list_.MsgListW.empty());
    Report(findings::kNA, cs_, kOnlyWP, 0);
    EXPECT_TRUE(list_.MsgListW.empty());
    Report(findings::kWP, cs_, kOnlyWP, 0);
    EXPECT_EQ(list_.MsgListW.size(), 1u);
    // The finding is counted in each of the three pipelines, though filed only in WP.
    EXPECT_EQ(cs_.WarningKazu, 3);
    EXPECT_EQ(cs_.ErrorKazu, 0);
    Take();
}

// A record of the kind and the line only, in some pipelines, and a record
// kind other than the finding's.
TEST_F(MessageTest, KindAndLineOnlyRecordsAndRecordKind)
{
    // Memo counts, but records are filed as notes. NW files only the kind and the line; WP files
    // the full record with its label; NA files nothing, which leaves two records.
    constexpr Msg kNote = Msg(Kind::Memo)
                              .RecordKind(kMsgKindNote)
                              .FilesKindAndLineOnly(findings::kSetNW)
                              .Both("{head}A comment follows. {br}");
    cs_.LangIndex = 1;
    Report(findings::kNW, cs_, kNote, 3);
    Report(findings::kWP, cs_, kNote, 3);
    Report(findings::kNA, cs_, kNote, 3);
    EXPECT_EQ(Take(),
              "Note : line 4: A comment follows. \n"
              "Note : line 4: A comment follows. \n"
              "Note : line 4: A comment follows. \n");
    ASSERT_EQ(list_.MsgListW.size(), 2u);
    const MsgRecW& bare = list_.MsgListW[0];
    EXPECT_EQ(bare.MsgKind, kMsgKindNote);
    EXPECT_EQ(bare.MsgLine, 3);
    EXPECT_TRUE(bare.MsgLabel.empty());
    EXPECT_TRUE(bare.MsgLines[0].empty());
    const MsgRecW& full = list_.MsgListW[1];
    EXPECT_EQ(full.MsgKind, kMsgKindNote);
    EXPECT_EQ(U8(full.MsgLabel), "Note: ");
    EXPECT_EQ(U8(full.MsgLines[0]), "A comment follows. ");
    EXPECT_EQ(cs_.MemoKazu, 3);
    EXPECT_EQ(cs_.NoteKazu, 0);
}

// A piece on the other door of the console keeps its place in the text.
TEST_F(MessageTest, DoorsKeepTheOrder)
{
    // {narrow} and {wide} switch the console side mid-text, and the pieces must still come out in
    // order. {{x}} prints a literal {x}.
    constexpr Msg kMixed = Msg(Kind::Error).Both("{narrow}{prefix}[{wide}{q1}{narrow}] {{x}}{br}");
    cs_.LangIndex = 1;
    Report(findings::kNW, cs_, kMixed, 0, {std::u16string_view(u"ＡＢ")});
    EXPECT_EQ(Take(), "Error : [ \"ＡＢ\" ] {x}\n");
}

// A pipeline without a text prints nothing, yet the finding counts.
TEST_F(MessageTest, MissingVariantPrintsNothing)
{
    constexpr Msg kEnglishOnly = Msg(Kind::Error).En("{head}x{br}");
    cs_.LangIndex = 0;
    Report(findings::kNA, cs_, kEnglishOnly, 0);
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(cs_.ErrorKazu, 1);
}

// A choice by number: the option of the argument's value, the last one past
// the end; options hold marks of their own.
TEST_F(MessageTest, ChoiceByNumber)
{
    // Counter::None leaves NoteKazu at 0. The sel option is picked by the argument's value, and 20
    // is past the end, so it takes the last option, "th ".
    constexpr Msg kCount = Msg(Kind::Note).Counts(Counter::None).Both("{sel1:none|One program.| {1} programs.}{br}");
    constexpr Msg kSuffix = Msg(Kind::Note).Counts(Counter::None).Both("{2}{sel1:st |nd |rd |th }{br}");
    cs_.LangIndex = 1;
    Report(findings::kNA, cs_, kCount, 0, {1});
    Report(findings::kNA, cs_, kCount, 0, {3});
    Report(findings::kNA, cs_, kCount, 0, {0});
    for (int k : {0, 1, 2, 3, 20}) Report(findings::kNA, cs_, kSuffix, 0, {k, k + 1});
    EXPECT_EQ(Take(), "One program.\n 3 programs.\nnone\n1st \n2nd \n3rd \n4th \n21th \n");
    EXPECT_EQ(cs_.NoteKazu, 0);
}

// A narrow pipeline can file a narrow record; a record can carry a kind code
// of its own.
TEST_F(MessageTest, NarrowRecordsAndRecordKinds)
{
    // Only the narrow pipeline AP files a narrow record. {br} splits its lines, and WP still files
    // a wide one.
    constexpr Msg kEmpty = Msg(Kind::Error).FilesNarrow(findings::kSetNarrow).Both("Empty.{br}Ready. {br}");
    cs_.LangIndex = 1;
    Report(findings::kAP, cs_, kEmpty, 0);
    Report(findings::kWP, cs_, kEmpty, 0);
    ASSERT_EQ(list_.MsgListA.size(), 1u);
    EXPECT_EQ(list_.MsgListA[0].MsgLines[0], "Empty.");
    EXPECT_EQ(list_.MsgListA[0].MsgLines[1], "Ready. ");
    ASSERT_EQ(list_.MsgListW.size(), 1u);

    // {rec-head} copies the printed head into the record's first line.
    constexpr Msg kMemo = Msg(Kind::Note).RecordKind(kMsgKindMemo).Both("{rec-head}{head}memo{br}");
    Report(findings::kWP, cs_, kMemo, 2);
    ASSERT_EQ(list_.MsgListW.size(), 2u);
    EXPECT_EQ(list_.MsgListW[1].MsgKind, kMsgKindMemo);
    EXPECT_EQ(U8(list_.MsgListW[1].MsgLines[0]), "Note : line 3: memo");
    EXPECT_EQ(cs_.NoteKazu, 1);
    Take();
}

// A phrase passed as an argument takes the wording of the pipeline that
// prints the entry.
TEST_F(MessageTest, PhraseArgumentPerPipeline)
{
    // The phrase's English wording changes for the wide pipelines. PipeSet{} files in no pipeline,
    // so only the printed text is checked.
    constexpr findings::Phrase kName =
        findings::Phrase("負分岐命令", "Jump on MinusJMI").En(findings::kSetWide, "Jump on Minus JMI");
    static_assert(kName.For(findings::PipelineId::WP).en == "Jump on Minus JMI");
    static_assert(kName.For(findings::PipelineId::NA).en == "Jump on MinusJMI");
    static_assert(kName.For(findings::PipelineId::NW).ja == "負分岐命令");
    constexpr Msg kNamed = Msg(Kind::Error).Files(findings::PipeSet{}).Ja("{head}{1}{br}").En("{head}{1}{br}");
    cs_.LangIndex = 1;
    Report(findings::kNW, cs_, kNamed, 0, {kName.For(findings::kNW.id)});
    Report(findings::kAP, cs_, kNamed, 0, {kName.For(findings::kAP.id)});
    EXPECT_EQ(Take(), "Error : line 1: Jump on Minus JMI\nError : line 1: Jump on MinusJMI\n");
}

}  // namespace
