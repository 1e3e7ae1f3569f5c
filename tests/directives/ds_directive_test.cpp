/*
 * Tests the DS steps on all four record pipelines with one typed suite. The operand step splits
 * and checks the count text, the word-count step turns the count into a run of reserved words, and
 * the memory step rebuilds the words of every DS line in a program. Each case starts from Clear(),
 * appends lines with AddLine, runs one step, and then reads the error and warning counts, the
 * returned code, the operand slots and the captured console text. One standalone test builds a
 * narrow buffer line by hand that has no operand buffer at all.
 */
#include <gtest/gtest.h>

#include "directives_test_support.h"

namespace directives_test {
namespace {

// Wraps the three DS steps so that every case calls them with the fixture's context and its
// pipeline's description. WordsOfLine gives the total words of a line's vecWord runs as WordsOf
// counts them.
template <class P>
class DsTest : public DirectivesTest<P> {
protected:
    using A = typename P::Access;
    int Operand(std::int32_t line) { return directives::CheckDsOperand<A>(this->c_, this->Desc(), line); }
    int Count(std::int32_t line) { return directives::CountDsWords<A>(this->c_, this->Desc(), line); }
    int Memory(std::int32_t prg) { return directives::SetDsMemoryWords<A>(this->c_, this->Desc(), prg); }
    std::int64_t WordsOfLine(std::int32_t line) { return WordsOf(this->Line(line).vecWord); }
};
// Every DsTest case runs once for each of AP, NA, NW and WP.
TYPED_TEST_SUITE(DsTest, RecordPipes);

TYPED_TEST(DsTest, OperandStep)
{
    // A malformed count such as "5+3", "-5" or "#0010" costs one error and stays unchanged in slot
    // 1. In "  7   words for the table" the blanks go, "7" becomes slot 1, and the text after it
    // becomes slot 2 and the comment, with no warning. "5 ,x" splits the same way but counts one
    // warning for the comma.
    const struct {
        const char* operand;
        int errors;
        int warnings;
        const char* count;  // the first operand text afterwards
        const char* rest;   // the second operand text (and the comment); null: untouched
    } cases[] = {
        {"", 1, 0, "", nullptr},
        {"10", 0, 0, "10", nullptr},
        {"+5", 0, 0, "+5", nullptr},
        {"5+3", 1, 0, "5+3", nullptr},  // a malformed count is no count
        {"++5", 1, 0, "++5", nullptr},
        {"+", 1, 0, "+", nullptr},
        {"-5", 1, 0, "-5", nullptr},
        {"#0010", 1, 0, "#0010", nullptr},
        {"5,", 1, 0, "5,", nullptr},
        {"A", 1, 0, "A", nullptr},
        {"5 ,x", 0, 1, "5", ",x"},
        {"  7   words for the table", 0, 0, "7", "words for the table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operand);
        this->Clear();
        // Because the opcode is "DS", AddLine puts the operand text into slot 1 instead of the
        // comment slot, as the step expects.
        const std::int32_t line = this->AddLine("BUF", "DS", c.operand);
        const int r = this->Operand(line);
        EXPECT_EQ(this->Errors(), c.errors);
        EXPECT_EQ(this->checker_.WarningKazu, c.warnings);
        // The step returns minus its error count, so one error gives -1 and a clean operand gives
        // 0.
        EXPECT_EQ(r, c.errors > 0 ? -c.errors : 0);
        EXPECT_EQ(this->U(TypeParam::Access::Oprnd(this->c_, line, 1)), c.count);
        if (c.rest != nullptr) {
            EXPECT_EQ(this->U(TypeParam::Access::Oprnd(this->c_, line, 2)), c.rest);
            EXPECT_EQ(this->U(this->Line(line).ComText), c.rest);
            // Buffer pipelines keep the slot text in OprndStrP and inline ones in OprndStrN, and
            // after a split both must hold only the count.
            const auto& slot = TypeParam::Access::kBuffers ? this->Line(line).OprndStrP(1) : this->Line(line).OprndStrN(1);
            EXPECT_EQ(this->U(slot), c.count);
        }
    }
    // A DC line given to the DS step prints a program error, counts one error and returns -1.
    this->Clear();
    this->AddLine("", "DC", "1");
    EXPECT_EQ(this->Operand(0), -1);
    EXPECT_EQ(this->Out(), "Prg. Error: DC should have been DS.\n");
    EXPECT_EQ(this->Errors(), 1);
}

// A pointer line that never got its first operand buffer has an empty
// operand.
TEST(DsOperand, MissingBufferIsAnEmptyOperand)
{
    // The record is built by hand because AddLine always creates the operand buffers, and the
    // point here is a line that has none. The step then counts one error and returns -1.
    TBasicData b;
    TMsgList msgs;
    TCorrectScode cs;
    platform::ScopedConsoleCapture capture;
    SrcDataA r;
    r.OpText = "DS";
    b.vecSrcA.push_back(r);
    EXPECT_EQ(directives::CheckDsOperand<line_access::NarrowBuffer>({b, cs}, directives::kDcDsAP, 0), -1);
    EXPECT_EQ(cs.ErrorKazu, 1);
}

// The count and its zero words; the limits come before any word. A count
// the operand step reports (5+3, #0010) reads as far as it can without a
// notice of its own; a text behind a clean count is a counted notice.
TYPED_TEST(DsTest, CountBoundaries)
{
    // 65035 is the largest count accepted. Counts from 65036 to 65535 return -2, and 65536 or more
    // return -1, both leaving word_kazu untouched. Texts the operand step rejects still yield
    // their leading number with no error: "5+3" gives 5, "#0010" and "" give 0, and "-5" gives -5.
    // "5 x" gives 5 with one counted notice.
    const struct {
        const char* count;
        int result;
        int errors;
        int words;  // word_kazu afterwards (-1: untouched)
    } cases[] = {
        {"0", 0, 0, 0},        {"65035", 0, 0, 65035}, {"65036", -2, 1, -1}, {"65535", -2, 1, -1},
        {"65536", -1, 1, -1},  {"99999999999", -1, 1, -1}, {"+5", 0, 0, 5},  {"5+3", 0, 0, 5},
        {"#0010", 0, 0, 0},    {"-5", 0, 0, -5},       {"", 0, 0, 0},             {"5 x", 0, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        this->Clear();
        const std::int32_t line = this->AddLine("BUF", "DS", c.count);
        // word_kazu is preset to -1 so that a case stopped by a limit shows the field was never
        // written.
        this->Line(line).word_kazu = -1;
        EXPECT_EQ(this->Count(line), c.result);
        EXPECT_EQ(this->Errors(), c.errors);
        EXPECT_EQ(this->Line(line).word_kazu, c.words);
        // Once a count is read, the line has one operand, Word1 is 0, and its words sit in at most
        // one run.
        if (c.words >= 0) {
            EXPECT_EQ(this->Line(line).OprndKazu, 1);
            EXPECT_EQ(this->Line(line).Word1, 0);
            EXPECT_EQ(this->WordsOfLine(line), c.words);
            EXPECT_LE(this->Line(line).vecWord.size(), 1u);  // one run, however many words
        }
    }
}

// Each run makes the words anew: never twice as many.
TYPED_TEST(DsTest, MemoryStepRebuilds)
{
    this->Clear();
    this->AddLine("PRG", "START", "");
    const std::int32_t a = this->AddLine("A", "DS", "3");
    const std::int32_t b = this->AddLine("B", "DS", "0");
    const std::int32_t c = this->AddLine("C", "DS", "65000");
    this->AddLine("", "END", "");
    this->AddProgram("PRG", 0, 4);
    this->Count(a);
    // Two runs must give the same totals, which shows the memory step replaces each line's runs
    // rather than appending to them.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(this->Memory(0), 0);
        EXPECT_EQ(this->WordsOfLine(a), 3);
        EXPECT_EQ(this->WordsOfLine(b), 0);
        EXPECT_EQ(this->WordsOfLine(c), 65000);
        EXPECT_EQ(this->Line(c).word_kazu, 65000);
    }
    // Line a's single run holds the word value 0 and the tag "DS".
    ASSERT_EQ(this->Line(a).vecWord.size(), 1u);
    EXPECT_EQ(this->Line(a).vecWord[0].Word, 0);
    EXPECT_EQ(this->Line(a).vecWord[0].WordTag, "DS");
    EXPECT_EQ(this->Out(), "");
    EXPECT_EQ(this->Errors(), 0);
}

TYPED_TEST(DsTest, Messages)
{
    // LangIndex 1 gives the English texts and 0 the Japanese ones. Where pipelines differ in line
    // breaks, spec wording or the conversion function named (strtol or wcstol), a column has its
    // own text. A null column takes the text of the column to its left through ColumnText.
    const struct {
        int lang;
        const char* operand;
        bool count;  // the word-count step, else the operand step
        const char* texts[4];  // AP, NA, NW, WP; null: as the column before
    } cases[] = {
        {1, "", false,
         {"Error : line 1: The operand is empty. A constant in decimal number is expected at the right side of DS "
          "assembler instruction. \n", nullptr, nullptr, nullptr}},
        {0, "", false, {"エラー： 1 行目： DS 命令 の 右に オペランド（10 進定数）の記述がない。 \n", nullptr, nullptr, nullptr}},
        {1, "5,", false,
         {"Error : line 1: \n,:  \"5,\" : \nNon numerical character is detected. \nAn operand of DS must be specified "
          "in decimal number. \nAnd it must be positive or zero. \nIt cannot be specified in hexadecimal. \nSpec. of "
          "casl2  2.3 (3) \n",
          "Error : line 1: ,:  \"5,\" : Non numerical character is detected. \nAn operand of DS must be specified in "
          "decimal number. \nAnd it must be positive or zero.\n It cannot be specified in hexadecimal.\n Spec. of "
          "casl2  2.3 (3) \n",
          "Error : line 1: ,:  \"5,\" : Non numerical character is detected.\nAn operand of DS must be specified in "
          "decimal number. \nAnd it must be positive or zero. \nIt cannot be specified in hexadecimal.\n (CASl2 "
          "Spec:  2.3 (3) \n",
          "Error : line 1: ,:  \"5,\" : Non numerical character is detected. \nAn operand of DS must be specified in "
          "decimal number.\nAnd it must be positive or zero.\n It cannot be specified in hexadecimal.\n (CASL2 "
          "Spec:  2.3 (3) \n"}},
        {0, "#10", false,
         {"エラー： 1 行目： : #:  \"#10\" : \nDS 命令のオペランドに正の十進数以外の文字がある。 \nDS "
          "アセンブラ命令のオペランドは、ゼロまたはゼロ以上の正の十進数で指定する。 \nCASL2の仕様：２．３　アセンブラ命令（３）\n",
          nullptr,
          "エラー： 1 行目： : #:  \"#10\" : DS 命令のオペランドに正の十進数以外の文字がある。 DS "
          "アセンブラ命令のオペランドは、ゼロまたはゼロ以上の正の十進数で指定する。 CASL2の仕様：２．３　アセンブラ命令（３）\n",
          "エラー： 1 行目： : #:  \"#10\" : DS 命令のオペランドに正の十進数以外の文字がある。 \nDS "
          "アセンブラ命令のオペランドは、ゼロまたはゼロ以上の正の十進数で指定する。\nCASL2の仕様：２．３　アセンブラ命令（３）\n"}},
        {1, "5 ,x", false,
         {"Warning : line 1: A comma is of no use at the end of the operand of DS assembler instruction. It could be "
          "deleted. \n", nullptr, nullptr, nullptr}},
        {0, "65536", true,
         {"エラー： 1 行目： More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. \n",
          nullptr, nullptr, nullptr}},
        {1, "65036", true,
         {"Error : line 1: More than 65035 words cannot be reserved, because 500 words has been prereserved for Stack "
          "Area in comet2. \n", nullptr, nullptr, nullptr}},
        {1, "5 x", true,
         {"Prg. Error: strtol() could not convert the whole count of DS. buf=5\n", nullptr,
          "Prg. Error: wcstol() could not convert the whole count of DS. buf=5\n", nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operand);
        this->Clear();
        this->checker_.LangIndex = c.lang;
        const std::int32_t line = this->AddLine("", "DS", c.operand);
        // The count flag picks the step. Both steps write their messages only to the console, so
        // the message list stays empty.
        c.count ? this->Count(line) : this->Operand(line);
        EXPECT_EQ(this->Out(), ColumnText(c.texts, TypeParam::kCol));
        EXPECT_TRUE(this->msgs_.MsgListW.empty());
    }
}

}  // namespace
}  // namespace directives_test
