/*
 * Typed tests run CheckDcOperandList on a single DC line, once for each record pipeline in
 * RecordPipes, each through its own line-access type. They check the return value, the error and
 * note counts, and the operand records the split leaves behind. They also check the normalised
 * operand text and the exact printed text for each column. Only the fourth column also files a
 * record in msgs_. A last plain test builds one wide source record by hand, so it can look at the
 * lines of the filed message.
 */
#include <gtest/gtest.h>

#include "directives_test_support.h"

namespace directives_test {
namespace {

// Run hands the line to the list check with the parameter's Access type and the fixture's context
// and description, so each instantiation reaches a different storage of the same row.
template <class P>
class DcListSyntaxTest : public DirectivesTest<P> {
protected:
    int Run(std::int32_t line)
    {
        return directives::CheckDcOperandList<typename P::Access>(this->c_, this->Desc(), line);
    }
};
// The suite is instantiated once per type in RecordPipes, and TypeParam carries the column index
// and the pipeline description.
TYPED_TEST_SUITE(DcListSyntaxTest, RecordPipes);

TYPED_TEST(DcListSyntaxTest, ListRules)
{
    const bool wide = TypeParam::kDesc.pipe.wide;
    // A result of 1 means the list was refused before the split. For those cases `records` is null
    // and vecOprndAtDC must stay empty. A result of 0 leaves the records joined by '|' as listed.
    const struct {
        const char* in;
        int result;
        int errors;
        int notes;
        const char* records;  // the operand records, joined by '|'; null: the split did not run
    } cases[] = {
        {"", 1, 1, 0, nullptr},
        {"1, 2 ,3", 0, 0, 0, "1|2|3"},
        {"1,,2", 1, 1, 0, nullptr},
        {"1, ,2", 1, 1, 0, nullptr},
        {"1 ,,2", 1, 1, 0, nullptr},
        {"1,2,", 0, 0, 1, "1|2"},
        {"1,2 ,", 0, 0, 1, "1|2"},
        {"+ 5", 1, 1, 0, nullptr},
        {"5,- 3", 1, 1, 0, nullptr},
        {"# 0FF", 1, 1, 0, nullptr},
        {"'A,,B', 5", 0, 0, 0, "'A,,B'|5"},
        {"'It''s', 1", 0, 0, 0, "'It''s'|1"},
        // A blank between two texts: the wide lists refuse it, the narrow
        // ones leave it to the operand checks (a decimal constant with a
        // stray character).
        {"1 2", wide ? 1 : 0, 1, 0, wide ? nullptr : "1 2"},
        // A blank at the end: dropped or kept, and trimmed before the split.
        {"5 ", 0, 0, 0, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        this->Clear();
        const std::int32_t line = this->AddLine("", "DC", c.in);
        this->AddProgram("PRG", 0, line + 1);
        EXPECT_EQ(this->Run(line), c.result);
        EXPECT_EQ(this->Errors(), c.errors);
        EXPECT_EQ(this->checker_.NoteKazu, c.notes);
        std::string joined;
        for (const auto& r : this->Records(line)) joined += (joined.empty() ? "" : "|") + r;
        if (c.records != nullptr) {
            EXPECT_EQ(joined, c.records);
        } else {
            EXPECT_TRUE(this->Line(line).vecOprndAtDC.empty());
        }
    }
    // The same check on a DS line returns -1. This line is added without a Clear, after the last
    // case.
    EXPECT_EQ(directives::CheckDcOperandList<typename TypeParam::Access>(this->c_, this->Desc(),
                                                                         this->AddLine("", "DS", "1")),
              -1);
}

// The text the list step leaves for the split: blanks beside commas gone, a
// blank at the end kept by the narrow lists only.
TYPED_TEST(DcListSyntaxTest, NormalisedText)
{
    const struct {
        const char* in;
        const char* narrow;
        const char* wide;
    } cases[] = {
        {"A , B", "A,B", "A,B"},
        {"'A, B' , 5", "'A, B',5", "'A, B',5"},
        {"1,2,", "1,2,", "1,2,"},
        {"5 ", "5 ", "5"},
    };
    // No Clear here, so lines accumulate. Each check reads only the line it was given, and Field
    // shows the text that is left for the split.
    for (const auto& c : cases) {
        const std::int32_t line = this->AddLine("", "DC", c.in);
        this->Run(line);
        EXPECT_EQ(this->Field(line), this->Wide() ? c.wide : c.narrow);
    }
}

TYPED_TEST(DcListSyntaxTest, MessagesPerPipeline)
{
    const struct {
        const char* in;
        // ColumnText picks entry kCol. A null entry repeats the column before it, so "1, ,2"
        // expects one text in all four columns, and "1 ,,2" differs only in the WP column.
        const char* texts[4];  // AP, NA, NW, WP; null: as the column before
    } cases[] = {
        {"", {"Error : line 1: An constant operand is empty. \nAn constant operand is expected at the right side of "
              "DC instruction. \n", nullptr, nullptr, nullptr}},
        {"1 ,,2", {"Error : line 1: Duplication of comma. \n", nullptr, nullptr,
                   "Error : line 1:  \"1 ,,2\"  Duplication of comma. \n"}},
        {"1, ,2", {"Error : line 1: Duplication of comma. \n", nullptr, nullptr, nullptr}},
        {"+ 5", {"Error : line 1: There is a space after a sign mark(+, -). Remove off the space123. \n", nullptr,
                 "Error : line 1: A space after a sign mark(+, -) is found. \nDelete the space. \n",
                 "Error : line 1: \nA space is found at the right side of the sign mark(+, -). \nRemove off the "
                 "space. \n"}},
        {"1,# 0FF", {"Error : line 1: Hex constants must have at least one hex digit. There is a space just after #. "
                     "The # is a prefix of hexadecimal number. Remove off the space at the right side of the #. \n",
                     nullptr,
                     "Error : line 1: Hex constants must have at least one hex digit. \nA space just after # is "
                     "found. The # is a prefix of hexadecimal number. \nDelete the space at the right side of the "
                     "#. \n",
                     "Error : line 1:  \"# 0FF\" \nHex constants must have four hex digits. \nThe # is a prefix of "
                     "hexadecimal number. \nRemove off the space at the right side of the #. \n"}},
        {"1,", {"Note : line 1:  \"1,\"  The comma is of no use at the end of the constant. Because there is not "
                "any constant description at the right side of the comma. \n", nullptr,
                "Note : line 1:  \"1,\"  The comma at the end of the constant is unnecessary because no further "
                "constants follow it. \n",
                "Note : line 1: \n \"1,\"  \nThe comma at the end of the constant is unnecessary because no further "
                "constants follow it. \n"}},
        {"1 2", {"Error : line 1:  Constant Nr=1:  \"1 2\" : A non-numerical letter is found in the decimal "
                 "constant. \n", nullptr,
                 "Error : line 1: : \"2\" : Is this a constant or a comment?  \nYou should clarify your intention. "
                 "\nIf \"2\" is a constant, \na comma is needed at the left side of the constant.  \nIf this is a "
                 "comment, a semicolon is needed there. \nMultiple operands of DC insturction are separated by a "
                 "comma.  \nExample:  LABEL DC 22, 55, 'abc', 88 ; Comments \n",
                 "Error : line 1:  \"2\" \nIs this a constant or a comment?  You should clarify your intention. \nIf "
                 " \"2\"  is a constant, \na comma is needed at the left side of the constant.  \nIf this is a "
                 "comment, a semicolon is needed at the top of the comment. \nEach of the multiple operands of DC "
                 "insturction is separated by a comma.  \nExample:  LABEL DC 22, 55, 'abc', 88 ; Comments \n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        this->Clear();
        const std::int32_t line = this->AddLine("", "DC", c.in);
        this->AddProgram("PRG", 0, line + 1);
        this->Run(line);
        // The whole printed output must match, so these texts also pin the exact layout of each
        // column's line breaks.
        EXPECT_EQ(this->Out(), ColumnText(c.texts, TypeParam::kCol));
        EXPECT_EQ(this->msgs_.MsgListW.size(), TypeParam::kCol == 3 ? 1u : 0u);
    }
}

// "WP" files each finding with its head as the first line.
TEST(DcListSyntaxRecords, WidePointerRecords)
{
    // The context is built directly from a TBasicData and a TCorrectScode. The one source record
    // holds a DC opcode and a 10-unit operand buffer that contains "1,,2".
    TBasicData b;
    TMsgList msgs;
    TCorrectScode cs;
    cs.LangIndex = 1;
    platform::ScopedConsoleCapture capture;
    SrcDataW r;
    r.OpText = u"DC";
    r.OprndComLen = 10;
    r.NewOprndComChHP("test");
    r.OprndComChH()->Set(u"1,,2");
    b.vecSrcW.push_back(r);
    // Row 0 is checked through WideBuffer with the kDcDsWP description. This is the pipeline that
    // files its finding as a record.
    directives::CheckDcOperandList<line_access::WideBuffer>({b, cs}, directives::kDcDsWP, 0);
    ASSERT_EQ(msgs.MsgListW.size(), 1u);
    EXPECT_EQ(U8(msgs.MsgListW[0].MsgLines[0]), "Error : line 1: ");
    // The subject is the quoted operand text with a blank on each side. It is repeated at the
    // start of the second line, ahead of the finding.
    EXPECT_EQ(U8(msgs.MsgListW[0].MsgLines[1]), " \"1,,2\"  Duplication of comma. ");
    EXPECT_EQ(U8(msgs.MsgListW[0].MsgSubject), " \"1,,2\" ");
    EXPECT_EQ(U8(msgs.MsgListW[0].MsgLabel), "Error: ");
}

}  // namespace
}  // namespace directives_test
