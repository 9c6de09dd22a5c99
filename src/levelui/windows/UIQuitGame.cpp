#include "levelui/windows/UIQuitGame.h"

#include "board/data/StageData.h"
#include "board/rules/TGameFlow.h"
#include "content/GameBundleManager.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/helpers/Util.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/widgets/Image.h"
#include "levelui/common/StageKind.h"
#include "live/challenge_list/ChallengeListManager.h"
#include "live/challenge_list/windows/UIChallengeListRoot.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/stage/StageEventManager.h"
#include "ui/windows/UIManager.h"

namespace levelui {

using namespace core;
using namespace engine;

UIQuitGame::UIQuitGame(const board::StageDataRuntime& stageDataRuntime) : UIQuitGame(LevelProgress(stageDataRuntime)) {}

UIQuitGame::UIQuitGame(LevelProgress progress)
    : UI("UIQuitGame", HudState::NotChange, ShowType::Normal), m_stageDataRuntime(std::move(progress)) {
    Build();
}

void UIQuitGame::Build() {
    m_isPass = StageKind::IsConsencutivePass();
    SetScale();
    AlignBottom("w");
    m_boardAtlas = LoadUIAtlas("UIBoard");
    SetButttonEvent("PlayOnBtn", [this] { OnPlayOn(); });
    SetButttonEvent("EndGameBtn", [this] { OnEndGame(); });
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });

    m_targetBoards.Find(Find("TargetItem"));
    if (const NodeHandle chef = Find("brisko"))
        if (const Handle<ClipPlayer> role = chef->Get<ClipPlayer>()) {
            role->Rewind();
            role->Restart("retry");
        }
    if (const std::shared_ptr<board::StageData>& stage = GlobalVars::Instance().CurStageData)
        m_targets = stage->CollectTargets;
    m_targetBoards.DrawProgress(m_targets, m_stageDataRuntime.restCollectTarget, *m_boardAtlas, false, false);

    const bool isOrder = StageKind::IsOrderChallenge();
    GiveUpConfirm::ShowStageKind(*this, m_isPass, isOrder, m_boardAtlas.get());
    if (const NodeHandle confirm = Find("Confirm"))
        m_anim_Confirm = confirm->Get<Animator>();
    GiveUpConfirm::HideTexts(*this);
    m_UIChallengeListRoot.Make(Find("ChallengeListOffset"), Find("ChallengeListRoot"), false, false);
}

void UIQuitGame::Resume(const char* trigger) {
    SetCloseTrigger(trigger);
    ui::UIManager::Instance().Pop();
    m_UIChallengeListRoot.OnBackKey();
}

void UIQuitGame::OnPlayOn() {
    Resume(m_isPass ? "consencutive_play" : "play");
}

void UIQuitGame::OnBackKey() {
    Resume(m_isPass ? "consencutive_move_out" : "move_out");
}

void UIQuitGame::OnEndGame() {
    if (m_confirm.CheckConfirm(*this, m_targets, m_stageDataRuntime, &m_UIChallengeListRoot)) {
        Util::PlaySound("UIGiveUpConfirm");
        return;
    }
    SetCloseTrigger(m_isPass ? "consencutive_quit" : "quit");
    ui::UIManager::Instance().Pop();
    core::AppFlow::Get().BackToMap();
    live::StageEventManager::Instance().DoGameEnd(board::TGameFailReason::QuitStage);
}

void UIQuitGame::OnShowEffectEnd() {
    UI::OnShowEffectEnd();
    m_UIChallengeListRoot.OnShowEffectEnd();
}

} // namespace levelui
