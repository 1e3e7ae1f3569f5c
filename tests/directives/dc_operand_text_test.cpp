/*
 * Runs PrepareDcDsOperandText on DC operand texts once for each record pipeline in RecordPipes.
 * Each case checks the rewritten operand field, the return value and the error count. It also
 * checks the printed finding in each language against the column the pipeline's kCol selects, and
 * whether a message record is filed. A final case builds the data by hand: a line with no operand
 * buffer is passed over with no error. Each case calls Clear before adding its line, so output and
 * counters hold only that case's results.
 */
#include <gtest/gtest.h>

#include "directives_test_support.h"

namespace directives_test {
namespace {

// The fixture adds nothing to DirectivesTest, so each TYPED_TEST below runs once per pipeline type
// P listed in RecordPipes.
template <class P>
class DcOperandTextTest : public DirectivesTest<P> {};
TYPED_TEST_SUITE(DcOperandTextTest, RecordPipes);

// The one form of the operand text; the same in every pipeline.
TYPED_TEST(DcOperandTextTest, FoldsCutsAndDropsBlanksAtCommas)
{
    // in is the operand text, out the field expected afterwards, result the return value and
    // errors the count of errors. For example, "'AB; D' ,  5 ;comment" keeps the quoted semicolon,
    // cuts at the outer one and keeps the blank before it, giving "'AB; D',5 ".
    const struct {
        const char* in;
        const char* out;
        int result;
        int errors;
    } cases[] = {
        {"", "", 0, 0},
        {"'AB; D' ,  5 ;comment", "'AB; D',5 ", 0, 0},
        {"'A',''", "'A',''", 0, 1},       // empty constant, text kept
        {"'' ,5", "''", 0, 1},            // empty constant, the rest dropped
        {"'IT''S'", "'IT''S'", 0, 0},
        {"'IT''S", "'IT''S", 1, 1},       // not closed
        {"'A ; B'", "'A ; B'", 0, 0},
        {"1 ,\t2", "1,2", 0, 0},
        {"''''", "''''", 0, 0},           // one apostrophe: not empty
        {"'こ ,ん'  , 'に'", "'こ ,ん','に'", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // Clear resets the lines and counters, so Errors() reflects this case alone and the new
        // line is the only one.
        this->Clear();
        // AddLine returns the index of the new line, and the same index is used for the call and
        // for reading the field back.
        const std::int32_t line = this->AddLine("", "DC", c.in);
        EXPECT_EQ(directives::PrepareDcDsOperandText<typename TypeParam::Access>(this->c_, this->Desc(), line),
                  c.result);
        EXPECT_EQ(this->Field(line), c.out);
        // The unclosed "'IT''S" case returns 1, and its field is expected unchanged.
        EXPECT_EQ(this->Errors(), c.errors);
        // A clean text stays as it is.
        if (c.errors == 0) {
            // Only cases with no errors are run twice; a second run on a faulty text would count
            // its error again.
            directives::PrepareDcDsOperandText<typename TypeParam::Access>(this->c_, this->Desc(), line);
            EXPECT_EQ(this->Field(line), c.out);
        }
    }
}

// The findings, pipeline by pipeline (a null text: as the column before).
TYPED_TEST(DcOperandTextTest, MessagesPerPipelineAndLanguage)
{
    const struct {
        int lang;
        const char* in;
        const char* texts[4];  // AP, NA, NW, WP
    } cases[] = {
        {1, "'AB",
         {"Error : line 1:  \"'AB\" : The character constant is not correctly closed. Note! Apostrophe.  If you want "
          "an apostrophe to appear within a character constant, you must type two apostrophes such as ('') in a row. "
          "(Spec. 2.3 (4) Character Constant) \n",
          nullptr, nullptr, nullptr}},
        {0, "'AB",
         {"エラー： 1 行目：  \"'AB\" : 文字定数が正しく閉じていない。アポストロフィに着目。 "
          "アポストロフィ(')は２個続けて('')書く。 仕様 2.3 (4) 文字定数\n",
          nullptr, nullptr,
          "エラー： 1 行目：  \"'AB\" : アポストロフィに着目: アポストロフィ(')は２個続けて('')書く。 "
          "（仕様 2.3 (4) 文字定数）\n"}},
        {1, "''",
         {"Error : line 1:  \"''\" : There is an empty character constant. The size of a character constant must be "
          "greater than zero. It is not allowed to be zero. (Spec. 2.3 (4) Character Constant) \n",
          "Error : line 1:  \"''\" : The length of a literal character constant must be more than zero. It is not "
          "allowed to be zero. (Spec. 2.3 (4) Character Constant) \n",
          "Error : line 1:  \"''\" : The length of a literal character constant must be more than zero. It is not "
          "allowed to be zero. (Spec. of CASL2 2.3 (4) Character Constant) \n",
          "Error : line 1:  \"''\" : The size of a character constant must be greater than zero. * It is not allowed "
          "to be zero. \nThis instruction allocates a continuous area for the number of characters(> 0) in the "
          "character string.(Spec. 2.3 (4) Character Constant) \n"}},
        {0, "''",
         {"エラー： 1 行目：  \"''\" : 文字を1個も含まない文字定数がある。 文字定数の文字数は１個以上必要です。 "
          "０個は不可。 （仕様 2.3 (4) 文字定数）\n",
          "エラー： 1 行目：  \"''\" : 文字定数の文字数は１個以上必要。０個は不可。 仕様 2.3 (4) 文字定数\n", nullptr,
          "エラー： 1 行目：  \"''\" : 文字定数の文字数は１個以上必要です。 ０個は不可。 （仕様 2.3 (4) 文字定数）\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        this->Clear();
        // The expected texts show that LangIndex 1 selects English and 0 selects Japanese.
        this->checker_.LangIndex = c.lang;
        this->AddLine("", "DC", c.in);
        // Index 0 is correct here because Clear left this line as the only one.
        directives::PrepareDcDsOperandText<typename TypeParam::Access>(this->c_, this->Desc(), 0);
        EXPECT_EQ(this->Out(), ColumnText(c.texts, TypeParam::kCol));
        EXPECT_EQ(this->Errors(), 1);
        // Only "WP" files a record: the finding's lines without the head.
        const bool wp = TypeParam::kCol == 3;
        // ASSERT ends the case before MsgListW[0] is read if the number of filed records differs.
        ASSERT_EQ(this->msgs_.MsgListW.size(), wp ? 1u : 0u);
        if (wp && c.lang == 1 && std::string(c.in) == "'AB") {
            EXPECT_EQ(this->RecLines(0), (std::vector<std::string>{
                                             " \"'AB\" : The character constant is not correctly closed. ",
                                             "Note! Apostrophe.  If you want an apostrophe to appear within a "
                                             "character constant, you must type two apostrophes such as ('') in a row. ",
                                             "(Spec. 2.3 (4) Character Constant) "}));
            // The subject is the quoted operand text with a blank on each side.
            EXPECT_EQ(U8(this->msgs_.MsgListW[0].MsgSubject), " \"'AB\" ");
            EXPECT_EQ(this->msgs_.MsgListW[0].MsgKind, kMsgKindError);
        }
    }
}

// A pointer line without its operand buffer is passed over.
TEST(DcOperandTextMessages, NoBufferNoFinding)
{
    // The record is built by hand with OpText "DC" and no operand buffer, then passed to the
    // wide-buffer access with the WP descriptor.
    TBasicData b;
    TMsgList msgs;
    TCorrectScode cs;
    SrcDataW r;
    r.OpText = u"DC";
    b.vecSrcW.push_back(r);
    // Passing the line over returns 0 and leaves ErrorKazu at 0.
    EXPECT_EQ(directives::PrepareDcDsOperandText<line_access::WideBuffer>({b, cs}, directives::kDcDsWP, 0), 0);
    EXPECT_EQ(cs.ErrorKazu, 0);
}

}  // namespace
}  // namespace directives_test
