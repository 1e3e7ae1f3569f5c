#include <gtest/gtest.h>

#include <string>

#include "platform/codecs.h"

using namespace platform;

TEST(Codecs, Cp932UsesTheMicrosoftMapping)
{
    EXPECT_EQ(Cp932ToUtf16("\x81\x60"), u"\uFF5E");
    EXPECT_EQ(Cp932ToUtf16("\x81\x5F"), u"\uFF3C");
    EXPECT_EQ(Cp932ToUtf16("\x81\x91\x81\xCA"), u"\uFFE0\uFFE2");
    EXPECT_EQ(Cp932ToUtf16("\x87\x40"), u"\u2460");  // NEC special row
    EXPECT_EQ(Utf16ToCp932(u"\uFF5E\uFF3C"), "\x81\x60\x81\x5F");
    // The Japanese error prefix "エラー： " both ways.
    const std::string prefix = "\x83\x47\x83\x89\x81\x5B\x81\x46\x20";
    EXPECT_EQ(Cp932ToUtf8(prefix), "エラー： ");
    EXPECT_EQ(Utf8ToCp932("エラー： "), prefix);
}

TEST(Codecs, HalfWidthKatakanaAreSingleBytes)
{
    EXPECT_EQ(Cp932ToUtf16("\xB1\xDF"), u"\uFF71\uFF9F");
    EXPECT_EQ(Cp932CharLength("\xB1\xB2", 0), 1u);
    EXPECT_EQ(Utf16ToCp932(u"\uFF71"), "\xB1");
}

TEST(Codecs, Cp932CharLength)
{
    const std::string text = "A\x82\xA0\xDF\x81";  // A, あ, half-width ﾟ, lone lead at the end
    EXPECT_EQ(Cp932CharLength(text, 0), 1u);
    EXPECT_EQ(Cp932CharLength(text, 1), 2u);
    EXPECT_EQ(Cp932CharLength(text, 3), 1u);
    EXPECT_EQ(Cp932CharLength(text, 4), 1u);
    EXPECT_EQ(Cp932CharLength(text, 5), 0u);
    EXPECT_EQ(Cp932CharLength("\x81\x0A", 0), 1u);  // no valid trail byte
    EXPECT_EQ(Cp932CharLength("\xE0\x40", 0), 2u);
    EXPECT_EQ(Cp932CharLength("\xFC\xFC", 0), 2u);
    EXPECT_EQ(Cp932CharLength("\xA0\x40", 0), 1u);
    EXPECT_TRUE(IsCp932LeadByte(0x81));
    EXPECT_TRUE(IsCp932LeadByte(0x9F));
    EXPECT_FALSE(IsCp932LeadByte(0xA0));
    EXPECT_TRUE(IsCp932LeadByte(0xE0));
    EXPECT_TRUE(IsCp932LeadByte(0xFC));
    EXPECT_FALSE(IsCp932LeadByte(0xFD));
}

TEST(Codecs, LenientCp932ReplacesEachBadCharacterAndKeepsTheRest)
{
    // 0x85 0x40 is a lead and trail without a character: one '?' for both.
    EXPECT_EQ(Cp932ToUtf16("A\x85\x40" "B"), u"A?B");
    // A lead byte before a non-trail byte: one '?', the next byte is kept.
    EXPECT_EQ(Cp932ToUtf16("A\x82\x0A" "B"), u"A?\nB");
    // Bytes without a character, and a lead byte cut off at the end.
    EXPECT_EQ(Cp932ToUtf16("\x80" "a\xA0" "b\xFD" "c\x82"), u"?a?b?c?");
    EXPECT_EQ(Cp932ToUtf16Strict("A\x85\x40"), std::nullopt);
    EXPECT_EQ(Cp932ToUtf16Strict("A\x82"), std::nullopt);
    EXPECT_EQ(Cp932ToUtf16Strict("\x82\xA0"), std::u16string(u"\u3042"));
}

TEST(Codecs, LenientToCp932ReplacesCharactersItLacks)
{
    EXPECT_EQ(Utf16ToCp932(u"a\u00E9b\U0001F600c"), "a?b?c");
    EXPECT_EQ(Utf16ToCp932(u"a\xD800" "b"), "a?b");  // lone surrogate
    EXPECT_EQ(Utf16ToCp932Strict(u"a\u00E9"), std::nullopt);
    EXPECT_EQ(Utf8ToCp932("x\xFFy"), "x?y");
}

TEST(Codecs, Utf8IsStrict)
{
    EXPECT_EQ(Utf8ToUtf16("a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80"),
              std::u16string(u"a\u00E9\u3042\U0001F600"));
    for (const char* bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE3\x81",
                            "\x80", "\xFF"}) {
        EXPECT_EQ(Utf8ToUtf16(bad), std::nullopt) << bad;
        EXPECT_FALSE(IsValidUtf8(bad));
    }
    EXPECT_EQ(SanitizeUtf8("a\xE3\x81" "b"), "a??b");
    EXPECT_EQ(Utf8ToUtf16Lenient("a\xFF" "b"), u"a?b");
}

TEST(Codecs, CompleteUtf8LengthCutsOnlyASequenceTheEndCutsShort)
{
    struct Case {
        const char* text;
        std::size_t length;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"a\xE3\x81\x82", 4},          // あ complete
        {"a\xE3\x81", 1},               // あ cut after two of its three bytes
        {"a\xC3", 1},                    // é cut after its lead byte
        {"\xF0\x9F\x98", 0},            // a four-byte sequence cut after three
        {"\xF0\x9F\x98\x80", 4},
        {"a\x80\x80", 3},               // stray continuation bytes are not held back
        {"a\xF8\x80", 3},               // nor a byte that starts no sequence
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompleteUtf8Length(c.text), c.length) << c.text;
    }
    EXPECT_TRUE(IsUtf8Name("UTF-8"));
    EXPECT_TRUE(IsUtf8Name("utf8"));
    EXPECT_FALSE(IsUtf8Name("EUC-JP"));
}

TEST(Codecs, Utf16ToUtf8)
{
    EXPECT_EQ(Utf16ToUtf8(u"a\u00E9\u3042\U0001F600"), "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
}

TEST(Codecs, OtherEncodings)
{
#ifdef _WIN32
    GTEST_SKIP() << "a terminal in another encoding (here EUC-JP, through iconv) is Linux's";
#endif
    EXPECT_EQ(Utf16ToEncoding(u"A\u3042", "EUC-JP"), "A\xA4\xA2");
    EXPECT_EQ(EncodingToUtf16("A\xA4\xA2", "EUC-JP"), u"A\u3042");
    EXPECT_EQ(Utf8ToEncoding("\xE3\x81\x82\xF0\x9F\x98\x80", "EUC-JP"), "\xA4\xA2?");
    EXPECT_EQ(EncodingToUtf16Strict("\xA4", "EUC-JP"), std::nullopt);
    EXPECT_TRUE(IsKnownEncoding("eucJP"));
    EXPECT_FALSE(IsKnownEncoding("NO-SUCH-CODESET"));
    EXPECT_EQ(Utf16ToEncoding(u"A\u3042", "NO-SUCH-CODESET"), "A?");
}
