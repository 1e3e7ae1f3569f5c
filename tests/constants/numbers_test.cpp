// Reading constants with saturation, memory words, and the characters of a
// character constant.
#include <gtest/gtest.h>

#include <string>

#include "constants/char_constant.h"
#include "constants/numbers.h"

namespace {

using constants::ParseDecimal;
using constants::ParseHexDigits;
using constants::Word16;

// Each case gives the value and the index just past the last character read. Values beyond int32
// clamp to its ends: "2147483648" reads all 10 characters but yields 2147483647. Leading blanks
// and a sign are skipped, so "  +5 " ends at 4. A sign alone reads nothing: value 0, end 0.
TEST(Numbers, DecimalSaturatesAndStopsAtTheFirstOtherCharacter)
{
    struct Case {
        const char* text;
        std::int32_t value;
        std::size_t end;
    };
    const Case cases[] = {
        {"65535", 65535, 5},          {"-32769", -32769, 6},
        {"2147483647", 2147483647, 10}, {"2147483648", 2147483647, 10},
        {"-2147483649", -2147483647 - 1, 11}, {"123456789012345678901234567890", 2147483647, 30},
        {"  +5 ", 5, 4},              {"5+3", 5, 1},
        {"+", 0, 0},                  {"X", 0, 0},
    };
    for (const Case& c : cases) {
        const auto n = ParseDecimal(std::string_view(c.text));
        EXPECT_EQ(n.value, c.value) << c.text;
        EXPECT_EQ(n.end, c.end) << c.text;
        // The text is widened unit by unit to UTF-16 and must give the same value as the narrow
        // form.
        const std::u16string wide(c.text, c.text + std::char_traits<char>::length(c.text));
        EXPECT_EQ(ParseDecimal(std::u16string_view(wide)).value, c.value) << c.text;
    }
}

TEST(Numbers, HexDigitsOfEitherCase)
{
    // Reading starts at index 1, past the '#'. "#12G4" stops at 'G', giving 0x12 with end 3.
    EXPECT_EQ(ParseHexDigits(std::string_view("#00ff"), 1).value, 255);
    EXPECT_EQ(ParseHexDigits(std::string_view("#12G4"), 1).value, 0x12);
    EXPECT_EQ(ParseHexDigits(std::string_view("#12G4"), 1).end, 3u);
    // Ten F digits overflow and clamp to 2147483647. `digits` is false when no hex digit follows
    // at all.
    EXPECT_EQ(ParseHexDigits(std::string_view("#FFFFFFFFFF"), 1).value, 2147483647);
    EXPECT_FALSE(ParseHexDigits(std::string_view("#G"), 1).digits);
}

TEST(Numbers, MemoryWordsAreTheLowerSixteenBits)
{
    // Word16 keeps the low 16 bits as an unsigned word. For example, -1 gives 65535 and 74565
    // (0x12345) gives 0x2345.
    EXPECT_EQ(Word16(65536), 0);
    EXPECT_EQ(Word16(-1), 65535);
    EXPECT_EQ(Word16(-32768), 32768);
    EXPECT_EQ(Word16(-32769), 32767);
    EXPECT_EQ(Word16(74565), 0x2345);
    EXPECT_EQ(Word16(2147483647), 0xFFFF);
}

TEST(CharConstant, UnitsBetweenTheApostrophes)
{
    EXPECT_EQ(constants::CharConstUnits(std::u16string_view(u"'AB'")), u"AB");
    // A doubled apostrophe inside yields one apostrophe. A lone apostrophe yields nothing, and
    // nothing is read past the text.
    EXPECT_EQ(constants::CharConstUnits(std::u16string_view(u"'A''B'")), u"A'B");
    EXPECT_EQ(constants::CharConstUnits(std::u16string_view(u"''''")), u"'");
    EXPECT_EQ(constants::CharConstUnits(std::u16string_view(u"''")), u"");
    EXPECT_EQ(constants::CharConstUnits(std::u16string_view(u"'")), u"");
    EXPECT_EQ(constants::CharConstUnits(std::u16string_view(u"'こんにちは'")).size(), 5u);
    // CP932: two double-byte characters are two units, whatever the locale.
    EXPECT_EQ(constants::CharConstUnits(std::string_view("'\x82\xa0\x82\xa2'")), u"あい");
}

}  // namespace
