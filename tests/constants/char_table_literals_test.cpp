// The literals of the char-table rows: blanks around the "=", the literal
// syntax pass with its rewrite of the row, and the end of a character
// literal for the operand editor.

#include <gtest/gtest.h>

#include "constants/char_table_literals.h"
#include "constants/literal_syntax.h"
#include "constants/sign_blanks.h"
#include "platform/console_sink.h"
#include "support/char_table_rows.h"

namespace {

class CharTableLiterals : public ::testing::Test {
protected:
    test_support::CharTableObjects o;
    platform::ScopedConsoleCapture capture;

    void SetUp() override { o.checker.LangIndex = 1; }

    // PRG START, the given code row (opcode `op`), RET, END.
    void Program(std::string_view row, std::string_view op = "LD")
    {
        // The code row is row 1. Its opcode is set separately through Row. Capture and message
        // counts are cleared so each case starts from nothing.
        o.Source({"PRG START", row, " RET", " END"});
        o.Row(1, test_support::RowN{" ", op});
        o.Program(0, 0, 3, 3);
        capture.Clear();
        o.checker.ResetMsgCounts();
    }
    std::string Row1() { return o.basic.SrcRowN[1].Str(); }
    int CkLiteralN()
    {
        // Runs the literal syntax pass with kLiteralSyntaxN over program 0.
        return constants::CheckLiteralSyntax<line_access::CharTable>(o.Ctx(), constants::kLiteralSyntaxN, 0);
    }
};

TEST_F(CharTableLiterals, BlanksAroundTheEqualSign)
{
    // Runs of blanks become one and the blanks after = and after a sign are removed. A blank after
    // # is kept and reported, while a tab after # is kept without a message.
    const struct {
        std::string_view row;
        std::string_view after;
        const char* text;
    } cases[] = {
        {" LD  GR1,  =  5", " LD GR1, =5", ""},
        {" LD GR1,=- 5", " LD GR1,=-5", ""},
        {" LD GR1,=# 0012", " LD GR1,=# 0012",
         "Error : line 2: Hex constants must have at least one hex digit. There is a space just after #. The # is "
         "a prefix of hexadecimal number. Remove off the space at the right side of the #. "},
        {" LD GR1,=#\t0012", " LD GR1,=#\t0012", ""},
        {" LD\t\tGR1,A", " LD\tGR1,A", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Program(c.row);
        // The pass returns 0 even when it prints an error.
        EXPECT_EQ(constants::CheckSignBlanks<line_access::CharTable>(o.Ctx(), constants::kSignBlankN, 0), 0);
        EXPECT_EQ(Row1(), c.after);
        EXPECT_EQ(capture.Text(), c.text);
    }
}

TEST_F(CharTableLiterals, TheLiteralSyntaxPass)
{
    // A ; outside quotes cuts the comment, leaving one trailing blank, while a ; inside quotes is
    // kept. =+12X raises no error here.
    const struct {
        std::string_view row;
        int errors;
        std::string_view after;  // empty: unchanged
        std::string_view text;   // the start of what is printed
    } cases[] = {
        {" LD GR1,=#00FF ;c", 0, " LD GR1,=#00FF ", ""},
        {" LD GR1,=5 ;c", 0, " LD GR1,=5 ", ""},
        {" LD GR1,=-5  ;c", 0, " LD GR1,=-5 ", ""},
        {" LD GR1,=+12X", 0, "", ""},
        {" LD GR1,='A;B'  ;c", 0, " LD GR1,='A;B' ", ""},
        {" LD GR1,='IT''S'", 0, "", ""},
        {" LD GR1,=#00F", 1, "", "Error : line 2: A hexadecimal number should be written in four letters. \n"},
        {" LD GR1,=#00fF", 2, "", "Error : line 2: A hexadecimal number is written in 0-9 and A-F. \nError : line 2: "},
        {" LD GR1,=12X", 1, "",
         "Error : line 2: A non-numeral letter is found in the literal decimal constant. \n\n"},
        {" LD GR1,=''", 1, "",
         "Error : line 2: \nThe length must be more than zero in a literal character constant."},
        {" LD GR1,=''X", 2, "", "Error : line 2:  \" LD GR1,=''X\"   The literal string constant is not correctly"},
        {" LD GR1,='AB", 1, "", "Error : line 2:  \" LD GR1,='AB\"   The literal string constant"},
        {" LD GR1,=LABEL", 1, "",
         "Error : line 2: = \" LD GR1,=LABEL\"  cannot be read as a literal.  LD GR1,=LABEL cannot be regaraded as "
         "an address constant or a label. \n"},
        {" LD GR1,=", 1, "", "Error : line 2: = \" LD GR1,=\"  cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Program(c.row);
        // The pass returns 0 throughout. Findings show only in ErrorKazu and the output.
        EXPECT_EQ(CkLiteralN(), 0);
        EXPECT_EQ(o.checker.ErrorKazu, c.errors);
        EXPECT_EQ(Row1(), c.after.empty() ? c.row : c.after);
        EXPECT_EQ(capture.Text().substr(0, c.text.size()), c.text);
    }
    // Rows without literals of their instruction are passed over.
    Program(" DC '='", "DC");
    CkLiteralN();
    EXPECT_EQ(o.checker.ErrorKazu, 0);
}

TEST_F(CharTableLiterals, TheEndOfACharacterLiteral)
{
    Program(" LD GR1,='A;B' , X ;c");
    std::string text = Row1();
    // w and r both point at the closing apostrophe.
    std::size_t w = text.find("B'") + 1;
    std::size_t r = w;
    // Returns 1 and rewrites the row: the blank after the comma and the comment are dropped,
    // leaving one trailing blank.
    EXPECT_EQ(constants::literal2mNCS(o.Ctx(), 1, text, w, r), 1);
    EXPECT_EQ(text, " LD GR1,='A;B' ,X ");

    std::string open = " LD GR1,='AB";
    // For an unclosed literal the row is left as it was and an error is printed.
    w = r = open.size();
    constants::literal2mNCS(o.Ctx(), 1, open, w, r);
    EXPECT_EQ(open, " LD GR1,='AB");
    EXPECT_EQ(capture.Text(), "Error : line 2: A literal string constant is not correctly closed. The both ends of a "
                              "literal string should be enclosed by an apostrophe. For example, ='ABC' \n");
}

}  // namespace
