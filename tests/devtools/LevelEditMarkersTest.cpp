/*
 * Checks the markers that show a level in the editor: where they stand, which sprite or digits
 * they carry and when they remove themselves. Most tests add a marker to a fresh node, hand it
 * stage data or a position and read the node back. Positions follow one scale, cells 120 units
 * apart with rows going down as negative y, and a cell is packed into one number as x + 100 * y.
 */
#include "devtools/editor/LevelEditMarkers.h"

#include "content/GameBundleManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace devtools {
namespace {

using board::TBlockColor;
using engine::Vec3;

class LevelEditMarkersTest : public test::EngineTest {};

TEST_F(LevelEditMarkersTest, ARotatingRingStandsOnItsCellsAndTurnsInQuarters) {
    const auto ring = engine::Node::Create("Ring")->Add<Match3LevelEditRotateColors>();
    ring->SetStageData({.pos = 3 + 100 * 2, .size = 1, .rotate = 1});
    // 203 unpacks to cell (3, 2), so x is 3 * 120 = 360 and y is -2 * 120 = -240. One quarter turn
    // is -90 degrees about z.
    EXPECT_EQ(ring->Owner().LocalPosition(), Vec3(360, -240, 0));
    EXPECT_EQ(ring->Owner().LocalScale(), Vec3(100, 100, 1));
    EXPECT_EQ(ring->Owner().LocalAngles().z, -90);
    ring->SetStageData({.pos = 3 + 100 * 2, .size = 2});
    // A ring of size 2 is centred between its cells, half a cell further right and down: 360 + 60
    // = 420 and -240 - 60 = -300. The scale is 100 per cell.
    EXPECT_EQ(ring->Owner().LocalPosition(), Vec3(420, -300, 0));
    EXPECT_EQ(ring->Owner().LocalScale(), Vec3(200, 200, 1));
    EXPECT_EQ(ring->GetStageData().pos, 203);
}

TEST_F(LevelEditMarkersTest, AMovedMarkerTakesTheCellItWasDroppedOnAndSnapsToIt) {
    const engine::NodeHandle node = engine::Node::Create("Fish");
    node->SetLocalPosition({250, -130, 0});
    const auto fish = node->Add<Match3LevelEditFishData>();
    RunFrames();
    // 250 / 120 = 2.08 gives column 2 and 130 / 120 = 1.08 gives row 1. AlignPosition then puts
    // the node on 2 * 120 and -1 * 120.
    EXPECT_EQ(fish->x, 2);
    EXPECT_EQ(fish->y, 1);
    fish->AlignPosition();
    EXPECT_EQ(node->LocalPosition(), Vec3(240, -120, 0));
    node->SetLocalPosition({-10, -500, 0});
    RunFrames();
    // A little left of the first column still counts as column 0, where rounding down would give
    // -1. 500 / 120 = 4.17 gives row 4.
    EXPECT_EQ(fish->x, 0);
    EXPECT_EQ(fish->y, 4);
}

TEST_F(LevelEditMarkersTest, OnlyKindsThatShowHitPointsNameThem) {
    const auto block = engine::Node::Create("Block")->Add<Match3LevelEditBlock>();
    block->Init(1, 1, TBlockColor::Nut, 3);
    EXPECT_EQ(block->GetSpriteName(), "Nut3");
    block->Init(1, 1, TBlockColor::PlaneFactory6, 2);
    EXPECT_EQ(block->GetSpriteName(), "PlaneFactory62");
    block->Init(1, 1, TBlockColor::Block2, 3);
    EXPECT_EQ(block->GetSpriteName(), "Block2");
}

TEST_F(LevelEditMarkersTest, ATableClothStandsOverItsCellsWithItsCountInDigits) {
    const auto cloth = engine::Node::Create("Cloth")->Add<Match3LevelEditTableCloth>();
    cloth->SetStageData({.collectData = {TBlockColor::Block1, 305}}, 1, 2, 0, 1);
    // Columns 1 to 2 and rows 0 to 1 have their middle at 1.5 * 120 = 180 and -0.5 * 120 = -60.
    EXPECT_EQ(cloth->Owner().LocalPosition(), Vec3(180, -60, 0));
    const engine::NodeHandle digits = cloth->Owner().Find("Num");
    ASSERT_TRUE(digits);
    std::vector<std::string> names;
    for (const engine::NodeHandle& digit : digits->Children())
        names.push_back(digit->Name());
    // The digits stand in the node from the last one to the first, so 305 reads 5, 0, 3.
    EXPECT_EQ(names, (std::vector<std::string>{"5", "0", "3"}));

    // Bounds the wrong way round leave it where it was, with nothing under it.
    RunFrames();
    cloth->SetStageData({}, 2, 1, 0, 0);
    RunFrames();
    EXPECT_TRUE(cloth->Owner().Children().empty());
    EXPECT_EQ(cloth->Owner().LocalPosition(), Vec3(180, -60, 0));
}

TEST_F(LevelEditMarkersTest, TutorialMarkersCopyTheStagesStepsOrRemoveThemselves) {
    content::GameBundleManager::LoadPackagedBundles();
    const auto first = engine::Node::Create("Tutorial")->Add<Match3LevelEditFTUE>();
    first->Init(1);
    ASSERT_FALSE(first->items.empty());
    EXPECT_EQ(first->items.front()->Owner().Name(), "Item1");

    const auto none = engine::Node::Create("None")->Add<Match3LevelEditFTUE>();
    none->Init(99999);
    RunFrames();
    EXPECT_FALSE(none);
}

TEST_F(LevelEditMarkersTest, ACellShowsAnIconForEachOfItsFlags) {
    const int flags = engine::ToInt(board::GridFlag::Birth) | engine::ToInt(board::GridFlag::PortalEnd) |
                      engine::ToInt(board::GridFlag::GenerateCap);
    const std::vector<Match3LevelEditGrid::Icon> icons = Match3LevelEditGrid::Icons(flags);
    // Three flags are set, but GenerateCap has no icon, so two remain.
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_STREQ(icons[0].name, "Match3/Birth/Normal");
    EXPECT_EQ(icons[0].offset, engine::Vec2(-45, 50));
    EXPECT_STREQ(icons[1].name, "Match3/GridFlag/PortalEnd");
}

TEST_F(LevelEditMarkersTest, AMarkerImageStandsOnItsCellWithThePiecesSprite) {
    content::GameBundleManager::LoadPackagedBundles();
    const auto cover = engine::Node::Create("Cover")->Add<Match3LevelEditVerticalCover>();
    const engine::Handle<engine::SpriteRenderer> image =
        cover->CreateImage(2, 1, cover->GetNode(), 5, "Block1", "Image");
    EXPECT_EQ(image->Owner().Name(), "Image");
    EXPECT_EQ(image->Owner().LocalPosition(), Vec3(240, -120, 0));
    EXPECT_TRUE(image->GetSprite());
}

} // namespace
} // namespace devtools
