// Operand extraction by opcode class, and the comma flags.

#include "lexer/comma_flags.h"
#include "lexer/opcode_words.h"
#include "lexer/operand_extraction.h"

#include "lexer_test_support.h"

namespace {

using lexer_test::kRecordPipes;
using lexer_test::LexerTest;
using lexer_test::RecordPipe;
using lexer_test::U8;
using lexer_test::W;
using lexer_test::WithAccess;

// Collects the line indexes passed to `RecordDcPreparation`, the DC preparation callback given to
// `ExtractAllOprnds`. The callback records each line, adds one error and returns 1.
std::vector<std::int32_t> g_prepared_lines;
int RecordDcPreparation(std::int32_t line)
{
    g_prepared_lines.push_back(line);
    ++pCorrectScode->ErrorKazu;  // as a preparation that found an unclosed constant
    return 1;
}

class Extraction : public LexerTest {};

// "NA" leaves word_kazu of POP and DS to its instruction checks, and calls no
// DC operand preparation here.
TEST_F(Extraction, ByOpcodeClassInEveryPipeline)
{
    // `word_kazu` is the word count expected in every pipeline except "NA", which expects
    // `word_kazu_na`. POP and DS give 1 elsewhere but 0 in "NA". POP copies its whole field, even
    // "GR1,GR2", into the comment only when the comment is empty, and NOP trims its full-width
    // blanks so that "X" remains.
    const struct {
        const char* op;
        const char* field;
        const char* com;
        int word_kazu;
        int word_kazu_na;
        int oprnd_kazu;
        const char* com_after;
    } cases[] = {
        // The slot split left OprndKazu at 1 (2 for two operands) before.
        {"JUMP", "LOOP", "", 2, 2, 1, ""},
        {"CALL", "SUB", "", 2, 2, 1, ""},
        {"POP", "GR1", "", 1, 0, 1, "GR1"},
        {"POP", "GR1", ";c", 1, 0, 1, ";c"},
        {"POP", "GR1,GR2", "", 1, 0, 1, "GR1,GR2"},
        {"DS", "10", "", 1, 0, 1, "10"},
        {"RET", "", "", 1, 1, 0, ""},
        {"RET", "GR1", "", 1, 1, 0, "GR1"},
        {"NOP", "\u3000X\u3000", "", 1, 1, 0, "X"},
        {"IN", "BUF,LEN", "", 0, 0, 2, ""},
        {"LD", "GR1,A", "", 0, 0, 2, ""},
        {"START", "BEGIN", "", 1, 1, 0, ""},
        {"", "", "", 0, 0, 2, ""},  // a label alone is not touched
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.op + " " + c.field);
            lines.Set(p, {"", " END"});
            lines.AddProgram(p, 0, 1);
            lines.SetOp(p, 0, c.op);
            lines.SetField(p, 0, c.field);
            lines.SetComment(p, 0, c.com);
            WithAccess(p, [&]<class A>() {
                // The preset count is 2 when the field holds a comma or the opcode is empty, and 1
                // otherwise. The words start at 99, 99 with a count of 0, so the checks show which
                // words extraction clears: word1 only for START, and word2 for POP, DS and START.
                A::SetOprndCount(ctx, 0, std::string(c.field).find(',') != std::string::npos || c.op[0] == '\0' ? 2 : 1);
                A::SetWords(ctx, 0, {99, 99, 0});
            });
            EXPECT_EQ(WithAccess(p, [&]<class A>() { return lexer::ExtractAllOprnds<A>(ctx, *p.line, 0, nullptr); }), 0);
            const line_access::LineWords words = lines.Words(p, 0);
            // `p.name` is a `const char*`, so it is compared as a `std::string`; comparing the
            // pointers would not compare the text.
            EXPECT_EQ(words.kazu, p.name == std::string("NA") ? c.word_kazu_na : c.word_kazu);
            EXPECT_EQ(p.narrow() ? basic.vecSrcA[0].OprndKazu : basic.vecSrcW[0].OprndKazu, c.oprnd_kazu);
            EXPECT_EQ(lines.Com(p, 0), c.com_after);
            const std::string op = c.op;
            EXPECT_EQ(words.word1, op == "START" ? 0 : 99);
            EXPECT_EQ(words.word2, op == "POP" || op == "DS" || op == "START" ? 0 : 99);
        }
    }
}

TEST_F(Extraction, DcLinesGoToThePipelinesPreparation)
{
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        lines.Set(p, {"P START", "A DC 'X", " LD GR1,A", "B DC 1", " END", "C DC 2"});
        lines.AddProgram(p, 0, 4);
        for (std::int32_t j = 0; j < 6; ++j) lines.SetOp(p, j, lines.Work(p, j).find("DC") != std::string::npos ? "DC" : "LD");
        g_prepared_lines.clear();
        cs.ResetMsgCounts();
        EXPECT_EQ(WithAccess(p, [&]<class A>() { return lexer::ExtractAllOprnds<A>(ctx, *p.line, 0, RecordDcPreparation); }),
                  0);
        const bool prepares = p.line->extraction_prepares_dc;
        const std::vector<std::int32_t> prepared = prepares ? std::vector<std::int32_t>{1, 3} : std::vector<std::int32_t>{};
        EXPECT_EQ(g_prepared_lines, prepared);
        EXPECT_EQ(cs.ErrorKazu, prepares ? 2 : 0);  // the driver stops on these
        EXPECT_EQ(prepares, p.name != std::string("NA"));
    }
}

TEST_F(Extraction, CommentCopyOfBothWidths)
{
    WideLines({" POP"});
    WLine(0).OprndField = u" \tGR1 \u3000";
    EXPECT_EQ(lexer::CopyOprndToCom<line_access::WideInline>(ctx, lexer::kPipeNW, 0), 0);
    EXPECT_EQ(U8(WLine(0).ComText), "GR1");
    EXPECT_EQ(lexer::CopyOprndToCom<line_access::WideInline>(ctx, lexer::kPipeNW, 5), 0);  // no such line
    NarrowLines({" POP"});
    ALine(0).OprndField = "\x81\x40GR2";
    lexer::CopyOprndToCom<line_access::NarrowInline>(ctx, lexer::kPipeNA, 0);
    EXPECT_EQ(ALine(0).ComText, "GR2");
}

class CommaFlags : public LexerTest {};

TEST_F(CommaFlags, OperandTextsPresent)
{
    WideLines({" LD GR1,A", " RET", " LD GR1,A"});
    WLine(0).OprndComAry() = u"GR1,A";
    WLine(0).OprndAry(1) = u"GR1,";
    WLine(0).OprndAry(2) = u"A";
    WLine(2).OprndComChH() = OprndBuffer<char16_t>{u"GR1,A", 30};  // "WP" fills no inline text
    const struct {
        std::int32_t line;
        std::int32_t k;
        bool filled;
    } cases[] = {
        {0, 0, true}, {0, 1, true}, {0, 2, true}, {0, 3, false}, {0, 4, false},
        {1, 0, false}, {2, 0, false}, {2, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + "/" + std::to_string(c.k));
        // The flag is preset to 7 so that each case proves `Present` wrote it.
        cs.OprndAriFlag = 7;
        EXPECT_EQ(line_access::WideInline::Present(ctx, c.line, c.k), c.filled);
        EXPECT_EQ(cs.OprndAriFlag, c.filled ? 1 : 0);
    }
    // Outside the records: false, and the flag stays.
    cs.OprndAriFlag = 7;
    // A line or index outside the records returns false without writing the flag, which is why it
    // is still 7 afterwards.
    EXPECT_FALSE(line_access::WideInline::Present(ctx, 3, 1));
    EXPECT_FALSE(line_access::WideInline::Present(ctx, 0, 5));
    EXPECT_FALSE(line_access::WideInline::Present(ctx, -1, 0));
    EXPECT_EQ(cs.OprndAriFlag, 7);

    NarrowLines({" LD GR1,A"});
    ALine(0).OprndComAry() = "GR1,A";
    EXPECT_TRUE(line_access::NarrowInline::Present(ctx, 0, 0));
    EXPECT_FALSE(line_access::NarrowInline::Present(ctx, 0, 1));
}

// `GetCommaAriFlagForNextOprnd` returns `cs.ChFlag` as a bool, and its second argument is
// optional. The WP and AP checks give 0 for operand 0.
TEST_F(CommaFlags, CommaAfterTheOperandJustExamined)
{
    cs.ChFlag = 1;
    EXPECT_TRUE(GetCommaAriFlagForNextOprnd(cs, "CkAdrOperandNWCS"));
    cs.ChFlag = 0;
    EXPECT_FALSE(GetCommaAriFlagForNextOprnd(cs));
    EXPECT_EQ(CkNextOprndAriWithCommaWP_CS(0), 0);
    EXPECT_EQ(CkNextOprndAriWithCommaAP_CS(0), 0);
}

// The class tests match exact uppercase opcodes only, so "ld" and "LD " fail. LD, SRL and CPL take
// a register first, and JUMP, PUSH and SVC take an address first. DC, DS, START, END, RPUSH, IN
// and ADD are in neither class.
TEST_F(CommaFlags, ClassTests)
{
    const struct {
        const char* op;
        bool reg_first;
        bool adr_first;
    } cases[] = {
        {"LD", true, false},   {"SRL", true, false},  {"CPL", true, false}, {"JUMP", false, true},
        {"PUSH", false, true}, {"SVC", false, true},  {"DC", false, false}, {"DS", false, false},
        {"START", false, false}, {"END", false, false}, {"RPUSH", false, false}, {"IN", false, false},
        {"ADD", false, false}, {"ld", false, false},  {"LD ", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        EXPECT_EQ(IsOpTypeRegOprndOneA(c.op), c.reg_first);
        EXPECT_EQ(IsOpTypeRegOprndOneW(W(c.op)), c.reg_first);
        EXPECT_EQ(IsOpTypeAdrOprndOneA(c.op), c.adr_first);
        EXPECT_EQ(IsOpTypeAdrOprndOneW(W(c.op)), c.adr_first);
    }
    EXPECT_TRUE(IsNoOprndOpA("RPOP"));
    EXPECT_FALSE(IsNoOprndOpA("POP"));
    EXPECT_TRUE(IsSimpleOprndOpW(u"OUT"));
    EXPECT_TRUE(IsJumpOpW(u"JOV"));
    EXPECT_FALSE(IsJumpOpA("CALL"));
    EXPECT_TRUE(IsRegAdrOpA("XOR"));
}

}  // namespace
