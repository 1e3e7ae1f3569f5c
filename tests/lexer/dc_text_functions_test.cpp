// Text functions for DC operands and literals, in both widths.

#include "lexer/dc_text_functions.h"

#include "lexer_test_support.h"

namespace {

using lexer_test::U8;
using lexer_test::W;

// The result is the index of the cutting ';' plus one, or the whole length when no ';' lies
// outside quotes. For example, "'A;B';X" has its ';' at index 5 and so gives 6, and "'ABC;D" gives
// its length 6 unchanged. A doubled apostrophe stays inside the quoted text.
TEST(DcTextFunctions, CutAtTheCommentMarkOutsideQuotedText)
{
    const struct {
        const char* text;
        const char* cut;
        int result;
    } cases[] = {
        {"'A;B';X", "'A;B'", 6},
        {"'IT''S';X", "'IT''S'", 8},
        {"A;B", "A", 2},
        {"'A';B", "'A'", 4},
        {"'ABC;D", "'ABC;D", 6},  // ends inside a quoted text: unchanged
        {"'ABC'", "'ABC'", 5},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string narrow = c.text;
        EXPECT_EQ(TermAtSemiColnOutsideApostA(narrow), c.result);
        EXPECT_EQ(narrow, c.cut);
        std::u16string wide = W(c.text);
        // The wide function must give the same result and the same text as the narrow one.
        EXPECT_EQ(TermAtSemiColnOutsideApostW(wide), c.result);
        EXPECT_EQ(U8(wide), c.cut);
    }
}

// Runs of blanks and tabs outside quotes become one space, and a lone tab also becomes a space.
// Quoted runs are kept. The result is 0, except when the text ends inside an open quote: "A 'B  C"
// is 7 characters long, so the result is 7.
TEST(DcTextFunctions, CollapseWhiteRunsOutsideQuotedText)
{
    const struct {
        const char* text;
        const char* collapsed;
        int result;
    } cases[] = {
        {"A \t B", "A B", 0},
        {"'A  B',  C", "'A  B', C", 0},
        {"  A", " A", 0},
        {"A\t", "A ", 0},
        {"'IT''S  X'  Y", "'IT''S  X' Y", 0},
        {"A  'B  C", "A 'B  C", 7},  // ends inside a quoted text: the output length
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string narrow = c.text;
        EXPECT_EQ(CollapseSpaceOutsideApostA(narrow, narrow), c.result);  // in place
        EXPECT_EQ(narrow, c.collapsed);
        // The wide variant writes into a separate destination rather than into its source.
        std::u16string dest;
        EXPECT_EQ(CollapseSpaceOutsideApostW(W(c.text), dest), c.result);
        EXPECT_EQ(U8(dest), c.collapsed);
    }
}

// The functions take no argument and return 0; the texts are set on the optional `chMoziH` and
// `wchMoziH` members of `cs` before each call. Blanks on both sides of a comma go, "1 ,  2"
// becomes "1,2", and a ';' ends the text. Text starting with a quoted literal after '=' is left
// whole.
TEST(DcTextFunctions, BlanksAroundCommasBeforeALiteral)
{
    TCorrectScode cs;
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"GR1 , ='A, B'", "GR1,='A, B'"},
        {"1 ,  2", "1,2"},
        {"A  ,B", "A ,B"},  // only the white character right before the comma
        {"A;B", "A"},
        {"A ;='X'", "A "},
        {"='A ; B' , 1", "='A ; B' , 1"},
        {"A B", "A B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        cs.chMoziH = std::string(c.text);
        cs.wchMoziH = W(c.text);
        EXPECT_EQ(RemoveSpaceAroundCommaToLiteA(), 0);
        EXPECT_EQ(RemoveSpaceAroundCommaToLiteW(), 0);
        EXPECT_EQ(*cs.chMoziH, c.result);
        EXPECT_EQ(U8(*cs.wchMoziH), c.result);
    }
    // With both texts cleared the call still returns 0 and does not create a text.
    cs.chMoziH.reset();
    cs.wchMoziH.reset();
    EXPECT_EQ(RemoveSpaceAroundCommaToLiteA(), 0);  // no scratch text: nothing to do
    EXPECT_FALSE(cs.chMoziH.has_value());
}

}  // namespace
