#include "model/casl_chars.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace casl::chars;

TEST(CaslCharsTest, KeywordLinesNeedWhiteOnTheLeftAndAWordEnd)
{
    const struct {
        std::u16string text;
        const char* keyword;
        bool holds;
    } cases[] = {
        {u"MAIN START", "START", true},
        {u"MAIN\tSTART\t", "START", true},
        {u"STARTX START", "START", true},
        {u"STARTX", "START", false},               // a label alone is no keyword line
        {u" JUMP ENDLP", "END", false},           // a longer word
        {u" JUMP SEND", "END", false},
        {u" LD GR1,A ; START here", "START", true},  // a comment counts
        {u" END", "END", true},
        {u"END", "END", false},                   // nothing on its left
        {u" RETRY", "RET", false},
        {u" RET", "RET", true},
        {u" END;", "END", false},
        {u"", "END", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keyword) + " in " + std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(HoldsKeyword<char16_t>(c.text, Ascii<char16_t>(c.keyword)), c.holds);
        // The narrow form agrees on ASCII text.
        const std::string narrow(c.text.begin(), c.text.end());
        EXPECT_EQ(HoldsKeyword<char>(narrow, Ascii<char>(c.keyword)), c.holds);
    }
}

// Narrow text is walked by characters: a trail byte never starts a match.
TEST(CaslCharsTest, NarrowSearchNeverStartsInsideADoubleByteCharacter)
{
    // 0x88 0x53 is one double-byte character; "TART" follows it.
    EXPECT_EQ(Find<char>("\x88START", "START"), std::string::npos);
    EXPECT_EQ(Find<char>("\x88 START", "START"), 2u);
    // 0x81 0x81 is one character and 0x40 ('@') follows: no full-width space.
    EXPECT_EQ(Find<char>("\x81\x81\x40", "\x81\x40"), std::string::npos);
    EXPECT_EQ(Find<char>("A\x81\x40", "\x81\x40"), 1u);
    // "END" as the trail of a double-byte character is no keyword.
    EXPECT_FALSE(HoldsKeyword<char>(" \x83" "END", "END"));
    // Positions count bytes; a double-byte character is never a letter.
    EXPECT_EQ(FirstNonUpAlnumPos<char>("AB\x82\x60"), 3);  // a full-width A
    EXPECT_EQ(FirstLowerPos<char>("\x82\x61" "a"), 3);     // trail byte 0x61 is not 'a'
    EXPECT_EQ(FirstLowerPos<char16_t>(u"PRgx"), 3);
    EXPECT_EQ(FirstNonUpAlnumPos<char16_t>(u"PRG$"), 4);
    EXPECT_EQ(FirstNonUpAlnumPos<char16_t>(u"PRG1"), 0);
    // An ASCII word behind a lead byte: 0x83 'N' is one character.
    EXPECT_EQ(FindAscii<char>("\x83NOP", "NOP"), kNone);
    EXPECT_EQ(FindAscii<char>("\x83\x83NOP", "NOP"), 2u);
    EXPECT_EQ(FindAscii<char16_t>(u"RETX", "RET"), 0u);
    // A double-byte character counts once; a lead byte at the end too.
    EXPECT_EQ(CharCount(std::string_view("AB\x82\x60" "C")), 4u);
    EXPECT_EQ(CharCount(std::string_view("A\x82")), 2u);
    EXPECT_EQ(CharCount(std::u16string_view(u"A\u3000")), 2u);
    // Past the end reads as the NUL of a terminated array.
    EXPECT_EQ(CharAt(std::string("GR"), 2), '\0');
    EXPECT_EQ(CharAt(std::u16string_view(u"GR1"), 2), u'1');
}

}  // namespace
