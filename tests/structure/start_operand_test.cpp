// The START operand, in the four record pipelines side by side: each has a
// member of its own ("AP" and "NA" refuse a program name).
#include "structure/start_operand.h"

#include <gtest/gtest.h>

#include "structure_test_support.h"

namespace {

using structure_test::kRecordPipes;
using structure_test::RecordPipe;
using structure_test::StructureTest;
using structure_test::WithAccess;

// The member is chosen by width and buffers: narrow with buffers is AP, narrow without is NA, wide
// with buffers is WP, and wide without is NW.
const structure::StartOperandDesc& MemberOf(const RecordPipe& p)
{
    if (p.narrow()) return p.buffers() ? structure::kCkStartAdrOperandAP : structure::kCkStartAdrOperandNA;
    return p.buffers() ? structure::kCkStartAdrOperandWP : structure::kCkStartAdrOperandNW;
}

class StartOperandTest : public StructureTest {
protected:
    // prg indexes the program and line indexes the source line whose START operand is checked.
    // Out-of-range values of either return 1, as the last but one test shows.
    int Check(const RecordPipe& p, std::int32_t prg, std::int32_t line)
    {
        return WithAccess(p, [&]<class A>() { return structure::CkStartAdrOperand<A>(ctx_, MemberOf(p), prg, line); });
    }
    // Two programs as the instruction checks and an earlier address pass
    // leave them. MAIN starts at 100; BEGIN is three lines below its START
    // line, with lines of 1 and 2 words between. SUB's START line holds 40.
    void Build(const RecordPipe& p, const std::string& operand)
    {
        Lines(p, {"MAIN START X", " NOP", " LD GR1,A", "BEGIN LD GR2,A", " RET", " END", "SUB START", "LOCAL RET",
                  " END"});
        const char* labels[] = {"MAIN", "", "", "BEGIN", "", "", "SUB", "LOCAL", ""};
        const int words[] = {2, 1, 2, 2, 1, 0, 1, 1, 0};
        WithAccess(p, [&]<class A>() {
            for (std::int32_t k = 0; k < 9; ++k) {
                A::SetLabel(ctx_, k, test_support::SrcOf<A>(labels[k]));
                A::SetWordKazu(ctx_, k, words[k]);
            }
            A::SetSlotCopy(ctx_, 0, 1, test_support::SrcOf<A>(operand));
            A::SetWords(ctx_, 0, {7, 77, 2});
            A::AddProgram(ctx_, {0, 5});
            A::AddProgram(ctx_, {6, 8});
            A::SetPrgName(ctx_, 0, test_support::SrcOf<A>("MAIN"));
            A::SetPrgName(ctx_, 1, test_support::SrcOf<A>("SUB"));
        });
        // Stale addresses of an earlier pass.
        for (std::size_t k = 0; k < 9; ++k) {
            const std::int32_t adr = k == 6 ? 40 : 900 + static_cast<std::int32_t>(k);
            p.narrow() ? (basic_.vecSrcA[k].LineAdr = adr) : (basic_.vecSrcW[k].LineAdr = adr);
        }
        // Only program 0 gets a start address, 100, which is what "its own name" resolves to.
        p.narrow() ? (basic_.vecPrgA[0].AbAdrAtStart = 100) : (basic_.vecPrgW[0].AbAdrAtStart = 100);
    }
};

TEST_F(StartOperandTest, OperandsOnRecords)
{
    const struct {
        const char* name;
        std::string operand;
        int result;
        int result_narrow;
        int word1, word2, word_kazu;
        int word2_narrow;  // the narrow members leave the second word without an operand
        int errors_wp, errors_nw, errors_ap, errors_na;
        int used_line;  // the line marked referenced, -1 none
        bool sub_called;
    } cases[] = {
        {"no operand", "", 0, 0, 0, 0, 1, 77, 0, 0, 0, 0, -1, false},
        {"a label of the program", "BEGIN", 0, 0, 0x6400, 105, 2, 105, 0, 0, 0, 0, 3, false},
        {"its own name", "MAIN", 0, 0, 0x6400, 100, 2, 100, 0, 0, 0, 0, 0, false},
        // The narrow members refuse a program name: a program starts at a
        // label of its own.
        {"another program", "SUB", 0, 1, 0x6400, 40, 2, 40, 0, 0, 1, 1, 6, true},
        {"a label of another program", "LOCAL", 1, 1, 7, 77, 2, 77, 1, 1, 1, 1, -1, false},
        {"invalid character", "AB-C", 1, 1, 7, 77, 2, 77, 2, 2, 2, 2, -1, false},
        {"digit first", "1ST", 1, 1, 7, 77, 2, 77, 1, 1, 1, 1, -1, false},
        {"nine characters", "ABCDEFGHI", 1, 1, 7, 77, 2, 77, 1, 1, 1, 1, -1, false},
        {"eight characters are searched", "ABCDEFGH", 1, 1, 7, 77, 2, 77, 1, 1, 1, 1, -1, false},
        {"lower case", "begin", 1, 1, 7, 77, 2, 77, 2, 2, 2, 2, -1, false},
        // "WP" and "AP" also run full-width checks on it.
        {"full-width space", "A\u3000B", 1, 1, 7, 77, 2, 77, 5, 3, 5, 3, -1, false},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.name);
            Build(p, c.operand);
            checker_.ResetMsgCounts();
            msgs_.ClearMsgList();
            // refused is true only where the narrow result differs from the wide one, which is the
            // "SUB" case. Then word1 and word2 stay 7 and 77, no label is marked and SUB is not
            // marked called, although the count still reads 2.
            const int result = p.narrow() ? c.result_narrow : c.result;
            EXPECT_EQ(Check(p, 0, 0), result);
            const line_access::LineWords words = lines_.Words(p, 0);
            const bool refused = result != c.result;
            EXPECT_EQ(words.word1, refused ? 7 : c.word1);
            EXPECT_EQ(words.word2, refused ? 77 : p.narrow() ? c.word2_narrow : c.word2);
            EXPECT_EQ(words.kazu, c.word_kazu);
            // The index is the pipe's position in kRecordPipes, so this array order, AP, NA, NW,
            // WP, is taken to match that table's order.
            const int errors[] = {c.errors_ap, c.errors_na, c.errors_nw, c.errors_wp};
            EXPECT_EQ(checker_.ErrorKazu, errors[&p - &kRecordPipes[0]]);
            // Only used_line may be marked referenced, and only when the member accepted the
            // operand. The stream message names the failing line index.
            for (std::int32_t k = 0; k < 9; ++k) {
                const bool used = WithAccess(p, [&]<class A>() { return A::LabelUsed(ctx_, k); });
                EXPECT_EQ(used, k == c.used_line && !refused) << k;
            }
            EXPECT_EQ(WithAccess(p, [&]<class A>() { return A::Called(ctx_, 1); }), c.sub_called && !refused);
            // The program being checked, index 0, is never marked called, even when its own name
            // is the operand.
            EXPECT_FALSE(WithAccess(p, [&]<class A>() { return A::Called(ctx_, 0); }));
        }
    }
}

TEST_F(StartOperandTest, OutOfRangeIndexesAreRejectedSilently)
{
    for (const RecordPipe& p : kRecordPipes) {
        Build(p, "BEGIN");
        EXPECT_EQ(Check(p, 5, 0), 1) << p.name;
        EXPECT_EQ(Check(p, 0, 50), 1) << p.name;
        EXPECT_EQ(lines_.Words(p, 0).word1, 7) << p.name;
    }
    EXPECT_EQ(Out(), "");
}

TEST_F(StartOperandTest, MessagesOfWP)
{
    Build(test_support::kWP, "AB-C");
    Check(test_support::kWP, 0, 0);
    const std::string invalid =
        "Error : line 1: \n"
        "No uppercase alphanumeric characters are found in the address constant of  \"AB-C\" . \n"
        "The address constant must be written in uppercase alphanumeric letters. \n";
    const std::string no_match =
        "Error : line 1:  \"AB-C\" \nNo label or program name matches the address constant of  \"AB-C\" . \n";
    EXPECT_EQ(Out(), invalid + no_match);
    ASSERT_EQ(msgs_.MsgListW.size(), 2u);
    EXPECT_EQ(msgs_.MsgListW[0].MsgSubject, u" \"AB-C\" ");
    EXPECT_EQ(msgs_.MsgListW[0].MsgLine, 0);
    EXPECT_EQ(RecLines(0), (std::vector<std::string>{
                               "Error : line 1: ",
                               "No uppercase alphanumeric characters are found in the address constant of  \"AB-C\" . ",
                               "The address constant must be written in uppercase alphanumeric letters. "}));

    Lang(0);
    ClearOut();
    // In Japanese, nine characters give a single message that states the count, 9. Unlike English,
    // its head line ends with a newline.
    Build(test_support::kWP, "ABCDEFGHI");
    Check(test_support::kWP, 0, 0);
    EXPECT_EQ(Out(), "エラー： 1 行目：  \"ABCDEFGHI\" \n アドレス定数は８文字以内の制限がある。\n9 文字ある。\n");
}

// The texts of the other members: "NaW"/"NWW" and "NA" write the operand
// before the head of an invalid character; "AP" explains where a program
// starts; the narrow members refuse a program name.
TEST_F(StartOperandTest, MessagesOfTheOtherMembers)
{
    // Rows pair a pipe, an operand and a language with the exact printed text. "NA" ends its
    // nine-character text with an empty line, and the "SUB" rows are the narrow refusal of a
    // program name.
    const struct {
        const RecordPipe* pipe;
        const char* operand;
        int lang;
        const char* printed;
    } cases[] = {
        {&test_support::kNWW, "AB-C", 1,
         "AB-C: Error : line 1: A non-alphanumeric letter is found in the address constant of  \"AB-C\" . "
         "The address constant should be written in uppercase alphanumeric letters. \n"
         "Error : line 1:  \"AB-C\" . \nThe address constant does not match any label or program name. \n"},
        {&test_support::kNWW, "ABCDEFGHI", 0, "エラー： 1 行目：  \"ABCDEFGHI\"  アドレス定数は８文字以内。9 文字ある。\n"},
        {&test_support::kNA, "AB-C", 1,
         "AB-C: Error : line 1: There is a non-alphanumeric letter in the address constant of  \"AB-C\" . "
         "The address constant should be written in capital alphanumeric letters. \n"
         "Error : line 1:  \"AB-C\"  : \nNo label or program name matches the addres constant. \n"},
        {&test_support::kAP, "AB-C", 1,
         "Error : line 1: An invalid character is found in the address constant of  \"AB-C\" . "
         "The address constant should be written in uppercase alphanumerals. \n"
         "The label name that is defined within this program specifies the execution start address. \n"
         "(CASl2 Spec:  2.3 (1))\n"
         "Error : line 1: No label or program name matches the address constant of the  \"AB-C\" . \n"},
        {&test_support::kAP, "AB-C", 0,
         "エラー： 1 行目：  \"AB-C\"  アドレス定数に英大文字と数字以外の文字がある。\n"
         "実行開始番地は、そのプログラム内で定義されたラベルで指定する。\nCASL2の仕様: 2.3 (1)\n"
         "エラー： 1 行目： アドレス定数  \"AB-C\"  と一致するラベルが存在しない。\n"},
        {&test_support::kNA, "ABCDEFGHI", 1,
         "Error : line 1:  \"ABCDEFGHI\" An address constant must be 1 to 8 characters in length. \n\n"},
        {&test_support::kNA, "SUB", 1,
         "Error : line 1: START assembler instruction defines a top of the program. A top of the address at which a "
         "program starts is specified by a label defined in a program. (Spec. 2.3 (1)) The address constant at the "
         "right side of the START is expected to be corrected. \n"},
        {&test_support::kAP, "SUB", 0,
         "エラー： 1 行目：  START 命令は、プログラムの先頭を定義する。 実行開始番地は、そのプログラム内で定義された"
         "ラベルで指定する。（仕様 2・3（１））START 命令の右にあるアドレス定数を修正する必要がある。\n"},
    };
    // None of these members files a record, "NWW" included, even though it is wide; only "WP"
    // does, as the previous test shows.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pipe->name) + ": " + c.operand);
        Lang(c.lang);
        ClearOut();
        msgs_.ClearMsgList();
        Build(*c.pipe, c.operand);
        Check(*c.pipe, 0, 0);
        EXPECT_EQ(Out(), c.printed);
        EXPECT_TRUE(msgs_.MsgListW.empty());
    }
}

}  // namespace
