/*
 * Flies a reward bubble from a screen point to its dock, changes its icon at random until a reward
 * is granted, and passes a click on to AdsBubbleManager. Clicks count only after the flight has
 * ended, which sets canClick, and until Play sets hasClick. Play runs as the manager's callback
 * and fixes the icon on the granted reward. Positions cross from screen to world to the local
 * space in which the tween moves.
 */
#include "levelui/ingame/UIAdsBubble.h"

#include "content/GameBundleManager.h"
#include "core/base/Timer.h"
#include "core/config/FirebaseConfig.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweeners.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RawImage.h"
#include "level/GameLogic.h"
#include "level/stage/Match3GameMain.h"
#include "levelui/common/LevelScreen.h"
#include "ui/windows/UIManager.h"

namespace levelui {

using namespace engine;
using ads_analytics::AdsBubbleManager;

namespace {

constexpr float FlightSeconds = 0.6f;
constexpr float ButtonOffSeconds = 3;
constexpr int MaxRedraws = 50;

} // namespace

UIAdsBubbleRoot::UIAdsBubbleRoot(NodeHandle parent) : Match3UI("UIAdsBubbleRoot", parent) {
    m_offset = Find("Offset");
    // In from the edge beside the boosters, the left one where the screen reads from the right.
    if (const float shift = LevelScreen::NotchShift(); shift != 0)
        m_uiObject->Get<AnchoredRect>()->MoveBy({-shift, 0});
}

// Without its "Offset" node the dock reports the world origin.
Vec3 UIAdsBubbleRoot::GetPos() const {
    return m_offset ? m_offset->Position() : Vec3(0);
}

void UIAdsBubbleRoot::PlayCloseAnim() {
    if (const Handle<Animator> animator = m_uiObject->Get<Animator>())
        animator->SetTrigger("move_out");
}

UIAdsBubble::UIAdsBubble(NodeHandle parent) : Match3UI("UIAdsBubble", parent) {
    Offset = Find("Offset");
    image = Find<RawImage>("Icon");
    anim = m_uiObject->Get<Animator>();
    if (Offset)
        tp = Offset->GetOrAdd<PositionTweener>();
    SetButttonEvent("UseBtn", [this] { OnClick(); });
}

void UIAdsBubble::ShowEffect(std::shared_ptr<UIAdsBubbleRoot> root, Vec3 fromScreenPos) {
    if (!Offset || !root)
        return;
    // The node is put on the dock for a moment only to read that spot in its parent's local space,
    // which is what the tween interpolates in. The start point is converted the same way below, so
    // both ends share one space.
    Offset->SetPosition(root->GetPos());
    const Vec3 end = Offset->LocalPosition();
    // The camera of the canvas two levels above the bubble draws it.
    Handle<Camera> camera;
    if (const NodeHandle parent = m_uiObject->Parent())
        if (const NodeHandle above = parent->Parent())
            if (const Handle<Canvas> canvas = above->GetInParents<Canvas>())
                camera = canvas->WorldCamera();
    // Without a camera the screen point is taken as a world position unchanged. In both cases z is
    // then flattened to 0.
    Vec3 world = camera ? camera->ScreenToWorld(Vec3(fromScreenPos.x, fromScreenPos.y, 0)) : fromScreenPos;
    world.z = 0;
    Offset->SetPosition(world);
    const Vec3 start = Offset->LocalPosition();
    m_uiObject->SetActive(true);
    // The bubble is no stacked window, so nothing else turns its button on.
    SetButtonsEnable(true);
    passTime = 0;
    m_flying = true;
    tp = PositionTweener::Begin(*Offset, FlightSeconds, end);
    // The start is given explicitly and applied by ResetToBeginning below, before the tween plays.
    tp->from = start;
    // The callback holds the dock weakly, so a flight under way does not keep it alive. If the
    // dock is gone on arrival, the bubble becomes clickable but stays under its old parent.
    const std::weak_ptr<UIAdsBubbleRoot> dock = root;
    tp->SetOnFinished(Bind([this, dock] {
        m_flying = false;
        canClick = true;
        if (const std::shared_ptr<UIAdsBubbleRoot> alive = dock.lock())
            if (const NodeHandle target = alive->GetNode()) {
                // Keeping the world position avoids a jump when the parent changes; the scale is
                // then set to 1 relative to the dock.
                m_uiObject->SetParent(target, Keep::World);
                m_uiObject->SetLocalScale(Vec3(1));
            }
    }));
    tp->ResetToBeginning();
    tp->PlayForward();
}

// The index is the numeric value of the reward, whose enum name completes the texture name. It is
// remembered even without an image, so the next draw still avoids it.
void UIAdsBubble::ShowIcon(int index) {
    lastIndex = index;
    if (image)
        image->SetTexture(
            content::GameBundleManager::GetTexture("GameElemCollect_" + EnumName(static_cast<RewardType>(index))));
}

void UIAdsBubble::OnUpdate() {
    if (hasClick || !IsVisible())
        return;
    AdsBubbleManager& bubbles = AdsBubbleManager::Instance();
    if (bubbles.UseCountDown()) {
        passTime += Time::Delta();
        if (passTime > static_cast<float>(core::FirebaseConfig::Instance().AdsBubbleNormalTime) && anim)
            anim->SetTrigger("countdown");
    }
    // Hidden frames return earlier and are not counted, so the icon changes on every 15th visible
    // frame.
    if (++frameCount % CycleFrames != 0)
        return;
    // Draws again while the result equals the icon on show, so that each change can be seen. The
    // cap of 50 redraws bounds the loop; after it a repeat is accepted.
    int index = random_.Range(0, RewardCount);
    for (int tries = 0; index == lastIndex && tries < MaxRedraws; ++tries)
        index = random_.Range(0, RewardCount);
    ShowIcon(index);
}

void UIAdsBubble::OnClick() {
    if (!canClick || hasClick)
        return;
    const level::Match3GameMain* game = level::GameLogic::FindGame();
    // A click is dropped unless the game is in its playing flow, outside the FTUE state and with
    // no window open.
    if (!game || !game->IsPlayingGameFlow() || game->IsFtueState() || ui::UIManager::Instance().HasUI())
        return;
    AdsBubbleManager::Instance().UseBubble(Bind([this](RewardType type) { Play(type); }));
    SetButtonsEnable(false);
    // hasClick is set only in Play, so if no reward has come when the button returns after three
    // seconds, the bubble can be clicked again.
    core::Timer::AddDelayFunc(ButtonOffSeconds, Bind([this] { SetButtonsEnable(true); }));
    Pause();
}

void UIAdsBubble::Play(RewardType type) {
    // Pause left the animator at speed 0, so the speed is restored before the trigger is set.
    ResetIdle();
    // Stops OnUpdate from cycling, so the icon set below stays.
    hasClick = true;
    if (anim)
        anim->SetTrigger("play");
    ShowIcon(engine::ToInt(type));
}

void UIAdsBubble::Pause() {
    if (anim)
        anim->SetSpeed(0);
}

void UIAdsBubble::ResetIdle() {
    if (anim)
        anim->SetSpeed(1);
}

} // namespace levelui
