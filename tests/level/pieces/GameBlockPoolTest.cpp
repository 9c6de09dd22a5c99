/*
 * Checks which view type draws each kind of piece, and how an array-backed queue handles its
 * storage. The first test is a plain lookup over a table of pairs. The second drives a queue
 * through adds and removals, so that slots freed at the front decide between compacting and
 * doubling.
 */
#include "level/pieces/GameBlockPool.h"

#include "level/pieces/LinkedListOptimized.h"

#include <gtest/gtest.h>

namespace level {
namespace {

using board::BlockInstanceType;
using board::TBlockColor;

TEST(GameBlockPoolTest, EachKindIsDrawnByItsView) {
    // The names do not always line up: RotateColors1 is drawn by the type RotateColors0, and
    // Plane7 by Normal although Plane4 has the type Plane.
    const std::pair<TBlockColor, BlockInstanceType> cases[] = {
        {TBlockColor::Block1, BlockInstanceType::Normal},
        {TBlockColor::Block6, BlockInstanceType::Normal},
        {TBlockColor::Plane7, BlockInstanceType::Normal},
        {TBlockColor::Strawberry, BlockInstanceType::Normal},
        {TBlockColor::Bomb3, BlockInstanceType::Bomb3},
        {TBlockColor::EatAColor, BlockInstanceType::EatAColor},
        {TBlockColor::Plane4, BlockInstanceType::Plane},
        {TBlockColor::GrowHPCollect, BlockInstanceType::GrowHP},
        {TBlockColor::BottleRand, BlockInstanceType::Bottle},
        {TBlockColor::HardBlock7, BlockInstanceType::Hard},
        {TBlockColor::RotateColors1, BlockInstanceType::RotateColors0},
        {TBlockColor::RotateColors2, BlockInstanceType::RotateColors1},
        {TBlockColor::FoldingPaper4, BlockInstanceType::FoldingPaper4},
        {TBlockColor::PizzaSoftBox, BlockInstanceType::PizzaSoftBox},
        {TBlockColor::BigChocolateV, BlockInstanceType::BigChocolate},
        {TBlockColor::CollectBoardH, BlockInstanceType::CollectBoard},
    };
    for (const auto& [kind, type] : cases)
        EXPECT_EQ(GameBlockPool::GetBlockInstanceType(kind), type) << engine::EnumName(kind);
}

TEST(LinkedListOptimizedTest, TheArrayGrowsOnlyWhenItIsReallyFilling) {
    LinkedListOptimized<int> queue;
    for (int i = 0; i < 60; ++i)
        queue.AddLast(i);
    // This leaves 55 to 59. The 40 adds that follow bring the total ever added to 100, with only
    // 45 of them still queued.
    for (int i = 0; i < 55; ++i)
        queue.RemoveFirst();
    for (int i = 0; i < 40; ++i)
        queue.AddLast(100 + i);
    // The hundredth slot was filled with 45 in the queue: it was compacted, not doubled.
    EXPECT_EQ(queue.Capacity(), LinkedListOptimized<int>::BUF_SIZE);
    EXPECT_EQ(queue.Count(), 45);
    EXPECT_EQ(queue.First(), 55);
    EXPECT_EQ(queue.Last(), 139);
    // The index counts from the current front, so 0 to 4 are the survivors 55 to 59 and 5 is the
    // first later add.
    EXPECT_EQ(queue[5], 100);

    // With nothing removed there is no room to win back, so the hundredth add itself doubles the
    // array from 100 to 200.
    LinkedListOptimized<int> full;
    for (int i = 0; i < 100; ++i)
        full.AddLast(i);
    EXPECT_EQ(full.Capacity(), 200);
    EXPECT_EQ(full.Count(), 100);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(full.First(), i);
        full.RemoveFirst();
    }
    // Asking past either end gives nothing.
    EXPECT_EQ(full.First(), 0);
    EXPECT_EQ(full[-1], 0);
}

} // namespace
} // namespace level
