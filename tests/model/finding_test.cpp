/*
 * Checks the findings builder. A Finding is made from a pipeline, an object that reports and a
 * Kind. Its chained calls print pieces to the console in that object's language, and ending it
 * counts the finding in the object's counters and files a record in the message list that pMsgList
 * points to. Pipelines differ in whether they take narrow or UTF-16 text, in their line ends and
 * in whether they file records at all. The fixture gives each test a fresh list, reporter and
 * console capture, and the tests cover how records are shaped, which counter moves, and when
 * filing and counting happen.
 */
#include "model/finding.h"
#include "model/message.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/codecs.h"
#include "platform/console_sink.h"

namespace {

using findings::Counter;
using findings::Finding;
using findings::Kind;
using findings::Pipeline;

// An object that reports findings, as the checker and the basic data do.
struct Checker : TDspMsgBase {
    // Finding reads this to pick a text: 0 gives the Japanese one and 1 the English one, as the
    // cases below show. A new Checker starts in English.
    int LangIndex = 1;
};

// Record lines are UTF-16, so they are converted here to be compared with UTF-8 literals.
std::string U8(const std::u16string& text) { return platform::Utf16ToUtf8(text); }

class FindingTest : public ::testing::Test {
protected:
    TMsgList list_;  // points pMsgList here while the test runs
    Checker cs_;
    platform::ScopedConsoleCapture capture_;

    // Everything printed since the capture was last cleared.
    const std::string& Out() { return capture_.Text(); }
};

// One finding line as every pipeline prints it, in both languages.
TEST_F(FindingTest, FindingLineInBothLanguagesOnBothStreams) {
    const struct {
        Pipeline pipe;
        int lang;
        const char* text;
    } cases[] = {
        {findings::kNA, 0, "エラー： 12 行目：  \"LD\" は不明。\n"},
        {findings::kNA, 1, "Error : line 12:  \"LD\" is unknown.\n"},
        {findings::kWP, 0, "エラー： 12 行目：  \"LD\" は不明。\n"},
        {findings::kWP, 1, "Error : line 12:  \"LD\" is unknown.\n"},
        {findings::kNH, 1, "Error : line 12:  \"LD\" is unknown.\n"},
        {findings::kNW, 0, "エラー： 12 行目：  \"LD\" は不明。\n"},
    };
    // Console, records and counters are reset for each case, so each comparison sees exactly one
    // finding.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        capture_.Clear();
        list_.ClearMsgList();
        cs_.ResetMsgCounts();
        cs_.LangIndex = c.lang;
        if (c.pipe.wide) {
            Finding(c.pipe, cs_, Kind::Error).Head(11).Quoted(u"LD").Text("は不明。", "is unknown.").Endl();
        } else {
            Finding(c.pipe, cs_, Kind::Error).Head(11).Quoted("LD").Text("は不明。", "is unknown.").Endl();
        }
        EXPECT_EQ(Out(), c.text);
        EXPECT_EQ(cs_.ErrorKazu, 1);
        EXPECT_EQ(cs_.WarningKazu + cs_.NoteKazu + cs_.MemoKazu, 0);
        // A pipeline whose files_records is false still prints and counts the finding but files
        // nothing.
        if (!c.pipe.files_records) {
            EXPECT_TRUE(list_.MsgListW.empty());
            continue;
        }
        ASSERT_EQ(list_.MsgListW.size(), 1u);
        const MsgRecW& rec = list_.MsgListW[0];
        EXPECT_EQ(rec.MsgKind, kMsgKindError);
        EXPECT_EQ(rec.MsgLine, 11);
        // The filed label has no blank before the colon, unlike the printed "Error : ".
        EXPECT_EQ(rec.MsgLabel, c.lang == 0 ? u"エラー： " : u"Error: ");
        EXPECT_EQ(rec.MsgSubject, u"");
        // Quoted adds a blank on each side of the quoted text, so the filed line starts with a
        // blank. The head printed before it is not filed.
        EXPECT_EQ(U8(rec.MsgLines[0]), c.lang == 0 ? " \"LD\" は不明。" : " \"LD\" is unknown.");
        EXPECT_EQ(rec.MsgLines[1], u"");
        EXPECT_EQ(rec.MsgTextA, "");
    }
}

// Source text reaches the console intact from either stream.
TEST_F(FindingTest, SourceTextInBothEncodings) {
    cs_.LangIndex = 0;
    // The narrow AP pipeline takes CP932 bytes and the wide NW pipeline takes UTF-16. Both reach
    // the console as the same UTF-8 line, and neither files a record here.
    Finding(findings::kAP, cs_, Kind::Warning).Head(0).Src("\x82\xa0" "X").Endl();
    Finding(findings::kNW, cs_, Kind::Warning).NoRecord().Head(0).Src(u"あX").Endl();
    EXPECT_EQ(Out(), "警告： 1 行目： あX\n警告： 1 行目： あX\n");
    EXPECT_EQ(cs_.WarningKazu, 2);
    EXPECT_TRUE(list_.MsgListW.empty());
}

// English notes and memos share "Note : " but not the counter; the record
// kind of both goes against the counter. Reprinted by DspMsgList.
TEST_F(FindingTest, NoteAndMemoCountersAndTheirRecords) {
    // A second reporter, so that its counts can be told apart from those of cs_.
    Checker bd;  // the unreferenced-label note counts in the basic data
    for (const int lang : {1, 0}) {
        bd.LangIndex = lang;
        cs_.LangIndex = lang;
        // Unreferenced label: a note, filed as kind 500 with the whole line.
        Finding(findings::kWP, bd, Kind::Note)
            .RecordKind(kMsgKindMemo)
            .HeadInRecord()
            .Subject(u"LOOP")
            .Head(6)
            .Text("ラベル ", "")
            .Quoted(u"LOOP")
            .Text("は一度も参照されない。 ", " Unreferenced label  ")
            .Endl();
        // Text after a blank behind the second register: a memo, filed as kind 400.
        Finding(findings::kWP, cs_, Kind::Memo)
            .RecordKind(kMsgKindNote)
            .Head(2)
            .Text("２つ目のレジスターの右に空白があれば以降はコメントとみなされる。",
                  "When there is a space at the right side of the 2nd operand register, "
                  "the following in the line is regarded as a comment. ")
            .Endl();
    }
    // English comes first because the loop runs language 1 before language 0.
    EXPECT_EQ(Out(),
              "Note : line 7:  \"LOOP\"  Unreferenced label  \n"
              "Note : line 3: When there is a space at the right side of the 2nd operand register, "
              "the following in the line is regarded as a comment. \n"
              "注意： 7 行目： ラベル  \"LOOP\" は一度も参照されない。 \n"
              "メモ： 3 行目： ２つ目のレジスターの右に空白があれば以降はコメントとみなされる。\n");
    EXPECT_EQ(bd.NoteKazu, 2);
    EXPECT_EQ(bd.MemoKazu, 0);
    EXPECT_EQ(cs_.MemoKazu, 2);
    EXPECT_EQ(cs_.NoteKazu, 0);
    EXPECT_EQ(bd.ErrorKazu + cs_.ErrorKazu, 0);  // neither stops an assembly

    ASSERT_EQ(list_.MsgListW.size(), 4u);
    // The record label follows the record kind, not the printed kind, so the note filed as a memo
    // is labelled Memo.
    EXPECT_EQ(list_.MsgListW[0].MsgKind, kMsgKindMemo);
    EXPECT_EQ(list_.MsgListW[0].MsgLabel, u"Memo: ");
    EXPECT_EQ(list_.MsgListW[0].MsgSubject, u" \"LOOP\" ");
    EXPECT_EQ(list_.MsgListW[0].MsgLine, 6);
    EXPECT_EQ(list_.MsgListW[1].MsgKind, kMsgKindNote);
    EXPECT_EQ(list_.MsgListW[1].MsgLabel, u"Note: ");
    EXPECT_EQ(list_.MsgListW[2].MsgLabel, u"メモ； ");
    EXPECT_EQ(list_.MsgListW[3].MsgLabel, u"注意： ");

    capture_.Clear();
    // DspMsgList prints each record followed by an empty line. The first record shows its whole
    // line because of HeadInRecord, while the second shows only its text.
    list_.DspMsgList();
    EXPECT_EQ(Out(),
              "Note : line 7:  \"LOOP\"  Unreferenced label  \n\n"
              "When there is a space at the right side of the 2nd operand register, "
              "the following in the line is regarded as a comment. \n\n"
              "注意： 7 行目： ラベル  \"LOOP\" は一度も参照されない。 \n\n"
              "２つ目のレジスターの右に空白があれば以降はコメントとみなされる。\n\n");
}

// Texts and line ends that differ per pipeline come from one entry.
TEST_F(FindingTest, VariantsPerPipeline) {
    // One entry holds English texts per set of pipelines, with {br} marking a line break. The
    // entries for NW and WP have no break.
    constexpr findings::Msg kE2 =
        findings::Msg(Kind::Warning)
            .En(findings::kSetNarrow, "The comma should be deleted or replaced with a space or semicolon.{br}")
            .En(findings::kSetAP, "The comma should be deleted or replace with a space or semicolon.{br}")
            .En(findings::kSetNW, "The comma should be deleted or replaced with a space or semicolon.")
            .En(findings::kSetWP, "The comma should be deleted or replaced a space or a semicolon.");
    // Checked at compile time: Pieces picks the AP variant, which ends in its own wording and the
    // break mark.
    static_assert(kE2.Pieces(findings::PipelineId::AP, false).ends_with("replace with a space or semicolon.{br}"));
    const Pipeline pipes[] = {findings::kNH, findings::kNA, findings::kAP, findings::kNW, findings::kWP};
    for (const Pipeline& p : pipes) {
        Finding f(p, cs_, Kind::Warning);
        f.NoRecord();
        findings::Say(f, kE2, 0);
    }
    // The three narrow-side variants end in a break and print a newline. The NW and WP texts run
    // on because they have none.
    EXPECT_EQ(Out(),
              "The comma should be deleted or replaced with a space or semicolon.\n"
              "The comma should be deleted or replaced with a space or semicolon.\n"
              "The comma should be deleted or replace with a space or semicolon.\n"
              "The comma should be deleted or replaced with a space or semicolon."
              "The comma should be deleted or replaced a space or a semicolon.");
    cs_.LangIndex = 0;
    capture_.Clear();
    {
        Finding f(findings::kWP, cs_, Kind::Warning);
        findings::Say(f, kE2, 0);
    }
    EXPECT_EQ(Out(), "");  // no variant prints nothing
    // Nothing is printed, yet the record is still filed, with an empty first line. It sits at
    // index 0 because the five findings above used NoRecord.
    EXPECT_EQ(list_.MsgListW.at(0).MsgLines[0], u"");
}

// The record follows the printed lines, with the adjustments checks need.
TEST_F(FindingTest, RecordLineControls) {
    cs_.LangIndex = 0;
    Finding(findings::kWP, cs_, Kind::Warning)
        .Head(4)
        .Text("J1")
        .EndlJoined()
        .Text("J4")
        .Endl()
        .Text("J2")
        .EndlJoined()
        .Text("J3")
        .Endl();
    EXPECT_EQ(Out(), "警告： 5 行目： J1\nJ4\nJ2\nJ3\n");
    const MsgRecW& joined = list_.MsgListW.at(0);
    EXPECT_EQ(joined.MsgLines[0], u"J1\nJ4");
    EXPECT_EQ(joined.MsgLines[1], u"J2\nJ3");
    EXPECT_EQ(joined.MsgLines[2], u"");

    // ["Error : ", Q, "line ", n, ": ", E5] filing only E5, with Q as subject.
    capture_.Clear();
    cs_.LangIndex = 1;
    Finding(findings::kWP, cs_, Kind::Error)
        .Prefix()
        .Subject(u"GR2X")
        .Quoted(u"GR2X")
        .LineNr(8)
        .RecordFromHere()
        .Text("A valid general register name is expected. ")
        .Endl();
    EXPECT_EQ(Out(), "Error :  \"GR2X\" line 9: A valid general register name is expected. \n");
    const MsgRecW& e5 = list_.MsgListW.at(1);
    EXPECT_EQ(e5.MsgLines[0], u"A valid general register name is expected. ");
    EXPECT_EQ(e5.MsgLines[1], u"");
    EXPECT_EQ(e5.MsgSubject, u" \"GR2X\" ");
    EXPECT_EQ(e5.MsgLine, 8);

    // Printed line breaks and record line breaks need not agree.
    capture_.Clear();
    // kNoColon leaves out the colon after the line number. RecordBreak starts a new record line
    // without printing a break, and RecordOff and RecordOn keep text out of the record. RecordText
    // files text without printing it, taking the English piece since LangIndex is 1.
    Finding(findings::kNW, cs_, Kind::Warning)
        .Head(0, Finding::kNoColon)
        .Text("E1")
        .RecordBreak()
        .Text(" E2")
        .RecordOff()
        .Text(" (printed only)")
        .RecordOn()
        .RecordText("", "recorded only")
        .Endl();
    EXPECT_EQ(Out(), "Warning : line 1E1 E2 (printed only)\n");
    const MsgRecW& mixed = list_.MsgListW.at(2);
    EXPECT_EQ(mixed.MsgLines[0], u"E1");
    EXPECT_EQ(mixed.MsgLines[1], u" E2recorded only");

    // A message that leaves its last line open still files it; at most nine lines.
    Finding f(findings::kWP, cs_, Kind::Error);
    for (int i = 0; i < 12; ++i) f.Value(i).Endl();
    f.Text("open");
    f.Done();
    const MsgRecW& many = list_.MsgListW.at(3);
    EXPECT_EQ(many.MsgLines[0], u"0");
    EXPECT_EQ(many.MsgLines[8], u"8");
}

TEST_F(FindingTest, RecordModes) {
    // Kind and line only.
    Finding(findings::kNW, cs_, Kind::Warning).RecordKindAndLineOnly().Head(3).Text("x").Endl();
    ASSERT_EQ(list_.MsgListW.size(), 1u);
    EXPECT_EQ(list_.MsgListW[0].MsgKind, kMsgKindWarning);
    EXPECT_EQ(list_.MsgListW[0].MsgLine, 3);
    EXPECT_EQ(list_.MsgListW[0].MsgLabel, u"");
    EXPECT_EQ(list_.MsgListW[0].MsgLines[0], u"");

    // A shared check that files in a narrow pipeline too.
    Finding(findings::kNA, cs_, Kind::Error).Record().Text("shared").Endl();
    EXPECT_EQ(list_.MsgListW.at(1).MsgLines[0], u"shared");

    // A narrow record holds the printed lines in CP932, kind and line 0.
    cs_.LangIndex = 0;
    // RecordA files into the narrow list instead. Its line is the printed text in CP932 and its
    // kind is 0, while the wide list keeps its two records.
    Finding(findings::kNA, cs_, Kind::Error)
        .RecordA()
        .Text("エラー：　アセンブラは準備完了、 ソースコードの記述がない。 ")
        .Endl();
    ASSERT_EQ(list_.MsgListA.size(), 1u);
    EXPECT_EQ(platform::Cp932ToUtf8(list_.MsgListA[0].MsgLines[0]),
              "エラー：　アセンブラは準備完了、 ソースコードの記述がない。 ");
    EXPECT_EQ(list_.MsgListA[0].MsgKind, 0);
    EXPECT_EQ(list_.MsgListW.size(), 2u);
    // Two errors are counted, the shared one and this narrow one; the single warning is the first
    // finding.
    EXPECT_EQ(cs_.ErrorKazu, 2);
    EXPECT_EQ(cs_.WarningKazu, 1);
}

TEST_F(FindingTest, ProgramErrorsCountNothingAndPrintTheirLocation) {
    cs_.LangIndex = 0;  // program errors are English whatever the language
    Finding(findings::kWP, cs_, Kind::PrgError)
        .Prefix()  // no prefix for program errors
        .Text("Prg. Error: (vecSrcW.size() < line)")
        .Endl()
        .Location("GetSetCS", 228)
        .Endl();
    EXPECT_EQ(Out(), "Prg. Error: (vecSrcW.size() < line)\nGetSetCS line=228 \n");
    EXPECT_EQ(cs_.ErrorKazu + cs_.WarningKazu + cs_.NoteKazu + cs_.MemoKazu, 0);
    // Location prints the method and line as a printed line of its own. The record keeps only the
    // first line, with kind PrgError and no label, and no counter moves.
    ASSERT_EQ(list_.MsgListW.size(), 1u);
    EXPECT_EQ(list_.MsgListW[0].MsgKind, kMsgKindPrgError);
    EXPECT_EQ(list_.MsgListW[0].MsgLabel, u"");
    EXPECT_EQ(list_.MsgListW[0].MsgLines[0], u"Prg. Error: (vecSrcW.size() < line)");
    EXPECT_EQ(list_.MsgListW[0].MsgLines[1], u"");
}

TEST_F(FindingTest, ConstantNumbersOrdinalsAndCounterOverrides) {
    for (const int lang : {0, 1}) {
        cs_.LangIndex = lang;
        // CountIn moves the note's count to the memo counter without changing what is printed.
        // ConstantNr(1) prints the constant one-based, as 2.
        Finding(findings::kNA, cs_, Kind::Note).CountIn(Counter::Memo).Head(9).ConstantNr(1).Text("v").Endl();
        Finding(findings::kNW, cs_, Kind::Note).Head(9).ConstantNr(1).Text("v").Endl();
    }
    // NoCount prints the error but counts nothing. With no Head, no prefix is printed, and
    // Ordinal(2) prints 2nd without shifting the number.
    Finding(findings::kNA, cs_, Kind::Error).NoCount().Text("The ").Ordinal(2).Text(" operand").Endl();
    EXPECT_EQ(Out(),
              "注意： 10 行目： 2 番目の定数： v\n"
              "注意： 10 行目： 2 番目の定数： v\n"
              "Note : line 10:  Constant Nr=2v\n"
              "Note : line 10:  Constant Nr=2v\n"
              "The 2nd operand\n");
    EXPECT_EQ(cs_.MemoKazu, 2);
    EXPECT_EQ(cs_.NoteKazu, 2);
    EXPECT_EQ(cs_.ErrorKazu, 0);
}

// A check that runs another check between printing and counting.
TEST_F(FindingTest, FileAndCountCanBeTimedByTheCheck) {
    Finding f(findings::kWP, cs_, Kind::Error);
    // File() files the record at once but leaves counting to Done.
    f.Head(0).Text("first").Endl().File();
    EXPECT_EQ(list_.MsgListW.size(), 1u);
    EXPECT_EQ(cs_.ErrorKazu, 0);
    // A finding made and ended while the outer one is still open is counted by the end of its
    // statement, and its record is filed after the outer one.
    Finding(findings::kWP, cs_, Kind::Error).Text("inner").Endl();
    EXPECT_EQ(cs_.ErrorKazu, 1);
    f.Done();
    EXPECT_EQ(cs_.ErrorKazu, 2);
    f.Done();  // once only
    EXPECT_EQ(cs_.ErrorKazu, 2);
    EXPECT_EQ(list_.MsgListW.size(), 2u);
    EXPECT_EQ(list_.MsgListW[1].MsgLines[0], u"inner");
}

}  // namespace
