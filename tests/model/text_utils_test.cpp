/*
 * Tests the CP932 string helpers through their public functions: trimming of blanks, tabs and
 * full-width spaces, quoting, number and ordinal formatting, conversion between narrow, wide and
 * UTF-8 text, limited copies and searches for character classes. Table-driven cases run one input
 * through every variant of a function, so the narrow and wide forms are held to the same expected
 * results. Some tests install a console capture and compare what the helpers print; the captured
 * text accumulates until Clear() is called, so each check sees everything printed since the last
 * clear.
 */
#include "model/text_utils.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/console_sink.h"

namespace {

// CP932 bytes used below.
const std::string kZenSpace = "\x81\x40";      // full-width space
const std::string kHiraganaA = "\x82\xa0";     // あ
const std::string kKatakanaMe = "\x83\x81";    // メ (trail byte 0x81)
const std::string kTrailLowerA = "\x83\x61";   // a double-byte character whose trail byte is 'a'

// One input with the expected result of each of the four narrow trim functions, in the order they
// are called below.
struct TrimCase {
    const char* name;
    std::string in;
    std::string left, right, both, zen;
};

TEST(TextUtilsTrim, NarrowForms) {
    // Only the zen form removes full-width spaces, and it drops tabs at the front but keeps one at
    // the end ("\tAB\t" gives "AB\t"). A 0x81 0x40 pair counts as a full-width space only when
    // 0x81 starts a character, so the katakana whose trail byte is 0x81 keeps the '@' after it.
    const TrimCase cases[] = {
        {"empty", "", "", "", "", ""},
        {"only white", " \t \t", "", "", "", ""},
        {"blanks both sides", "  AB C  ", "AB C  ", "  AB C", "AB C", "AB C"},
        {"tabs both sides", "\tAB\t", "AB\t", "\tAB", "AB", "AB\t"},
        {"zen space both sides", kZenSpace + " AB" + kZenSpace + " ", kZenSpace + " AB" + kZenSpace + " ",
         kZenSpace + " AB" + kZenSpace, kZenSpace + " AB" + kZenSpace, "AB"},
        {"lone 0x40 kept", "@AB@", "@AB@", "@AB@", "@AB@", "@AB@"},
        {"0x81 without 0x40", "\x81" "A", "\x81" "A", "\x81" "A", "\x81" "A", "\x81" "A"},
        {"@ after trail byte 0x81", kKatakanaMe + "@", kKatakanaMe + "@", kKatakanaMe + "@",
         kKatakanaMe + "@", kKatakanaMe + "@"},
        {"zen spaces only", kZenSpace + kZenSpace, kZenSpace + kZenSpace, kZenSpace + kZenSpace,
         kZenSpace + kZenSpace, ""},
        {"trailing tab then blank", "AB\t ", "AB\t ", "AB", "AB", "AB\t"},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrimLeftStrA(c.in), c.left);
        EXPECT_EQ(TrimRightStrA(c.in), c.right);
        EXPECT_EQ(TrimStrA(c.in), c.both);
        EXPECT_EQ(TrimZenStrA(c.in), c.zen);
    }
}

TEST(TextUtilsTrim, WideForms) {
    EXPECT_EQ(TrimLeftStrW(u" \tA B\t "), u"A B\t ");
    EXPECT_EQ(TrimRightStrW(u" \tA B\t "), u" \tA B");
    EXPECT_EQ(TrimStrW(u" \tA B\t "), u"A B");
    EXPECT_EQ(TrimStrW(u"\t \t"), u"");
    // Leading TAB goes, trailing TAB stays; U+3000 goes at both ends.
    EXPECT_EQ(TrimZenStrW(u"\t\u3000 LD\u3000 "), u"LD");
    EXPECT_EQ(TrimZenStrW(u"\tLD\t"), u"LD\t");
    EXPECT_EQ(TrimZenStrW(u"\u3000\u3000"), u"");
}

// TrimChH edits its argument in place and returns 0. It strips blanks only, then keeps at most n-1
// characters, as a C buffer of n bytes with its terminator would. For example, "  123456  " trims
// to "123456", and n = 4 cuts that to "123". With n = 0 the text is left as it is.
TEST(TextUtilsTrim, TrimChHTrimsBlanksAndKeepsWhatTheBufferHolds) {
    struct Case {
        std::string in;
        std::size_t n;
        std::string out;
    } cases[] = {
        {"  12  ", 41, "12"},
        {"\t12\t", 41, "\t12\t"},  // TABs are not trimmed
        {"   ", 41, ""},
        {"", 41, ""},
        {"  123456  ", 4, "123"},  // at most n-1 characters
        {" 12 ", 0, " 12 "},       // no buffer: untouched
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(TrimChH(c.in, c.n), 0);
        EXPECT_EQ(c.in, c.out);
    }
}

TEST(TextUtilsQuote, QuotesWithBlankAndDoubleQuote) {
    EXPECT_EQ(QuoteStrA("LD"), " \"LD\" ");
    EXPECT_EQ(QuoteStrLocA(""), " \"\" ");
    EXPECT_EQ(QuoteStrW(u"ラベル"), u" \"ラベル\" ");
    EXPECT_EQ(QuoteStrLocW(u"X"), u" \"X\" ");
}

// Blanks and full-width spaces go at both ends while a trailing tab stays, and the result is
// wrapped in double quotes. Empty input stays empty, but blanks alone become a pair of quotes.
TEST(TextUtilsQuote, QuoteFileName) {
    EXPECT_EQ(QuoteFileNameA(""), "");
    EXPECT_EQ(QuoteFileNameA("  a b.txt\t"), "\"a b.txt\t\"");
    EXPECT_EQ(QuoteFileNameA("\u3000x.txt\u3000 "), "\"x.txt\"");  // file names are UTF-8
    // The bytes 0x81 '@' would form a CP932 full-width space. Because the name is read as UTF-8,
    // that 0x81 is a continuation byte and the '@' is not trimmed.
    EXPECT_EQ(QuoteFileNameA("\xE3\x81\x81@"), "\"\xE3\x81\x81@\"");  // ぁ@ keeps its bytes
    EXPECT_EQ(QuoteFileNameA("   "), "\"\"");
    // Already starting with a double quote: returned trimmed but unquoted.
    EXPECT_EQ(QuoteFileNameA(" \"C:/a b"), "\"C:/a b");
}

TEST(TextUtilsNumbers, IntegersAndOrdinals) {
    EXPECT_EQ(IntToStrA(0), "0");
    EXPECT_EQ(IntToStrA(-32768), "-32768");
    EXPECT_EQ(IntToStrA(INT_MIN), "-2147483648");
    EXPECT_EQ(IntToStrW(65535), u"65535");
    EXPECT_EQ(IntToStrAW(-7), u"-7");
    const struct {
        int n;
        const char* text;
    } ordinals[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"},
                    {21, "21th"}, {22, "22th"}, {0, "0th"}, {-1, "-1th"}};
    for (const auto& o : ordinals) {
        EXPECT_EQ(OrdinalStrA(o.n), o.text);
        // The expected wide text is built by widening each ASCII byte of the narrow one.
        EXPECT_EQ(OrdinalStrW(o.n), std::u16string(o.text, o.text + std::string(o.text).size()));
    }
}

TEST(TextUtilsConvert, NarrowAndWide) {
    EXPECT_EQ(StrAToStrW(""), u"");
    EXPECT_EQ(StrAToStrW("LD GR1," + kHiraganaA), u"LD GR1,あ");
    EXPECT_EQ(StrWToStrA(u"あ1"), kHiraganaA + "1");
    EXPECT_EQ(StrWToStrA(u""), "");
    // One bad character costs that character only, not the line.
    EXPECT_EQ(StrWToStrA(u"A\u20ACB"), "A?B");  // the euro sign has no CP932 code
    // 0xFF has no CP932 character. Only a '?' and the surviving A and B are checked, not the exact
    // length of the result.
    const std::u16string widened = StrAToStrW("A\xFF" "B");
    EXPECT_EQ(widened.front(), u'A');
    EXPECT_EQ(widened.back(), u'B');
    EXPECT_NE(widened.find(u'?'), std::u16string::npos);
}

TEST(TextUtilsConvert, Utf8) {
    EXPECT_EQ(Utf8ToStrW("\xE3\x81\x82"), u"あ");  // UTF-8 bytes of あ
    EXPECT_EQ(Utf8ToStrW(kHiraganaA), u"あ");      // not UTF-8: read as CP932
    EXPECT_EQ(Utf8ToStrW(""), u"");
    EXPECT_EQ(Utf8ToStrA("\xE3\x81\x82x"), kHiraganaA + "x");
    EXPECT_EQ(Utf8ToStrA("\xE2\x82\xAC"), "?");  // the euro sign
    // This text is not valid UTF-8, so it is taken as CP932 and returned unchanged.
    EXPECT_EQ(Utf8ToStrA("LD " + kHiraganaA), "LD " + kHiraganaA);  // Shift-JIS stays
}

TEST(TextUtilsConvert, MbChToNewWCs) {
    platform::ScopedConsoleCapture capture;
    std::u16string dest;
    // The size counts the terminator, and so does the return value when the text fits.
    EXPECT_EQ(MbChToNewWCs(10, dest, "AB" + kHiraganaA), 4);  // three characters and the terminator
    EXPECT_EQ(dest, u"ABあ");
    EXPECT_EQ(capture.Text(), "");

    // A size of 3 holds two characters and the terminator, so "ABCD" becomes "AB", and a failure
    // report is printed and compared byte for byte.
    EXPECT_EQ(MbChToNewWCs(3, dest, "ABCD"), kMbChTruncated);
    EXPECT_EQ(dest, u"AB");
    EXPECT_EQ(capture.Text(), "ert=80=mbsrtowcs_s() has failed.\nMbChToNewWCs() ");
    capture.Clear();

    // The characters before the bad byte are still written to dest.
    EXPECT_EQ(MbChToNewWCs(10, dest, "A\xFF"), kMbChIllegalSequence);
    EXPECT_EQ(dest.front(), u'A');
    EXPECT_EQ(capture.Text(), "ert=42=mbsrtowcs_s() has failed.\nMbChToNewWCs() ");
    capture.Clear();

    // Size 0 writes nothing and empties dest. Size 1 with an empty source returns 1 for the
    // terminator alone.
    EXPECT_EQ(MbChToNewWCs(0, dest, "A"), kMbChTruncated);
    EXPECT_EQ(dest, u"");
    EXPECT_EQ(MbChToNewWCs(1, dest, ""), 1);
}

TEST(TextUtilsConvert, WideCopyAndLength) {
    platform::ScopedConsoleCapture capture;
    std::u16string dest = u"old";
    // The size includes the terminator: 4 fits "abc", while 3 clears dest and prints a line that
    // starts with "Error: ".
    EXPECT_EQ(&wcsCopyTLStd(dest, 4, u"abc"), &dest);
    EXPECT_EQ(dest, u"abc");
    EXPECT_EQ(capture.Text(), "");
    wcsCopyTLStd(dest, 3, u"abc");  // no room for the terminator
    EXPECT_EQ(dest, u"");
    EXPECT_EQ(capture.Text().rfind("Error: ", 0), 0u);
    EXPECT_EQ(capture.Text().back(), '\n');

    EXPECT_EQ(WStrLen(u""), 0u);
    EXPECT_EQ(WStrLen(u"abc"), 3u);
    // Counting stops at the first NUL, so the five-unit string has length 2.
    EXPECT_EQ(WStrLen(std::u16string(u"ab\0cd", 5)), 2u);
}

// The limit is in bytes, but a double-byte character is never split: "ab" plus a two-byte
// character needs 4 bytes, so a limit of 3 drops that character.
TEST(TextUtilsConvert, LimitCopyKeepsWholeCharacters) {
    EXPECT_EQ(LimitCopyA("abcdef", 4), "abcd");
    EXPECT_EQ(LimitCopyA("ab" + kHiraganaA, 3), "ab");
    EXPECT_EQ(LimitCopyA("ab" + kHiraganaA, 4), "ab" + kHiraganaA);
    EXPECT_EQ(LimitCopyA("", 4), "");
}

// Both functions return the 1-based position, counted in characters, of the first
// non-upper-alphanumeric or lowercase character, or 0 when there is none. In "LAB1x" the 'x' is at
// 5 for both.
TEST(TextUtilsChars, PositionsOfCharacterClasses) {
    struct Case {
        std::string text;
        int non_up_alnum;
        int lower;
    } cases[] = {
        {"AB-D", 3, 0},
        {"ABD", 0, 0},
        {"a", 1, 1},
        {"", 0, 0},
        {"LAB1x", 5, 5},
        {kTrailLowerA + "x", 1, 2},  // the trail byte 'a' is no letter; positions count characters
        {"A" + kHiraganaA + "b", 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DetNonUpAlnumMoziPosA(c.text), c.non_up_alnum);
        EXPECT_EQ(DetLowerMoziPosA(c.text), c.lower);
        // Positions count characters rather than bytes, so the wide forms must give the same
        // numbers on the converted text.
        const std::u16string wide = StrAToStrW(c.text);
        EXPECT_EQ(DetNonUpAlnumMoziPosW(wide), c.non_up_alnum);
        EXPECT_EQ(DetLowerMoziPosW(wide), c.lower);
    }
}

TEST(TextUtilsChars, HexDigitChecks) {
    platform::ScopedConsoleCapture capture;
    // The text must start with '#', and the result counts from the character after it: in "#12G4"
    // the 'G' is at 3, and 0 means every character is an uppercase hex digit.
    EXPECT_EQ(CkMozi10NA("#12G4"), 3);
    EXPECT_EQ(CkMozi10NA("#8A5F"), 0);
    EXPECT_EQ(CkMozi10NA("#"), 0);
    EXPECT_EQ(CkMozi10NA("#8a5f"), 2);  // small a-f are no hex digits here
    EXPECT_EQ(CkMozi10NW(u"#12G4"), 3);
    EXPECT_EQ(CkMozi10NW(u"#8A5F"), 0);
    EXPECT_EQ(CkMozi20ACS("#FFFF"), 0);
    EXPECT_EQ(CkMozi20ACS("#FFFG"), 1);
    EXPECT_EQ(CkMozi20WCS(u"#FFFG"), 1);
    EXPECT_EQ(CkMozi20WCS(u"#"), 0);
    EXPECT_EQ(CkMozi20WCS(u""), 0);
    EXPECT_EQ(capture.Text(), "");

    // Without the "#" the narrow forms report it and test the whole text.
    const std::string report = "Prg. Error: This function should have been called at # in such as #8A5F.\n";
    // Counted from the first character, the 'G' of "12G" is again at 3.
    EXPECT_EQ(CkMozi10NA("12G"), 3);
    EXPECT_EQ(capture.Text(), report);
    capture.Clear();
    EXPECT_EQ(CkMozi20ACS("12"), 0);
    EXPECT_EQ(capture.Text(), report);
    capture.Clear();
    EXPECT_EQ(CkMozi10NW(u"12G"), 3);  // silently
    EXPECT_EQ(capture.Text(), "");
}

TEST(TextUtilsChars, IsLowerMoziChH) {
    platform::ScopedConsoleCapture capture;
    // The result is 1 when a lowercase ASCII letter stands as a character of its own. A trail byte
    // 'a' does not count, but a 'z' after a double-byte character does.
    EXPECT_EQ(IsLowerMoziChH("ld"), 1);
    EXPECT_EQ(IsLowerMoziChH("LD"), 0);
    EXPECT_EQ(IsLowerMoziChH(""), 0);
    EXPECT_EQ(IsLowerMoziChH(kTrailLowerA), 0);
    EXPECT_EQ(IsLowerMoziChH(kHiraganaA + "z"), 1);
    EXPECT_EQ(capture.Text(), "");
    EXPECT_TRUE(IsSpaceTabW(u' '));
    EXPECT_TRUE(IsSpaceTabW(u'\t'));
    // Only the ASCII blank and tab count; U+3000 does not.
    EXPECT_FALSE(IsSpaceTabW(u'\u3000'));
}

}  // namespace
