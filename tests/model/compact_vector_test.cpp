// The record's small list: the items of a std::vector through every way of
// filling it, also when an item added is one of its own, and deep copies.

#include "model/compact_vector.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Items long enough to live on the heap, so that a lost, doubled or
// half-moved item shows under the sanitizers.
std::string Item(int k) { return "item number " + std::to_string(k) + " of a list that needs a block"; }

std::vector<std::string> Items(const CompactVector<std::string>& list) { return {list.begin(), list.end()}; }

std::vector<std::string> Expected(int n)
{
    std::vector<std::string> items;
    for (int k = 0; k < n; ++k) items.push_back(Item(k));
    return items;
}

TEST(CompactVectorTest, GrowsAndShrinksAsAVector)
{
    CompactVector<std::string> list;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
    for (int k = 0; k < 40; ++k) {
        if (k % 2 == 0) {
            list.push_back(Item(k));
        } else {
            list.emplace_back(Item(k));
        }
        ASSERT_EQ(Items(list), Expected(k + 1));
    }
    EXPECT_EQ(list.front(), Item(0));
    EXPECT_EQ(list.back(), Item(39));
    EXPECT_EQ(list.at(5), Item(5));
    EXPECT_THROW(list.at(40), std::out_of_range);

    list.resize(3);
    EXPECT_EQ(Items(list), Expected(3));
    list.resize(5);
    EXPECT_EQ(list.size(), 5u);
    EXPECT_TRUE(list[4].empty());
    list.assign(2, Item(9));
    EXPECT_EQ(Items(list), (std::vector<std::string>{Item(9), Item(9)}));
    list.resize(0);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.data(), nullptr);  // an empty list holds no block
}

TEST(CompactVectorTest, AddsOneOfItsOwnItemsWhileGrowing)
{
    CompactVector<std::string> list;
    list.push_back(Item(0));
    for (int k = 1; k < 20; ++k) {
        list.push_back(list[0]);  // the block is full at 1, 2, 4, 8 and 16 items
        list.emplace_back(list.back());
    }
    EXPECT_EQ(list.size(), 39u);
    for (const std::string& s : list) EXPECT_EQ(s, Item(0));
}

TEST(CompactVectorTest, CopiesAreDeepAndMovesAndTakingOverLeaveTheSourceEmpty)
{
    CompactVector<std::string> list{Item(0), Item(1), Item(2)};
    CompactVector<std::string> copy = list;
    copy[1] = Item(7);
    copy.push_back(Item(8));
    EXPECT_EQ(Items(list), Expected(3));

    CompactVector<std::string> assigned;
    assigned = copy;
    assigned = assigned;  // NOLINT: self-assignment keeps the items
    EXPECT_EQ(Items(assigned), Items(copy));

    CompactVector<std::string> moved = std::move(list);
    EXPECT_EQ(Items(moved), Expected(3));
    EXPECT_TRUE(list.empty());  // NOLINT: a moved-from list is empty
    assigned = std::move(moved);
    EXPECT_EQ(Items(assigned), Expected(3));

    std::vector<std::string> built = Expected(5);
    assigned = std::move(built);
    EXPECT_EQ(Items(assigned), Expected(5));
    assigned = std::vector<std::string>();
    EXPECT_TRUE(assigned.empty());
    assigned = {Item(4)};
    EXPECT_EQ(Items(assigned), (std::vector<std::string>{Item(4)}));
}

}  // namespace
