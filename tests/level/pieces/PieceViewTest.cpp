#include "board/elements/foldingpaper/Match3FoldingPaperLogic.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/widgets/OverlayText.h"
#include "level/board_play/ControllerTest.h"
#include "level/pieces/BlockInstance.h"
#include "level/pieces/GameBlock.h"
#include "level/pieces/GameBlockPool.h"
#include "level/scene/Match3Atlas.h"

#include <functional>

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

// Every picture that a view shows has found its sprite, whichever kind it draws.
TEST_F(PieceViewTest, NoShownPartOfAViewIsBlank) {
    const TBlockColor kinds[] = {
        TBlockColor::Nest,          TBlockColor::PlaneAngle,    TBlockColor::PlaneBless,
        TBlockColor::InvokeBlock,   TBlockColor::GroupIceBlock, TBlockColor::GroupBlock2,
        TBlockColor::TreasureBox,   TBlockColor::FoldingPaper5, TBlockColor::FlowerCollector,
        TBlockColor::JamJar4,       TBlockColor::HoneyCreator3, TBlockColor::Chips,
        TBlockColor::Nut,           TBlockColor::Step,          TBlockColor::Plane2,
        TBlockColor::PlaneFactory4, TBlockColor::Link,          TBlockColor::GrowHPCollect,
        TBlockColor::ItemCreator,   TBlockColor::HardBlock7,    TBlockColor::MatchBomb,
        TBlockColor::PlaneDesign,   TBlockColor::SlicedSalmon,  TBlockColor::BigChocolate,
        TBlockColor::Pizza,         TBlockColor::BigIceCreator, TBlockColor::BigStagedCollectV,
    };
    for (const TBlockColor kind : kinds) {
        SCOPED_TRACE(std::string(engine::EnumName(kind)));
        Define('K', kind, 1);
        Start({"1213", "2K32", "3121", "1121"});
        Run(0.5f);
        const std::shared_ptr<level::GameBlock> piece = game->GetBlock(1, 1);
        ASSERT_TRUE(piece && piece->blockInstance);
        ASSERT_EQ(piece->color, kind);
        std::vector<std::string> blank;
        const std::function<void(const engine::Node&, const std::string&)> walk = [&](const engine::Node& node,
                                                                                      const std::string& path) {
            if (!node.IsActiveInHierarchy())
                return;
            // A part that only holds others may have no picture of its own.
            const auto sprite = node.Get<engine::SpriteRenderer>();
            if (sprite && !sprite->GetSprite() && node.ChildSpan().empty())
                blank.push_back(path);
            for (const engine::Node* child : node.ChildSpan())
                walk(*child, path + "/" + child->Name());
        };
        walk(piece->blockInstance->Owner(), "");
        EXPECT_EQ(blank, std::vector<std::string>());
        level = {};
    }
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

// The messages of the element logics move the parts that they name.
TEST_F(PieceViewTest, TheLogicsMessagesMoveTheirParts) {
    Define('I', TBlockColor::GroupIceBlock, 5);
    Define('W', TBlockColor::RotateColors1, 4);
    Define('C', TBlockColor::GroupBlock2, 1);
    Start({"1C13", "2I3W", "3121", "1121"});
    Run(0.5f);
    const std::shared_ptr<level::GameBlock> ice = game->GetBlock(1, 1);
    const std::shared_ptr<level::GameBlock> wheel = game->GetBlock(3, 1);
    ASSERT_EQ(ice->color, TBlockColor::GroupIceBlock);
    ASSERT_EQ(wheel->color, TBlockColor::RotateColors1);

    const std::shared_ptr<level::GameBlock> cake = game->GetBlock(1, 0);
    ASSERT_EQ(cake->color, TBlockColor::GroupBlock2);
    EXPECT_TRUE(cake->blockInstance->Owner().Find("Fruit")->IsActiveInHierarchy());
    cake->BlockEvent("hit");

    // A match from below cracks off the pane on that side only.
    ice->BlockEvent(2);
    wheel->BlockEvent("rotate", 3);
    Run(1);
    const engine::Node& iceView = ice->blockInstance->Owner();
    EXPECT_FALSE(iceView.Find("Side2/Pane")->IsActiveInHierarchy());
    for (const char* side : {"Side0/Pane", "Side1/Pane", "Side3/Pane"})
        EXPECT_TRUE(iceView.Find(side)->IsActiveInHierarchy()) << side;

    // The first hit knocks the cherry off the cake.
    EXPECT_FALSE(cake->blockInstance->Owner().Find("Fruit")->IsActiveInHierarchy());

    // Blade b faces (3 + b) quarters clockwise from the top.
    const engine::Node& wheelView = wheel->blockInstance->Owner();
    for (int blade = 0; blade < 4; ++blade) {
        const float turned = wheelView.Find("Wheel/Blade" + std::to_string(blade))->LocalAngles().z;
        const int quarters = ((static_cast<int>(std::lround(-turned / 90)) % 4) + 4) % 4;
        EXPECT_EQ(quarters, (3 + blade) % 4) << blade;
    }
}

// A group ice block's core closes on the fourth hit of that piece, whatever resets its view on the way, and a view
// that the pool hands to the next block starts counting again.
TEST_F(PieceViewTest, AGroupIceCountsTheHitsOfItsOwnPiece) {
    Define('I', TBlockColor::GroupIceBlock, 5);
    Start({"1I13", "2131", "3121", "1213"});
    Run(0.5f);
    std::shared_ptr<level::GameBlock> ice = game->GetBlock(1, 0);
    ASSERT_EQ(ice->color, TBlockColor::GroupIceBlock);
    const engine::Handle<level::BlockInstance> view = ice->blockInstance;
    const auto closed = [&view] { return view->Owner().Find("Body")->Get<engine::Animator>()->IsInState("Closed"); };
    for (int side = 0; side < 3; ++side) {
        ice->BlockEvent(side);
        ice->StopAnim();
    }
    Run(0.5f);
    EXPECT_FALSE(closed());
    ice->BlockEvent(3);
    Run(0.5f);
    EXPECT_TRUE(closed());

    // The same view, handed to a new block, needs four hits of its own.
    ice->Free();
    ice = std::make_shared<level::GameBlock>(*game);
    ice->color = TBlockColor::GroupIceBlock;
    ice->Hp = 5;
    ice->RefreshBlock();
    ASSERT_EQ(ice->blockInstance, view);
    view->Owner().Find("Body")->Get<engine::Animator>()->Play("Open");
    ice->BlockEvent(0);
    Run(0.5f);
    EXPECT_FALSE(closed());
}

// While a level is edited, a piece that reshuffles leave in place carries a mark, and only then.
TEST_F(PieceViewTest, APieceKeptFromReshufflesIsMarkedWhileTheLevelIsEdited) {
    Start({"1212", "2121", "1212"});
    const std::shared_ptr<level::GameBlock> piece = game->GetBlock(1, 1);
    core::GlobalVars::Instance().EditStageMode = true;
    piece->SetResortLock(true);
    Run(0.1f);
    const engine::NodeHandle mark = piece->blockInstance->Owner().Find("Unresort");
    ASSERT_TRUE(mark);
    const engine::Handle<engine::SpriteRenderer> sprite = mark->Get<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite && sprite->GetSprite());
    EXPECT_TRUE(sprite->IsEnabled());
    EXPECT_GT(sprite->SortingOrder(), piece->blockInstance->body->SortingOrder());
    core::GlobalVars::Instance().EditStageMode = false;
    Run(0.1f);
    EXPECT_FALSE(sprite->IsEnabled());
    EXPECT_FALSE(game->GetBlock(0, 0)->blockInstance->Owner().Find("Unresort"));
}

// While the editor asks for it, a folded paper writes its counts over the game in its colour's word.
TEST_F(PieceViewTest, AFoldedPaperShowsItsCountsOnlyWhenAskedTo) {
    Define('F', TBlockColor::FoldingPaper3, 3);
    Start({"1213", "2F32", "3121", "1121"});
    Run(0.2f);
    const std::shared_ptr<level::GameBlock> paper = game->GetBlock(1, 1);
    ASSERT_EQ(paper->color, TBlockColor::FoldingPaper3);
    const auto shown = [&] {
        Run(0.1f);
        std::vector<std::string> texts;
        for (const engine::OverlayText::Line& line : engine::OverlayText::Lines())
            texts.push_back(line.text + "@" + std::to_string(static_cast<int>(line.position.y)));
        return texts;
    };
    paper->BlockEvent("FoldingPaper32/3,0");
    EXPECT_EQ(shown(), std::vector<std::string>());

    board::Match3FoldingPaperLogic::SetDebugShow(true);
    paper->BlockEvent("FoldingPaper31/3,1");
    EXPECT_EQ(shown(), std::vector<std::string>{"<color=green>1/3,1</color>@340"});
    board::Match3FoldingPaperLogic::SetDebugShow(false);
    EXPECT_EQ(shown(), std::vector<std::string>());
}

// A cage that travels with its piece shows a hoop of bars for each hit it still takes.
TEST_F(PieceViewTest, AMovingCageShowsItsHitPoints) {
    level.CageMove = {board::Position(1, 1).ToInt(), 2};
    Start({"1213", "2312", "1213"});
    Run(0.5f);
    const engine::Handle<level::BlockInstance> view = game->GetBlock(1, 1)->blockInstance;
    ASSERT_TRUE(view);
    const engine::NodeHandle cage = view->Owner().FindDeep("Match3Layer_CageMove");
    ASSERT_TRUE(cage);
    for (const char* part : {"Base", "Hp1", "Hp2"}) {
        const engine::NodeHandle shown = cage->Find(part);
        ASSERT_TRUE(shown) << part;
        EXPECT_TRUE(shown->IsActiveInHierarchy()) << part;
        // It is made after the view, and must still be drawn by the board's camera.
        EXPECT_EQ(shown->Layer(), view->Owner().Layer()) << part;
    }
    game->GetBlock(1, 1)->ChangeCageMove(1);
    Run(1);
    EXPECT_TRUE(cage->Find("Hp1")->IsActiveInHierarchy());
    EXPECT_FALSE(cage->Find("Hp2")->IsActiveInHierarchy());
}

} // namespace
} // namespace test
