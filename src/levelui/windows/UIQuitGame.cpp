#include "levelui/windows/UIQuitGame.h"

#include "app/states/GameState.h"
#include "board/data/StageData.h"
#include "board/rules/TGameFlow.h"
#include "content/GameBundleManager.h"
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
    SetChildActive("Title_Normal", !m_isPass && !isOrder);
    SetChildActive("Title_OrderChallenge", isOrder);
    SetChildActive("Title_ConsencutivePass", m_isPass);
    if (const NodeHandle dressing = Find("PassDressing"))
        dressing->SetActive(m_isPass);
    if (m_isPass) {
        if (const Handle<Image> heart = Find<Image>("UseHeart"); heart && m_boardAtlas) {
            heart->SetSprite(m_boardAtlas->Find("Spirit_Big"));
            heart->SetNativeSize();
        }
        SetChildActive("UseHeartTxt", false);
        content::GameBundleManager::GetInstantiatePrefab("UIConsencutivePass_HeartBoard", Find("HeartBoardRoot"), true);
        SetChildText("ConsencutivePassText_ProgressLeft",
                     std::to_string(live::ConsencutivePassManager::Instance().GetCurrentChallengeStage() + 1));
        SetMoveInTrigger("consencutive_move_in");
    }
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
    app::GameState::Instance().BackToMap();
    live::StageEventManager::Instance().DoGameEnd(board::TGameFailReason::QuitStage);
}

void UIQuitGame::OnShowEffectEnd() {
    UI::OnShowEffectEnd();
    m_UIChallengeListRoot.OnShowEffectEnd();
}

} // namespace levelui
