// START/END labels of a program, text between programs and the placement of
// DC/DS lines: the per-program structure checks after the split, in the four
// record pipelines side by side ("NA" and "AP" run the narrow members, "NWW"
// and "WP" the wide ones).
#include <gtest/gtest.h>

#include <optional>

#include "structure/between_programs.h"
#include "structure/def_line.h"
#include "structure/start_end_labels.h"
#include "structure_test_support.h"

namespace {

using structure_test::kRecordPipes;
using structure_test::RecordPipe;
using structure_test::StructureTest;
using structure_test::WithAccess;

// Fixture for the START/END label check of one program; PrgNrOfLine reads the program number
// stamped on line k from the narrow or wide records.
class StartEndLabelsTest : public StructureTest {
protected:
    int Check(const RecordPipe& p, std::int32_t i)
    {
        const structure::StartEndLabelDesc& d = p.narrow() ? structure::kStartEndNACS : structure::kStartEndNWCS;
        // i is the program's index among those registered, not a line number.
        return WithAccess(p, [&]<class A>() { return structure::StartEndLabels<A>(ctx_, d, i); });
    }
    std::int32_t PrgNrOfLine(const RecordPipe& p, std::size_t k)
    {
        return p.narrow() ? basic_.vecSrcA.at(k).PrgNrOfLine : basic_.vecSrcW.at(k).PrgNrOfLine;
    }
};

TEST_F(StartEndLabelsTest, RulesAndStamps)
{
    const struct {
        const char* name;
        const char* start_text;
        const char* end_text;
        // The result is 0 when the labels are right and 1 otherwise; an empty START or END text
        // gives 1 with no error counted, so an empty line is turned down without a finding.
        int result;
        int errors;
    } cases[] = {
        {"label on START, none on END", "MAIN START", " END", 0, 0},
        {"START without label", " START", "EX END", 1, 1},  // END not looked at
        {"START beginning with a TAB", "\tSTART", " END", 1, 1},
        {"END with label", "MAIN START", "EX END", 1, 1},
        {"empty START text", "", " END", 1, 0},
        {"empty END text", "MAIN START", "", 1, 0},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.name);
            Lines(p, {"", c.start_text, " LD GR1,A", " RET", c.end_text});
            for (std::int32_t k = 0; k < 5; ++k) WithAccess(p, [&]<class A>() { A::SetPrgNrOfLine(ctx_, k, 7); });
            lines_.AddProgram(p, 1, 4);
            lines_.AddProgram(p, 1, 4);
            checker_.ResetMsgCounts();
            EXPECT_EQ(Check(p, 1), c.result);
            EXPECT_EQ(checker_.ErrorKazu, c.errors);
            for (std::size_t k = 0; k < 5; ++k) {
                const bool stamped = c.result == 0 && k >= 1 && k <= 3;
                EXPECT_EQ(PrgNrOfLine(p, k), stamped ? 1 : 7) << k;
            }
            EXPECT_EQ(Check(p, 5), 1);  // not a program of the file
        }
    }
}

// The END line "EX END ;x" carries a label. The wide text quotes the whole line, comment included,
// and breaks before the finding; the narrow text gives the finding alone. In Japanese the two
// storages word the second sentence differently.
TEST_F(StartEndLabelsTest, MessagesAndRecords)
{
    const struct {
        int lang;
        const char* narrow;
        const char* wide;
    } cases[] = {
        {1,
         "Error : line 3: A label is found at the left side of the END assembler instruction. It is of no use. \n",
         "Error : line 3:  \"EX END ;x\" \nA label is found at the left side of the END assembler instruction. "
         "It is of no use. \n"},
        {0,
         "エラー： 3 行目： END アセンブラ命令の左にラベルがある。 \n"
         "END アセンブラ命令の左のラベルには、CASL2 仕様上の役目はないので不要である。\n",
         "エラー： 3 行目：  \"EX END ;x\" \nEND アセンブラ命令の左にラベルがある。 \n"
         "END アセンブラ命令の左のラベルは不要です。（CASL2 の仕様） \n"},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + " " + std::to_string(c.lang));
            Lang(c.lang);
            ClearOut();
            msgs_.ClearMsgList();
            Lines(p, {"MAIN START", " RET", "EX END ;x"});
            lines_.AddProgram(p, 0, 2);
            Check(p, 0);
            EXPECT_EQ(Out(), p.narrow() ? c.narrow : c.wide);
            if (p.narrow()) {
                EXPECT_TRUE(msgs_.MsgListW.empty());
                continue;
            }
            const MsgRecW& rec = msgs_.MsgListW.at(0);
            EXPECT_EQ(rec.MsgLine, 2);
            EXPECT_EQ(rec.MsgSubject, u" \"EX END ;x\" ");
            const std::vector<std::string> english{
                "A label is found at the left side of the END assembler instruction. ", "It is of no use. "};
            const std::vector<std::string> japanese{"END アセンブラ命令の左にラベルがある。 ",
                                                    "END アセンブラ命令の左のラベルは不要です。（CASL2 の仕様） "};
            // The record holds the finding's two sentences as two lines, with no head or subject
            // among them.
            EXPECT_EQ(RecLines(0), c.lang == 1 ? english : japanese);
        }
    }
    // The language is left at Japanese from the last case; the missing START label is worded alike
    // in all four pipelines.
    for (const RecordPipe& p : kRecordPipes) {
        ClearOut();
        Lines(p, {" START", " RET", " END"});
        lines_.AddProgram(p, 0, 2);
        Check(p, 0);
        EXPECT_EQ(Out(), "エラー： 1 行目： START アセンブラ命令の左にラベルが必要\n") << p.name;
    }
}

// Fixture for the check of text between programs, run over all programs registered on the fixture.
class BetweenTest : public StructureTest {
protected:
    int Check(const RecordPipe& p)
    {
        const structure::BetweenDesc& d =
            p.narrow() ? structure::kIsAnySrcOutsideSartEndNACS : structure::kIsAnySrcOutsideSartEndNWCS;
        return WithAccess(p, [&]<class A>() { return structure::TextBetweenPrograms<A>(ctx_, d); });
    }
};

TEST_F(BetweenTest, FirstTextBetweenProgramsIsReported)
{
    const struct {
        const char* name;
        std::vector<std::string> gap1;  // lines between programs 1 and 2
        std::vector<std::string> gap2;  // between programs 2 and 3 (none: two programs)
        bool three;
        int result;
        std::int32_t line;
    } cases[] = {
        {"blank and comment lines", {"", ""}, {}, false, 0, 0},
        {"a stray X", {"", "X"}, {}, false, -1, 4},
        {"only the first stray line", {"Y"}, {"Z"}, true, -1, 3},
        {"second gap", {""}, {"Z"}, true, -1, 7},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.name);
            std::vector<std::string> texts{"A START", " RET", " END"};
            texts.insert(texts.end(), c.gap1.begin(), c.gap1.end());
            // s2 and s3 are the indices of the second and third START lines, taken just before
            // each program is appended.
            const auto s2 = static_cast<std::int32_t>(texts.size());
            texts.insert(texts.end(), {"B START", " RET", " END"});
            std::int32_t s3 = -1;
            if (c.three) {
                texts.insert(texts.end(), c.gap2.begin(), c.gap2.end());
                s3 = static_cast<std::int32_t>(texts.size());
                texts.insert(texts.end(), {"C START", " RET", " END"});
            }
            Lines(p, texts);
            lines_.AddProgram(p, 0, 2);
            lines_.AddProgram(p, s2, s2 + 2);
            if (c.three) lines_.AddProgram(p, s3, s3 + 2);
            checker_.ResetMsgCounts();
            msgs_.ClearMsgList();
            ClearOut();
            EXPECT_EQ(Check(p), c.result);
            // Only the first stray line is reported: with Y and Z in separate gaps, one error is
            // counted and the result is -1.
            EXPECT_EQ(checker_.ErrorKazu, c.result == 0 ? 0 : 1);
            if (c.result == 0) continue;
            const std::string head = "Error : line " + std::to_string(c.line + 1) + ": ";
            // rfind with position 0 can match only at the start, so this checks that the output
            // begins with the one-based head.
            EXPECT_EQ(Out().rfind(head, 0), 0u) << Out();
            if (!p.narrow()) {
                ASSERT_EQ(msgs_.MsgListW.size(), 1u);
                // The record's line is zero-based, one less than the printed number.
                EXPECT_EQ(msgs_.MsgListW[0].MsgLine, c.line);
            }
        }
    }
}

// With one program no gap exists, so the "X" after its END is never read and nothing is printed.
TEST_F(BetweenTest, OneProgramIsNeverLookedAt)
{
    for (const RecordPipe& p : kRecordPipes) {
        Lines(p, {"A START", " END", "X"});
        lines_.AddProgram(p, 0, 1);
        EXPECT_EQ(Check(p), 0) << p.name;
    }
    EXPECT_EQ(Out(), "");
}

TEST_F(BetweenTest, MessagesWithAndWithoutTheFullWidthNote)
{
    const struct {
        const char* text;
        int lang;
        const char* narrow;
        const char* wide;
    } cases[] = {
        {"  X  ", 1,
         "Error : line 3:  \"X\"  : There are some unknown string between two programs. "
         "There are some unknown string between END and START. It should be deleted. Or a comment mark(;) "
         "is expected at the left side of the description.\n",
         "Error : line 3:  \"X\"  \n"
         ": There are some unknown string between two programs. "
         "There are some unknown string between END and START. It should be deleted. Or a comment mark(;) "
         "is expected at the left side of the description.\n"},
        {" \u3000 ", 0,
         "エラー： 3 行目：  \"\u3000\" プログラムとプログラムの間にソースコードがある。"
         "END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。コメント記号(;)を前置する、あるいは、削除する。\n"
         "それは「全角の空白」文字である。「全角の空白」文字は、コメントの中を除き、CASL2では使うことができない。 \n",
         "エラー： 3 行目：  \"\u3000\" プログラムとプログラムの間にソースコードがある。"
         "END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。コメント記号(;)を前置する、あるいは、削除する。\n"
         "それは「全角の空白」文字である。「全角の空白」文字は、コメントの中を除き、CASL2では使うことができない。 \n"},
        {"\u3000", 1,
         "Error : line 3:  \"\u3000\"  : There are some unknown string between two programs. "
         "There are some unknown string between END and START. It should be deleted. Or a comment mark(;) "
         "is expected at the left side of the description.\n"
         "It is not a 1-byte space, but a 2-byte one.  \nA 2-byte space is not allowed for use in CASL2. \n",
         "Error : line 3:  \"\u3000\"  \n"
         ": There are some unknown string between two programs. "
         "There are some unknown string between END and START. It should be deleted. Or a comment mark(;) "
         "is expected at the left side of the description.\n"
         "It is not a 1-byte space, but a 2-byte one.  A 2-byte space is not allowed for use in CASL2. \n"},
        // A full-width space among other text gets no note.
        {"\u3000X", 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.text);
            Lang(c.lang);
            ClearOut();
            msgs_.ClearMsgList();
            Lines(p, {"A START", " END", c.text, "B START", " END"});
            lines_.AddProgram(p, 0, 1);
            lines_.AddProgram(p, 3, 4);
            // Every case is text between two programs, so each returns -1.
            EXPECT_EQ(Check(p), -1);
            if (c.narrow == nullptr) {
                EXPECT_EQ(Out().find("それは"), std::string::npos);
                continue;
            }
            EXPECT_EQ(Out(), p.narrow() ? c.narrow : c.wide);
        }
    }
    // The wide records: the Japanese one keeps the texts as lines, with the
    // quoted text as its subject; the English one starts with the head.
    Lang(1);
    msgs_.ClearMsgList();
    // kWP is one of the wide pipelines, which alone file records.
    Lines(test_support::kWP, {"A START", " END", "  X  ", "B START", " END"});
    lines_.AddProgram(test_support::kWP, 0, 1);
    lines_.AddProgram(test_support::kWP, 3, 4);
    Check(test_support::kWP);
    // The subject is the trimmed text, quoted with a blank on each side.
    EXPECT_EQ(msgs_.MsgListW.at(0).MsgSubject, u" \"X\" ");
    // The English record's first line is the printed head with the quoted text; the sentences
    // follow as separate lines, the leading colon kept.
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{
                               "Error : line 3:  \"X\"  ", ": There are some unknown string between two programs. ",
                               "There are some unknown string between END and START. ",
                               "It should be deleted. Or a comment mark(;) ",
                               "is expected at the left side of the description."}));
    Lang(0);
    msgs_.ClearMsgList();
    Lines(test_support::kWP, {"A START", " END", " \u3000 ", "B START", " END"});
    lines_.AddProgram(test_support::kWP, 0, 1);
    lines_.AddProgram(test_support::kWP, 3, 4);
    Check(test_support::kWP);
    // The Japanese record has no head line; its last two lines carry the full-width note.
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{
                               "プログラムとプログラムの間にソースコードがある。",
                               "END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。",
                               "コメント記号(;)を前置する、あるいは、削除する。", "それは「全角の空白」文字である。",
                               "「全角の空白」文字は、コメントの中を除き、CASL2では使うことができない。 "}));
}

// Fixture for the DC/DS placement check; DefLine reads the line stored on program 0 after the
// check.
class DefLineTest : public StructureTest {
protected:
    int Check(const RecordPipe& p, std::int32_t i)
    {
        const structure::DefLineDesc& d = p.narrow() ? structure::kDetDefLineNACS : structure::kDetDefLineNWCS;
        return WithAccess(p, [&]<class A>() { return structure::DetDefLine<A>(ctx_, d, i); });
    }
    std::optional<std::int32_t> DefLine(const RecordPipe& p)
    {
        return p.narrow() ? basic_.vecPrgA.at(0).DefLine : basic_.vecPrgW.at(0).DefLine;
    }
};

TEST_F(DefLineTest, DcAndDsStandBeforeEnd)
{
    const std::optional<std::int32_t> kNone;
    const struct {
        const char* name;
        std::vector<std::string> ops;  // opcode words from START to END
        int result;
        std::optional<std::int32_t> def_line;  // DefLine after the check (99: unchanged)
        std::int32_t line;                      // the line reported
    } cases[] = {
        {"code, then DC and DS", {"START", "LD", "ADDA", "RET", "DC", "DS", "END"}, 0, 5, 0},
        {"RET after DC", {"START", "LD", "DC", "RET", "END"}, -1, 99, 3},
        {"first DC/DS named", {"START", "DS", "LD", "RET", "DC", "END"}, -1, 99, 2},
        {"no DC or DS", {"START", "LD", "RET", "END"}, 0, kNone, 0},
        {"blank, comment and label-only lines after the block", {"START", "RET", "DC", "", "", "END"}, 0, 3, 0},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.name);
            std::vector<std::string> texts{""};  // a line before the program
            texts.insert(texts.end(), c.ops.begin(), c.ops.end());
            Lines(p, texts);
            // Each line's opcode is the word of the same line; an empty word stands for a line
            // with no opcode, and such lines between the block and END are accepted, giving
            // DefLine 3 in the last case.
            for (std::size_t k = 0; k < c.ops.size(); ++k) lines_.SetOp(p, static_cast<std::int32_t>(k) + 1, c.ops[k]);
            lines_.AddProgram(p, 1, static_cast<std::int32_t>(c.ops.size()));
            // Only program 0 exists, so both the preset and the check concern it.
            WithAccess(p, [&]<class A>() { A::SetDefLine(ctx_, 0, 99); });
            checker_.ResetMsgCounts();
            msgs_.ClearMsgList();
            ClearOut();
            EXPECT_EQ(Check(p, 0), c.result);
            EXPECT_EQ(DefLine(p), c.def_line);
            EXPECT_EQ(checker_.ErrorKazu, c.result == 0 ? 0 : 1);
            if (c.result != 0) {
                EXPECT_EQ(Out().rfind("Error : line " + std::to_string(c.line + 1) + ": ", 0), 0u);
            }
        }
    }
}

TEST_F(DefLineTest, Messages)
{
    const std::string japanese =
        "エラー： 2 行目： 1 番目のプログラム： DC と DS の 非実行文は、ソースコードを読みやすくするために、 END "
        "アセンブラ命令の直前にまとめて記述する（独自仕様）。 Ｃ言語でも同様の理由で関数の前半に定義文をまとめる。\n";
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        Lang(1);
        ClearOut();
        msgs_.ClearMsgList();
        Lines(p, {"A START", " DC 1", " RET", " END"});
        for (std::int32_t k = 0; k < 4; ++k) lines_.SetOp(p, k, std::vector<std::string>{"START", "DC", "RET", "END"}[static_cast<std::size_t>(k)]);
        lines_.AddProgram(p, 0, 3);
        Check(p, 0);
        if (p.narrow()) {
            EXPECT_EQ(Out(),
                      "Error : line 2: Prgram Nr. 1: Both DC and DS are assembler instructions. They must be described "
                      "between all the machine instructions and END assembler instruction. (Spec. of orvane) It "
                      "improves readability of the source codes. \n");
            EXPECT_TRUE(msgs_.MsgListW.empty());
        } else {
            EXPECT_EQ(Out(),
                      "Error : line 2: Prgram Nr. 1: Both DC and DS are assembler instructions. They must be described "
                      "behind all the machine language instructions and macro instructions, and in front of END "
                      "assembler instruction. \n");
            // The wide English record has two lines, the first beginning with the program number;
            // the Japanese record checked below has one.
            EXPECT_EQ(RecLines(0).size(), 2u);
            EXPECT_EQ(RecLines(0)[0], "Prgram Nr. 1: Both DC and DS are assembler instructions. ");
        }
        Lang(0);
        ClearOut();
        msgs_.ClearMsgList();
        // The lines, opcodes and program are kept from above; only the language changes.
        Check(p, 0);
        EXPECT_EQ(Out(), japanese);
        if (!p.narrow()) {
            EXPECT_EQ(RecLines(0).size(), 1u);
        }
    }
}

}  // namespace
