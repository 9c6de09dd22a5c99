#include "ui/transitions/UIEffect.h"

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Fields.h"
#include "ui/widgets/UI_Extensions.h"
#include "ui/windows/UIBase.h"

namespace ui {

using namespace engine;

namespace {

constexpr float ParkedY = 2001;

void Report(Animator& animator, void (UIEffect::*report)()) {
    if (const Handle<UIEffect> effect = animator.Owner().Get<UIEffect>())
        (*effect.*report)();
}

class UIStateMachineShow : public StateBehaviour {
    void OnStateExit(Animator& animator, const AnimatorState&, int) const override {
        Report(animator, &UIEffect::OnShowEffectPlayOver);
    }
};

class UIStateMachineClose : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorState&, int) const override {
        Report(animator, &UIEffect::OnHideEffectPlayOver);
    }
};

class UIStateMachineFinishStep1 : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorState&, int) const override {
        Report(animator, &UIEffect::OnFinishStep1);
    }
};

} // namespace

REGISTER_COMPONENT(UIEffect);
REGISTER_STATE_BEHAVIOUR(UIStateMachineShow);
REGISTER_STATE_BEHAVIOUR(UIStateMachineClose);
REGISTER_STATE_BEHAVIOUR(UIStateMachineFinishStep1);

void UIEffect::Init(Action onShown, UIBase& ui) {
    ResetAnimChildPos();
    m_showEffectEndAction = std::move(onShown);
    // A hide that is still playing must not put away a window that is wanted again.
    m_closeEffectEndAction = nullptr;
    if (moveOutTrigger.empty())
        moveOutTrigger = defaultMoveOutTrigger;
    if (moveInTrigger.empty())
        moveInTrigger = defaultMoveInTrigger;
    moveIn = false;
    m_enableButtons = ui.Bind([&ui] { ui.SetButtonsEnable(true); });
    SetTicking(true);
}

void UIEffect::Close(Action onClosed) {
    const bool hasMovedIn = std::exchange(moveIn, true);
    if (!hasMovedIn || !animator || !Owner().IsActiveInHierarchy()) {
        Invoke(onClosed);
        return;
    }
    animator->SetTrigger(moveOutTrigger);
    m_closeEffectEndAction = std::move(onClosed);
}

void UIEffect::PlayAnimByTrigger(std::string_view trigger) {
    if (animator)
        animator->SetTrigger(trigger);
}

bool UIEffect::HasBegunMoveIn() const {
    if (!moveIn)
        return false;
    // An animator that does not run plays nothing, and would keep a caller waiting for ever.
    if (!animator || !animator->IsLive())
        return true;
    // The frame that takes the trigger shows the clip at its start.
    return !animator->GetBool(moveInTrigger) && animator->StateProgress() > 0;
}

void UIEffect::ResetAnimChildPos() {
    if (!animator)
        animator = Owner().Get<Animator>();
    for (const NodeHandle& child : ControlledChild)
        UI_Extensions::LocalPositionY(child, ParkedY);
}

void UIEffect::OnHideEffectPlayOver() {
    Invoke(m_closeEffectEndAction);
    ResetAnimChildPos();
}

void UIEffect::Describe(Fields& fields) {
    fields("moveOutTrigger", moveOutTrigger);
    fields("moveInTrigger", moveInTrigger);
    fields("ControlledChild", ControlledChild);
    fields("animator", animator);
}

void UIEffect::Update() {
    SetTicking(false);
    if (moveIn)
        return;
    if (animator) {
        animator->ResetTrigger(moveOutTrigger);
        animator->SetTrigger(moveInTrigger);
    }
    moveIn = true;
    Invoke(m_enableButtons);
}

void UIEffect::OnMessage(const Message& message) {
    if (message.name == "OnShowEffectPlayOver")
        OnShowEffectPlayOver();
    else if (message.name == "OnHideEffectPlayOver")
        OnHideEffectPlayOver();
    else if (message.name == "OnFinishStep1")
        OnFinishStep1();
}

} // namespace ui
