/*
 * Drives the level editor's overlay for portals and transporters on a 5 x 5 board, click by click.
 * The fixture writes a level to JSON, lets the game logic load it and puts the overlay on that
 * logic, so edits land in the stage data which Data and Flag read. A portal takes two clicks and a
 * transporter path is clicked cell by cell until it closes, so the overlay holds unfinished state
 * between calls and the order of clicks matters.
 */
#include "devtools/editor/BlockAreaEditLayer.h"

#include "board/FakeBoardContext.h"
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/rules/Match3Logic.h"
#include "content/GameBundleManager.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace devtools {
namespace {

using board::GridFlag;
using board::PortalFlag;
using board::Position;
using board::StageData;

// The overlay over an empty 5 x 5 board.
class BlockAreaEditLayerTest : public test::EngineTest {
protected:
    BlockAreaEditLayerTest() {
        // The bundles and the level text must be ready before the logic is created, and the logic
        // before the overlay that takes a reference to it.
        content::GameBundleManager::LoadPackagedBundles();
        StageData level;
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y)
                level.AddFlag(x, y, GridFlag::GenerateCap);
        level.SavePreProcess();
        context.SetLevelText(level.ToJson().dump());
        logic = board::Match3Logic::Create<board::Match3Logic>();
        // Rows grow downwards on screen, so y is negated: cell (0, 3) lies at y = -300.
        layer.emplace(*logic, engine::Node::Create("layerEdit"),
                      [](Position p) { return engine::Vec3(p.x * 100.0f, -p.y * 100.0f, 0); });
    }

    StageData& Data() const { return *logic->PlayingStageData; }
    bool Flag(int x, int y, GridFlag flag) const { return Data().CheckGridFlag(x, y, flag); }

    test::FakeBoardContext& context = test::FakeBoardContext::Install();
    std::shared_ptr<board::Match3Logic> logic;
    // Declared after logic so that it is destroyed first, while the logic it refers to still
    // exists.
    std::optional<BlockAreaEditLayer> layer;
};

TEST_F(BlockAreaEditLayerTest, AMarkerIsDrawnByTheCameraOfItsBoard) {
    const engine::NodeHandle board = engine::Node::Create("board");
    // The layer is set before the overlay draws, and the new marker must take it over from the
    // board.
    board->SetLayer(5);
    BlockAreaEditLayer overlay(*logic, board, [](Position p) { return engine::Vec3(p.x * 100.0f, 0, 0); });
    overlay.SetTransporter(1, 1);
    ASSERT_EQ(board->Children().size(), 1u);
    EXPECT_EQ(board->Children().front()->Layer(), 5);
}

TEST_F(BlockAreaEditLayerTest, TwoClicksMakeAPortalAndAUsedStartOrEndIsRefused) {
    // The first click returns false and only remembers the start; the second returns true once the
    // portal is stored. PortalFromMap is keyed by the start cell and PortalToMap by the end cell.
    EXPECT_FALSE(layer->SetPortal(0, 0, PortalFlag::Normal));
    EXPECT_EQ(layer->PortalEditingPoint(), Position(0, 0));
    EXPECT_TRUE(layer->SetPortal(0, 3, PortalFlag::Normal));
    EXPECT_TRUE(Data().PortalFromMap.contains(Position(0, 0).ToInt()));
    EXPECT_EQ(Data().PortalToMap[Position(0, 3).ToInt()].from, Position(0, 0));
    EXPECT_TRUE(Flag(0, 0, GridFlag::PortalStart));
    EXPECT_TRUE(Flag(0, 3, GridFlag::PortalEnd));

    // A second portal from the same start, or into the same end, is refused.
    EXPECT_FALSE(layer->SetPortal(0, 0, PortalFlag::Normal));
    // A refused start leaves no pending point, so the next click on a free cell begins a new
    // portal.
    EXPECT_EQ(layer->PortalEditingPoint(), Position::UnAvailablePos);
    layer->SetPortal(1, 0, PortalFlag::Normal);
    EXPECT_FALSE(layer->SetPortal(0, 3, PortalFlag::Normal));
    // The refused end still belongs to the portal from (0, 0).
    EXPECT_EQ(Data().PortalToMap[Position(0, 3).ToInt()].from, Position(0, 0));
}

TEST_F(BlockAreaEditLayerTest, DeletingAPortalKeepsTheFlagOfACellThatAnotherStillUses) {
    layer->SetPortal(0, 0, PortalFlag::Normal);
    layer->SetPortal(0, 3, PortalFlag::Normal);
    // The end of the first is the start of the second.
    layer->SetPortal(0, 3, PortalFlag::Invisible);
    layer->SetPortal(4, 3, PortalFlag::Invisible);

    // Cell (0, 3) ends the first portal and starts the second. It loses PortalEnd but keeps Portal
    // and PortalStart until the second one goes too.
    EXPECT_TRUE(layer->DelPortal(0, 0));
    EXPECT_FALSE(Flag(0, 0, GridFlag::Portal));
    EXPECT_FALSE(Flag(0, 3, GridFlag::PortalEnd));
    EXPECT_TRUE(Flag(0, 3, GridFlag::Portal));
    EXPECT_TRUE(Flag(0, 3, GridFlag::PortalStart));

    // A portal can be deleted by its end cell as well as by its start, and a repeated delete
    // returns false.
    EXPECT_TRUE(layer->DelPortal(4, 3));
    EXPECT_FALSE(Flag(0, 3, GridFlag::Portal));
    EXPECT_TRUE(Data().PortalFromMap.empty());
    EXPECT_TRUE(Data().PortalToMap.empty());
    EXPECT_FALSE(layer->DelPortal(4, 3));
}

TEST_F(BlockAreaEditLayerTest, ATransporterPathClosesOnItsFirstCell) {
    // The second click on (2, 1) is ignored, as that cell is already in the path, so four clicks
    // leave three cells.
    for (const Position cell : {Position(1, 1), Position(2, 1), Position(2, 2), Position(2, 1)})
        EXPECT_FALSE(layer->SetTransporter(cell.x, cell.y));
    EXPECT_EQ(layer->TransporterPath().size(), 3u);
    // Clicking the first cell again closes the path. It is stored without repeating that cell, and
    // the path being edited is emptied.
    EXPECT_TRUE(layer->SetTransporter(1, 1));
    ASSERT_TRUE(Data().Transporter);
    EXPECT_THAT(Data().Transporter->back(),
                testing::ElementsAre(Position(1, 1).ToInt(), Position(2, 1).ToInt(), Position(2, 2).ToInt()));
    EXPECT_TRUE(layer->TransporterPath().empty());
    // DelPortal also removes a transporter, here through a cell that is not its first, and takes
    // the whole path away.
    EXPECT_TRUE(layer->DelPortal(2, 2));
    EXPECT_TRUE(Data().Transporter->empty());
}

} // namespace
} // namespace devtools
