/*
 * Shows what a win adds to a challenge run's score and pays it in when the player goes on. The
 * constructor displays the score so far and the gain without storing either; OnBackKey starts the
 * stage's item animation, whose first-step callback runs ScoreStep. That adds the gain to the
 * stored score and lets any battle-pass score fly, and Finish, 2.5 seconds after the move-out
 * starts, returns to the map. The callbacks hold the window by shared pointer, so it stays alive
 * through the chain.
 */
#include "levelui/windows/UIStageWin_ConsencutivePass.h"

#include "content/GameBundleManager.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/base/Timer.h"
#include "core/config/FirebaseConfig.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/AnchoredRect.h"
#include "levelui/common/LevelScreen.h"
#include "levelui/windows/UIStageWin.h"
#include "live/battle_pass/BattlePassManager.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

#include <fmt/format.h>

namespace levelui {

using namespace core;
using namespace engine;
using ui::TownHud;

namespace {

constexpr float FinishSeconds = 2.5f;
constexpr int Stages = 8;

// This window is not fitted to the screen, so a holder at its left edge goes by the screen's own width: on a screen
// narrower than the layout the fitted edge would be outside it.
void AlignToLeftEdge(const NodeHandle& holder, float offset) {
    if (!holder)
        return;
    // Positions count from the middle of the screen: at a width of 1920 and an offset of 40, x is
    // 40 - 960 = -920. An AnchoredRect turns that into its own placement through PlaceX; a holder
    // without one takes it as it is.
    const float x = offset - 0.5f * static_cast<float>(LevelScreen::Width());
    const Handle<AnchoredRect> box = holder->Get<AnchoredRect>();
    holder->SetLocalPosition({box ? box->PlaceX(x) : x, holder->LocalPosition().y, 0});
}

} // namespace

float UIStageWin_ConsencutivePass::HintWidth(float width, int screenWidth) {
    // The integer division rounds toward zero, as the layout expects.
    const int halfExtra = (screenWidth - 1920) / 2;
    // A width of 600 on a screen 1601 wide gives -319 / 2 = -159 and so 441; a width of 200 would
    // come to 41 and is held at 50.
    return std::max(width + static_cast<float>(halfExtra), 50.0f);
}

UIStageWin_ConsencutivePass::UIStageWin_ConsencutivePass(int bombNum)
    : UI("UIStageWin_ConsencutivePass", HudState::NotChange, ShowType::Normal), m_bombNum(bombNum) {
    live::ConsencutivePassManager& pass = live::ConsencutivePassManager::Instance();
    m_goldTxt = Find("GoldTxt");
    m_coinFrom = Find("CoinFrom");
    m_Item = Find("Item");
    m_script = Find("UIConsencutivePass_RewardBoard");
    m_BattlePassScore = Find("BattlePassScore");
    m_BattlePassRoot = Find("BattlePassRoot");
    m_EnergyLotteryRoot = Find("EnergyLotteryRoot");
    SetChildText("GoldTxt", std::to_string(pass.CalcScore(m_bombNum)));

    const live::EnergyLotteryManager* lottery = live::EnergyLotteryManager::Find();
    if (lottery && lottery->CanAddEnergy() &&
        FirebaseConfig::Instance().EnergyLotteryUnLockLevel < GlobalVars::Instance().CurStageNum) {
        content::GameBundleManager::GetInstantiatePrefab("UIEnergyLottery_Progress", Find("EnergyLottery_Offset"),
                                                         true);
        AlignToLeftEdge(m_EnergyLotteryRoot, 40);
    }
    content::GameBundleManager::GetInstantiatePrefab("UIConsencutivePass_HeartBoard", Find("HeartBoardRoot"), true);
    if (const auto board = Find<live::UIConsencutivePass_RewardBoard>("UIConsencutivePass_RewardBoard")) {
        // The board starts from the stored total and high score; the gain is added to it in
        // ScoreStep.
        board->SetTotalScore(pass.GetScore());
        board->SetHighScore(pass.GetHighScore());
        board->InitItem(false);
        board->InitReward(*this);
    }

    // Stages count from 1 and the markers from 0, so stage 3 lights Item2; a stage outside 1 to 8
    // lights none.
    const int stage = pass.GetCurrentChallengeStage();
    for (int i = 0; i < Stages; ++i)
        if (const NodeHandle marker = Find(fmt::format("Item{}", i)))
            marker->SetActive(stage == i + 1);
    SetButttonEvent("NormaltBtn", [this] { OnBackKey(); });

    const live::BattlePassManager* battlePass = live::BattlePassManager::Find();
    if (battlePass && battlePass->lastTimeAddScore > 0) {
        SetChildActive("BattlePassScore", true);
        ShowBattlePassScore(*this, battlePass->lastTimeAddScore);
        content::GameBundleManager::GetInstantiatePrefab("UIBattlePass_Progress", Find("BattlePass_Offset"), true);
        AlignToLeftEdge(m_BattlePassRoot, 40);
    } else {
        SetChildActive("BattlePassScore", false);
    }
    const int width = engine::Screen::Width();
    if (const Handle<AnchoredRect> dark = Find<AnchoredRect>("DarkSide"))
        dark->SetSize({static_cast<float>(width + 2), static_cast<float>(engine::Screen::Height() + 2)});
    if (const Handle<AnchoredRect> hint = Find<AnchoredRect>("ClickContinueTxt"))
        hint->SetWidth(HintWidth(hint->Width(), width));
}

void UIStageWin_ConsencutivePass::OnBackKey() {
    // The exchange lets the first press through and turns later ones away, which matters because
    // ScoreStep adds to the stored score. Unlike UIStageWin, a press here does not wait for the
    // show animation.
    if (std::exchange(m_isBackClick, true))
        return;
    SetChildActive("NormaltBtn", false);
    const auto self = std::static_pointer_cast<UIStageWin_ConsencutivePass>(shared_from_this());
    // The callback is set before the trigger below, so it is in place however soon the step ends.
    SetFinishStep1Callback([self] { self->ScoreStep(); });
    if (const auto board = Find<live::UIConsencutivePass_RewardBoard>("UIConsencutivePass_RewardBoard"))
        board->InitItem(true);
    // The trigger takes the stage number as it is: stage 3 plays item3, though its marker is
    // Item2.
    PlayAnimByTrigger(fmt::format("item{}", live::ConsencutivePassManager::Instance().GetCurrentChallengeStage()));
}

void UIStageWin_ConsencutivePass::ScoreStep() {
    live::ConsencutivePassManager& pass = live::ConsencutivePassManager::Instance();
    // The old score and high score are read before SetScore, so the board counts up from the
    // values before this win. With 1200 stored, a gain of 150 and a high score of 1300, the total
    // runs to 1350 and the high score with it.
    const int start = pass.GetScore();
    const int end = start + pass.CalcScore(m_bombNum);
    if (const auto board = Find<live::UIConsencutivePass_RewardBoard>("UIConsencutivePass_RewardBoard")) {
        const int high = pass.GetHighScore();
        board->AddTotalScore(start, end, high, std::max(high, end));
    }
    pass.SetScore(end);

    const auto self = std::static_pointer_cast<UIStageWin_ConsencutivePass>(shared_from_this());
    const auto finishLater = [self] {
        self->PlayAnimByTrigger("move_out");
        Timer::AddDelayFunc(FinishSeconds, [self] { self->Finish(); });
    };
    const live::BattlePassManager* battlePass = live::BattlePassManager::Find();
    const int score = battlePass ? battlePass->lastTimeAddScore : 0;
    TownHud* hud = TownHud::Find();
    // Without a score, a visible plate or a HUD there is no flight, and finishLater runs at once.
    // Otherwise it is the landing callback, so the window moves out after the score has arrived.
    if (score <= 0 || !m_BattlePassScore || !m_BattlePassScore->IsActiveInHierarchy() || !hud) {
        finishLater();
        return;
    }
    const NodeHandle root = ui::UIManager::Instance().GetUGUIRoot();
    const Vec3 from = root && m_coinFrom ? root->InverseTransformPoint(m_coinFrom->Position()) : Vec3(0);
    hud->PlayFlyEffect(TownHud::HudFlyEffect::BattlePassScore, m_BattlePassScore, from, score, "ConsencutivePass",
                       "BattlePassScore", finishLater, m_BattlePassRoot);
}

void UIStageWin_ConsencutivePass::Finish() {
    core::AppFlow::Get().BackToMap();
    if (TownHud* hud = TownHud::Find()) {
        hud->ClearHudResEffects();
        hud->RefreshMenu(false);
    }
    if (live::EnergyLotteryManager* lottery = live::EnergyLotteryManager::Find();
        lottery && lottery->CanShowLotteryUI())
        core::AppFlow::Get().ShowEnergyLotteryInTown();
}

} // namespace levelui
