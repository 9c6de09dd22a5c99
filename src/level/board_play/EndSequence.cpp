// The end of a won level: a short celebration, the specials still on the board, a bomb for every move left, and the
// sweep that clears the board while the win window comes.

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/model/GameUtil.h"
#include "board/rules/hits/HitLogic.h"
#include "core/GlobalVars.h"
#include "core/helpers/Util.h"
#include "engine/util/Random.h"
#include "level/board_play/Match3Game.h"
#include "level/flights/FlyEffectManager.h"
#include "level/flights/Match3AttractorEffect.h"
#include "level/pieces/GameBlock.h"
#include "live/stage/GameStaticsManager.h"
#include "ui/windows/UIManager.h"

namespace level {

using enum board::TGameFlow;

namespace {

constexpr float SpecialInterval = 0.3f;
constexpr float StepBombDelay = 1.2f;
constexpr float SweepColumnDelay = 0.06f;
constexpr float WinWindowDelay = 0.5f;

// Without a manager nothing can be flying, so the sequence is not held up.
bool ScreenFlightsInTheAir() {
    const FlyEffectManager* flights = FlyEffectManager::Find();
    return flights && flights->GetFlyingEffectCount() > 0;
}

} // namespace

// Returns false and changes nothing while the level is not won. CheckStageFinish guards the call
// with m_isStageFinish, so it does not restart the celebration.
bool Match3Game::ProcessStageFinished() {
    if (!IsStageFinish())
        return false;
    // Must be reported before the reward phase, which counts StepLimit down to 0.
    live::GameStaticsManager::Instance().SetInGameLeftSteps(PlayingStageData->StepLimit);
    core::Util::PlayMusic("LevelCelebrate");
    core::GlobalVars::Instance().UsingItem = core::PurchasedItem::None;
    SetGameFlow(EGameState_SugarCrushAnim);
    // From now on blasts leave the camera alone.
    m_atShowTime = true;
    ResetHelpTime();
    return true;
}

// Covered specials are left out. FireNextSpecial keeps returning true while this finds a cell, so
// counting one that cannot be set off could hold up the sequence.
bool Match3Game::HasOpenBomb(Position cell) const {
    const board::BlockPtr& block = m_blocks[cell];
    return block && !runtimeStageData->IsMidCover(cell) && !runtimeStageData->IsCovered(cell) &&
           (block->color == TBlockColor::EatAColor || block->IsBomb());
}

// Planes do not count.
Match3Game::Position Match3Game::GetBombRainbowPlane() const {
    for (int y = blockArea->BlockYStart; y <= blockArea->BlockYEnd; ++y) {
        for (int x = blockArea->BlockXStart; x <= blockArea->BlockXEnd; ++x) {
            if (HasOpenBomb({x, y}))
                return {x, y};
        }
    }
    return Position::UnAvailablePos;
}

// True while specials are left; one that is already being eaten is waited for.
bool Match3Game::FireNextSpecial() {
    // The scan starts over on each call and yields the first open special in row order. While that
    // one is being eaten, no later one is fired.
    const Position cell = GetBombRainbowPlane();
    if (!cell.IsAvailable())
        return false;
    const board::BlockPtr& block = m_blocks[cell];
    if (block->IsEating())
        return true;
    if (block->color == TBlockColor::EatAColor)
        EatEatAColor_SelfExplode(cell);
    else
        m_hitLogic->Block(cell, false, Position::UnAvailablePos, 0, true, false);
    return true;
}

bool Match3Game::ProcessCelebration() {
    if (m_gameFlow != EGameState_SugarCrushAnim)
        return false;
    if (FlowTime() > board::GameUtil::SugarCrushAnimTime) {
        // Read before CollectGoldState, so the choice rests on the board as it was before that
        // call.
        const bool hasSpecial = GetBombRainbowPlane().IsAvailable();
        CollectGoldState();
        if (hasSpecial)
            SetGameFlow(EGameState_EndEatingSpecial);
        else
            ToStepRewardState();
    }
    return true;
}

void Match3Game::ProcessEndEatingSpecial() {
    const float now = timer1.GetGameTimeSinceStartUp();
    // 0 means that nothing has been tried in this phase yet, so the first call goes straight
    // through. After a try at 10.0 s the next one comes once the clock is past 10.3 s.
    if (m_lastEatEndSpecialTime != 0 && !(now > m_lastEatEndSpecialTime + SpecialInterval))
        return;
    m_lastEatEndSpecialTime = now;
    if (FireNextSpecial())
        return;
    // No special is left for now, but moving pieces can still change the board, so later calls
    // scan it again until all is still.
    if (HasDropingOrEating() || ScreenFlightsInTheAir())
        return;
    m_lastEatEndSpecialTime = 0;
    // With no moves left there is nothing to reward, and the bomb phases are skipped.
    if (PlayingStageData->StepLimit <= 0) {
        FinishEndSequence();
        return;
    }
    ToStepRewardState();
    // Makes the first reward wait a full StepRewardInterval.
    m_lastStepRewardTime = timer1.MillisecondNow();
}

void Match3Game::ToStepRewardState() {
    if (ui::UIManager* windows = ui::UIManager::Find())
        windows->PopIfName("UIQuitGame");
    // The cells are drawn before the flow changes, since ProcessEndStepRewarding only consumes the
    // list.
    GenStepRewardList(PlayingStageData->StepLimit);
    SetGameFlow(EGameState_EndStepRewarding);
}

// Drawn with the general generator, not the level's: the rewards do not change the play that was recorded.
void Match3Game::GenStepRewardList(int step) {
    m_stepRewardList.clear();
    Cells candidates;
    for (int x = blockArea->BlockXStart; x <= blockArea->BlockXEnd; ++x) {
        for (int y = blockArea->BlockYStartLine.at(x); y <= blockArea->BlockYEndLine.at(x); ++y) {
            const board::BlockPtr& block = m_blocks(x, y);
            if (block && !runtimeStageData->IsMidCover(x, y) && block->IsNormalBlockNoSpecialState())
                candidates.emplace_back(x, y);
        }
    }
    while (step > 0 && !candidates.empty()) {
        const int index = engine::Random::Global().Range(0, engine::Count(candidates));
        m_stepRewardList.push_back(candidates[index]);
        // Erasing the drawn cell keeps it from being drawn twice. With 5 moves and 3 candidates
        // the list ends up with 3 cells.
        candidates.erase(candidates.begin() + index);
        --step;
    }
}

void Match3Game::ProcessEndStepRewarding() {
    const int64_t now = timer1.MillisecondNow();
    if (now - m_lastStepRewardTime <= board::GameUtil::StepRewardInterval)
        return;
    // A reference, so each change below goes straight into PlayingStageData. With 5 moves and 3
    // cells it runs 4, 3, 2 and then drops to 0 on the fourth turn.
    int& stepsLeft = PlayingStageData->StepLimit;
    if (!m_stepRewardList.empty()) {
        const Position cell = m_stepRewardList.back();
        m_stepRewardList.pop_back();
        StepRewardEffect(cell);
        --stepsLeft;
    } else {
        // Moves beyond the candidate cells are dropped.
        stepsLeft = 0;
    }
    OnStepChange(stepsLeft);
    // The flow stays in this phase until the timer fires, so this point can be reached again; the
    // flag keeps a second timer from being set.
    if (stepsLeft <= 0 && !m_stepBombsScheduled) {
        m_stepBombsScheduled = true;
        timer1.AddDelayFunc(StepBombDelay, Bind([this] { SetGameFlow(EGameState_EndStepBomb); }));
    }
    m_lastStepRewardTime = now;
}

// Has no SpecialInterval between shots. The pace comes from FireNextSpecial, which waits for the
// special being eaten before it fires another.
void Match3Game::ProcessEndStepBomb() {
    if (FireNextSpecial())
        return;
    if (HasDropingOrEating() || ScreenFlightsInTheAir() ||
        (m_attractorEffect && m_attractorEffect->GetFlyingEffectCount() > 0))
        return;
    FinishEndSequence();
}

// The running level shows the win window only once, however often this is reached.
void Match3Game::FinishEndSequence() {
    PlayEndGameAnim(true);
    ShowStageFinishUI(WinWindowDelay);
}

void Match3Game::PlayEndGameAnim(bool bWin) {
    SetGameFlow(EGameState_End);
    // From here on PlayEating no longer calls AddCollect, so the pieces swept away below are not
    // counted as collected. A lost level gets the flow and this flag but no sweep.
    m_bEndGameAnimPlayed = true;
    if (!bWin)
        return;
    // A zigzag: left to right on even rows, right to left on odd ones.
    for (Position cell : blockArea->Cells()) {
        const std::shared_ptr<GameBlock> block = GetBlock(cell);
        if (!block)
            continue;
        // Rows start together, as k depends only on the column. With columns 0 to 8, x = 2 goes
        // after 2 * 0.06 = 0.12 s on row 0 and after 6 * 0.06 = 0.36 s on row 1.
        const int k = cell.y % 2 == 0 ? cell.x - blockArea->BlockXStart : blockArea->BlockXEnd - cell.x;
        block->Eat(SweepColumnDelay * static_cast<float>(k));
    }
}

} // namespace level
