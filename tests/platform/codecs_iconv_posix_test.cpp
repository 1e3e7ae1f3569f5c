// The CP932 codec carries its own table; glibc's iconv has the same
// Microsoft mapping. Every code both ways, and random texts with bad bytes,
// lone surrogates and characters CP932 lacks, convert as iconv converts them.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/codecs.h"
#include "platform/codecs_system.h"

using namespace platform;

namespace {

std::u16string IconvDecode(std::string_view bytes) { return *SystemToUtf16(bytes, "CP932", true); }

}  // namespace

TEST(CodecsAgainstIconv, EveryByteAndPairDecodesAsIconvDecodesIt)
{
    ASSERT_TRUE(SystemKnowsEncoding("CP932"));
    for (int first = 0; first < 0x100; ++first) {
        std::string text(1, static_cast<char>(first));
        ASSERT_EQ(Cp932ToUtf16(text), IconvDecode(text)) << first;
        ASSERT_EQ(Cp932ToUtf16Strict(text), SystemToUtf16(text, "CP932", false)) << first;
        if (first < 0x80) continue;
        for (int second = 0; second < 0x100; ++second) {
            text = {static_cast<char>(first), static_cast<char>(second)};
            ASSERT_EQ(Cp932ToUtf16(text), IconvDecode(text)) << first << ' ' << second;
            ASSERT_EQ(Cp932ToUtf16Strict(text), SystemToUtf16(text, "CP932", false)) << first << ' ' << second;
        }
    }
}

TEST(CodecsAgainstIconv, EveryUtf16UnitEncodesAsIconvEncodesIt)
{
    for (unsigned unit = 0; unit < 0x10000; ++unit) {
        const std::u16string text{static_cast<char16_t>(unit)};
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // iconv takes a high surrogate at the end for a cut-off pair and
            // replaces each of its two bytes; it is one character.
            ASSERT_EQ(Utf16ToCp932(text), "?") << unit;
            continue;
        }
        ASSERT_EQ(Utf16ToCp932(text), *SystemFromUtf16(text, "CP932")) << unit;
        const std::string utf8 = Utf16ToUtf8(text);
        ASSERT_EQ(Utf8ToCp932(utf8), *SystemFromUtf8(utf8, "CP932")) << unit;
    }
}

TEST(CodecsAgainstIconv, RandomTextsConvertAsWithIconv)
{
    std::mt19937 random(21);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        std::u16string units;
        const int length = 1 + pick(8);
        for (int i = 0; i < length; ++i) {
            bytes += static_cast<char>(pick(4) == 0 ? pick(0x80) : 0x80 + pick(0x80));
            static const char16_t kUnits[] = {u'A', u'\u3042', u'\uFF5E', u'\u2252', char16_t{0xD83D}, char16_t{0xDE00},
                                              u'\u00E9', u'\u00A5', u'\uFF71', u'\uE000'};
            units += pick(3) == 0 ? static_cast<char16_t>(pick(0x10000)) : kUnits[pick(10)];
        }
        units += u'.';  // no high surrogate at the end (see above)
        ASSERT_EQ(Cp932ToUtf16(bytes), IconvDecode(bytes)) << round;
        ASSERT_EQ(Cp932ToUtf16Strict(bytes), SystemToUtf16(bytes, "CP932", false)) << round;
        ASSERT_EQ(Cp932ToUtf8(bytes), Utf16ToUtf8(IconvDecode(bytes))) << round;
        ASSERT_EQ(Utf16ToCp932(units), *SystemFromUtf16(units, "CP932")) << round;
        ASSERT_EQ(Utf8ToCp932(bytes), *SystemFromUtf8(bytes, "CP932")) << round;
    }
}
