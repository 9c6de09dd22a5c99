/*
 * Asks whether to leave a running level, showing how far each target got. Build draws the targets
 * and dresses the window for the kind of level, then StandChefClear shifts the chef if he covers
 * the level's widgets. Playing on and closing both go through Resume and differ only in the
 * closing animation. Giving up may first be held back by GiveUpConfirm; after that it pops the
 * window, returns to the map and reports the level as quit.
 */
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
#include "engine/scene/Scene.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Image.h"
#include "levelui/common/ChefBeside.h"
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

    // The boards have to be found, the atlas loaded and the targets copied before DrawProgress,
    // which uses all three. Without a current stage the target list stays empty.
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
    StandChefClear();
    // WouldAsk only predicts the question; it doesn't use up the single confirmation that
    // OnEndGame relies on.
    KeepAskingChefBeside(Find("w"), Find<AnchoredRect>("Body"), GiveUpConfirm::WouldAsk(m_targets, m_stageDataRuntime));
}

// Unlike the end windows, this one leaves the level's widgets beside the board in view under its dimming: the chef
// moves into the room between them and the panel where there is room for him, rather than stand over the energy meter.
void UIQuitGame::StandChefClear() {
    const NodeHandle chef = Find("w");
    const NodeHandle body = Find("Body");
    const NodeHandle head = Scene::Find("UIGameHead");
    if (!chef || !body || !head || !head->IsActiveInHierarchy())
        return;
    // Joins the bounds of the visible parts into one rectangle; it stays empty when neither part
    // is in view, and the chef then keeps his place.
    std::optional<Rect> widgets;
    for (const char* part : {"Panel", "EnergyBoard"}) {
        const NodeHandle node = head->FindDeep(part);
        if (!node || !node->IsActiveInHierarchy())
            continue;
        const Rect bounds = node->Get<AnchoredRect>()->WorldBounds();
        widgets =
            widgets ? Rect::FromCorners(glm::min(widgets->Min(), bounds.Min()), glm::max(widgets->Max(), bounds.Max()))
                    : bounds;
    }
    const Rect stands = chef->Get<AnchoredRect>()->WorldBounds();
    if (!widgets || !stands.Overlaps(*widgets))
        return;
    const Rect panel = body->Get<AnchoredRect>()->WorldBounds();
    // The centres tell which side the widgets are on, and from and to become the facing edges.
    // With widgets ending at x 200 and a panel starting at 500, the gap is 300: a chef 180 wide is
    // centred at 350, one 320 wide stays put.
    const bool widgetsFirst = widgets->Center().x < panel.Center().x;
    const float from = widgetsFirst ? widgets->Max().x : panel.Max().x;
    const float to = widgetsFirst ? panel.x : widgets->x;
    if (to - from < stands.width)
        return;
    Vec3 at = chef->Position();
    // Moves by the difference between centres, since the node's position need not be the middle of
    // its bounds.
    at.x += (from + to) / 2 - stands.Center().x;
    chef->SetPosition(at);
}

// The trigger is set before Pop so that the closing window can use it.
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
    // A press that brings up the confirmation ends here with the window still open. CheckConfirm
    // answers false from then on, so the next press really quits.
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
