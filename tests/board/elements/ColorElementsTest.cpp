/*
 * Exercises the elements that react to a colour: bombs that eat one, wheels and blocks that lose
 * one per match, candies that change theirs, and random boxes. The tests place an element through
 * the level, call Start and strike it. Blast and MatchBeside open a new wave each time, whereas
 * direct calls to ClearThingsAround stay in the current one, and several results depend on that
 * difference. Delayed effects are driven by Run and OnDelayProcess.
 */
#include "board/elements/ElementTest.h"
#include "board/elements/bigcolourbomb/Match3BigEatAColor2Logic.h"
#include "board/elements/catpaw/Match3CatPawCandyLogic.h"
#include "board/elements/multicolour/Match3MultipleColorLogic.h"
#include "board/elements/randbox/Match3Randbox.h"
#include "board/elements/rotatecolors/Match3RotateColorsLogic.h"

namespace test {
namespace {

using namespace board;
using enum TBlockColor;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using ColorElements = ElementTest;

constexpr Position Cell{4, 4};
// Row 8 is the bottom of the board, so a piece here has nowhere to fall while time runs.
constexpr Position Floor{4, 8};

TEST_F(ColorElements, AColourBombEatsItsColourOrEverythingItCanReach) {
    Place({0, 8}, Block1);
    Place({1, 8}, Plane1);
    Place({2, 8}, Bomb1);
    Place({3, 8}, Block1);
    Place({5, 8}, Block1);
    // The last digit is the layer count, so 8031 is one bubble cover on 3,8. It hides that Block1
    // from the colour search but not from the bomb that eats everything. The puzzle on 5,8 shields
    // its piece from both, and the ice on 6,8 is a target without any piece.
    level.BubbleCover = {8031};
    level.Puzzle = std::vector{StagePuzzleData{{805}}};
    level.Ice = {8061};
    Start();

    EXPECT_THAT(logic->GetEatAColorList(Block1), ElementsAre(Position(0, 8), Position(1, 8)));
    EXPECT_THAT(logic->GetEatAColorList(EatAColor),
                ElementsAre(Position(0, 8), Position(1, 8), Position(3, 8), Position(6, 8)));
}

TEST_F(ColorElements, ABigColourBombFiresWhenItsLastColourIsStruck) {
    level.BigEatAColor2 = {{Cell.ToInt(), {Block1, Block1, Block2}}};
    Start();
    Match3BigEatAColor2Logic& bomb = *logic->m_bigEatAColor2;

    MatchBeside(Cell, Block3);
    logic->ClearThingsAround(4, 3, Block1);
    logic->ClearThingsAround(5, 3, Block1);
    EXPECT_EQ(bomb.Datas()[0].lastRemove, 2);
    EXPECT_FALSE(bomb.OnDelayProcess());

    // The bomb at 4,4 also covers 5,5. The hit cell, not the left top one, is what the effect data
    // must carry.
    bomb.OnHit({5, 5}, false);
    EXPECT_TRUE(bomb.OnDelayProcess());
    EXPECT_EQ(logic->GetGameFlow(), TGameFlow::EGameState_EffectTime);
    EXPECT_EQ(logic->m_curSpecialEffectData.playPos2, Position(5, 5));
    // The bomb stays on the board during its effect and goes between 2.2 and 2.4 seconds.
    Run(2.2f);
    EXPECT_TRUE(Block(Cell));
    Run(0.2f);
    EXPECT_FALSE(Block(Cell));
    EXPECT_THAT(Collected(), IsEmpty());
}

TEST_F(ColorElements, AWheelLosesTheBladeThatFacesTheMatchAndTurnsEachMove) {
    Target(RotateColors);
    level.RotateColors = {{Cell.ToInt(), 1, 0, RotateColorsType::Type_FourColor}};
    Start();

    // The match is on the left, where the Block4 blade points at first, so Block3 does nothing.
    MatchBeside(Cell, Block3);
    EXPECT_EQ(Block(Cell)->Hp, 4);
    MatchBeside(Cell, Block4);
    EXPECT_EQ(Block(Cell)->Hp, 3);
    // One turn brings the Block3 blade to the left. The list of colours keeps its order, and only
    // the direction each slot faces changes.
    logic->m_rotateColors->OnDropEndStepChange();
    MatchBeside(Cell, Block3);
    EXPECT_THAT(logic->m_rotateColors->Datas()[0].colors, ElementsAre(Block1, Block2, None, None));

    // Two blades are left and each blast takes one; the wheel counts as collected when none
    // remains.
    Blast(Cell);
    Blast(Cell);
    EXPECT_THAT(Collected(), ElementsAre(RotateColors));
}

TEST_F(ColorElements, ABigWheelLosesASideOnceAndAllToABottle) {
    level.RotateColors = {{Cell.ToInt(), 2, 0, RotateColorsType::Type_TwoColor}};
    Start();

    // Both matches touch the upper side of the two by two wheel in the same wave, so together they
    // cost one side.
    logic->ClearThingsAround(4, 3, Block3);
    logic->ClearThingsAround(5, 3, Block3);
    EXPECT_EQ(Block(Cell)->Hp, 3);
    // Wheels of size 2 belong to m_bigRotateColors. The bottle hits 5,5, but the effect plays at
    // the left top cell.
    logic->m_bigRotateColors->OnBottleHit({5, 5});
    EXPECT_THAT(logic->particles, ElementsAre("BlockRotateColors1_Disappear 4,4"));
}

TEST_F(ColorElements, AMultiColourBlockGivesUpItsColours) {
    level.MultipleColor = {{Cell.ToInt(), {Block1, Block3, Block1, Block4}}, {0, {Block2}}};
    Start();

    // Only two slots hold Block1, so three matches of that colour still leave an Hp of 2. The
    // bottle then releases Block3 and Block4.
    logic->ClearThingsAround(3, 4, Block1);
    logic->ClearThingsAround(4, 3, Block1);
    logic->ClearThingsAround(5, 4, Block1);
    EXPECT_EQ(Block(Cell)->Hp, 2);
    logic->m_multipleColor->OnBottleHit(Cell);
    Blast({0, 0});
    EXPECT_THAT(Flown(),
                ElementsAre(MultipleCollect1, MultipleCollect1, MultipleCollect3, MultipleCollect4, MultipleCollect2));
    EXPECT_THAT(logic->m_multipleColor->Datas(), IsEmpty());
}

TEST_F(ColorElements, RandomSlotsAreDrawnAtTheStartAndSavedAsRandom) {
    // The last list names the random slots by index, here slot 1. The fixed Block6 stays although
    // the board plays five colours, while the drawn one must be among those five.
    level.MultipleColor = {{0, {Block6, RandColor}, {{1}}}};
    Start();
    Match3MultipleColorLogic& blocks = *logic->m_multipleColor;
    EXPECT_THAT(blocks.Datas()[0].colors, ElementsAre(Block6, testing::Le(Block5)));

    blocks.OnEditorChangeColor(Cell);
    blocks.OnEditorChangeColor({6, 6});
    EXPECT_FALSE(blocks.AddColor(Cell, MatchBomb));
    // None adds a random slot, which is saved as RandColor with its index 1. The first colour
    // added replaces the Block1 that a new block starts with, and after four colours a fifth is
    // refused.
    for (const TBlockColor color : {Block2, None, Block3, Block3})
        EXPECT_TRUE(blocks.AddColor(Cell, color));
    EXPECT_FALSE(blocks.AddColor(Cell, Block1));

    logic->SaveBlockStageData();
    const std::vector<StageMultipleColor>& saved = logic->PlayingStageData->MultipleColor;
    EXPECT_THAT(saved.at(1).colors, ElementsAre(Block2, RandColor, Block3, Block3));
    EXPECT_THAT(*saved.at(1).randNum, ElementsAre(1));
    EXPECT_THAT(saved.at(2).colors, ElementsAre(Block1));
}

TEST_F(ColorElements, ACatPawChangesColourWithEachHitUntilItIsEaten) {
    // An hp of 0 in the level gives the candy five hits, as the first one leaves 4.
    level.CatPawCandy = {{Floor.ToInt(), Block2, 0}};
    Start();
    Match3CatPawCandyLogic& candies = *logic->m_catPawCandy;

    for (int hp = 4; hp > 0; --hp) {
        const TBlockColor before = Block(Floor)->GetMatchColor();
        // The second blast is a wave of its own and still costs nothing, because the candy ignores
        // hits until its colour change is processed.
        Blast(Floor);
        Blast(Floor);
        candies.ProcessChangeColor(Floor);
        EXPECT_EQ(Block(Floor)->Hp, hp);
        EXPECT_NE(Block(Floor)->GetMatchColor(), before);

        // Too early a call leaves the check pending; it is settled only after the 0.7 seconds have
        // run.
        candies.OnDelayProcess_CatPawCandy();
        EXPECT_TRUE(candies.HasDelayProcess());
        Run(0.7f);
        candies.OnDelayProcess_CatPawCandy();
        EXPECT_FALSE(candies.HasDelayProcess());
    }
    Blast(Floor);
    EXPECT_TRUE(Block(Floor)->IsEating());
    EXPECT_THAT(Collected(), ElementsAre(CatPawCandyCollect));
    EXPECT_THAT(Flown(), ElementsAre(FamilyMember(CatPawCandyCollect1, Block(Floor)->curColor)));
}

TEST_F(ColorElements, ACatPawThatLeftItsCellBeforeItsCheckIsDroppedWithAnError) {
    const Position other{6, 8};
    level.CatPawCandy = {{Floor.ToInt(), Block2, 3}, {other.ToInt(), Block3, 3}};
    Start();
    Match3CatPawCandyLogic& candies = *logic->m_catPawCandy;
    for (const Position cell : {Floor, other}) {
        Blast(cell);
        candies.ProcessChangeColor(cell);
    }
    // The piece vanishes while its check is pending. That must drop its own record with one error
    // and leave the other candy at 2.
    logic->MakeSpriteFree(Floor);
    Run(0.7f);
    candies.OnDelayProcess_CatPawCandy();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("猫爪糖块消失！")));
    EXPECT_FALSE(candies.HasDelayProcess());
    EXPECT_EQ(Block(other)->Hp, 2);
}

TEST_F(ColorElements, ARandomBoxOpensAsItsTableSays) {
    Start();
    const auto open = [&](int x, std::vector<int> table) {
        // Every box gets its own column, so covers left by one cannot affect the next. InitConfig
        // replaces the previous table, and the box changes in place, which is why the pointer
        // taken before still shows the result.
        logic->CreateBlock(x, 8, Randbox1, 1);
        BlockPtr block = Block({x, 8});
        logic->m_randbox->InitConfig(table);
        logic->m_randbox->RandboxGenerate(*block, {x, 8});
        return block;
    };

    // Entries are a code and a weight: only 14 has a weight above 0, so the draw is certain. If
    // all weights are 0 the box stays as it is. Codes for pieces with hp take three numbers, so
    // 195, 4, 1 means hp 4 and weight 1.
    EXPECT_EQ(open(0, {13, 0, 14, 3, 15, 0})->color, Bomb2);
    EXPECT_EQ(open(1, {13, 0})->color, Randbox1);
    const BlockPtr honey = open(2, {195, 4, 1});
    EXPECT_TRUE(InFamily(honey->color, HoneyCreator1));
    EXPECT_EQ(honey->maxHp, 4);
    EXPECT_EQ(logic->m_randbox->GetHoneyCreatorHp(), 4);
    EXPECT_EQ(open(3, {400, 1})->cage, TCage::Cage1);
    open(4, {200, 1});
    EXPECT_EQ(Layers().creamMap(4, 8), 1);
    open(5, {202, 1});
    EXPECT_EQ(Layers().bubbleCoverMap(5, 8), 2);
    open(6, {134, 2, 1});
    EXPECT_EQ(logic->nutCreateState.currentNum, 1);
}

TEST(RandomBoxTable, IsWrittenAsItWasRead) {
    Match3Randbox table;
    // Seven numbers make three entries, 1,5 then 165,3,2 then 300,10, because 165 takes an hp
    // before its weight.
    table.InitConfig({{1, 5, 165, 3, 2, 300, 10}});
    EXPECT_THAT(table.configs, SizeIs(3));
    EXPECT_EQ(Match3Randbox::ParseConfigToData(table.configs), "1,5,165,3,2,300,10");
}

} // namespace
} // namespace test
