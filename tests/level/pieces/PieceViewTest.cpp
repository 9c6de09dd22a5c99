#include "content/GameBundleManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "level/controller/ControllerTest.h"
#include "level/pieces/BlockInstance.h"
#include "level/pieces/GameBlock.h"
#include "level/pieces/GameBlockPool.h"
#include "level/scene/Match3Atlas.h"

namespace test {
namespace {

using board::TBlockColor;

class PieceViewTest : public ControllerTest {};

constexpr TBlockColor NeverPieces[] = {
    TBlockColor::None,     TBlockColor::MaxColor, TBlockColor::HoneyCreator,  TBlockColor::RotateColors,
    TBlockColor::GroupIce, TBlockColor::Puzzle,   TBlockColor::JamJarCollect, TBlockColor::BigStagedCollectBlock};

// A filled jar shows its jam from the first frame on, also when it is drawn while the board is still being built.
TEST_F(PieceViewTest, AJarShowsTheJamThatFillsIt) {
    Define('J', TBlockColor::JamJar3);
    Define('E', TBlockColor::JamJarEmpty);
    Start({"1J21", "2E12", "1213"});
    Run(0.5f);
    const engine::Handle<level::BlockInstance> full = game->GetBlock(1, 0)->blockInstance;
    const engine::Handle<level::BlockInstance> empty = game->GetBlock(1, 1)->blockInstance;
    ASSERT_TRUE(full && empty);
    EXPECT_TRUE(full->blockAnim->IsInState("JamJar3"));
    EXPECT_TRUE(empty->blockAnim->IsInState("Empty"));

    game->GetBlock(1, 1)->ChangeColor(TBlockColor::JamJar5);
    Run(0.5f);
    EXPECT_TRUE(game->GetBlock(1, 1)->blockInstance->blockAnim->IsInState("JamJar5"));

    // Hidden under a cover and shown again, it keeps its jam.
    game->GetBlock(1, 0)->SetVisible(false);
    Run(0.2f);
    game->GetBlock(1, 0)->SetVisible(true);
    Run(0.5f);
    EXPECT_TRUE(full->blockAnim->IsInState("JamJar3"));
}

// Every kind that the plain view draws has its picture and its shadow in the atlas, and every other view has its
// template, since a miss draws nothing and says nothing.
TEST_F(PieceViewTest, EveryKindHasItsPicturesAndItsView) {
    using board::BlockInstanceType;
    std::vector<std::string> missing;
    for (int value = 0; value < engine::ToInt(TBlockColor::MaxCount); ++value) {
        const auto kind = static_cast<TBlockColor>(value);
        const std::string name(engine::EnumName(kind));
        // Kinds that only fly to the targets or name a family, and layers.
        if (name.starts_with("Unuse") || name.starts_with("UnUse") || name.starts_with("FlowerCollector") ||
            std::ranges::find(NeverPieces, kind) != std::end(NeverPieces))
            continue;
        const BlockInstanceType type = level::GameBlockPool::GetBlockInstanceType(kind);
        if (type != BlockInstanceType::Normal) {
            if (!content::GameBundleManager::GetGameObject("Match3Block_" + std::string(engine::EnumName(type))))
                missing.push_back("Match3Block_" + std::string(engine::EnumName(type)));
            continue;
        }
        level::Match3Atlas& atlas = level::Match3Atlas::Instance();
        // These show their hit points.
        const std::string body = kind == TBlockColor::RoundStone || kind == TBlockColor::Strawberry ? "1" : "";
        if (!atlas.GetSprite(kind, body))
            missing.push_back(name);
        if (!atlas.GetSprite(kind, "_shadow"))
            missing.push_back(name + "_shadow");
    }
    EXPECT_EQ(missing, std::vector<std::string>());
}

// The parts that each view shows for so many hit points, which its template's machine chooses.
TEST_F(PieceViewTest, TheHitPointsShowTheRightParts) {
    struct Case {
        TBlockColor kind;
        int hp;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    const Case cases[] = {
        {TBlockColor::Nest, 1, {"Body/Egg1", "Body/Front"}, {"Body/Egg2", "Body/Egg3"}},
        {TBlockColor::TreasureBox, 2, {"Lock1", "Lock2"}, {"Lock3", "Lock4", "Lock5"}},
        {TBlockColor::Pizza,
         5,
         {"Pizza/Slice1", "Pizza/Slice5", "Pizza/Body"},
         {"Pizza/Slice6", "Pizza/Slice8", "Pizza/Cover"}},
        {TBlockColor::BigIceCreator, 0, {"Freezer/Body"}, {"Freezer/Left", "Freezer/Right"}},
        {TBlockColor::BigIceCreator, 2, {"Freezer/Left", "Freezer/Right"}, {}},
        {TBlockColor::BigStagedCollectV,
         2,
         {"Rotate/Body/Cake1", "Rotate/Body/Cake2", "Rotate/Body/Butter"},
         {"Rotate/Body/Cake3", "Rotate/Body/Cake6"}},
        {TBlockColor::FoldingPaper3, 1, {"Body/Fold2"}, {"Body/Fold0", "Body/Fold1", "Body/Fold3"}},
        {TBlockColor::BigChocolate, 1, {"Turn/Body"}, {"Turn/Foil"}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(one.kind)));
        Define('K', one.kind);
        Start({"1213", "2K12", "1213", "2121"});
        Run(0.5f);
        const std::shared_ptr<level::GameBlock> piece = game->GetBlock(1, 1);
        ASSERT_TRUE(piece && piece->blockInstance);
        ASSERT_EQ(piece->color, one.kind);
        // Straight to the view, whatever the element's rules would make of the number.
        piece->Hp = one.hp;
        piece->blockInstance->RefreshBlock(*piece);
        Run(1);
        ASSERT_TRUE(piece->blockInstance);
        const engine::Node& view = piece->blockInstance->Owner();
        for (const std::string& path : one.shown) {
            const engine::NodeHandle part = view.Find(path);
            ASSERT_TRUE(part) << path;
            EXPECT_TRUE(part->IsActiveInHierarchy()) << path;
        }
        for (const std::string& path : one.hidden) {
            const engine::NodeHandle part = view.Find(path);
            ASSERT_TRUE(part) << path;
            EXPECT_FALSE(part->IsActiveInHierarchy()) << path;
        }
        level = {};
    }
}

} // namespace
} // namespace test
