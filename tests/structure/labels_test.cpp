// Label syntax, duplicate labels and unreferenced labels, in the four record
// pipelines side by side ("NA" and "AP" run the narrow members, "NWW" and
// "WP" the wide ones).
#include <gtest/gtest.h>

#include "structure/label_syntax.h"
#include "structure/label_uses.h"
#include "structure_test_support.h"

namespace {

using structure_test::kRecordPipes;
using structure_test::RecordPipe;
using structure_test::StructureTest;
using structure_test::WithAccess;

// Fixture that runs the label syntax check, Label35G, over the lines of one record pipeline; the
// pipeline decides both the description (narrow or wide) and the line-access type.
class LabelSyntaxTest : public StructureTest {
protected:
    int Check(const RecordPipe& p, std::int32_t start, std::int32_t end)
    {
        // The narrow pipes ("NA", "AP") take the narrow description and the wide ones the wide
        // description, so each pipeline is held to its own message texts.
        const structure::LabelSyntaxDesc& d = p.narrow() ? structure::kLabel35GNACS : structure::kLabel35GNWCS;
        // WithAccess hands the pipeline's line-access type to the templated lambda as A, so one
        // call site runs Label35G over whichever storage the pipe uses; start and end are both
        // lines of the range, as the callers pass 0 and the last index.
        return WithAccess(p, [&]<class A>() { return structure::Label35G<A>(ctx_, d, start, end); });
    }
};

// Each working text, the label stored and the findings.
TEST_F(LabelSyntaxTest, LabelsAndFindings)
{
    const struct {
        const char* name;
        const char* work;
        const char* label;
        int errors;
    } cases[] = {
        {"indented line", " LD GR1,A", "", 0},
        {"empty line", "", "", 0},
        {"one blank", " ", "", 0},
        {"a TAB first", "\tRET", "", 0},
        {"label and instruction", "LOOP LD GR1,A", "LOOP", 0},
        {"label and nothing else", "LOOP", "LOOP", 1},
        {"reserved", "GR0 DS 1", "GR0", 1},
        {"GR8 is no register name", "GR8 DS 1", "GR8", 0},
        {"gr0 neither", "gr0 DS 1", "gr0", 2},  // first letter, characters
        {"GR00 neither", "GR00 DS 1", "GR00", 0},
        {"eight characters", "ABCDEFGH DS 1", "ABCDEFGH", 0},
        {"nine characters", "ABCDEFGHI DS 1", "ABCDEFGHI", 1},
        {"first letter and characters", "ab1 DS 1", "ab1", 2},
        {"a full-width space in the label", "A\u3000B DS 1", "A\u3000B", 2},
        {"a double-byte character whose trail byte is a letter", "A\u30c4 DS 1", "A\u30c4", 1},
    };
    // Every case runs in all four pipelines, so a difference between narrow and wide storage shows
    // up as a failure naming both the pipe and the case.
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.name);
            Lines(p, {"MAIN START", c.work, " END"});
            // Counts are reset per run, and since the expected total is the case's own count, the
            // START and END lines around it must add no finding.
            checker_.ResetMsgCounts();
            EXPECT_EQ(Check(p, 0, 2), 0);
            // The label is stored even when it is reported, as with "GR0" or "ab1", so later
            // checks still see it; an indented or empty line stores an empty label.
            EXPECT_EQ(lines_.Label(p, 1), c.label);
            EXPECT_EQ(lines_.Label(p, 0), "MAIN");
            EXPECT_EQ(checker_.ErrorKazu, c.errors);
        }
    }
}

TEST_F(LabelSyntaxTest, OnlyTheFirstLabelWithInvalidCharactersIsReported)
{
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        ClearOut();
        checker_.ResetMsgCounts();
        Lines(p, {"MAIN START", "", "A-B DS 1", "", "C_D DS 1", "ABCDEFGHI$ DC 1", " END"});
        Check(p, 0, 6);
        // The narrow text quotes the label and ends with an extra blank line; the wide text names
        // the label in single quotes and words the finding differently.
        EXPECT_EQ(Out(), p.narrow() ? "Error : line 3: \" \"A-B\" \nAn invalid character is found in the label.\n\n"
                                      "Error : line 6:  \"ABCDEFGHI$\"  A label must be 1 to 8 characters in length. "
                                      "It includes 10 characters in it. \n"
                                    : "Error : line 3: Non uppercase alphanumeric characters are found in the label of "
                                      "'A-B'. \n"
                                      "Error : line 6:  \"ABCDEFGHI$\"   A label must be 1 to 8 characters in length. "
                                      "It includes 10 characters in it. \n");
        EXPECT_EQ(checker_.ErrorKazu, 2);
    }
}

TEST_F(LabelSyntaxTest, NothingTestedWhenStartIsAfterEnd)
{
    for (const RecordPipe& p : kRecordPipes) {
        Lines(p, {"LOOP", "1X"});
        EXPECT_EQ(Check(p, 1, 0), 0) << p.name;
        EXPECT_EQ(lines_.Label(p, 0), "") << p.name;
    }
    EXPECT_EQ(Out(), "");
}

TEST_F(LabelSyntaxTest, MessagesInBothLanguages)
{
    const struct {
        int lang;
        const char* narrow;
        const char* wide;
    } cases[] = {
        {1,
         "Error : line 2:  \"LOOP\" : A label is detected. But there is not any instruction code in the line. \n"
         "Error : line 3:  \"1X\" : The first letter of a label must be a capital alphabetical letter. "
         "A numeral cannot be used as the first letter of a label. \n"
         "Error : line 5:  \"ABCDEFGHI\"  A label must be 1 to 8 characters in length. It includes 9 characters in it. \n"
         "Error : line 4: GR3 is one of the reserved words(GR0-GR7). "
         "Reserved words, GR0 through GR7, are not available for labels. Spec. of CASL2   2.1 (Note) \n",
         "Error : line 2:  \"LOOP\" : A label is detected. But there is not any instruction code in the line. \n"
         "Error : line 3:  \"1X\" : The first letter of a label must be a capital alphabetical letter. \n"
         "A numeral cannot be used as the first letter of a label. \n"
         "Error : line 5:  \"ABCDEFGHI\"   A label must be 1 to 8 characters in length. It includes 9 characters "
         "in it. \n"
         "Error : line 4: GR3 is one of the reserved words(GR0-GR7). \n"
         "Reserved words, GR0 through GR7, are not available for labels. Spec. of CASL2   2.1 (Note) \n"},
        {0,
         "エラー： 2 行目： :  \"LOOP\" : ラベルはあるが、命令語の記述がない。\n"
         "エラー： 3 行目：  \"1X\" : ラベルの先頭文字は英大文字であること。先頭文字に数字は使えない。\n"
         "エラー： 5 行目：  \"ABCDEFGHI\"  ラベルの長さは 8 文字まで。 9 文字ある。\n"
         "エラー： 4 行目： ラベルに予約語(GR0 - GR7) は使えない。CASL2の仕様　2.1（注）\n",
         "エラー： 2 行目： :  \"LOOP\" : ラベルはあるが、命令語の記述がない。\n"
         "エラー： 3 行目：  \"1X\" : ラベルの先頭文字は英大文字であること。\n先頭文字に数字は使えない。\n"
         "エラー： 5 行目：  \"ABCDEFGHI\"  ラベルの長さは 8 文字までに制限されている。 9 文字ある。\n"
         "エラー： 4 行目： ラベルに予約語(GR0 - GR7) は使えない。CASL2の仕様　2.1（注）\n"},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + " " + std::to_string(c.lang));
            Lang(c.lang);
            ClearOut();
            // Clearing the record list here makes the indices 0 to 3 below refer to this run's
            // four findings only.
            msgs_.ClearMsgList();
            Lines(p, {"MAIN START", "LOOP", "1X DS 1", "GR3 DS 1", "ABCDEFGHI DS 1", " END"});
            Check(p, 0, 5);
            EXPECT_EQ(Out(), p.narrow() ? c.narrow : c.wide);
            // The narrow pipes only print; they file no wide records, so there is nothing more to
            // compare for them.
            if (p.narrow()) {
                EXPECT_TRUE(msgs_.MsgListW.empty());
                continue;
            }
            if (c.lang == 1) {
                // The subject keeps the label quoted with a blank on each side, as the printed
                // text does.
                EXPECT_EQ(msgs_.MsgListW.at(0).MsgSubject, u" \"LOOP\" ");
                EXPECT_EQ(RecLines(0), (std::vector<std::string>{
                                           " \"LOOP\" : A label is detected. But there is not any instruction code in "
                                           "the line. "}));
                // The English reserved-word record holds two lines, matching the two sentences the
                // wide text prints on separate lines.
                EXPECT_EQ(RecLines(3).size(), 2u);
            } else {
                // The Japanese length record splits the quoted label and the sentence into two
                // lines, and the reserved-word record splits the rule from its reference to the
                // specification.
                EXPECT_EQ(RecLines(2), (std::vector<std::string>{" \"ABCDEFGHI\" ",
                                                                 " ラベルの長さは 8 文字までに制限されている。 9 文字ある。"}));
                EXPECT_EQ(RecLines(3),
                          (std::vector<std::string>{"ラベルに予約語(GR0 - GR7) は使えない。", "CASL2の仕様　2.1（注）"}));
            }
        }
    }
    // After the table the language stays Japanese; the invalid-character text then differs between
    // storages: the narrow one quotes the label and adds a blank line, the wide one names it bare.
    Lang(0);
    for (const RecordPipe& p : kRecordPipes) {
        ClearOut();
        Lines(p, {"MAIN START", "A-B DS 1", " END"});
        Check(p, 0, 2);
        EXPECT_EQ(Out(), p.narrow() ? "エラー： 2 行目： ラベル  \"A-B\"  に英大文字、 数字 以外の文字が使われている。 \n\n"
                                    : "エラー： 2 行目： ラベル A-B に英大文字、 数字 以外の文字が使われている。 \n")
            << p.name;
    }
}

// Fixture for the duplicate-label check CkLabelDouble; Labels writes each label both as the line
// text and as the line's stored label, so the check reads labels without a syntax pass.
class LabelDoubleTest : public StructureTest {
protected:
    int Check(const RecordPipe& p, std::int32_t start, std::int32_t end)
    {
        const structure::LabelDoubleDesc& d = p.narrow() ? structure::kCkLabelDoubleNACS : structure::kCkLabelDoubleNWCS;
        return WithAccess(p, [&]<class A>() { return structure::CkLabelDouble<A>(ctx_, d, start, end); });
    }
    void Labels(const RecordPipe& p, const std::vector<std::string>& labels)
    {
        Lines(p, labels);
        // An empty string sets an empty label, which the cases use for lines that carry none.
        for (std::size_t k = 0; k < labels.size(); ++k) lines_.SetLabel(p, static_cast<std::int32_t>(k), labels[k]);
    }
};

TEST_F(LabelDoubleTest, FirstPairOfAProgram)
{
    // Each case gives the first reported pair in one-based numbers. With B on indices 1 and 4 and
    // A on 2 and 3, the pair is "line=2 and line=5": B's first line comes first, though A's second
    // line comes before B's.
    const struct {
        const char* name;
        std::vector<std::string> labels;  // LabelText of the lines 0..n-1
        int result;
        const char* pair;                 // "line=i and line=j"
    } cases[] = {
        {"LOOP on lines 3, 7 and 9", {"P", "", "LOOP", "", "", "", "LOOP", "", "LOOP"}, -1, "line=3 and line=7"},
        {"two duplicated labels: the first pair found", {"P", "B", "A", "A", "B"}, -1, "line=2 and line=5"},
        {"case differs", {"P", "ABC", "abc"}, 0, nullptr},
        {"no labels", {"", "", ""}, 0, nullptr},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.name);
            Labels(p, c.labels);
            checker_.ResetMsgCounts();
            msgs_.ClearMsgList();
            ClearOut();
            // The end passed is the last index, so every line of the case is searched.
            EXPECT_EQ(Check(p, 0, static_cast<std::int32_t>(c.labels.size()) - 1), c.result);
            // A duplicate gives result -1 and a single error however many twins exist: LOOP on
            // three lines still counts once.
            EXPECT_EQ(checker_.ErrorKazu, c.result == 0 ? 0 : 1);
            if (c.result == 0) continue;
            EXPECT_NE(Out().find(c.pair), std::string::npos) << Out();
            if (!p.narrow()) {
                ASSERT_EQ(msgs_.MsgListW.size(), 1u);
                // The wide record's first line is the pair followed by one blank.
                EXPECT_EQ(RecLines(0).at(0), std::string(c.pair) + " ");
            }
        }
    }
}

// A program of many labels: the pair reported is that of the first label
// written twice (by its first line), with its second line, whichever twin
// comes first in the file.
TEST_F(LabelDoubleTest, ManyLabelsGiveTheSamePairAsALineByLineSearch)
{
    constexpr std::int32_t kLabels = 20000;
    const struct {
        const char* name;
        std::vector<std::pair<std::int32_t, std::int32_t>> twins;  // (line written again, of line)
        const char* pair;                                          // nullptr: none
    } cases[] = {
        {"no label twice", {}, nullptr},
        {"a late label's twin comes before an early one's", {{kLabels + 1, 19000}, {kLabels + 2, 5}},
         "line=6 and line=20003 "},
        {"three lines of one label", {{9000, 7}, {15000, 7}}, "line=8 and line=9001 "},
        {"the last two lines", {{kLabels, kLabels - 1}}, "line=20000 and line=20001 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        basic_.ClearSrcDataW();
        // Clearing first drops the lines of the previous case; the resize then gives 20003 empty
        // records to fill.
        basic_.vecSrcW.resize(kLabels + 3);
        for (std::int32_t i = 0; i < kLabels + 3; ++i) {
            basic_.vecSrcW[static_cast<std::size_t>(i)].LabelText =
                i == 0 ? u"MAIN" : u"L" + platform::Utf8ToUtf16Lenient(std::to_string(i));
        }
        for (const auto& [line, of] : c.twins) {
            basic_.vecSrcW[static_cast<std::size_t>(line)].LabelText = basic_.vecSrcW[static_cast<std::size_t>(of)].LabelText;
        }
        checker_.ResetMsgCounts();
        msgs_.ClearMsgList();
        // Only the wide inline storage runs here, over the whole range 0 to kLabels + 2.
        const int result = structure::CkLabelDouble<line_access::WideInline>(ctx_, structure::kCkLabelDoubleNWCS, 0,
                                                                              kLabels + 2);
        if (c.pair == nullptr) {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(msgs_.MsgListW.empty());
            continue;
        }
        EXPECT_EQ(result, -1);
        EXPECT_EQ(checker_.ErrorKazu, 1);
        ASSERT_EQ(msgs_.MsgListW.size(), 1u);
        EXPECT_EQ(RecLines(0).at(0), c.pair);
    }
}

// Each program is searched over its own range, as the label check passes it.
TEST_F(LabelDoubleTest, SameLabelInTwoProgramsIsNoDuplicate)
{
    // The first file holds LOOP in programs A and B; run per program range, no error is counted.
    // The second file holds LOOP twice in one program with valid syntax, so its single error can
    // only be the duplicate found by Label35G.
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        const structure::LabelSyntaxDesc& d = p.narrow() ? structure::kLabel35GNACS : structure::kLabel35GNWCS;
        auto label35 = [&](std::int32_t s, std::int32_t e) {
            return WithAccess(p, [&]<class A>() { return structure::Label35G<A>(ctx_, d, s, e); });
        };
        checker_.ResetMsgCounts();
        Lines(p, {"A START", "LOOP NOP", " END", "B START", "LOOP NOP", " END"});
        EXPECT_EQ(label35(0, 2), 0);
        EXPECT_EQ(label35(3, 5), 0);
        EXPECT_EQ(checker_.ErrorKazu, 0);
        Lines(p, {"A START", "LOOP NOP", "LOOP NOP", " END"});
        label35(0, 3);
        EXPECT_EQ(checker_.ErrorKazu, 1);
    }
}

// English wide output breaks the finding over lines and files a record of five lines; narrow
// output prints one line.
TEST_F(LabelDoubleTest, Messages)
{
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        Lang(1);
        ClearOut();
        msgs_.ClearMsgList();
        Labels(p, {"A", "LOOP", "LOOP", ""});
        Check(p, 0, 3);
        if (p.narrow()) {
            EXPECT_EQ(Out(),
                      "Error : The label LOOP is already defined. Duplication of the same label of LOOP. "
                      "line=2 and line=3 Each of the labels must be unique in a program. \n");
        } else {
            EXPECT_EQ(Out(),
                      "Error : line=2 and line=3 \nDuplication of a label of LOOP. \nThe label LOOP is already "
                      "defined. \nEach of the labels must be unique in a program. \nThe same label must not be defined "
                      "twice within a program.\n");
            EXPECT_EQ(RecLines(0).size(), 5u);
            // The texts name the label as written; the record's subject is quoted.
            EXPECT_EQ(msgs_.MsgListW.at(0).MsgSubject, u" \"LOOP\" ");
        }
        // The lines set by Labels above are kept; only the language changes, and in Japanese the
        // narrow text is the first of the wide text's three lines.
        Lang(0);
        ClearOut();
        Check(p, 0, 3);
        EXPECT_EQ(Out(), p.narrow() ? "エラー： 2 行目 と 3 行目： 同じラベル LOOP が二つある。\n"
                                    : "エラー： 2 行目 と 3 行目： 同じラベル LOOP が二つある。\n"
                                      "ラベルは同一プログラムの中で唯一(unique)でなければならない。\n"
                                      "ラベルを同一プログラムの中で二重に定義してはならない。 \n");
    }
}

// The unreferenced-label check needs no helper of its own; it runs over the programs registered on
// the shared fixture.
class LabelInUseTest : public StructureTest {};

// An unreferenced label is a note of the basic data: it never stops the
// assembly; the wide record is filed as a memo with the whole line.
TEST_F(LabelInUseTest, UnreferencedLabelsAreNoted)
{
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        Lang(1);
        ClearOut();
        msgs_.ClearMsgList();
        basic_.ResetMsgCounts();
        const std::vector<std::string> labels{"MAIN", "LOOP", "USED", "", "X", "SUB", "HERE", ""};
        Lines(p, {"MAIN START", "LOOP NOP", "USED NOP", " RET", "X END", "SUB START", "HERE RET", " END"});
        for (std::int32_t k = 0; k < 8; ++k) lines_.SetLabel(p, k, labels[static_cast<std::size_t>(k)]);
        WithAccess(p, [&]<class A>() { A::SetLabelUsed(ctx_, 2, true); });
        lines_.AddProgram(p, 0, 4);
        lines_.AddProgram(p, 5, 7);
        const auto& d = p.narrow() ? structure::kCkLabelInUseNABD : structure::kCkLabelInUseNWBD;
        auto check = [&]() { return WithAccess(p, [&]<class A>() { return structure::CkLabelInUse<A>(ctx_, d); }); };
        EXPECT_EQ(check(), 0);
        EXPECT_EQ(Out(), p.narrow() ? "Note : line 2:  \"LOOP\" Unreferenced label  \n"
                                      "Note : line 7:  \"HERE\" Unreferenced label  \n"
                                    : "Note : line 2:  \"LOOP\"  Unreferenced label  \n"
                                      "Note : line 7:  \"HERE\"  Unreferenced label  \n");
        // The notes are counted on basic_, not on checker_, and count as no error.
        EXPECT_EQ(basic_.NoteKazu, 2);
        EXPECT_EQ(Errors(), 0);
        EXPECT_EQ(checker_.NoteKazu, 0);
        if (!p.narrow()) {
            ASSERT_EQ(msgs_.MsgListW.size(), 2u);
            EXPECT_EQ(msgs_.MsgListW[0].MsgKind, 500);
            EXPECT_EQ(msgs_.MsgListW[0].MsgLabel, u"Memo: ");
            EXPECT_EQ(msgs_.MsgListW[0].MsgLine, 1);
            EXPECT_EQ(RecLines(0), (std::vector<std::string>{"Note : line 2:  \"LOOP\"  Unreferenced label  "}));
        } else {
            EXPECT_TRUE(msgs_.MsgListW.empty());
        }

        Lang(0);
        ClearOut();
        msgs_.ClearMsgList();
        // The same marks and programs are checked again in Japanese, and the record label changes
        // to its Japanese form.
        check();
        EXPECT_EQ(Out(),
                  "注意： 2 行目： ラベル  \"LOOP\"  は一度も参照されない。 \n"
                  "注意： 7 行目： ラベル  \"HERE\"  は一度も参照されない。 \n");
        if (!p.narrow()) {
            EXPECT_EQ(msgs_.MsgListW[0].MsgLabel, u"メモ； ");
        }
    }
}

}  // namespace
