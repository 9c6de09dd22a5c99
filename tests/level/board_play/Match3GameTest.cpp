/*
 * Plays small drawn boards through the ControllerTest fixture and checks what the controller makes
 * of touches, taps, specials, hints, reshuffles, wins and failures. A test sets up the level,
 * calls Start, acts on the game, and runs frames until a time has passed or a condition holds. It
 * then reads the board, the game flow and the values written down by ControlledLevel. The expected
 * times follow from the settings in the fixture's constructor. The seeded tests instead play
 * random boards to their end, to find a state in which the level would stall.
 */
#include "board/data/StageRecords.h"
#include "board/model/GameUtil.h"
#include "board/rules/gravity/DropLogic.h"
#include "content/GameBundleManager.h"
#include "engine/animation/Animator.h"
#include "engine/input/Gestures.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFilters.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/board_play/ControllerTest.h"
#include "level/effects/Match3EffectManager.h"
#include "level/pieces/BlockInstance.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Root.h"

#include <nlohmann/json.hpp>

using namespace board;
using namespace test;
using namespace testing;
using enum TBlockColor;

namespace {

using Match3GameTest = ControllerTest;

// Swapping the 2 at (1, 0) down makes a row of four 1s; nothing else matches.
const Rows FourInARow = {"1211", "3134", "4545"};

// The timer runs from the moment a swap is accepted until it has landed or bounced back, so this
// tells whether a move is under way.
bool SwapRuns(const ControlledLevel& game) {
    return game.timerMoveBlock.GetState() == TimerEnum::ERunning;
}

// Gives a child of a shipped template another name for as long as it lives, as a damaged template would have it.
class RenamedTemplateChild {
public:
    // The members hold the names the other way round from the parameters: m_from keeps the new
    // name, which is in force while the object lives, and m_to the original one to put back.
    RenamedTemplateChild(const std::string& templateName, std::string from, std::string to) : m_from(std::move(to)) {
        const std::shared_ptr<engine::Template> found = content::GameBundleManager::GetGameObject(templateName);
        m_template = found;
        // The edit goes into the shared template itself, so whatever is instantiated from it
        // afterwards lacks the child under its old name.
        m_node = found ? Find(const_cast<engine::Json&>(found->Root()), from) : nullptr;
        if (m_node) {
            m_to = from;
            (*m_node)["name"] = m_from;
        }
    }
    // The template may be shared with later tests, so the name has to be put back even when an
    // assertion ends the test early.
    ~RenamedTemplateChild() {
        if (m_node)
            (*m_node)["name"] = m_to;
    }
    // The destructor of a copy would put the old name back while the first object still counts on
    // the new one.
    RenamedTemplateChild(const RenamedTemplateChild&) = delete;
    RenamedTemplateChild& operator=(const RenamedTemplateChild&) = delete;

    // False if the template or the child was not found. A test has to check this, as it would
    // otherwise run with an undamaged template.
    bool Renamed() const { return m_node != nullptr; }

private:
    // Searches depth first, a node before its children, and returns the first match. Nodes without
    // a name or without children are passed over.
    static engine::Json* Find(engine::Json& node, const std::string& name) {
        if (node.is_object() && node.value("name", std::string()) == name)
            return &node;
        if (!node.is_object() || !node.contains("children"))
            return nullptr;
        for (engine::Json& child : node["children"]) {
            if (engine::Json* found = Find(child, name))
                return found;
        }
        return nullptr;
    }

    // Keeps the tree alive that m_node points into.
    std::shared_ptr<engine::Template> m_template;
    engine::Json* m_node = nullptr;
    std::string m_from;
    std::string m_to;
};

TEST_F(Match3GameTest, ASwipeMovesOnceItHasGoneFarEnough) {
    Start(FourInARow);
    engine::Gesture touch = TouchAt({1, 0});
    // One unit short of the 20 that make a swipe. Negative y is down on the screen, towards row 1.
    MoveBy(touch, {0, -19});
    EXPECT_FALSE(SwapRuns(*game));

    MoveBy(touch, {0, -20});
    EXPECT_TRUE(SwapRuns(*game));
    EXPECT_THAT(TakeSounds(), Contains("13Move"));
    // Later events of the same touch make no second move.
    MoveBy(touch, {30, -40});
    Run(0.25f);
    // One move has been paid for, 20 - 1 = 19, although the finger went on moving after the swap.
    EXPECT_EQ(game->PlayingStageData->StepLimit, 19);
    EXPECT_THAT(game->shownSteps, Contains(19));
}

TEST_F(Match3GameTest, ASwapWithoutAMatchBouncesBackForTwiceTheMoveTime) {
    Start(FourInARow);
    engine::Gesture touch = TouchAt({2, 1});
    // Row 1 would become 3143, and neither that row nor columns 2 and 3 would hold three alike.
    MoveBy(touch, {25, 0});
    Run(0.3f);
    // A swap that matches is over and paid for within 0.25 s; this one is still on its way back at
    // 0.3 s.
    EXPECT_TRUE(SwapRuns(*game));
    EXPECT_EQ(ColorAt(2, 1), Block3);

    Run(0.15f);
    EXPECT_FALSE(SwapRuns(*game));
    EXPECT_THAT(TakeSounds(), Contains("14MoveFailed"));
    EXPECT_EQ(ColorAt(2, 1), Block3);
    EXPECT_EQ(ColorAt(3, 1), Block4);
    // A swap that bounces costs no move.
    EXPECT_EQ(game->PlayingStageData->StepLimit, 20);
}

TEST_F(Match3GameTest, ATutorialStepTakesOnlyTheMoveItAsksFor) {
    Start(FourInARow);
    game->SetGameFlow(TGameFlow::EGameState_FTUE);
    // Together the two checks allow one move, from (1, 0) down to (1, 1). The direction counts as
    // well as the pair of cells.
    game->TriggerFTUECheckMoveFrom = [](Position p) { return p == Position(1, 0); };
    game->TriggerFTUECheckMoveTo = [](Position p) { return p == Position(1, 1); };

    // Each refused move is seen: the piece nudges where it was pushed and back, and the step shows its move again.
    const auto nudged = [this](Position p) { return game->GetBlock(p)->CurAnim(); };
    engine::Gesture elsewhere = TouchAt({2, 1});
    MoveBy(elsewhere, {25, 0});
    EXPECT_FALSE(SwapRuns(*game));
    EXPECT_EQ(nudged({2, 1}), BlockAnimState::ToRight_Empty);
    EXPECT_EQ(game->tutorialRefusals, 1);
    EXPECT_FALSE(game->OnTap(Position(2, 1)));
    EXPECT_EQ(game->tutorialRefusals, 2);

    // The asked swap made the other way round, and by taps: the tapped piece nudges towards its partner.
    engine::Gesture otherHalf = TouchAt({1, 1});
    // Positive y is up, so this pushes the lower piece onto the upper one: the right cells, from
    // the wrong end.
    MoveBy(otherHalf, {0, 25});
    EXPECT_FALSE(SwapRuns(*game));
    EXPECT_EQ(nudged({1, 1}), BlockAnimState::ToUp_Empty);
    // Even a tap on the cell where the asked move starts is refused, because the step wants a
    // swipe.
    EXPECT_FALSE(game->OnTap(Position(1, 0)));
    EXPECT_EQ(nudged({1, 0}), BlockAnimState::ToDown_Empty);
    EXPECT_FALSE(game->OnTap(Position(1, 1)));
    EXPECT_FALSE(SwapRuns(*game));
    // Two swipes and three taps have been refused so far, and each counted once.
    EXPECT_EQ(game->tutorialRefusals, 5);
    // Lets the nudges play out before the asked swipe begins.
    Run(0.5f);

    engine::Gesture asked = TouchAt({1, 0});
    MoveBy(asked, {0, -25});
    EXPECT_TRUE(SwapRuns(*game));
    // The step ends when the swap starts, not when it has landed.
    EXPECT_EQ(game->tutorialEnds, 1);
}

TEST_F(Match3GameTest, TappingASelectionThenItsNeighbourSwaps) {
    Start(FourInARow);
    EXPECT_TRUE(game->OnTap(Position(1, 0)));
    // Two cells away only moves the selection.
    EXPECT_TRUE(game->OnTap(Position(3, 0)));
    EXPECT_FALSE(SwapRuns(*game));
    // The selection stands at (3, 0), again two cells away, so this tap moves it back instead of
    // swapping.
    EXPECT_TRUE(game->OnTap(Position(1, 0)));
    EXPECT_TRUE(game->OnTap(Position(1, 1)));
    EXPECT_TRUE(SwapRuns(*game));
    Run(0.25f);
    EXPECT_EQ(game->PlayingStageData->StepLimit, 19);
}

TEST_F(Match3GameTest, TappingASelectedBombAgainFiresItAndDropsTheSelection) {
    Start({"1211", "3134", "45A5"});
    // Taken before the first tap, so the same node can be watched as it is shown and hidden.
    const engine::NodeHandle frame = game->match3Root->selectFrameParent->Children().at(0);
    EXPECT_TRUE(game->OnTap(Position(2, 2)));
    EXPECT_TRUE(frame->IsActiveSelf());
    // Drawn by the board's camera, like the pieces it frames.
    EXPECT_EQ(frame->Find("Sprite")->Layer(), game->match3Root->Owner().Layer());
    EXPECT_TRUE(game->OnTap(Position(2, 2)));
    // Firing by a second tap costs a move, just as a swap does.
    EXPECT_EQ(game->PlayingStageData->StepLimit, 19);
    EXPECT_FALSE(frame->IsActiveSelf());
    // The next tap beside it is a new selection, not a swap with the cell of the bomb.
    Run(3);
    // Cell (2, 1) touches (2, 2), where the bomb was. Had the selection survived, this tap would
    // be taken as a swap.
    EXPECT_TRUE(game->OnTap(Position(2, 1)));
    EXPECT_FALSE(SwapRuns(*game));
}

TEST_F(Match3GameTest, AfterAMoveTheNextTouchEndsTheSettleWait) {
    Start(FourInARow);
    engine::Gesture touch = TouchAt({1, 0});
    MoveBy(touch, {0, -30});
    ASSERT_TRUE(RunUntil(
        [&] {
            Frame();
            // The swap being over is not enough: the pieces have to land, and the end of the fall
            // has to be processed, before the settle wait is what still holds the board.
            return !game->HasDropingOrEating() && !SwapRuns(*game) && !game->m_dropLogic->needProcessDropDownEnd;
        },
        10));
    Run(1);
    // The wait is still there a second later, so it is the touch below that ends it and not the
    // time. The reason is listed as the text of the condition.
    EXPECT_THAT(game->UnmovableReasons(), Contains("m_startWaittingAnimPlayEndStartTime > 0"));
    EXPECT_FALSE(game->IsMovable());
    game->OnTouchBegin(Position(0, 2));
    EXPECT_TRUE(game->IsMovable());
}

TEST_F(Match3GameTest, QueuedRewardsRefuseMovesUntilPlayed) {
    Start(FourInARow);
    game->m_reardVideoPosList = {{0, 0}};
    // This shorter call leaves the queued cell where it is; the longer one below takes it off the
    // list.
    game->RewardVideoChangeColor(Bomb1);
    EXPECT_THAT(game->m_reardVideoPosList, SizeIs(1));
    game->RewardVideoChangeColor(Bomb2, engine::NodeHandle(), 0);
    EXPECT_THAT(game->m_reardVideoPosList, IsEmpty());
    // The list of cells is empty by now, so it is the reward still waiting to be played that
    // refuses the move.
    EXPECT_FALSE(game->IsMovable());

    // The running level plays one a frame; this one only takes them off the queue.
    Run(0.1f);
    EXPECT_TRUE(game->IsMovable());
}

TEST_F(Match3GameTest, OutOfMovesWaitsForAddedMovesStillFlying) {
    level.StepLimit = 1;
    Start(FourInARow);
    // Set on the running game and not in the level, because a level that starts with a limit of 0
    // counts as having no limit.
    game->PlayingStageData->StepLimit = 0;
    game->m_flyingStep = 1;
    Run(0.5f);
    EXPECT_THAT(game->fails, IsEmpty());

    game->m_flyingStep = 0;
    // The failure was only put off: it follows within six frames once no added move is in flight.
    Run(0.1f);
    EXPECT_THAT(game->fails, ElementsAre(TGameFailReason::StepLimit));
}

TEST_F(Match3GameTest, ALevelWithoutAMoveLimitNeverFailsForMoves) {
    level.StepLimit = 0;
    Start(FourInARow);
    Run(0.5f);
    EXPECT_THAT(game->fails, IsEmpty());
}

TEST_F(Match3GameTest, AWinTurnsTheMovesLeftIntoRewardsThenShowsTheWindowOnce) {
    level.StepLimit = 3;
    level.CollectTargets = {{Block6, 1}};
    Start(FourInARow);
    // Nothing on this board is a 6, so the target is marked as met by hand. The check below then
    // begins the win at once.
    game->runtimeStageData->restCollectTarget = {0};
    game->CheckStageFinish();
    EXPECT_EQ(game->GetGameFlow(), TGameFlow::EGameState_SugarCrushAnim);

    Run(2);
    ASSERT_THAT(game->rewarded, SizeIs(3));
    // The rewards have to come one at a time, each more than the interval after the one before.
    for (size_t i = 1; i < game->rewarded.size(); ++i)
        EXPECT_GT(game->rewarded[i].second - game->rewarded[i - 1].second, GameUtil::StepRewardInterval);
    // The count stays shown at 0 until the bombs go off.
    ASSERT_THAT(game->shownSteps, SizeIs(Ge(3u)));
    EXPECT_THAT(std::vector(game->shownSteps.begin(), game->shownSteps.begin() + 3), ElementsAre(2, 1, 0));

    Run(2);
    EXPECT_EQ(game->GetGameFlow(), TGameFlow::EGameState_End);
    // The flow reaches its end and the window is asked for once, however many frames follow.
    EXPECT_EQ(game->winWindows, 1);
}

TEST_F(Match3GameTest, MovesBeyondThePlainPiecesAreDroppedAtOnce) {
    level.StepLimit = 20;
    level.CollectTargets = {{Block6, 1}};
    Start(FourInARow);
    game->runtimeStageData->restCollectTarget = {0};
    game->CheckStageFinish();
    Run(3);
    // Twelve plain pieces take twelve of the twenty moves; the next tick drops the rest.
    EXPECT_THAT(game->rewarded, SizeIs(12));
    ASSERT_THAT(game->shownSteps, SizeIs(Ge(13u)));
    // The twelfth entry is the count after twelve rewards, 20 - 12 = 8, and the entry after it
    // jumps straight to 0.
    EXPECT_EQ(game->shownSteps[11], 8);
    EXPECT_EQ(game->shownSteps[12], 0);
}

TEST_F(Match3GameTest, ADoubleTappedColourBombEatsItsColourOnceTheRaysHaveArrived) {
    Start({"1211", "3134", "454*"});
    ASSERT_TRUE(game->OnDoubleTap(Position(3, 2)));
    EXPECT_EQ(game->GetGameFlow(), TGameFlow::EGameState_EffectTime);
    EXPECT_EQ(game->PlayingStageData->StepLimit, 19);
    // The bomb picks its colour itself when it is tapped, so the test has to ask which one it was.
    const TBlockColor eaten = game->m_curSpecialEffectData.eatColor;
    std::vector<BlockPtr> targets;
    // The pieces are remembered by pointer, since other pieces may have fallen into their cells by
    // the time they are checked.
    for (Position cell : game->blockArea->Cells()) {
        if (ColorAt(cell.x, cell.y) == eaten)
            targets.push_back(game->Match3Logic::GetBlock(cell));
    }
    ASSERT_THAT(targets, Not(IsEmpty()));

    Run(1.3f);
    // At 1.3 s the rays are still out and no target may be eaten yet; 0.2 s later all of them must
    // be.
    for (const BlockPtr& target : targets)
        EXPECT_FALSE(target->IsEating());
    EXPECT_THAT(TakeSounds(), Contains("18EatAColorEffect"));

    Run(0.2f);
    EXPECT_EQ(game->GetGameFlow(), TGameFlow::EGameState_Playing);
    EXPECT_THAT(TakeSounds(), Contains("Game_EatAColor"));
    // Compares pointers and not colours, as a new piece of the same colour may stand in the old
    // cell.
    const auto onBoard = [&](const BlockPtr& block) {
        for (Position cell : game->blockArea->Cells()) {
            if (game->m_blocks[cell] == block)
                return true;
        }
        return false;
    };
    // A target may already have finished being eaten and left the board, which is as good as still
    // being eaten.
    for (const BlockPtr& target : targets)
        EXPECT_TRUE(target->IsEating() || !onBoard(target));
}

// Two colour bombs ripple the screen from halfway between them, in whole pixels of the board's drawing space.
TEST_F(Match3GameTest, TwoColourBombsRippleFromBetweenThem) {
    Start({"1212", "2121", "1**2"});
    // Calls the effect directly with the two cells, so no swap has to be played first.
    game->EatEatAColor2(EatAColor, {1, 2}, {2, 2});
    Run(2);
    const engine::Handle<engine::RippleFilter> wave =
        game->match3Root->match3Camera->Owner().Get<engine::RippleFilter>();
    ASSERT_TRUE(wave);
    const level::BlockAreaGame& area = game->Geometry();
    // Integer arithmetic, as the ripple is placed in whole pixels: positions 101 and 204 give 152,
    // not 152.5.
    const int x = (area.GetXPos(1) + area.GetXPos(2)) / 2;
    const int y = area.GetYPos(2);
    const auto width = static_cast<float>(engine::Screen::Width());
    EXPECT_FLOAT_EQ(wave->center.x, static_cast<float>(x) / width);
    const int halfHeight = engine::Screen::Height() / 2;
    // Both axes are divided by the width. The height is measured from the middle of the screen and
    // shifted by half, so a point at halfHeight gives 0.5.
    EXPECT_FLOAT_EQ(wave->center.y, static_cast<float>(halfHeight - y) / width + 0.5f);
}

// Cream counts the moment it is hit, inside the blast; the end of the level that this begins must stand.
TEST_F(Match3GameTest, AColourBombThatMeetsTheLastTargetEndsTheLevel) {
    level.CollectTargets = {{SelfGrow, 1}};
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (Position(x, y) != Position(3, 2))
                level.Cream.insert(level.Cream.end(), {Position(x, y).ToInt(), 1});
        }
    }
    Start({"1211", "3134", "454*"});
    ASSERT_TRUE(game->OnDoubleTap(Position(3, 2)));
    ASSERT_TRUE(RunUntil(
        [&] {
            Frame();
            return game->GetGameFlow() != TGameFlow::EGameState_EffectTime;
        },
        5));
    EXPECT_TRUE(game->IsStageFinish());
    // Leaving the effect must not put the flow back to Playing, or the win that began during the
    // blast would be lost.
    EXPECT_EQ(game->GetGameFlow(), TGameFlow::EGameState_SugarCrushAnim);
    EXPECT_TRUE(RunUntil(
        [&] {
            Frame();
            return game->winWindows > 0;
        },
        30));
}

// A cat-paw candy on its last hit point is collected the moment the colour bomb eats its colour.
TEST_F(Match3GameTest, AColourBombThatMeetsTheLastTargetLeavesTheCelebrationRunning) {
    // The candy is placed by its own list. The '?' drawn at (1, 2) below therefore gives the cell
    // a flag and no piece.
    level.CatPawCandy = {{.pos = Position(1, 2).ToInt(), .createColor = Block1, .hp = 1}};
    level.CollectTargets = {{CatPawCandyCollect, 1}};
    Start({"1211", "3134", "4?5*"});
    ASSERT_TRUE(game->OnDoubleTap(Position(3, 2)));
    // The candy starts as a 1, but the bomb may have picked another colour. Dyeing it to the
    // picked one makes sure that it is hit.
    game->Match3Logic::GetBlock(1, 2)->SetCurrentColor(game->m_curSpecialEffectData.eatColor);

    Run(1.5f);
    // The celebration may have moved on by now, so any later flow is accepted too. This relies on
    // the order of the enum.
    EXPECT_GE(game->GetGameFlow(), TGameFlow::EGameState_SugarCrushAnim);
    Run(6);
    EXPECT_EQ(game->GetGameFlow(), TGameFlow::EGameState_End);
    EXPECT_EQ(game->winWindows, 1);
}

TEST_F(Match3GameTest, AFilledCollectBoardCountsTowardsItsTarget) {
    Define('k', CollectBlock);
    // Takes the symbol 'B' away from the second bomb for this test. That has to happen before
    // Start reads the legend.
    Define('B', CollectBoard, 1);
    Define('e', CollectBoardEmpty, 0);
    // Names the cell of the 'B' in the rows below.
    level.CollectBoardSeq = {Position(4, 1).ToInt()};
    level.CollectTargets = {{CollectBoard, 1}};
    Start({"11234", "k314B", "2342e"});
    game->HitCollectBlock(Position(0, 1));
    Run(1);
    // The one board was on its last hit point, so a single collected piece fills it and takes the
    // target from 1 to 0.
    EXPECT_EQ(game->runtimeStageData->restCollectTarget.at(0), 0);
    EXPECT_GE(game->GetGameFlow(), TGameFlow::EGameState_SugarCrushAnim);
}

TEST_F(Match3GameTest, ADoubleTappedPlaneHitsItsTargetsAndTheBoardComesToRest) {
    Start({"1211", "3134", "45a5"});
    ASSERT_TRUE(game->OnDoubleTap(Position(2, 2)));
    EXPECT_EQ(game->PlayingStageData->StepLimit, 19);
    EXPECT_THAT(TakeSounds(), Contains("PlaneExplode"));
    // The plane is at work as soon as the tap returns, before a frame has run.
    EXPECT_TRUE(game->HasDropingOrEating());
    EXPECT_TRUE(RunUntil(
        [&] {
            Frame();
            return game->IsAtRest();
        },
        10))
        << testing::PrintToString(game->Step0Reasons());
}

// Plays whole levels on random boards, one for each seed. Every turn waits until the board takes a
// move, then tries a matching swap and, failing that, a special to fire.
class Match3GameSeeds : public ControllerTest, public WithParamInterface<int> {
protected:
    // Makes every move that matches, or fires a special, until the level has ended or begins its win.
    void PlayToTheEnd() {
        const auto waitForAMove = [&] {
            return RunUntil(
                [&] {
                    Frame();
                    // A touch ends the settle wait.
                    game->OnTouchBegin(Position::UnAvailablePos);
                    return game->IsMovable() || Over();
                },
                20);
        };
        for (int turns = 0; !Over(); ++turns) {
            // A failed assertion leaves just this function; the test that called it goes on to its
            // own checks.
            ASSERT_TRUE(waitForAMove()) << testing::PrintToString(game->UnmovableReasons());
            // The wait also ends when the level does, and then no move may be tried.
            if (Over())
                return;
            // With nothing to play, a few frames pass so that the board's own check can reshuffle
            // it or fail the level.
            if (!SwapSomething() && !FireSomething())
                Run(0.1f);
            // Turns without a move count too. The levels have 30 moves at most, so 500 turns mean
            // that the board is stuck.
            ASSERT_LT(turns, 500) << "no move for too long";
        }
    }

    // A win is recognised by the order of the enum: SugarCrushAnim and everything after it count
    // as the end.
    bool Over() const { return !game->fails.empty() || game->GetGameFlow() >= TGameFlow::EGameState_SugarCrushAnim; }

    bool SwapSomething() {
        for (Position a : game->blockArea->Cells()) {
            // Right and down are enough, as every pair of neighbours is met from its left or upper
            // cell.
            for (TDirection dir : {TDirection::EDir_Right, TDirection::EDir_Down}) {
                const Position b = GameUtil::GoTo(a, dir);
                // In the last column or row b lies outside the board, and CanSelect has to turn it
                // down.
                if (!game->CanSelect(a.x, a.y) || !game->CanSelect(b.x, b.y))
                    continue;
                // The pieces are swapped just to ask whether they would match, then swapped back.
                // MoveSelected must find the board as it was, because it makes the real swap
                // itself.
                game->ExchangeBlock(a, b);
                const bool matches = game->CheckExchange(a, b).Succeeds();
                game->ExchangeBlock(a, b);
                if (matches && game->MoveSelected(a, b, dir))
                    return true;
            }
        }
        return false;
    }

    // A special that cannot be swapped is fired where it stands.
    bool FireSomething() {
        for (Position cell : game->blockArea->Cells()) {
            const BlockPtr block = game->Match3Logic::GetBlock(cell);
            // A special that refuses the tap does not end the search; the next cell is tried.
            if (block && (block->IsBomb() || block->IsPlane() || block->color == EatAColor) && game->OnDoubleTap(cell))
                return true;
        }
        return false;
    }

    void StartRandomBoard(int moves, std::vector<CollectData> targets) {
        // The seed has to be set before Start, which creates the board with its random pieces.
        context.seed = GetParam();
        level.StepLimit = moves;
        level.CollectTargets = std::move(targets);
        // Marks the top row as the place where new pieces enter. Start adds its own flag to the
        // same cells.
        for (int x = 0; x < 6; ++x)
            level.AddFlag(x, 0, GridFlag::Birth);
        Start({"??????", "??????", "??????", "??????", "??????", "??????"});
    }
};

// Each cascade, special and reshuffle must come to rest, until the moves run out.
TEST_P(Match3GameSeeds, ALevelPlayedToItsLastMoveNeverStalls) {
    // Far more 1s than 25 moves are meant to collect, so the level has to end by running out of
    // moves.
    StartRandomBoard(25, {{Block1, 500}});
    PlayToTheEnd();
    EXPECT_THAT(game->fails, ElementsAre(TGameFailReason::StepLimit));
    EXPECT_EQ(game->PlayingStageData->StepLimit, 0);
}

// A win with moves and specials left runs its whole end sequence and schedules the win window once.
TEST_P(Match3GameSeeds, AWonLevelEndsWithOneWinWindow) {
    StartRandomBoard(30, {{Block1, 8}});
    PlayToTheEnd();
    // Not every seed collects its eight 1s in 30 moves, and a lost board says nothing about the
    // win.
    if (!game->fails.empty())
        GTEST_SKIP() << "this board ran out of moves";
    EXPECT_TRUE(RunUntil(
        [&] {
            Frame();
            // The flow may end while pieces still fall, so both have to be over before the windows
            // are counted.
            return game->GetGameFlow() == TGameFlow::EGameState_End && !game->HasDropingOrEating();
        },
        60));
    EXPECT_EQ(game->winWindows, 1);
    EXPECT_EQ(game->PlayingStageData->StepLimit, 0);
}

// The upper bound is left out: the seeds are 1 to 50, and each of the two tests above runs fifty
// times.
INSTANTIATE_TEST_SUITE_P(Seeds, Match3GameSeeds, Range(1, 51));

TEST_F(Match3GameTest, TheHintTakesASpecialPairBeforeAnyMatch) {
    Start({"A1", "23", "31"});
    ASSERT_TRUE(game->CheckExchangeablePos());
    EXPECT_THAT(game->HelpBlocks(), ElementsAre(Position(0, 0), Position(1, 0)));
}

TEST_F(Match3GameTest, TheHintIsTheLongestMatch) {
    // Moving the 1 at (2, 1) up makes four 1s in row 0; moving the 2 at (1, 1) down makes three 2s in row 2.
    Start({"11314", "32156", "35226"});
    ASSERT_TRUE(game->CheckExchangeablePos());
    // Four cells are the three 1s already in the row and the one that moves up to join them.
    EXPECT_THAT(game->HelpBlocks(), SizeIs(4));
}

// The first hint waits three seconds longer than the ones after it.
TEST_F(Match3GameTest, AHintPlaysAfterSixSecondsOfIdlePlayThenEveryThree) {
    Start(FourInARow);
    ASSERT_THAT(game->HelpBlocks(), SizeIs(4));
    const auto hinting = [&] {
        for (Position cell : game->HelpBlocks()) {
            const std::shared_ptr<level::GameBlock> block = game->GetBlock(cell);
            // A piece may have no drawing or no animator at the moment, so each link is checked
            // before the state is asked for.
            if (block && block->blockInstance && block->blockInstance->anim &&
                block->blockInstance->anim->IsInState("Help"))
                return true;
        }
        return false;
    };
    std::vector<float> starts;
    bool before = false;
    // Ten seconds at 60 frames each. Hints are due at 6 and 9 s, and the one at 12 s falls
    // outside.
    for (int frame = 1; frame <= 10 * 60; ++frame) {
        Frame();
        const bool now = hinting();
        // Counts the frame in which a hint begins, not each frame in which it plays.
        if (now && !before)
            starts.push_back(static_cast<float>(frame) * FrameTime);
        before = now;
    }
    ASSERT_THAT(starts, SizeIs(2));
    EXPECT_NEAR(starts[0], 6, 0.1);
    EXPECT_NEAR(starts[1], 9, 0.1);
}

TEST_F(Match3GameTest, AFreeSpecialWithoutASwapIsTheHintAndNothingIsReshuffled) {
    Start({"a2", "34"});
    ASSERT_TRUE(game->CheckExchangeablePos());
    // The plane can be fired where it stands, so the hint is its own cell and not a pair.
    EXPECT_THAT(game->HelpBlocks(), ElementsAre(Position(0, 0)));
    // Four times the half second after which an idle board is checked for moves, so a reshuffle
    // would have begun by now.
    Run(2);
    EXPECT_EQ(game->GetGameFlow(), TGameFlow::EGameState_Playing);
}

// No swap makes a match here, yet the pieces hold one once shuffled. A starting board without a move is logged.
TEST_F(Match3GameTest, AnIdleBoardWithoutAMoveIsReshuffledPieceByPiece) {
    Start({"5232", "2431", "4512"});
    // Has to be taken here, as the fixture's destructor fails the test for errors that are left
    // over.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("100")));
    const auto colours = [&] {
        std::vector<TBlockColor> all;
        for (Position cell : game->blockArea->Cells())
            all.push_back(ColorAt(cell.x, cell.y));
        return all;
    };
    const std::vector<TBlockColor> before = colours();
    // The check for moves comes after 0.5 s: at 0.45 s the board is still idle, and at 0.55 s the
    // reshuffle has begun.
    Run(0.45f);
    EXPECT_EQ(game->GetGameFlow(), TGameFlow::EGameState_Playing);
    Run(0.1f);
    EXPECT_EQ(game->GetGameFlow(), TGameFlow::EGameState_ResortAnim);
    ASSERT_TRUE(RunUntil(
        [&] {
            Frame();
            return game->GetGameFlow() == TGameFlow::EGameState_EffectTime;
        },
        1));

    // One frame gives the start times, the next lets go of those that are due: the bottom row goes first, from the
    // left, 15 ms apart.
    Frame();
    Frame();
    std::vector<Position> leaving;
    for (Position cell : game->blockArea->Cells()) {
        if (game->GetBlock(cell)->CurAnim() == BlockAnimState::RestortIn)
            leaving.push_back(cell);
    }
    // A frame lasts 16.7 ms, so the pieces due at 0 and 15 ms have left, while the third, due at
    // 30 ms, has not.
    EXPECT_THAT(leaving, UnorderedElementsAre(Position(0, 2), Position(1, 2)));

    ASSERT_TRUE(RunUntil(
        [&] {
            Frame();
            return game->GetGameFlow() == TGameFlow::EGameState_Playing;
        },
        3));
    EXPECT_THAT(game->fails, IsEmpty());
    EXPECT_NE(colours(), before);
}

TEST_F(Match3GameTest, ABoardThatNoReshuffleCanMendFails) {
    // Four different pieces: no order of them puts three alike in a row, so reshuffling cannot
    // help.
    Start({"12", "34"});
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("100")));
    ASSERT_TRUE(RunUntil(
        [&] {
            Frame();
            return !game->fails.empty();
        },
        2));
    EXPECT_THAT(game->fails, ElementsAre(TGameFailReason::CanNotResort));
    // The pieces still come back.
    EXPECT_TRUE(RunUntil(
        [&] {
            Frame();
            return game->GetGameFlow() == TGameFlow::EGameState_Playing;
        },
        2));
}

TEST_F(Match3GameTest, ALinkGroupThatIsNotJoinedStillClears) {
    Define('L', Link, 1);
    // The two ends have a plain piece between them, so the group does not form one joined link.
    level.LinkGroup = StageData::IntLists{{Position(0, 0).ToInt(), Position(2, 0).ToInt()}};
    Start({"L1L3", "2232", "3424"});
    game->HitLink({0, 0}, false);
    // The whole group is locked while it clears.
    EXPECT_TRUE(game->IsLock(2, 0));
    EXPECT_THAT(TakeSounds(), Contains("Game_LinkHit"));
    Run(1);
    EXPECT_NE(ColorAt(2, 0), Link);
    EXPECT_FALSE(game->IsLock(0, 0));
    // Both ends have to be unlocked again. A lock left behind would keep the cell out of play.
    EXPECT_FALSE(game->IsLock(2, 0));
    EXPECT_TRUE(game->IsAtRest()) << testing::PrintToString(game->Step0Reasons());
}

TEST_F(Match3GameTest, AnEmptiedNestDyesPiecesOnceItsShotsHaveFlown) {
    Define('N', Nest, 3);
    Start({"N1211", "23134", "34545"});
    // Three hits use up the nest's three hit points, and the last one sends out the shots.
    for (int hit = 0; hit < 3; ++hit)
        game->HitNest({0, 0});
    ASSERT_TRUE(RunUntil(
        [&] {
            Frame();
            return game->IsAtRest() && !game->HasDropingOrEating();
        },
        10))
        << testing::PrintToString(game->Step0Reasons());
    int dyed = 0;
    // The board as drawn holds no 6, so the 6s found here come from the nest.
    for (Position cell : game->blockArea->Cells())
        dyed += ColorAt(cell.x, cell.y) == Block6 ? 1 : 0;
    EXPECT_GE(dyed, 1);
    EXPECT_THAT(TakeSounds(), Contains("Game_NestOut"));
}

// With nothing to aim at, an emptied nest refills without holding the level.
TEST_F(Match3GameTest, AnEmptiedNestWithNoTargetLetsTheLevelRest) {
    Define('N', Nest, 3);
    // Just bombs stand around the nest, and none of them is a piece it could dye.
    Start({"NAB", "BAB"});
    for (int hit = 0; hit < 3; ++hit)
        game->HitNest({0, 0});
    EXPECT_TRUE(RunUntil(
        [&] {
            Frame();
            return game->IsAtRest() && !game->HasDropingOrEating();
        },
        5))
        << testing::PrintToString(game->Step0Reasons());
    // The nest is back at its full three hit points, although none of its shots found a target.
    EXPECT_EQ(game->Match3Logic::GetBlock({0, 0})->Hp, 3);
}

// A piece whose mover the template lacks is neither thrown nor counted; the others fly from their own parts.
TEST_F(Match3GameTest, ABigChocolatePieceWithoutItsMoverIsNeitherThrownNorCounted) {
    Define('H', BigChocolate, 1);
    Define('h', BigChocolateEmpty);
    level.CollectTargets = {{Chocolate, 9}};
    Start({"hHh12", "11212", "23131"});
    // Has to be in place before the hit, which makes its effect from the template, and to stay
    // until the pieces have flown.
    const RenamedTemplateChild broken("Match3Effect_ChocolateFlyEffect", "Move1", "Gone1");
    ASSERT_TRUE(broken.Renamed());
    game->HitBigChocolate({1, 0}, game->Match3Logic::GetBlock({1, 0}));
    ASSERT_TRUE(RunUntil(
        [&] {
            Frame();
            // Waits for the big piece itself to go as well, since the board could count as resting
            // before it has broken up.
            return ColorAt(1, 0) != BigChocolate && game->IsAtRest() && !game->HasDropingOrEating();
        },
        10))
        << testing::PrintToString(game->Step0Reasons());
    // Exactly one error, for the piece whose mover was renamed. Taking it also keeps the
    // destructor from failing the test.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("piece 1")));
    int chocolates = 0;
    for (Position cell : game->blockArea->Cells())
        chocolates += ColorAt(cell.x, cell.y) == Chocolate ? 1 : 0;
    EXPECT_EQ(chocolates, 2);
    // The target still stands at its starting value of 9.
    EXPECT_EQ(game->runtimeStageData->restCollectTarget.at(0), 9);
}

// A level left before its end keeps the effect pools for the next one, but nothing it still showed or meant to show.
TEST_F(Match3GameTest, LeavingALevelEndsItsCustomAndWaitingEffects) {
    Start(FourInARow);
    level::Match3EffectManager& effects = level::Match3EffectManager::Instance();
    const engine::NodeHandle custom = effects.AddCustomEffect("BlockCollectBoard_Disappear");
    ASSERT_TRUE(custom);
    // Due half a second from now, which is after the level has been cleared.
    effects.ShowDelay(board::EMatch3Effect::Bomb, Position(1, 1), 0.5f);
    // Read while the custom effect still exists; its handle is expected to be empty after the
    // level is cleared.
    const engine::NodeHandle parent = custom->Parent();
    const auto shown = [&parent] {
        int active = 0;
        for (const engine::NodeHandle& child : parent->Children())
            active += child->IsActiveSelf() ? 1 : 0;
        return active;
    };
    game->ClearLogic(false);
    // The manager outlives the level, and the next level ticks it.
    for (int frame = 0; frame < 60; ++frame) {
        // Sixty frames are a full second, well past the delayed effect's 0.5 s, so it would have
        // shown if it were still waiting.
        Frame();
        effects.Update();
    }
    EXPECT_FALSE(custom);
    EXPECT_EQ(shown(), 0);
}

TEST_F(Match3GameTest, TeardownMayRunTwice) {
    Start(FourInARow);
    engine::Gesture touch = TouchAt({1, 0});
    MoveBy(touch, {0, -30});
    // Stops in the middle of the swap, so the first teardown meets a move that has not landed.
    Run(0.1f);
    game->ClearLogic(true);
    // A cleared game may still be given a frame, and that must not fail either.
    Frame();
    // The fixture's destructor clears the game once more after this, so the teardown in fact runs
    // three times.
    game->ClearLogic(false);
    EXPECT_EQ(game->GetFailReason(), TGameFailReason::None);
}

} // namespace
