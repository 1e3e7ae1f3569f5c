// The full-width character services: classification of CP932 and wide text,
// results, counts, and the texts and records of a few members.

#include "lexer/full_width_checks.h"

#include "model/casl_chars.h"
#include "lexer_test_support.h"

namespace {

using lexer_test::A;
using lexer_test::LexerTest;
using lexer_test::U8;
using lexer_test::W;

// Fixture for the full-width tests; it adds nothing to `LexerTest`.
class FullWidth : public LexerTest {};

// Both narrow functions return 1 for all-single-byte text and 0 for empty text or an invalid CP932
// sequence. The scan stops at the first invalid sequence, so a double-byte character after it is
// never seen. They return -2 at a double-byte character, and each -2 call counts one error and
// prints a message, which gives 2 for the pair.
TEST_F(FullWidth, ClassificationOfCp932AndWideText)
{
    const struct {
        std::string narrow;  // CP932 bytes
        int result;
    } narrow_cases[] = {
        {"LD", 1},
        {"", 0},
        {"A\x82\xa0" "B\x82\xa2", -2},  // the first of two double-byte characters
        {"\xb1\xb2", 1},                // half-width katakana are single bytes
        {"A\x81", 0},                   // a lead byte without its trail byte
        {"A\x81" "1\x82\xa0", 0},       // an invalid character before the double-byte one
        {"\x81\x40", -2},               // the full-width space is full-width
    };
    for (const auto& c : narrow_cases) {
        SCOPED_TRACE(c.narrow);
        cs.ResetMsgCounts();
        ClearOut();
        EXPECT_EQ(lexer::ZenKMoziA(cs, c.narrow, 0), c.result);
        EXPECT_EQ(lexer::ZenKakuMoziStrA(cs, c.narrow, 0), c.result);
        EXPECT_EQ(cs.ErrorKazu, c.result == -2 ? 2 : 0);
        EXPECT_EQ(Out().empty(), c.result != -2);
    }
    // In the wide width, -2 marks any character with no single-byte CP932 form, such as é, U+0080
    // or a surrogate pair. Half-width katakana give 1, and a lone surrogate gives 0.
    const struct {
        std::u16string wide;
        int result;
    } wide_cases[] = {
        {u"LD", 1},
        {u"", 0},
        {u"ＬＤ", -2},
        {u"\uFF71\uFF9F", 1},  // half-width katakana
        {u"\u00e9", -2},       // outside CP932: full-width all the same
        {u"\u0080", -2},
        {u"A\U0001F600", -2},  // a surrogate pair
        {u"A\xD800" u"B", 0},   // a lone surrogate is no valid character
        {u"A\u3000", -2},
    };
    for (const auto& c : wide_cases) {
        SCOPED_TRACE(U8(c.wide));
        cs.ResetMsgCounts();
        ClearOut();
        EXPECT_EQ(lexer::ZenKMoziW(cs, c.wide, 0), c.result);
        EXPECT_EQ(lexer::ZenKakuMoziStrW(cs, c.wide, 0), c.result);
        EXPECT_EQ(cs.ErrorKazu, c.result == -2 ? 2 : 0);
        // Only AnalystZenKMoziW files a record.
        EXPECT_EQ(msgs.MsgListW.size(), c.result == -2 ? 1u : 0u);
    }
}

// The NW and NWP functions return the offset of the first U+3000, so U+3000 at offset 0 gives 0
// even though it is reported. W and the narrow variant return the number of findings instead. Each
// call reports at most one finding, so the counts reach 2 and then 4 times `errors`.
TEST_F(FullWidth, SpaceAtOffsetZeroIsReportedButGivesZero)
{
    const struct {
        std::u16string text;
        int result;
        int errors;
    } cases[] = {
        {u"\u3000LD", 0, 1},
        {u"LD\u3000GR1", 2, 1},
        {u"A\u3000B\u3000C", 1, 1},  // two give one finding
        {u"LD GR1", 0, 0},
        {u"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.text));
        cs.ResetMsgCounts();
        EXPECT_EQ(lexer::ZenKSpace20NW(cs, c.text, 3), c.result);
        EXPECT_EQ(lexer::ZenKSpace20NWP(cs, c.text, 3), c.result);
        EXPECT_EQ(cs.ErrorKazu, 2 * c.errors);
        EXPECT_EQ(lexer::ZenKSpace20W(cs, c.text, 3), c.errors);
        // The narrow variant, given the CP932 form of the same text, must give the same count.
        EXPECT_EQ(lexer::ZenKSpace20(cs, platform::Utf16ToCp932(c.text), 3), c.errors);
        EXPECT_EQ(cs.ErrorKazu, 4 * c.errors);
    }
}

// The search steps by whole characters, and a lone lead byte returns 0 without a search. A space
// at offset 0 still counts an error, so two findings leave `ErrorKazu` at 2, and no wide record is
// filed.
TEST_F(FullWidth, NarrowSpaceSearchWalksCharacters)
{
    EXPECT_EQ(lexer::ZenKSpace20NA(cs, "\x81", 0), 0);  // one byte: no search
    EXPECT_EQ(lexer::ZenKSpace20NA(cs, "LD\x81\x40X", 0), 2);
    EXPECT_EQ(lexer::ZenKSpace20NA(cs, "\x81\x40X", 0), 0);
    EXPECT_EQ(cs.ErrorKazu, 2);
    // 0x8B 0x81 is one character; the '@' behind it is no half of a space.
    EXPECT_EQ(lexer::ZenKSpace20NA(cs, "\x8b\x81@", 0), 0);
    EXPECT_EQ(cs.ErrorKazu, 2);
    // `FindZenSpace` skips the two-byte character 0x8B 0x81 and the '@' and finds the real space
    // at byte 3.
    EXPECT_EQ(casl::chars::FindZenSpace(std::string_view("\x8b\x81@\x81\x40")), 3u);
    EXPECT_TRUE(msgs.MsgListW.empty());
}

TEST_F(FullWidth, SpaceNWTextsAndRecords)
{
    lexer::ZenKSpace20NW(cs, u"LD\u3000X", 4);
    EXPECT_EQ(Out(),
              "Error : line 5:  \"LD\u3000X\" : \n"
              "A full-width space is found in  \"LD\u3000X\" .\n"
              "A full-width space is not allowed to be used in CASL2. \n"
              "A full-width space should be deleted or replaced with a half-width space.  \n"
              "\n");
    ASSERT_EQ(msgs.MsgListW.size(), 1u);
    EXPECT_EQ(msgs.MsgListW[0].MsgLine, 4);
    EXPECT_EQ(RecordLine(0, 0), " \"LD\u3000X\" : ");
    EXPECT_EQ(RecordLine(0, 3), "A full-width space should be deleted or replaced with a half-width space.  ");
    EXPECT_EQ(RecordLine(0, 4), "");

    ClearOut();
    Lang(0);
    lexer::ZenKSpace20NW(cs, u"LD\u3000X", 4);
    // The Japanese output is one line, yet its record still holds separate phrases at indexes 0, 1
    // and 3.
    EXPECT_EQ(Out(),
              "エラー： 5 行目：  \"LD\u3000X\"  の中に全角の空白がある。 CASL2には全角の空白は使えない。\u3000"
              " CASL2では半角の空白を使う。\n");
    EXPECT_EQ(RecordLine(0, 0), " \"LD\u3000X\" ");
    EXPECT_EQ(RecordLine(0, 1), " の中に全角の空白がある。");
    EXPECT_EQ(RecordLine(0, 3), " CASL2では半角の空白を使う。");
}

TEST_F(FullWidth, Space20AndMoziWTextsAndRecords)
{
    lexer::ZenKSpace20(cs, A("A\u3000B"), 0);
    EXPECT_EQ(Out(),
              "Error : 1:  \"A\u3000B\" \n"
              "A full-width space is found. \n"
              "It is not allowed to be used in CASL2. \n"
              "A half-width space is allowed to be used in casl2.  \n"
              "A full-width space should be deleted or replaced with a half-width space. \n");
    ASSERT_EQ(msgs.MsgListW.size(), 1u);
    EXPECT_EQ(U8(msgs.MsgListW[0].MsgSubject), " \"A\u3000B\" ");
    EXPECT_EQ(RecordLine(0, 0), "Error : 1:  \"A\u3000B\" ");
    EXPECT_EQ(RecordLine(0, 4), "A full-width space should be deleted or replaced with a half-width space. ");

    ClearOut();
    // `ZenKMoziW` prints index 1 as "Error : 2", and its record keeps `MsgLine` 1.
    lexer::ZenKMoziW(cs, u"ＡＢ", 1);
    EXPECT_EQ(Out(),
              "Error : 2 \"ＡＢ\" : \n"
              "A full-width character is found in the word. \n"
              "This character is not allowed in CASL2. \n"
              "Remove off the full-width character. \n"
              "A half-width space is allowed in CASL2.  \n");
    EXPECT_EQ(RecordLine(0, 0), "Error : 2 \"ＡＢ\" : ");
    EXPECT_EQ(msgs.MsgListW[0].MsgLine, 1);

    ClearOut();
    Lang(0);
    lexer::ZenKSpace20W(cs, u"A\u3000", 0);
    EXPECT_EQ(Out(),
              "エラー： 1 行目： \n"
              " \"A\u3000\"  の中に全角の空白がある。\n"
              "CASL2には全角の空白は使えない。\u3000\n"
              "CASL2では半角の空白を使う。\n");
    EXPECT_EQ(RecordLine(0, 0), "エラー： 1 行目： ");
    EXPECT_EQ(RecordLine(0, 3), "CASL2では半角の空白を使う。");
}

// The narrow and `ZenKakuMoziStrW` texts are written out only; none of the three calls files a
// record in `MsgListW`.
TEST_F(FullWidth, NarrowMoziTexts)
{
    lexer::ZenKMoziA(cs, A("Ａ"), 0);
    EXPECT_EQ(Out(),
              "Error : line 1:  \"Ａ\" : A full-width character is found in the word. "
              "This character is not allowed in an identifier of casl2. @ "
              "Remove off the full-width character in the word. \n");
    ClearOut();
    Lang(0);
    lexer::ZenKakuMoziStrA(cs, A("Ａ"), 0);
    EXPECT_EQ(Out(), "エラー： 1 行目：  \"Ａ\" :  の中に全角の文字がある。 CASL2では全角の文字は使えない。@\u3000\n");
    ClearOut();
    lexer::ZenKakuMoziStrW(cs, u"Ａ", 0);
    EXPECT_EQ(Out(), "エラー： 1 行目：  \"Ａ\" :  の中に全角の文字がある。 \n CASL2では全角の文字は使えない。\n");
    EXPECT_TRUE(msgs.MsgListW.empty());
}

}  // namespace
