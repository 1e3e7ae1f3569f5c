// The literal passes of a program through their members side by side: the
// blanks after a sign, the literal syntax and the closing of character
// literals.
#include "constants/literal_closing.h"
#include "constants/literal_syntax.h"
#include "constants/sign_blanks.h"

#include "constants_test_support.h"
#include "members.h"

namespace {

using constants_test::ConstantsTest;
using constants_test::ForEachStorage;
using constants_test::LineSpec;
using constants_test::A;
using constants_test::U8;

// Indexed by the member number that ForEachStorage passes, so the order NA, AP, NW, WP must match
// its columns: member 1 is "AP", 2 is "NW" and 3 is "WP", as the checks below assume.
const constants::LiteralSyntaxDesc* const kSyntax[] = {&constants::kLiteralSyntaxNA, &constants::kLiteralSyntaxAP,
                                                       &constants::kLiteralSyntaxNW, &constants::kLiteralSyntaxWP};

// Builds the sources both ways the passes read them: records through Program, and the char table's
// rows through CharTableRow.
class LiteralPassesTest : public ConstantsTest {
protected:
    // The char table: one program of the rows PRG START, `row`, END.
    void CharTableRow(const std::string& row)
    {
        // Both clears come first, so rows, opcodes and counts left by an earlier case cannot leak
        // into the next one.
        basic_.ClearBasicDataNH();
        checker_.ClearCorrectScode();
        // Row 0 carries the label PRG; rows 1 and 2 start with a blank, so they have no label.
        basic_.SrcRowN[0] = "PRG START";
        basic_.SrcRowN[1] = A(row);
        basic_.SrcRowN[2] = " END";
        basic_.MaxLineKazuAText = 3;
        // The opcodes are given apart from the rows, one per row.
        checker_.OpRowCS[0] = "START";
        checker_.OpRowCS[1] = "LD";
        checker_.OpRowCS[2] = "END";
        // The count is zeroed before AddProgram, and the later tests reach this program's entries
        // at index 0 (EndLineN[0], DefLineN[0]).
        basic_.PrgKazuInFile = 0;
        line_access::CharTable::AddProgram(Ctx(), {0, 2});
        // Reset runs last, so nothing done while building the table shows in the counts or in the
        // captured console text.
        Reset();
    }
    // One program: START, the lines given, END.
    void Program(std::vector<LineSpec> body)
    {
        body.insert(body.begin(), LineSpec{"PRG", "START", "", 1});
        body.push_back(LineSpec{"", "END", "", 0});
        Lines(body);
        ClearPrgs();
        Prg(0, static_cast<std::int32_t>(body.size()) - 1, "PRG");
        Reset();
    }
};

// Each case lists how many findings of each kind the four record members must report, and how many
// the char table reports where that differs.
TEST_F(LiteralPassesTest, LiteralSyntax)
{
    const struct {
        const char* field;
        int m1, m2, m3, m4, m5, m6;  // findings of each kind
        // The char table's findings where they differ: it reads the row as it
        // stands (editLiteN has taken the blanks after "=" before) and picks
        // the check by the character after the "=".
        int nh = -1;
    } cases[] = {
        {"GR1,=LABEL", 1, 0, 0, 0, 0, 0},
        {"GR1,=#00FF", 0, 0, 0, 0, 0, 0},
        {"GR1,=#00F", 0, 0, 0, 1, 0, 0},
        {"GR1,=#00FG", 0, 0, 1, 1, 0, 0},
        {"GR1,=#00ff", 0, 0, 1, 1, 0, 0},
        {"GR1,=#12G4", 0, 0, 1, 1, 0, 0},
        {"GR1,=#1234G", 0, 0, 1, 0, 0, 0},
        {"GR1,=#12345", 0, 0, 0, 1, 0, 0},
        {"GR1,=12X", 0, 1, 0, 0, 0, 0},
        {"GR1,=12", 0, 0, 0, 0, 0, 0},
        {"GR1,=+12X", 0, 0, 0, 0, 0, 0},
        {"GR1,= 5", 0, 0, 0, 0, 0, 0, 1},
        {"GR1,='AB'", 0, 0, 0, 0, 0, 0},
        {"GR1,=''", 0, 0, 0, 0, 0, 1},
        {"GR1,=''X", 0, 0, 0, 0, 1, 1},
        {"GR1,='IT''S'", 0, 0, 0, 0, 0, 0},
        {"GR1,='AB", 0, 0, 0, 0, 1, 0},
        {"GR1,='AB' ;C", 0, 0, 0, 0, 0, 0},
        {"GR1,=", 1, 0, 0, 0, 0, 0},
        {"GR1,=+", 1, 0, 0, 0, 0, 0},
        {"GR1,=#G1", 1, 0, 0, 0, 0, 0, 2},
    };
    // Every case runs through all four storages first and then through the char table.
    for (const auto& c : cases) {
        ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
            SCOPED_TRACE(std::string(name) + " " + c.field);
            // Program also resets counters and output, so every member starts its run at zero.
            Program({{"", "LD", c.field, 2}});
            // For example "GR1,=#00FG" has one m3 and one m4 finding: errors is 2, the pass
            // returns -1 and ErrorKazu is 2.
            const int errors = c.m1 + c.m2 + c.m3 + c.m4 + c.m5 + c.m6;
            // The result is only -1 or 0; the number of findings is read from ErrorKazu.
            EXPECT_EQ(constants::CheckLiteralSyntax<Access>(Ctx(), *kSyntax[member], 0), errors > 0 ? -1 : 0);
            EXPECT_EQ(checker_.ErrorKazu, errors);
            // "WP" files M1, M5 and M6 only.
            EXPECT_EQ(msgs_.MsgListW.size(), member == 3 ? static_cast<std::size_t>(c.m1 + c.m5 + c.m6) : 0u);
            // Make sets OprndComAry equal to OprndField, so equal fields afterwards show that the
            // pass edited neither.
            EXPECT_EQ(LineOf<Access>(1).OprndField, LineOf<Access>(1).OprndComAry());  // nothing changes
        });
        SCOPED_TRACE(std::string("NH ") + c.field);
        // The leading blank keeps LD out of the label column of the row.
        CharTableRow(std::string(" LD ") + c.field);
        // The char table returns 0 even when it finds errors. For "GR1,= 5" it counts 1 where the
        // members count none, and for "GR1,=#G1" it counts 2 where they count 1.
        EXPECT_EQ(constants::CheckLiteralSyntax<line_access::CharTable>(Ctx(), constants::kLiteralSyntaxN, 0), 0);
        EXPECT_EQ(checker_.ErrorKazu, c.nh >= 0 ? c.nh : c.m1 + c.m2 + c.m3 + c.m4 + c.m5 + c.m6);
        EXPECT_TRUE(msgs_.MsgListW.empty());
    }
}

// Checks how the members differ on an empty hexadecimal literal, when a pass stops early, and
// which lines it skips.
TEST_F(LiteralPassesTest, LiteralSyntaxQuirksAndStops)
{
    ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
        SCOPED_TRACE(name);
        // "=#" at the end: unreadable, but a hexadecimal literal of no digit
        // in "NW".
        Program({{"", "LD", "GR1,=#", 2}});
        // Every member counts one finding for a trailing "=#", but only member 2 ("NW") prints the
        // digit-count sentence.
        constants::CheckLiteralSyntax<Access>(Ctx(), *kSyntax[member], 0);
        EXPECT_EQ(checker_.ErrorKazu, 1);
        EXPECT_EQ(Out().find("It has 0 digits.") != std::string::npos, member == 2) << Out();
        // An unreadable literal stops the pass; a bad character literal stops
        // it in "AP" and "WP".
        Program({{"", "LD", "GR1,=LABEL", 2}, {"", "LD", "GR1,=12X", 2}});
        // The count of 1 shows that the "=12X" on the second line was never examined after the
        // unreadable literal.
        constants::CheckLiteralSyntax<Access>(Ctx(), *kSyntax[member], 0);
        EXPECT_EQ(checker_.ErrorKazu, 1);
        Program({{"", "LD", "GR1,='AB", 2}, {"", "LD", "GR1,=12X", 2}});
        constants::CheckLiteralSyntax<Access>(Ctx(), *kSyntax[member], 0);
        // "AP" and "WP" stop at the unclosed character literal and count 1. "NA" and "NW" go on to
        // the decimal literal and count 2.
        EXPECT_EQ(checker_.ErrorKazu, member == 1 || member == 3 ? 1 : 2);
        // DC lines and lines without an operation are not examined.
        Program({{"", "DC", "'='", 1}, {"L", "", "=X", 0}, {"", "RET", "=X", 1}});
        // None of the three lines yields a finding, so the pass returns 0.
        EXPECT_EQ(constants::CheckLiteralSyntax<Access>(Ctx(), *kSyntax[member], 0), 0);
    });
}

// The full console text per member and language: the members differ in wording, spacing and line
// breaks, so each has its own expected text.
TEST_F(LiteralPassesTest, LiteralSyntaxTexts)
{
    const struct {
        const char* field;
        int lang;
        const char* texts[4];
    } cases[] = {
        {"GR1,=12X", 1,
         {"Error : line 2: There is non-numeral letter in the literal decimal constant. \n",
          "Error : line 2: There is non-numeral letter in the literal decimal constant. \n",
          "Error : line 2: A non-numeral letter is found in the literal decimal constant. \n",
          "Error : line 2: A non-numeral letter is found in the literal decimal constant. \n"}},
        {"GR1,=#12", 0,
         {"エラー： 2 行目： リテラル16進定数は 4 桁で記述。\n", "エラー： 2 行目： リテラル16進定数は 4 桁で記述。\n",
          "エラー： 2 行目： \nリテラル16進定数は 4 桁で記述する。\n2 桁ある。\n\n",
          "エラー： 2 行目： \nリテラル16進定数は 4 桁で記述する。\n2 桁ある。\n\n"}},
        {"GR1,=''", 0,
         {"エラー： 2 行目： : リテラルの文字数は１個以上必要。０個は不可。\n",
          "エラー： 2 行目： リテラルの文字数は１個以上必要。０個は不可。\n",
          "エラー： 2 行目： リテラルの文字数は１個以上必要。０個は不可。\n",
          "エラー： 2 行目： リテラルの文字数は１個以上必要です。０個は不可。\n"}},
        {"GR1,=L", 1,
         {"Error : line 2:  \"GR1,=L\"  cannot be read as a literal.  \"GR1,=L\"  cannot be regaraded as a label or an "
          "address constant. \nA literal can be described by attaching the equal sign (=) \nbefore a decimal　constant, a "
          "hexadecimal constant or a character constant.\n(Spec.of CASL2  2.5 Machine Language Instructions)\nSo a label "
          "is excluded from a literal.\n",
          "Error : line 2:  \"GR1,=L\"  cannot be read as a literal.  \"GR1,=L\"  cannot be regaraded as a label or an "
          "address constant. \nA literal can be described by attaching the equal sign (=) \nbefore a decimal　constant, a "
          "hexadecimal constant or a character constant.\n(Spec.of CASL2 　2.5 Machine Language Instructions)\nSo a label "
          "is excluded from a literal.\n",
          "Error : line 2:  \"GR1,=L\"  cannot be read as a literal.  \"GR1,=L\"  cannot be regaraded as a label or an "
          "address constant. \nA literal can be described by attaching the equal sign (=) \nbefore a decimal constant, a "
          "hexadecimal constant or a character constant.\n(Spec.of CASL2 　2.5 Machine Language Instructions)\nSo a label "
          "is excluded from a literal.\n",
          "Error : line 2:  \"GR1,=L\"  cannot be read as a literal. \n \"GR1,=L\"  cannot be regaraded as a label or an "
          "address constant. A literal can be described by attaching the equal sign (=) before a decimal　constant, a "
          "hexadecimal constant or a character constant.\n(Spec.of CASL2 　2.5 Machine Language Instructions)\n"}},
    };
    // Lang sets the language of all three objects; 1 gives the English texts and 0 the Japanese
    // ones.
    for (const auto& c : cases) {
        ForEachStorage([&]<class Access>(std::size_t member, const char* name) {
            SCOPED_TRACE(std::string(name) + " " + c.field);
            Lang(c.lang);
            Program({{"", "LD", c.field, 2}});
            constants::CheckLiteralSyntax<Access>(Ctx(), *kSyntax[member], 0);
            // Out is the whole capture since Program's Reset, so any extra or missing line fails
            // the comparison.
            EXPECT_EQ(Out(), c.texts[member]);
        });
    }
    // The "WP" record of M1 holds its four lines.
    Program({{"", "LD", "GR1,=L", 2}});
    // Only the wide members file messages, so the record check uses the "WP" member alone.
    constants::CheckLiteralSyntax<line_access::WideBuffer>(Ctx(), constants::kLiteralSyntaxWP, 0);
    EXPECT_EQ(RecLines(0).size(), 4u);
    // The record splits the printed message into four lines, and its first line is the opening
    // sentence with its blanks.
    EXPECT_EQ(RecLines(0)[0], " \"GR1,=L\"  cannot be read as a literal. ");
}

// found is the result of the narrow and wide inline members, table_found that of the char table,
// and table_row the char table's row once the pass has edited it.
TEST_F(LiteralPassesTest, SignBlanks)
{
    // The char table edits its row (the blanks after the first "=" and
    // after "=+" or "=-" go, runs of blanks before the "=" keep one) and
    // reports "=#" and a blank only.
    const struct {
        const char* field;
        bool found;
        bool table_found;
        const char* table_row;
    } cases[] = {
        {"- 5", true, false, " LD - 5"},
        {"GR1,# 0012", true, false, " LD GR1,# 0012"},
        {"GR1,#\t0012", true, false, " LD GR1,#\t0012"},
        {"GR1,='+ A'", false, false, " LD GR1,='+ A'"},
        {"GR1,A+ 1", true, false, " LD GR1,A+ 1"},
        {"#0010,'A+ B'", true, false, " LD #0010,'A+ B'"},
        {"GR1,=-5", false, false, " LD GR1,=-5"},
        {"", false, false, " LD "},
        {"GR1,= - 5", true, false, " LD GR1,=-5"},
        {"GR1,=# 0012", true, true, " LD GR1,=# 0012"},
        {"GR1,=#\t0012", true, false, " LD GR1,=#\t0012"},
        {"GR1,  =  5", false, false, " LD GR1, =5"},
    };
    for (const auto& c : cases) {
        for (const bool wide : {false, true}) {
            SCOPED_TRACE(std::string(wide ? "wide " : "narrow ") + c.field);
            Program({{"", "LD", c.field, 2}});
            // Each family uses its own description: kSignBlankWide with WideInline,
            // kSignBlankNarrow with NarrowInline.
            const int r = wide ? constants::CheckSignBlanks<line_access::WideInline>(Ctx(), constants::kSignBlankWide, 0)
                               : constants::CheckSignBlanks<line_access::NarrowInline>(Ctx(), constants::kSignBlankNarrow, 0);
            EXPECT_EQ(r, c.found ? -1 : 0);
            EXPECT_EQ(checker_.ErrorKazu, c.found ? 1 : 0);
            // Only the wide member files a message; the narrow one just prints and counts.
            EXPECT_EQ(msgs_.MsgListW.size(), wide && c.found ? 1u : 0u);
        }
        SCOPED_TRACE(std::string("NH ") + c.field);
        CharTableRow(std::string(" LD ") + c.field);
        // The char table again returns 0 whatever it finds, and it reports only "=#" followed by a
        // blank.
        EXPECT_EQ(constants::CheckSignBlanks<line_access::CharTable>(Ctx(), constants::kSignBlankN, 0), 0);
        EXPECT_EQ(checker_.ErrorKazu, c.table_found ? 1 : 0);
        // Example: "GR1,= - 5" becomes " LD GR1,=-5", since the blanks after "=" and after "=-"
        // go. In "GR1,  =  5" the two blanks before "=" shrink to one and those after it go,
        // giving " LD GR1, =5".
        EXPECT_EQ(basic_.SrcRowN[1].Str(), A(c.table_row));
    }
    // The char table reports every row, with no line end.
    CharTableRow(" LD GR1,=# 1");
    // Row 2 turns from END into a second LD line with the same fault, row 3 becomes END, and
    // EndLineN and DefLineN move the program's end to row 3.
    basic_.SrcRowN[2] = " LD GR2,=# 2";
    basic_.SrcRowN[3] = " END";
    basic_.MaxLineKazuAText = 4;
    checker_.OpRowCS[2] = "LD";
    basic_.EndLineN[0] = 3;
    basic_.DefLineN[0] = 3;
    capture_.Clear();
    constants::CheckSignBlanks<line_access::CharTable>(Ctx(), constants::kSignBlankN, 0);
    // Both rows are counted, and their messages run together with no line break between them.
    EXPECT_EQ(checker_.ErrorKazu, 2);
    EXPECT_EQ(Out(), "Error : line 2: Hex constants must have at least one hex digit. There is a space just after #. The # "
                     "is a prefix of hexadecimal number. Remove off the space at the right side of the #. "
                     "Error : line 3: Hex constants must have at least one hex digit. There is a space just after #. The # "
                     "is a prefix of hexadecimal number. Remove off the space at the right side of the #. ");
    // Only the first line of a program is reported.
    Program({{"", "LD", "GR1,- 1", 2}, {"", "LD", "GR1,- 2", 2}});
    EXPECT_EQ(constants::CheckSignBlanks<line_access::WideInline>(Ctx(), constants::kSignBlankWide, 0), -1);
    EXPECT_EQ(Out(), "Error : line 2:  \"GR1,- 1\" : A space is found just after +, -, or #. \n"
                     "Remove off the space at the left side of the figure.\n");
    // The filed record keeps only the first sentence of the two printed lines.
    EXPECT_EQ(RecLines(0), std::vector<std::string>{" \"GR1,- 1\" : A space is found just after +, -, or #. "});
    Program({{"", "LD", "GR1,- 1", 2}});
    constants::CheckSignBlanks<line_access::NarrowInline>(Ctx(), constants::kSignBlankNarrow, 0);
    // The narrow member words its second sentence differently from the wide one.
    EXPECT_EQ(Out(), "Error : line 2:  \"GR1,- 1\" : A space is found just after +, -, or #. \nDelete the space to a figure.\n");
}

// Calls the helpers directly on a text. pos 5 is the opening apostrophe just after "GR1,=", and
// DetStrConstGL10 moves pos past the literal. The expected results are 10 (text ends), 20 (comma),
// 30 (semicolon), 40 (blank then comma), 50 (blank then semicolon), 60 (only blanks) and -1 (other
// text, or never closed).
TEST_F(LiteralPassesTest, ClosingTestResults)
{
    const struct {
        const char* text;
        int result;
    } cases[] = {
        {"GR1,='It''s'", 10}, {"GR1,=''", 10}, {"GR1,='ABC' ;X", 50}, {"GR1,='ABC',GR2", 20},
        {"GR1,='ABC' ,GR2", 40}, {"GR1,='ABC';", 30}, {"GR1,='ABC'  ", 60}, {"GR1,='ABC' X", -1}, {"GR1,='ABC", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Reset();
        const std::u16string w = constants_test::W(c.text);
        int pos = 5;
        // The same case is run on the UTF-16 text and then on the CP932 text, and both must give
        // the same code.
        DetStrConstGL10(pos, std::u16string_view(w));
        EXPECT_EQ(IsStrConstClosedGL10(2, pos, std::u16string_view(w)), c.result);
        const std::string a = constants_test::A(c.text);
        pos = 5;
        DetStrConstGL10(pos, std::string_view(a));
        EXPECT_EQ(IsStrConstClosedGL10(2, pos, std::string_view(a)), c.result);
        // The counter is reset once per case and each failing call counts one error, so a -1 case
        // leaves 2.
        EXPECT_EQ(checker_.ErrorKazu, c.result < 0 ? 2 : 0);
    }
}

// Outside a character literal the pass removes the blanks around commas and after "=", but it
// leaves the literal's own text alone. A comment stays after a literal but is cut after "GR1, X",
// leaving "GR1,X ". A DC line is neither edited nor reported.
TEST_F(LiteralPassesTest, ClosingPassNormalisesTheOperandField)
{
    const struct {
        const char* op;
        const char* field;
        const char* after;
        int errors;
    } cases[] = {
        {"LD", "GR1,= 'A= B'", "GR1,='A= B'", 0},
        {"LD", "GR1 , ='A, B' ;C", "GR1,='A, B' ;C", 0},
        {"LD", "GR1,='ABC X", "GR1,='ABC X", 2},
        {"LD", "GR1,='ABC' X", "GR1,='ABC' X", 2},
        {"DC", "'AB , ;", "'AB , ;", 0},
        {"LD", "GR1, X ;Y", "GR1,X ", 0},
    };
    for (const auto& c : cases) {
        for (const bool wide : {false, true}) {
            SCOPED_TRACE(std::string(wide ? "wide " : "narrow ") + c.field);
            Program({{"", c.op, c.field, 2}});
            if (wide) {
                // The pass returns 0 even when it reports. An unclosed literal counts 2: a
                // character-constant message and a literal message.
                EXPECT_EQ(constants::CheckLiteralClosing<line_access::WideInline>(Ctx(), constants::kLiteralClosingWide, 0), 0);
                EXPECT_EQ(U8(basic_.vecSrcW[1].OprndField), c.after);
                // The wide and narrow character holders of the checker must be empty once the pass
                // ends.
                EXPECT_FALSE(checker_.wchMoziH.has_value());
                EXPECT_EQ(msgs_.MsgListW.size(), static_cast<std::size_t>(c.errors));
            } else {
                EXPECT_EQ(constants::CheckLiteralClosing<line_access::NarrowInline>(Ctx(), constants::kLiteralClosingNarrow, 0), 0);
                EXPECT_EQ(basic_.vecSrcA[1].OprndField, c.after);
                EXPECT_FALSE(checker_.chMoziH.has_value());
            }
            EXPECT_EQ(checker_.ErrorKazu, c.errors);
        }
    }
}

// The same unclosed literal gets the narrow member's Japanese text and then the wide member's
// English text.
TEST_F(LiteralPassesTest, ClosingPassTexts)
{
    Lang(0);
    Program({{"", "LD", "GR1,='AB", 2}});
    constants::CheckLiteralClosing<line_access::NarrowInline>(Ctx(), constants::kLiteralClosingNarrow, 0);
    EXPECT_EQ(Out(),
              "エラー： 2 行目：  \"GR1,='AB\" : 文字定数が正しく閉じていない。 文字定数は文字列の両側をアポストロフィで囲む。\n"
              "例１． :　'ABC'  （正）\n例２． :  'ABC '' 123'  （正）\n"
              "文字定数の中のアポストロフィ（'）は、二個続けて書く。CASL2の仕様：２．３　（４）\n"
              "エラー：　line=2:  \"GR1,='AB\" : リテラル文字定数が正しく閉じていない。\n"
              "例１．：　='Ruby' \n例２．：  ='Ruby '' 123'\n");
    Lang(1);
    Program({{"", "LD", "GR1,='AB", 2}});
    constants::CheckLiteralClosing<line_access::WideInline>(Ctx(), constants::kLiteralClosingWide, 0);
    EXPECT_EQ(Out(),
              "Error : line 2:  \"GR1,='AB\" : \nA character constant is not correctly closed. \n"
              "The both ends of the constant must be enclosed by a pair of apostrophes. \n"
              "Good Example 1.:  'ABC' \nGood Example 2.:  'ABC '' 123'\n"
              "Note: An apostrophye (') must be written twice consecutively in a character constant. \n"
              "Spec. of CASL2: 2.3 (4)\n\n"
              "Error : line 2:  \"GR1,='AB\" : A literal charcter constant is not correctly closed.\n"
              "Good Example 1.:  ='Ruby' \nGood Example 2.:  ='Ruby '' 123'\n");
    ASSERT_EQ(msgs_.MsgListW.size(), 2u);
    // The first filed record has seven lines, while the literal message's record has one line.
    EXPECT_EQ(RecLines(0).size(), 7u);
    EXPECT_EQ(RecLines(1), std::vector<std::string>{" \"GR1,='AB\" : A literal charcter constant is not correctly closed."});
}

}  // namespace
