// Operand extraction by opcode class, and the comma flags.

#include "lexer/comma_flags.h"
#include "lexer/opcode_words.h"
#include "lexer/operand_extraction.h"

#include "lexer_test_support.h"

namespace {

using lexer_test::LexerTest;
using lexer_test::U8;
using lexer_test::W;

std::vector<std::int32_t> g_prepared_lines;
int RecordDcPreparation(TCorrectScode& cs, std::int32_t line)
{
    g_prepared_lines.push_back(line);
    ++cs.ErrorKazu;  // as a preparation that found an unclosed constant
    return 1;
}

class Extraction : public LexerTest {};

TEST_F(Extraction, ByOpcodeClass)
{
    const struct {
        const char* op;
        const char* field;
        const char* com;
        int word_kazu;
        int oprnd_kazu;
        const char* com_after;
    } cases[] = {
        // The slot split left OprndKazu at 1 (2 for two operands) before.
        {"JUMP", "LOOP", "", 2, 1, ""},
        {"CALL", "SUB", "", 2, 1, ""},
        {"POP", "GR1", "", 1, 1, "GR1"},
        {"POP", "GR1", ";c", 1, 1, ";c"},
        {"POP", "GR1,GR2", "", 1, 1, "GR1,GR2"},
        {"DS", "10", "", 1, 1, "10"},
        {"RET", "", "", 1, 0, ""},
        {"RET", "GR1", "", 1, 0, "GR1"},
        {"NOP", "\u3000X\u3000", "", 1, 0, "X"},
        {"IN", "BUF,LEN", "", 0, 2, ""},
        {"LD", "GR1,A", "", 0, 2, ""},
        {"START", "BEGIN", "", 1, 0, ""},
        {"", "", "", 0, 2, ""},  // a label alone is not touched
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " " + c.field);
        basic.vecSrcW.clear();
        basic.vecPrgW.clear();
        WideLines({"", " END"});
        WideProgram(0, 1);
        SrcDataW& line = WLine(0);
        line.OpText = W(c.op);
        line.OprndField = W(c.field);
        line.ComText = W(c.com);
        line.OprndKazu = std::string(c.field).find(',') != std::string::npos || c.op[0] == '\0' ? 2 : 1;
        line.Word1 = line.Word2 = 99;
        EXPECT_EQ(lexer::ExtractAllOprnds<line_access::WideInline>(ctx, lexer::kPipeNW, 0, nullptr), 0);
        EXPECT_EQ(line.word_kazu, c.word_kazu);
        EXPECT_EQ(line.OprndKazu, c.oprnd_kazu);
        EXPECT_EQ(U8(line.ComText), c.com_after);
        const std::string op = c.op;
        EXPECT_EQ(line.Word1, op == "START" ? 0 : 99);
        EXPECT_EQ(line.Word2, op == "POP" || op == "DS" || op == "START" ? 0 : 99);
    }
}

TEST_F(Extraction, DcLinesGoToThePipelinesPreparation)
{
    WideLines({"P START", "A DC 'X", " LD GR1,A", "B DC 1", " END", "C DC 2"});
    WideProgram(0, 4);
    for (std::size_t j = 0; j < 6; ++j) {
        const std::u16string work = WLine(j).WorkText;
        WLine(j).OpText = work.find(u"DC") != std::u16string::npos ? u"DC" : u"LD";
    }
    g_prepared_lines.clear();
    EXPECT_EQ(lexer::ExtractAllOprnds<line_access::WideBuffer>(ctx, lexer::kPipeWP, 0, RecordDcPreparation), 0);
    EXPECT_EQ(g_prepared_lines, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(cs.ErrorKazu, 2);  // the driver stops on these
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
    WLine(0).OprndComAry = u"GR1,A";
    WLine(0).OprndAry1 = u"GR1,";
    WLine(0).OprndAry2 = u"A";
    WLine(2).OprndComChH = OprndBuffer<char16_t>{u"GR1,A", 30};  // "WP" fills no inline text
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
        cs.OprndAriFlag = 7;
        EXPECT_EQ(line_access::WideInline::Present(ctx, c.line, c.k), c.filled);
        EXPECT_EQ(cs.OprndAriFlag, c.filled ? 1 : 0);
    }
    // Outside the records: false, and the flag stays.
    cs.OprndAriFlag = 7;
    EXPECT_FALSE(line_access::WideInline::Present(ctx, 3, 1));
    EXPECT_FALSE(line_access::WideInline::Present(ctx, 0, 5));
    EXPECT_FALSE(line_access::WideInline::Present(ctx, -1, 0));
    EXPECT_EQ(cs.OprndAriFlag, 7);

    NarrowLines({" LD GR1,A"});
    ALine(0).OprndComAry = "GR1,A";
    EXPECT_TRUE(line_access::NarrowInline::Present(ctx, 0, 0));
    EXPECT_FALSE(line_access::NarrowInline::Present(ctx, 0, 1));
}

TEST_F(CommaFlags, CommaAfterTheOperandJustExamined)
{
    cs.ChFlag = 1;
    EXPECT_TRUE(GetCommaAriFlagForNextOprnd(cs, "CkAdrOperandNWCS"));
    cs.ChFlag = 0;
    EXPECT_FALSE(GetCommaAriFlagForNextOprnd(cs));
    EXPECT_EQ(CkNextOprndAriWithCommaWP_CS(0), 0);
    EXPECT_EQ(CkNextOprndAriWithCommaAP_CS(0), 0);
}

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
