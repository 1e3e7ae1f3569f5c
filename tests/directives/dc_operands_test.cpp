// The split of a DC operand list into its records, and the checks of each
// operand.
#include <gtest/gtest.h>

#include "directives_test_support.h"
#include "support/char_table_rows.h"
#include "support/operand_list.h"

namespace directives_test {
namespace {

template <class P>
class DcOperandsTest : public DirectivesTest<P> {
protected:
    // A program "PRG" of a DC line with `list`, a line labelled LABEL, and a
    // second program "SUB"; returns the DC line.
    std::int32_t Program(std::string_view list)
    {
        this->Clear();
        this->AddLine("PRG", "START", "");
        const std::int32_t dc = this->AddLine("DATA", "DC", list);
        this->AddLine("LABEL", "DS", "1");
        this->AddLine("SUB", "DS", "1");  // a label that is also the other program's name
        this->AddLine("", "END", "");
        this->AddLine("SUB", "START", "", 1);
        this->AddLine("", "END", "", 1);
        this->AddProgram("PRG", 0, 4);
        this->AddProgram("SUB", 5, 6, 40);
        return dc;
    }
    int Split(std::int32_t line)
    {
        return directives::SplitDcOperands<typename P::Access>(this->c_, this->Desc(), line);
    }
};
TYPED_TEST_SUITE(DcOperandsTest, RecordPipes);

TYPED_TEST(DcOperandsTest, SplitIntoRecords)
{
    const std::string other = this->Wide() ? "Const" : "AdrConst";
    const struct {
        const char* list;
        std::vector<std::string> texts;
    } cases[] = {
        {"3,#00FF,'IT''S',LABEL", {"3", "#00FF", "'IT''S'", "LABEL"}},
        {"1,,2", {"1", "", "2"}},
        {"'A,B',5", {"'A,B'", "5"}},
        {"", {}},
        {"5,", {"5"}},
        {",5", {"", "5"}},
        {"'A, B'", {"'A, B'"}},
        {"5,'AB", {"5"}},               // an unclosed constant makes no record
        {"'AB'X,5", {"'AB'X", "5"}},    // text behind a constant stays with it
        {" 'AB' ", {"'AB'"}},           // trimmed first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const std::int32_t line = this->Program(c.list);
        for (int run = 0; run < 2; ++run) {  // a second split gives the same records
            this->Split(line);
            EXPECT_EQ(this->Records(line), c.texts);
        }
        const auto& recs = this->Line(line).vecOprndAtDC;
        for (std::size_t i = 0; i < recs.size(); ++i) {
            const bool is_char = !c.texts[i].empty() && c.texts[i][0] == '\'';
            EXPECT_EQ(U8(recs[i].DataTypeStrFlag), is_char ? "CharConst" : other);
            EXPECT_EQ(recs[i].WordKazu, 0);
            EXPECT_EQ(recs[i].Value, 0);
        }
    }
}

// The operand lists of the operand checks, for the record pipelines and the
// char table alike: the errors counted, and whether the check stops (its
// result is positive).
struct OperandCheckCase {
    const char* list;
    int errors;
    bool stops;
};
constexpr OperandCheckCase kOperandCheckCases[] = {
    {"#00FF,12,-5,LABEL,'AB'", 0, false},
    {"#12", 1, false},
    {"#1", 1, false},
    {"#", 1, false},
    {"#12345", 1, false},
    {"#12G4", 1, false},
    {"#GG", 2, false},     // a bad digit and too few digits
    {"1A2", 1, false},
    {"1ABC", 1, false},
    {"+,-", 2, false},     // a lone sign has no number
    {"+5,-32768", 0, false},
    {"ABCDEFGHI", 2, true},
    {"SUB", 0, false},     // another program's name; in the char table a label of this program
    {"PRG", 0, false},     // the program's own name: its START line's label
    {"XYZ,$5", 1, true},   // an undefined name ends the check of the line
    {"'AB'X,$5", 1, true},
    {"'It''s','A'''", 0, false},
    {"$5", 1, true},
    {"\"AB\"", 1, true},   // counted once with its explanation
    {"ld", 1, true},
};

TYPED_TEST(DcOperandsTest, OperandChecks)
{
    for (const auto& c : kOperandCheckCases) {
        SCOPED_TRACE(c.list);
        const std::int32_t line = this->Program(c.list);
        const int r = this->Split(line);
        EXPECT_EQ(this->Errors(), c.errors);
        EXPECT_EQ(r, c.stops ? 1 : 0);
        EXPECT_TRUE(this->msgs_.MsgListW.empty());
    }
    EXPECT_EQ(directives::CheckDcOperands<typename TypeParam::Access>(this->c_, this->Desc(),
                                                                      this->Program("ABCDEFGHI")),
              0);  // the records of "ABCDEFGHI" are not there before the split
}

// The char table's column of the operand checks: the texts of its DC operand
// table, its names resolved among the labels of the current program.
TEST(DcOperandsCharTable, OperandChecks)
{
    for (const auto& c : kOperandCheckCases) {
        SCOPED_TRACE(c.list);
        test_support::CharTableObjects o;
        platform::ScopedConsoleCapture capture;
        o.checker.LangIndex = 1;
        o.Source({"PRG START", " RET", "DATA DC x", "LABEL DS 1", "SUB DS 1", " END"});
        o.Row(0, {"PRG", "START"});
        o.Row(2, {"DATA", "DC"});
        o.Row(3, {"LABEL", "DS"});
        o.Row(4, {"SUB", "DS"});
        o.Row(5, {" ", "END"});
        o.Program(0, 0, 2, 5);
        std::vector<std::string> texts;
        for (const std::string& t : test_support::SplitOperands(c.list)) texts.push_back(platform::Utf8ToCp932(t));
        const std::vector<std::string_view> views(texts.begin(), texts.end());
        const int r = directives::CheckDcOperandTexts<line_access::CharTable>(
            o.Ctx(), directives::kDcDsNH, 2, views, [&o](std::string_view name) {
                for (std::int32_t i = 0; i < 5; ++i) {
                    if (o.checker.LabelRowCS[static_cast<std::size_t>(i)].view() == name) return true;
                }
                return false;
            });
        EXPECT_EQ(o.checker.ErrorKazu, c.errors);
        EXPECT_EQ(r > 0, c.stops);  // a name too long answers 2 in the char table
    }
}

// Names resolve to another program before a label of the line's program; the
// target is marked.
TYPED_TEST(DcOperandsTest, NamesMarkWhatTheyName)
{
    auto& prgs = PrgsOf<typename TestFixture::Rec>(this->basic_);
    std::int32_t line = this->Program("LABEL");
    this->Split(line);
    EXPECT_TRUE(this->Line(2).LabelUsedFlag);
    EXPECT_FALSE(this->Line(line).LabelUsedFlag);

    line = this->Program("SUB");  // the other program wins over the label SUB
    this->Split(line);
    EXPECT_TRUE(prgs[1].CalledFlag);
    EXPECT_TRUE(this->Line(line).LabelUsedFlag);  // the DC line itself
    EXPECT_FALSE(this->Line(3).LabelUsedFlag);
}

TYPED_TEST(DcOperandsTest, MessagesPerFamily)
{
    const struct {
        const char* list;
        const char* texts[4];  // AP, NA, NW, WP; null: as the column before
    } cases[] = {
        {"5,#12", {"Error : line 2:  Constant Nr=2:  \"#12\"  \nA hexadecimal number is written as four digits. \nIt "
                   "has 2 digits. \n",
                   nullptr,
                   "Error : line 2:  Constant Nr=2:  \"#12\"  \nA hexadecimal number should be written as four "
                   "digits. \nIt has 2 digits. \n",
                   nullptr}},
        {"#1", {"Error : line 2:  Constant Nr=1:  \"#1\"  \nA hexadecimal number is written as four digits. \nIt "
                "only has 1 digit. \n",
                nullptr,
                "Error : line 2:  Constant Nr=1:  \"#1\"  \nA hexadecimal number should be written as four "
                "digits. \nIt only has 1 digit. \n",
                nullptr}},
        {"1ABC", {"Error : line 2:  Constant Nr=1: A numeral cannot be used as the 1st letter of a label. A "
                  "non-numeral character is found in the decimal number. \n",
                  nullptr,
                  "Error :  \"1ABC\" line 2:  Constant Nr=1: A numeral cannot be the 1st letter of a label. A "
                  "non-numeral character is found in the decimal number. \n",
                  nullptr}},
        {"XYZ", {"Error : line 2:  Constant Nr=1: Undefined address constant  \"XYZ\"  It is neither label nor "
                 "program name. Make sure of your spelling of  \"XYZ\" . \n",
                 nullptr,
                 "Error : line 2:  Constant Nr=1 \"XYZ\" : Undefined address constant \n \"XYZ\"  No label or program "
                 "name matches  \"XYZ\" . \nMake sure of your spelling of  \"XYZ\" . \n",
                 nullptr}},
        {"\"AB\"", {"\nError : line 2: A non-alphanumeric character is found in  \"\"AB\"\" . \nIt is not allowed to "
                    "be used in CASL2. \nA string constant, also called a literal string constant, is a sequence of "
                    "characters surrounded by single quotes, as in 'ABC'. The literal string constant is not "
                    "correctly closed. \n",
                    nullptr,
                    "\nError : line 2: A non-alphanumeric character is found in ' \"\"AB\"\" '. It is not allowed in "
                    "CASL2.  \nA string constant, also called a literal string constant, is a sequence of "
                    "characters surrounded by single quotes, as in 'ABC'. The literal string constant is not "
                    "correctly closed. \n",
                    nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        this->Split(this->Program(c.list));
        EXPECT_EQ(this->Out(), ColumnText(c.texts, TypeParam::kCol));
    }
}

TYPED_TEST(DcOperandsTest, JapaneseStringConstantExplanation)
{
    this->checker_.LangIndex = 0;
    this->Split(this->Program("\"AB\""));
    EXPECT_EQ(this->Out(), this->Wide() ? "\nエラー： 2 行目： CASL2 で使用できない文字が  \"\"AB\"\"  の中にある。 \n"
                                          "文字列定数（またはリテラル）は ' で始まりで ' で閉じる。\n\n"
                                        : "\nエラー： 2 行目： CASL2 で使用できない文字が  \"\"AB\"\"  の中にある。\n"
                                          "文字列定数（またはリテラル）は' で始まりで ' で閉じる。\n");
    EXPECT_EQ(this->Errors(), 1);
}

// A line that lost its operand buffer between the steps.
TEST(DcSplit, NoBufferIsAProgramError)
{
    TBasicData b;
    TMsgList msgs;
    TCorrectScode cs;
    platform::ScopedConsoleCapture capture;
    SrcDataW r;
    r.OpText = u"DC";
    r.vecOprndAtDC.resize(2);
    b.vecSrcW.push_back(r);
    EXPECT_EQ(directives::SplitDcOperands<line_access::WideBuffer>({b, cs}, directives::kDcDsWP, 0), 254);
    EXPECT_EQ(capture.Text(), "Prg. Error: NULL==OprndComChHP\nThe DC operand is expected.\n");
    EXPECT_EQ(cs.ErrorKazu, 1);
    EXPECT_EQ(b.vecSrcW[0].vecOprndAtDC.size(), 2u);
    ASSERT_EQ(msgs.MsgListW.size(), 1u);
    EXPECT_EQ(msgs.MsgListW[0].MsgKind, kMsgKindPrgError);
    EXPECT_EQ(U8(msgs.MsgListW[0].MsgLines[1]), "The DC operand is expected.");
}

}  // namespace
}  // namespace directives_test
