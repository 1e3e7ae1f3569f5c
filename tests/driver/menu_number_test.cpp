// Menu answers: only a whole decimal number that fits 32 bits is a number.

#include <gtest/gtest.h>

#include "driver/menu_number.h"

namespace {

struct NumberCase {
    const char* answer;
    std::optional<std::int32_t> number;
};

TEST(MenuNumber, WholeAnswersOnly)
{
    const NumberCase cases[] = {
        {"5", 5},
        {"123", 123},
        {"\t7", 7},  // leading white space is skipped, as a number conversion does
        {"-5", -5},
        {"+9", 9},
        {"0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {"5x", std::nullopt},
        {"x5", std::nullopt},
        {"5 ", std::nullopt},  // the menu trims before converting
        {"-", std::nullopt},
        {"1 2", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"4294967419", std::nullopt},  // would wrap onto 123 in 32 bits
        {"99999999999999999999999", std::nullopt},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(ParseMenuNumber(c.answer), c.number) << '"' << c.answer << '"';
    }
}

}  // namespace
