// The layers that lie over and under cells, on a real level with its templates.
#include "board/data/StageRecords.h"
#include "core/base/Timer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "level/board_play/ControllerTest.h"
#include "level/effects/BoardEffectParts.h"
#include "level/layers/Match3BoxLayer.h"
#include "level/layers/Match3BubbleCoverLayer.h"
#include "level/layers/Match3PortalLayer.h"
#include "level/layers/Match3PuzzleLayer.h"
#include "level/layers/Match3TableClothLayer.h"
#include "level/layers/Match3TransporterLayer.h"
#include "level/layers/views/CoverViews.h"
#include "level/layers/views/LayerViews.h"
#include "level/pieces/BlockInstance.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Root.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using board::Position;
using board::TBlockColor;
using engine::Handle;
using engine::NodeHandle;
using engine::SpriteRenderer;

// One move: the 1 at (2, 1) up into the top row.
const Rows Plain{
    "11234123", "23142341", "34123412", "41234123", "12341234", "23412341", "34123412", "41234123",
};

int Cell(int x, int y) {
    return Position(x, y).ToInt();
}

class LayersTest : public ControllerTest {
protected:
    // The sprite that a belt piece shows first, and the piece's turn.
    static std::pair<std::string, float> BeltAt(const engine::Node& layer, Position cell,
                                                const level::BlockAreaGame& area) {
        for (const NodeHandle& child : layer.Children()) {
            const auto belt = child->Get<level::FramedSprite>();
            if (!belt || glm::distance(child->LocalPosition(), area.GetPos(cell)) > 0.5f)
                continue;
            const auto frame = child->GetInChildren<SpriteRenderer>(engine::Inactive::Include);
            return {frame && frame->GetSprite() ? frame->GetSprite()->Name() : "", child->LocalAngles().z};
        }
        return {"", 0};
    }

    std::vector<std::string> SpriteNames(const engine::Node& root) const {
        std::vector<std::string> names;
        for (const auto& sprite : root.GetAllInChildren<SpriteRenderer>(engine::Inactive::Skip))
            names.push_back(sprite->GetSprite() ? sprite->GetSprite()->Name() : "");
        return names;
    }
};

TEST_F(LayersTest, AStraightConveyorClosesItsEndsAndJumpsTheGap) {
    level.Transporter = std::vector<std::vector<int>>{{Cell(2, 5), Cell(3, 5), Cell(4, 5)}};
    Start(Plain);
    const engine::Node& layer = game->m_transporterLayer->Owner();
    const level::BlockAreaGame& area = game->Geometry();
    EXPECT_EQ(BeltAt(layer, {2, 5}, area), (std::pair<std::string, float>{"LeftClose_1", 0}));
    EXPECT_EQ(BeltAt(layer, {3, 5}, area), (std::pair<std::string, float>{"Line_1", 0}));
    EXPECT_EQ(BeltAt(layer, {4, 5}, area), (std::pair<std::string, float>{"RightClose_1", 0}));

    // The way from the last cell to the first has a gap: the load shrinks in place, then grows on the far side.
    level::Match3TransporterMove back(area, {4, 5}, {2, 5});
    back.Update(0.25f);
    EXPECT_FLOAT_EQ(back.scale, 0.5f);
    EXPECT_FLOAT_EQ(back.xMove, 0);
    back.Update(0.75f);
    EXPECT_FLOAT_EQ(back.scale, 0.5f);
    EXPECT_FLOAT_EQ(back.xMove, -2 * area.CurBlockWidth);

    // The shift ends: every piece has moved one cell on, and the last one has gone round to the first cell.
    const TBlockColor first = ColorAt(2, 5);
    const TBlockColor last = ColorAt(4, 5);
    game->m_transporterLayer->MoveEnd();
    EXPECT_EQ(ColorAt(2, 5), last);
    EXPECT_EQ(ColorAt(3, 5), first);
}

TEST_F(LayersTest, RedrawnBeltsStillCarryPiecesAtTheirCellSize) {
    // Twelve rows do not fit at full size: the board is shrunk.
    Rows rows = Plain;
    rows.insert(rows.end(), {"12341234", "23412341", "34123412", "41234123"});
    level.Transporter = std::vector<std::vector<int>>{{Cell(2, 5), Cell(3, 5), Cell(4, 5)}};
    Start(rows);
    const level::BlockAreaGame& area = game->Geometry();
    ASSERT_LT(area.BlockScaleX, 1.0f);

    // An edit of the belts draws them again; the followers must stay.
    game->m_transporterLayer->RefreshAll();
    const std::shared_ptr<level::GameBlock> riding = game->GetBlock(3, 5);
    ASSERT_TRUE(riding && riding->blockInstance);
    Frame();
    game->m_transporterLayer->OnUpdate();
    // Side by side, the piece keeps the size of a cell while it moves.
    EXPECT_FLOAT_EQ(riding->blockInstance->Owner().LocalScale().x, area.BlockScaleX);

    const TBlockColor first = ColorAt(2, 5);
    game->m_transporterLayer->MoveEnd();
    EXPECT_EQ(ColorAt(3, 5), first);
}

TEST_F(LayersTest, ABoxShowsItsHitPointsAndHoldsItsPiece) {
    level.Box = {Cell(3, 3), 33};
    Start(Plain);
    ASSERT_TRUE(game->m_boxLayer);
    const NodeHandle block = game->match3Root->layerMid.layerBlock;
    const auto boxes = block->GetAllInChildren<level::BlockInstanceBox>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->hp, 3);
    EXPECT_EQ(boxes[0]->Owner().LocalPosition(), game->Geometry().GetPos(3, 3));

    game->runtimeStageData->boxMap(3, 3) = 31;
    game->m_boxLayer->RefreshElem(3, 3);
    EXPECT_EQ(boxes[0]->hp, 1);
    // A box of a lower row draws below one of a higher row.
    boxes[0]->ResetDepth(0, 19);
    const int low = boxes[0]->Owner().GetInChildren<SpriteRenderer>()->SortingOrder();
    boxes[0]->ResetDepth(19, 0);
    EXPECT_LT(low, boxes[0]->Owner().GetInChildren<SpriteRenderer>()->SortingOrder());
}

TEST_F(LayersTest, ATwoLayerBubbleLosesOneLayerAndTheLastCounts) {
    level.BubbleCover = {Cell(2, 2) * 10 + 2};
    level.CollectTargets = {{TBlockColor::BubbleCoverCollect, 1}};
    Start(Plain);
    const engine::Node& layer = game->m_bubbleCoverLayer->Owner();
    const auto covers = [&layer] {
        std::vector<int> hps;
        for (const auto& cover : layer.GetAllInChildren<level::BlockBubbleCover>())
            hps.push_back(cover->hp);
        return hps;
    };
    EXPECT_EQ(covers(), std::vector<int>{2});

    game->runtimeStageData->bubbleCoverMap(2, 2) = 1;
    game->m_bubbleCoverLayer->RefreshBubble(2, 2);
    // The old one plays its bursting and goes two seconds later.
    EXPECT_EQ(covers(), (std::vector<int>{2, 1}));
    for (int frame = 0; frame < 140; ++frame) {
        Frame();
        core::Timer::Update();
    }
    EXPECT_EQ(covers(), std::vector<int>{1});

    game->runtimeStageData->bubbleCoverMap(2, 2) = 0;
    game->m_bubbleCoverLayer->RefreshBubble(2, 2);
    EXPECT_EQ(game->runtimeStageData->restCollectTarget.at(0), 0);
}

TEST_F(LayersTest, PuzzleTilesFollowTheOutlineOfTheirPuzzle) {
    board::StagePuzzleData puzzle;
    // An L of three cells: (2, 2) has neighbours to the right and below.
    puzzle.position = {Cell(2, 2), Cell(3, 2), Cell(2, 3)};
    level.Puzzle = std::vector<board::StagePuzzleData>{puzzle};
    Start(Plain);
    ASSERT_TRUE(game->m_puzzleLayer);
    const auto tiles = game->m_puzzleLayer->Owner().GetAllInChildren<level::Match3Puzzle>();
    ASSERT_EQ(tiles.size(), 3u);
    const auto corner = tiles[0];
    EXPECT_EQ(corner->GetPuzzleSubName(), "_BR");
    EXPECT_EQ(corner->bottom->GetSprite()->Name(), "Puzzle_BG_1");
    EXPECT_FLOAT_EQ(corner->bottom->Owner().LocalAngles().z, 0);
    EXPECT_EQ(corner->puzzle->GetSprite()->Name(), "Puzzle_B_BR");
    // The lower-right corner sits where no cell of the puzzle is diagonal to it: an inner corner.
    EXPECT_EQ(corner->corner_RB->GetSprite()->Name(), "Puzzle_Frame_RB_1");
    EXPECT_EQ(corner->corner_LT->GetSprite()->Name(), "Puzzle_Frame_LT");
    EXPECT_EQ(tiles[1]->GetPuzzleSubName(), "_L");
    EXPECT_EQ(tiles[1]->bottom->GetSprite()->Name(), "Puzzle_BG_2");
    EXPECT_FLOAT_EQ(tiles[1]->bottom->Owner().LocalAngles().z, 180);
}

TEST_F(LayersTest, ATableClothAnswersForItsWholeRectangle) {
    board::StageTableClothData cloth;
    cloth.position = {Cell(4, 2), Cell(5, 2), Cell(6, 2), Cell(4, 3), Cell(5, 3), Cell(6, 3)};
    cloth.collectData = {TBlockColor::Block2, 2};
    level.TableCloth = std::vector<board::StageTableClothData>{cloth};
    Start(Plain);
    ASSERT_TRUE(game->m_tableClothLayer);
    const Handle<level::Match3TableCloth> view = game->m_tableClothLayer->GetByColor(TBlockColor::Block2);
    ASSERT_TRUE(view);
    EXPECT_EQ((std::array{view->left, view->right, view->top, view->bottom}), (std::array{4, 6, 2, 3}));
    EXPECT_FALSE(game->m_tableClothLayer->GetByColor(TBlockColor::Block3));

    // Stored at the last cell: raising that cell raises the cloth, raising another cell of it alone does not.
    game->m_tableClothLayer->SetHighLight(4, 2);
    EXPECT_EQ(view->cloth->SortingOrder() / 1000, 9);
    game->m_tableClothLayer->SetHighLight(6, 3);
    EXPECT_EQ(view->cloth->SortingOrder() / 1000, 18);
}

TEST_F(LayersTest, EveryMarkerOfChainedPortalsShowsAndGoesWithTheLayer) {
    Start(Plain);
    ASSERT_TRUE(game->m_portalLayer);
    // The exit of the second portal is the entry of the first, which is listed first.
    const auto portal = [](Position from, Position to, board::PortalFlag flag) {
        board::Portal p;
        p.from = from;
        p.to = to;
        p.flag = flag;
        return p;
    };
    auto& portals = game->PlayingStageData->PortalToMap;
    portals.clear();
    portals[Cell(3, 7)] = portal({3, 7}, {6, 0}, board::PortalFlag::Normal);
    portals[Cell(1, 7)] = portal({1, 7}, {3, 7}, board::PortalFlag::Normal);
    portals[Cell(5, 7)] = portal({5, 7}, {7, 0}, board::PortalFlag::Transporter);
    game->m_portalLayer->RefreshAll();
    Frame();
    const engine::Node& layer = game->m_portalLayer->Owner();
    EXPECT_EQ(layer.Children().size(), 4u);

    game->m_portalLayer->DestoryAll();
    Frame();
    EXPECT_TRUE(layer.Children().empty());
}

} // namespace
} // namespace test
