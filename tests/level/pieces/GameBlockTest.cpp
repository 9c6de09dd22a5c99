/*
 * Changes pieces of a running board directly and checks their view, depth and current colour. Each
 * test starts from a small board without three alike in a line, picks one piece and compares its
 * state before and after the calls. The view tests hold on to the old view's handle, so that they
 * can follow it after the piece has let it go.
 */
#include "level/pieces/GameBlock.h"

#include "engine/scene/Node.h"
#include "level/board_play/ControllerTest.h"
#include "level/pieces/BlockInstance.h"

namespace test {
namespace {

using board::BlockInstanceType;
using board::TBlockColor;

class GameBlockTest : public ControllerTest {
protected:
    // Column x and row y count from 0, so At(2, 1) is the third character of the second string
    // given to Start.
    std::shared_ptr<level::GameBlock> At(int x, int y) { return game->GetBlock(x, y); }
};

TEST_F(GameBlockTest, AChangeOfKindKeepsOrSwapsTheViewWhereItStood) {
    Start({"1213", "3132", "2321"});
    const std::shared_ptr<level::GameBlock> piece = At(1, 1);
    const engine::Handle<level::BlockInstance> plain = piece->blockInstance;
    ASSERT_TRUE(plain);
    // Taken as a copy before any change, since the view itself is moved away once the piece drops
    // it.
    const engine::Vec3 place = plain->Owner().LocalPosition();

    piece->ChangeColor(TBlockColor::Block3);
    // Both colours are drawn by the Normal type, so the same view stays bound.
    EXPECT_EQ(piece->blockInstance, plain);

    piece->ChangeColor(TBlockColor::Bomb1);
    ASSERT_TRUE(piece->blockInstance);
    EXPECT_NE(piece->blockInstance, plain);
    EXPECT_EQ(piece->blockInstance->type, BlockInstanceType::Bomb1);
    EXPECT_EQ(piece->blockInstance->Owner().LocalPosition(), place);
    // The plain view went back to the pool, out of sight and no longer bound to the piece.
    EXPECT_EQ(plain->Owner().LocalPosition().x, -10000);
    EXPECT_EQ(plain->Holder(), nullptr);
    piece->ChangeColor(TBlockColor::Block2);
    EXPECT_EQ(piece->blockInstance->type, BlockInstanceType::Normal);
    EXPECT_EQ(piece->blockInstance->Holder(), piece.get());
    EXPECT_EQ(piece->blockInstance->Owner().LocalPosition(), place);
}

TEST_F(GameBlockTest, AHighlightIsUndoneOnceHoweverOftenItWasRaised) {
    Start({"1213", "3132", "2321"});
    const std::shared_ptr<level::GameBlock> piece = At(2, 1);
    piece->ForceSetDepth(2, 1);
    const int resting = piece->GetDepth();
    // Depth grows by 20 a column and 100 a row: 40 + 100 = 140 for cell (2, 1).
    EXPECT_EQ(resting, 2 * 20 + 1 * 100);

    piece->SetHighLight();
    piece->SetHighLight();
    EXPECT_EQ(piece->GetDepth(), 18000);
    piece->HideHighLight(2, 1);
    EXPECT_EQ(piece->GetDepth(), resting);
    // Lowering one that was not raised changes nothing.
    piece->SetBaseDepth(7);
    // The cell's own depth would be 140, so a lowering that set it without checking for a
    // highlight would overwrite the 7.
    piece->HideHighLight(2, 1);
    EXPECT_EQ(piece->GetDepth(), 7);
}

TEST_F(GameBlockTest, OnlyPlainColoursAreCurrentColours) {
    Start({"1213", "3132", "2321"});
    const std::shared_ptr<level::GameBlock> piece = At(0, 0);
    piece->SetCurrentColor(TBlockColor::Block4);
    EXPECT_EQ(piece->GetCurrentColor(), TBlockColor::Block4);
    // A bomb is refused with a logged error, and the colour set before it stays.
    piece->SetCurrentColor(TBlockColor::Bomb2);
    EXPECT_EQ(piece->GetCurrentColor(), TBlockColor::Block4);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("GameBlock.SetCurrentColor error Bomb2, 1")));
}

} // namespace
} // namespace test
