// The record's text value: the same text as a string at every length, also
// when it is assigned from a piece of itself, and copies and shared pieces
// that never change under a change of the value they came from.

#include "model/compact_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

template <class T>
class CompactTextTest : public ::testing::Test {};

using CharTypes = ::testing::Types<char, char16_t>;
TYPED_TEST_SUITE(CompactTextTest, CharTypes);

template <class C>
std::basic_string<C> Letters(std::size_t n)
{
    std::basic_string<C> s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<C>('A' + i % 26);
    return s;
}

TYPED_TEST(CompactTextTest, HoldsEveryLengthAcrossTheInlineLimit)
{
    using C = TypeParam;
    using Text = CompactText<C>;
    const std::size_t limit = Text::kInlineChars;
    EXPECT_EQ(limit, sizeof(C) == 1 ? 15u : 7u);
    Text t;
    EXPECT_TRUE(t.empty());
    // Growing, then shrinking through the same value: a block is reused or
    // given back, the text always reads as assigned.
    for (std::size_t n : {std::size_t{0}, limit - 1, limit, limit + 1, std::size_t{200}, limit + 1, limit, std::size_t{3},
                          std::size_t{0}, std::size_t{300}}) {
        SCOPED_TRACE(n);
        const std::basic_string<C> s = Letters<C>(n);
        t = s;
        EXPECT_EQ(t.size(), n);
        EXPECT_EQ(t, s);
        EXPECT_EQ(std::basic_string<C>(t), s);
        EXPECT_EQ(t.empty(), n == 0);
    }
    t.clear();
    EXPECT_TRUE(t.empty());
}

TYPED_TEST(CompactTextTest, TakesAPieceOfItself)
{
    using C = TypeParam;
    using Text = CompactText<C>;
    for (std::size_t n : {Text::kInlineChars, std::size_t{40}}) {
        SCOPED_TRACE(n);
        Text t(Letters<C>(n));
        t = std::basic_string_view<C>(t).substr(1);  // shorter, same block or inline
        EXPECT_EQ(t, Letters<C>(n).substr(1));
        Text u(Letters<C>(n));
        u = u;  // NOLINT: self-assignment keeps the text
        EXPECT_EQ(u, Letters<C>(n));
    }
}

TYPED_TEST(CompactTextTest, CopiesAreIndependentAndMovesLeaveTheSourceEmpty)
{
    using C = TypeParam;
    using Text = CompactText<C>;
    for (std::size_t n : {std::size_t{2}, std::size_t{50}}) {
        SCOPED_TRACE(n);
        Text original(Letters<C>(n));
        Text copy = original;
        copy = Letters<C>(n + 1);
        EXPECT_EQ(original, Letters<C>(n));
        Text assigned;
        assigned = original;
        EXPECT_EQ(assigned, original);
        assigned = Letters<C>(n).substr(1);  // a change of the copy, in its own room
        EXPECT_EQ(original, Letters<C>(n));
        EXPECT_EQ(assigned, Letters<C>(n).substr(1));

        Text moved = std::move(original);
        EXPECT_EQ(moved, Letters<C>(n));
        EXPECT_TRUE(original.empty());  // NOLINT: a moved-from text is empty
        Text target(Letters<C>(70));
        target = std::move(moved);
        EXPECT_EQ(target, Letters<C>(n));
    }
}

TYPED_TEST(CompactTextTest, SharesAPieceOfAnotherTextThatNeverChangesUnderIt)
{
    using C = TypeParam;
    using Text = CompactText<C>;
    using Str = std::basic_string<C>;
    const Str line = Letters<C>(60);
    const std::size_t inl = Text::kInlineChars;
    struct Case {
        const char* what;
        Str text;           // a text equal to a piece of `line`, held elsewhere
        bool inside;        // taken as a view into the source itself
        std::size_t at;     // where it starts in `line`
        bool shared;
    };
    const Case cases[] = {
        {"the whole", line, false, 0, true},
        {"its beginning", line.substr(0, 30), false, 0, true},
        {"its end", line.substr(35), false, 35, true},
        {"a piece of its middle, as a view into it", line.substr(10, 20), true, 10, true},
        {"a piece of its middle, held elsewhere", line.substr(10, 20), false, 10, false},
        {"a text short enough to stay inline", line.substr(0, inl), false, 0, false},
        {"a longer text", line + line.substr(0, 1), false, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Text source(line);
        Text piece(Letters<C>(3));
        const std::basic_string_view<C> text =
            k.inside ? std::basic_string_view<C>(source).substr(k.at, k.text.size()) : std::basic_string_view<C>(k.text);
        ASSERT_EQ(piece.ShareFrom(text, source), k.shared);
        if (!k.shared) {
            EXPECT_EQ(piece, Letters<C>(3));
            continue;
        }
        EXPECT_EQ(piece, k.text);
        EXPECT_EQ(piece.data(), source.data() + k.at);
        // A piece of the piece shares the same block, at its place in it.
        Text inner;
        ASSERT_TRUE(inner.ShareFrom(std::basic_string_view<C>(piece).substr(1, inl + 1), piece));
        EXPECT_EQ(inner, line.substr(k.at + 1, inl + 1));
        // Neither changes when the other is assigned or goes.
        source = Letters<C>(50).substr(2);
        EXPECT_EQ(piece, k.text);
        piece = Letters<C>(40);
        EXPECT_EQ(inner, line.substr(k.at + 1, inl + 1));
        EXPECT_EQ(source, Letters<C>(50).substr(2));
    }
}

TYPED_TEST(CompactTextTest, ReusesItsOwnBlockOnlyWhenTheTextFillsHalfOfIt)
{
    using C = TypeParam;
    using Text = CompactText<C>;
    Text t(Letters<C>(40));
    const C* block = t.data();
    t = Letters<C>(25);
    EXPECT_EQ(t.data(), block);  // in place
    EXPECT_EQ(t, Letters<C>(25));

    // A piece that outlived the large text it came from does not keep that
    // text's block for a short text of its own.
    Text store(Letters<C>(400));
    Text piece;
    ASSERT_TRUE(piece.ShareFrom(std::basic_string_view<C>(store).substr(0, 30), store));
    store.clear();
    block = piece.data();
    piece = Letters<C>(Text::kInlineChars + 2);
    EXPECT_NE(piece.data(), block);
    EXPECT_EQ(piece, Letters<C>(Text::kInlineChars + 2));
}

}  // namespace
