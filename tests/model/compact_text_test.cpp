// The record's text value: the same text as a string at every length, also
// when it is assigned from a piece of itself, and copies that share nothing.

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
        EXPECT_NE(assigned.data(), original.data());

        Text moved = std::move(original);
        EXPECT_EQ(moved, Letters<C>(n));
        EXPECT_TRUE(original.empty());  // NOLINT: a moved-from text is empty
        Text target(Letters<C>(70));
        target = std::move(moved);
        EXPECT_EQ(target, Letters<C>(n));
    }
}

}  // namespace
