/*
 * Runs the end of a level, won or failed, and counts the bomb combos on the way there. After a
 * win, ProcessStageFinished forecasts the reward and shows a banner, ProcessEatChanges counts each
 * special that goes off and sends a coin, and ShowStageFinishUI takes the board down and opens a
 * win window with the count. SkipGameWinReward jumps to that last step with the forecast.
 * m_isShowStageWin lets the closing step run once, and m_isGameFailedUIPoped holds back a second
 * fail window until the level is resumed.
 */
#include "ads_analytics/Analytics.h"
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "content/GameBundleManager.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweeners.h"
#include "engine/util/Random.h"
#include "level/GameLogic.h"
#include "level/effects/Match3EffectManager.h"
#include "level/effects/Match3GameAreaBlurEffect.h"
#include "level/flights/FlyEffectManager.h"
#include "level/layers/Match3RopeLayer.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3BlockBackground.h"
#include "level/scene/Match3Root.h"
#include "level/stage/Match3GameMain.h"
#include "levelui/ingame/UIBloomingTime.h"
#include "levelui/ingame/UIBombComboEffect.h"
#include "levelui/ingame/UIGameHead.h"
#include "levelui/ingame/UIGameMenu.h"
#include "levelui/ingame/UIShowTime.h"
#include "levelui/windows/UIGameEnd.h"
#include "levelui/windows/UIStageWin.h"
#include "levelui/windows/UIStageWin_ConsencutivePass.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/piggy_bank/PiggyBankManager.h"
#include "live/piggy_bank/windows/PiggyBankWindows.h"
#include "live/stage/StageEventManager.h"
#include "ui/hud/TownHud.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/windows/UIManager.h"

namespace level {

using namespace engine;
using board::TGameFailReason;
using board::TGameFlow;
using core::GlobalVars;

// ---- The win

bool Match3GameMain::ProcessStageFinished() {
    // The base decides whether the stage is over; on false nothing below may run, as it would pay
    // out a level still in play.
    if (!Match3Game::ProcessStageFinished())
        return false;
    m_restBombRainbowCount = 0;
    // The forecast is one for each open special on the board plus one for each move left: 4
    // specials and 7 moves give 11. The field above counts the real ones from zero as they go off.
    m_restBombRainbowCountFast = GetBombRainbowCount() + PlayingStageData->StepLimit;
    live::StageEventManager::GetOrCreate().DoStageWin(m_restBombRainbowCountFast);
    if (m_uiGameMenu)
        m_uiGameMenu->CloseIfOpen();
    // The coins for the moves left and the win window show the HUD's pictures.
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->PreparePictures();
    // Has to come before the Push below, which empties m_uiShowTime; afterwards GetUIShowTime
    // would make a second banner.
    GetUIShowTime()->SetBombRainbowCountFast(m_restBombRainbowCountFast);
    ui::UIManager& windows = ui::UIManager::Instance();
    windows.PopIfName("UIGameEnd");
    // The stack owns the banner from now on.
    windows.Push(std::exchange(m_uiShowTime, nullptr));

    // This delay does not end with the level, so the callback first compares the address of this
    // with the current game. That test has to stay ahead of every use of a member.
    core::Timer::AddDelayFunc(1.5f, Bind([this] {
                                  // Whatever window is on top by then is not this level's, once the level has been
                                  // left.
                                  if (GameLogic::FindGame() != this)
                                      return;
                                  // The banner is what is on top then; by name, nothing else can go.
                                  if (!m_isShowStageWin)
                                      ui::UIManager::Instance().PopIfName("UIShowTime");
                                  // The bound is inclusive: a setting of 20 offers the skip window
                                  // at 20 won stages, not at 19.
                                  if (GlobalVars::Instance().WonStageNum() >=
                                      core::FirebaseConfig::Instance().SkipUnLockLevel) {
                                      ui::UIManager::Instance().Push(
                                          std::make_shared<levelui::UIGameRewardSkip>(Bind([this] { SkipMark(); })));
                                  }
                              }));
    return true;
}

// Makes the banner on first request. Once the win has handed it to the window stack the member is
// null again.
std::shared_ptr<levelui::UIShowTime> Match3GameMain::GetUIShowTime() {
    if (!m_uiShowTime)
        m_uiShowTime = std::make_shared<levelui::UIShowTime>(m_curStageNum);
    return m_uiShowTime;
}

// Both ends of each range belong to the board. Only specials in the open count: with 5 on the
// board, one of them under a cover, the result is 4.
int Match3GameMain::GetBombRainbowCount() const {
    const BlockAreaGame& area = Geometry();
    int count = 0;
    for (int x = area.BlockXStart; x <= area.BlockXEnd; ++x) {
        for (int y = area.BlockYStart; y <= area.BlockYEnd; ++y) {
            const board::BlockPtr& block = m_blocks(x, y);
            if (!block || runtimeStageData->IsMidCover(x, y) || runtimeStageData->IsCovered(x, y))
                continue;
            if (block->color == TBlockColor::EatAColor || block->IsBomb())
                ++count;
        }
    }
    return count;
}

void Match3GameMain::SkipGameWinReward() {
    if (m_isShowStageWin)
        return;
    // Skipping never lowers the reward: 3 counted of a forecast 11 gives 11, while 12 already
    // counted stays 12. It is set before ShowStageFinishUI, whose callback passes this field to
    // the win window.
    m_restBombRainbowCount = std::max(m_restBombRainbowCount, m_restBombRainbowCountFast);
    HideUI();
    PlayEndGameAnim(true);
    ShowStageFinishUI(0);
}

namespace {

// The board's pictures: its atlases', all named for it, and its bars', of which the boosters' page is the level's own
// by then, the windows that read it having let it go.
void GiveBackBoardPictures(const std::shared_ptr<SpriteAtlas>& props) {
    std::vector<std::shared_ptr<SpriteAtlas>> atlases = content::GameBundleManager::LoadedAtlases("Match3Atlas_");
    for (std::shared_ptr<SpriteAtlas>& atlas : content::GameBundleManager::LoadedAtlases("UIInGame"))
        atlases.push_back(std::move(atlas));
    // The page may be absent, in which case only the loaded atlases are handled.
    if (props)
        atlases.push_back(props);
    for (const std::shared_ptr<SpriteAtlas>& atlas : atlases) {
        for (const Texture* page : atlas->Pages())
            Graphics::GiveBackOnceUndrawn(*page);
    }
}

} // namespace

void Match3GameMain::ShowStageFinishUI(float waitTime) {
    // The skip and the ordinary end can both arrive here. The first call wins, and the waitTime of
    // a later one is ignored.
    if (m_isShowStageWin)
        return;
    // Raised before the teardown, so a call that comes in during it, or during the wait, returns
    // at once.
    m_isShowStageWin = true;
    ReleaseRes();
    if (m_gameAreaBlurEffect)
        m_gameAreaBlurEffect->BlurGameArea(true);
    PlayWidgetCloseAnims();
    DestroyLayerElements();
    if (m_ropeLayer)
        m_ropeLayer->DestoryAll();
    // The root outlives the level, so its background does not go away with the level and is
    // released here.
    if (match3Root && match3Root->layerBottom.blockBackground)
        match3Root->layerBottom.blockBackground->Release();
    // A won board is not played again: its pages give back their memory after the first frame that no longer draws
    // them, as its bars close, rather than beside the win window's.
    GiveBackBoardPictures(m_propsAtlas);
    // The count is read when the wait is over, so specials counted in the meantime are still paid.
    // A challenge stage takes precedence over the piggy bank, and the plain window is for when
    // neither applies.
    timer3.AddDelayFunc(waitTime, Bind([this] {
                            ui::UIManager& windows = ui::UIManager::Instance();
                            windows.PopIfName("UIGameRewardSkip");
                            const live::ConsencutivePassManager* pass = live::ConsencutivePassManager::Find();
                            live::PiggyBankManager* piggy = live::PiggyBankManager::Find();
                            if (pass && pass->IsChallengeStage())
                                windows.Push(
                                    std::make_shared<levelui::UIStageWin_ConsencutivePass>(m_restBombRainbowCount));
                            else if (piggy && piggy->CanAddCoin())
                                windows.Push(std::make_shared<live::UIPiggyBank_StageWin>(m_restBombRainbowCount));
                            else
                                windows.Push(std::make_shared<levelui::UIStageWin>(m_restBombRainbowCount));
                        }));
}

// ---- Coins for the specials that go off at the end

void Match3GameMain::ProcessEatChanges(const board::DelayProceedGrid& processGrid) {
    Match3Game::ProcessEatChanges(processGrid);
    const TGameFlow flow = GetGameFlow();
    // Only these two flows pay gold; a bomb set off in ordinary play adds nothing.
    if (processGrid.block && processGrid.block->IsBombOrRainbow() &&
        (flow == TGameFlow::EGameState_EndEatingSpecial || flow == TGameFlow::EGameState_EndStepBomb))
        CollectGoldEffect(processGrid.x, processGrid.y);
}

void Match3GameMain::CollectGoldEffect(int i, int j) {
    // Counted at the start, so the reward does not depend on whether the coin can fly or when it
    // lands.
    ++m_restBombRainbowCount;
    const live::ConsencutivePassManager* pass = live::ConsencutivePassManager::Find();
    const bool passStage = pass && pass->IsChallengeStage();
    const NodeHandle coin =
        Effects().AddCustomEffectUIGameParent(passStage ? "CollectGoldEffect_ConsencutivePass" : "CollectGoldEffect");
    const NodeHandle anchor = CollectGoldAnchor();
    const NodeHandle dest = coin ? coin->FindDeep("Dest") : nullptr;
    const NodeHandle moveBase = coin ? coin->FindDeep("MoveBase") : nullptr;
    const Handle<PositionTweener> tween = moveBase ? moveBase->Get<PositionTweener>() : nullptr;
    // If any part of the flight is missing, the coin is dropped and the landing happens at once,
    // so the head widget still gets its gold.
    if (!coin || !anchor || !dest || !tween) {
        if (coin)
            Effects().RemoveCustomEffect(coin);
        OnGoldLanded();
        return;
    }
    coin->SetLocalPosition(FlyEffectManager::ScreenToEffectPosition(Geometry().GetBlockScreenPosition(i, j)));
    // The coin has to be in place first, because Dest lies beneath it and would move along. Dest
    // is put on the anchor in world space and then read back as a local position, which turns the
    // anchor into the coin's own space for the tween.
    dest->SetPosition(anchor->Position());
    tween->to = dest->LocalPosition();
    core::Util::PlaySound("31CoinFly");
    tween->SetOnFinished(Bind([this, coin] {
        Effects().RemoveCustomEffect(coin);
        OnGoldLanded();
    }));
    // Rewinds after the new end is set, so the flight starts from its beginning even if the tween
    // has run before.
    tween->ResetToBeginning();
    tween->PlayForward();
}

// The common end of a flown coin and of one that could not fly.
void Match3GameMain::OnGoldLanded() {
    if (m_uiGameHead)
        m_uiGameHead->AddCollectGold();
    core::Util::PlaySound("32CoinFlyEnd");
    ShowBriefly("CollectGoldParticle", CollectGoldAnchor());
}

// Without a widget or a windows' camera the result is (0, 0, 0), so callers get a usable point and
// need no test.
Vec3 Match3GameMain::WidgetScreenPosition(const NodeHandle& widget) const {
    const ui::UIManager* windows = ui::UIManager::Find();
    const Handle<Camera> camera = windows ? windows->GetUICamera() : nullptr;
    return widget && camera ? camera->WorldToScreen(widget->Position()) : Vec3(0);
}

void Match3GameMain::StepRewardEffect(Position pos) {
    const board::BlockPtr block = GetBlock(pos);
    if (!block)
        return;
    const Vec3 from = WidgetScreenPosition(MoveStepAnchor());
    const Vec3 to = Geometry().GetBlockScreenPosition(pos);
    // The flights are only for show; the piece below changes even if there is no manager for them.
    if (FlyEffectManager* flights = FlyEffectManager::Find()) {
        flights->AddFlyEffectScreenPos("Match3Atlas_FlyEffect", "EndRewardEffect", from, to, 0.5f, 1);
        flights->AddFlyPartileScreenPos("EndRewardEffect", from, to, 0.5f, 1.5f);
    }
    // The same 0.5 stands in both flights, in this delay and in the timer below, so that the
    // arrival, the flash and the change of the piece fall together. Change them as one.
    Effects().ShowDelay(EMatch3Effect::AddSpecialEffect, pos, 0.5f);
    core::Util::PlaySound("37StepReward");
    // Captures the piece and not its cell, as another piece may stand there by then. The shared
    // pointer keeps it alive even if it has left the board.
    timer3.AddDelayFunc(
        0.5f, Bind([this, block] {
            // A skip may have cleared the board in the meantime.
            if (!IsOnBoard(block))
                return;
            // Not the level's generator: the kind of bomb is no part of a replay.
            const int r = Random::Global().Range(0, 10);
            // 0 to 4 give Bomb1, 5 to 8 give Bomb2 and anything higher gives Bomb3; a 7, for one,
            // makes a Bomb2.
            const TBlockColor kind = r < 5 ? TBlockColor::Bomb1 : r < 9 ? TBlockColor::Bomb2 : TBlockColor::Bomb3;
            block->ChangeColor(kind, 0);
        }));
}

// Searches the whole grid for this very object; another piece of the same colour is no match. A
// null pointer would match an empty cell, so StepRewardEffect returns early when its cell is
// empty.
bool Match3GameMain::IsOnBoard(const board::BlockPtr& block) const {
    for (const board::BlockPtr& each : m_blocks) {
        if (each == block)
            return true;
    }
    return false;
}

// ---- Combos

void Match3GameMain::BombExplode(Position position, float delay) {
    const board::BlockPtr block = GetBlock(position);
    // Looks at the flag before the base call, so a bomb already marked as exploding is not counted
    // a second time.
    if (block && !block->isBombExplode)
        ++m_comboBombNum;
    Match3Game::BombExplode(position, delay);
}

bool Match3GameMain::OnDropEndStepChange() {
    // Relies on the order of the enum: flows after EGameState_MapMusicSignal are left out, and so
    // is a drop that no move caused. In both cases the bomb count is kept.
    if (GetGameFlow() <= TGameFlow::EGameState_MapMusicSignal && m_stepChange) {
        const int stepsLeft = PlayingStageData->StepLimit;
        // Traces each multiple of three, zero included: 6, 3 and 0 are sent, 5 and 4 are not.
        if (stepsLeft % 3 == 0)
            ads_analytics::Analytics::DebugTrace("RestStep", std::to_string(stepsLeft));
        // One bomb is no combo; the effect starts at two.
        if (m_comboBombNum > 1 && m_UIBombComboEffect)
            m_UIBombComboEffect->ShowCombo(m_comboBombNum);
        // Cleared whether or not a combo was shown, so bombs of one move are not added to the
        // next.
        m_comboBombNum = 0;
    }
    return Match3Game::OnDropEndStepChange();
}

void Match3GameMain::PlaneExplodeEffect(Position position, int hp, float delay) {
    Match3Game::PlaneExplodeEffect(position, hp, delay);
    if (m_uiBloomingTime)
        m_uiBloomingTime->ShowBloomingPlane(hp);
}

void Match3GameMain::ShowBriefly(const std::string& effectName, NodeHandle at) {
    // Tested before the effect is made, so a missing anchor leaves nothing behind to remove.
    if (!at)
        return;
    const NodeHandle effect = Effects().AddCustomEffectUIGameParent(effectName);
    if (!effect)
        return;
    effect->SetPosition(at->Position());
    // Holds only the effect's handle; this removal after two seconds is what ends the effect.
    timer.AddDelayFunc(2, Bind([effect] { Effects().RemoveCustomEffect(effect); }));
}

// ---- The fail

void Match3GameMain::EndGameFailed(TGameFailReason failReason) {
    // Further reports of the same fail stop here until Add5StepAndResumeGame lowers the flag,
    // after which the level can fail again.
    if (m_isGameFailedUIPoped)
        return;
    m_isGameFailedUIPoped = true;
    SetGameFailReason(failReason);
    // This reason offers no way to go on: confirming the message reports the end and returns to
    // the map, and the window with more steps is not opened.
    if (failReason == TGameFailReason::CanNotResort) {
        ui::UIMessageBox::ShowConfirm(
            "UICanNotRestore",
            [] {
                live::StageEventManager::GetOrCreate().DoGameEnd(TGameFailReason::CanNotResort);
                core::AppFlow::Get().BackToMap();
            },
            "UIMessageTitle");
        return;
    }
    if (m_uiGameMenu)
        m_uiGameMenu->CloseIfOpen();
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->PreparePictures();
    // The window gets the number before it is raised, so two fails in a row pass n and then n + 1.
    ui::UIManager::Instance().Push(std::make_shared<levelui::UIGameEnd>(*runtimeStageData, m_plusStepTime));
    ++m_plusStepTime;
}

// Reverses the fail: it lowers the guard, shows the widgets and gives back the pictures that
// EndGameFailed had prepared. The steps themselves are not added here.
void Match3GameMain::Add5StepAndResumeGame() {
    m_isGameFailedUIPoped = false;
    ShowUI();
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->GiveBackPictures();
    if (m_uiGameHead)
        m_uiGameHead->RefreshTarget();
}

// Appends the state of the fail guard as text to the base's list, after its own reasons.
std::vector<std::string> Match3GameMain::Step0Reasons() const {
    std::vector<std::string> reasons = Match3Game::Step0Reasons();
    const char* guard = m_isGameFailedUIPoped ? "m_isGameFailedUIPoped true" : "m_isGameFailedUIPoped false";
    reasons.emplace_back(guard);
    return reasons;
}

} // namespace level
