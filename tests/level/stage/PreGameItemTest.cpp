/*
 * Applies the boosters chosen before a level to a small fixed board and checks the pieces they
 * leave. Each test starts the board, hands the game to the shared PreGameItem through Init, and
 * then uses one item directly or goes through the check and use steps.
 */
#include "level/stage/PreGameItem.h"

#include "level/board_play/ControllerTest.h"

namespace test {
namespace {

using board::Position;
using board::TBlockColor;
using core::PurchasedItem;
using level::PreGameItem;

class PreGameItemTest : public ControllerTest {
protected:
    // Fixed to 4 by 3, the size of every board started here.
    int CountOf(TBlockColor kind) const {
        int count = 0;
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 3; ++y)
                count += ColorAt(x, y) == kind ? 1 : 0;
        }
        return count;
    }
};

TEST_F(PreGameItemTest, TheCommonestColourBecomesLockedPlanesAndATieGoesToTheLowerColour) {
    // Four pieces of each of the first three colours.
    Start({"1213", "3132", "2321"});
    PreGameItem& boosters = PreGameItem::Instance();
    boosters.Init(*game);
    EXPECT_TRUE(boosters.UseItem(PurchasedItem::ItemPreGame_MaxColorToPlane));
    // The cells that hold a 1 in the rows above, as (x, y) with y counting the rows from the
    // first.
    for (const Position cell : {Position(0, 0), Position(2, 0), Position(1, 1), Position(3, 2)}) {
        EXPECT_EQ(ColorAt(cell.x, cell.y), TBlockColor::Plane) << cell.x << "," << cell.y;
        EXPECT_TRUE(game->IsLock(cell.x, cell.y));
    }
    EXPECT_EQ(CountOf(TBlockColor::Block1), 0);
    // Colour 2 tied with four pieces as well and must keep them all.
    EXPECT_EQ(CountOf(TBlockColor::Block2), 4);
}

TEST_F(PreGameItemTest, TheBombBoosterPlacesTwoBombsOnPlainPieces) {
    Start({"1213", "3132", "2321"});
    PreGameItem& boosters = PreGameItem::Instance();
    boosters.Init(*game);
    EXPECT_TRUE(boosters.UseItem(PurchasedItem::ItemPreGame_AddBomb));
    EXPECT_EQ(CountOf(TBlockColor::Bomb2) + CountOf(TBlockColor::Bomb3), 2);
    // Two bombs in all, one of them Bomb2, leaves exactly one Bomb3.
    EXPECT_EQ(CountOf(TBlockColor::Bomb2), 1);
}

TEST_F(PreGameItemTest, NothingChosenPlacesNothing) {
    Start({"1213", "3132", "2321"});
    PreGameItem& boosters = PreGameItem::Instance();
    boosters.Init(*game);
    boosters.Clear();
    boosters.CheckPreGameItem();
    // Checking begins even with nothing chosen, and UsePregameItem must end it.
    EXPECT_TRUE(boosters.IsChecking());
    boosters.UsePregameItem();
    EXPECT_FALSE(boosters.IsChecking());
    EXPECT_EQ(CountOf(TBlockColor::Block1) + CountOf(TBlockColor::Block2) + CountOf(TBlockColor::Block3), 12);
}

} // namespace
} // namespace test
