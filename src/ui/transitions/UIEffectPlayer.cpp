#include "ui/transitions/UIEffectPlayer.h"

#include "core/base/Timer.h"
#include "engine/platform/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace ui {

using namespace engine;

REGISTER_COMPONENT(UIEffectPlayer);

void UIEffectPlayer::ShowEffect(Action finished) {
    if (Delay == 0) {
        Enter(EffectState::Showing);
        m_showOverCallback = std::move(finished);
        DoShowEffect();
        return;
    }
    Enter(EffectState::Delay);
    Owner().SetActive(IsShownWhenDelay);
    if (IsShownWhenDelay)
        ResetToBeginning();
    m_delayStartTime = Time::Real();
}

void UIEffectPlayer::HideEffect(Action finished) {
    Enter(EffectState::Hiding);
    DoHideEffect();
    m_hideOverCallback = std::move(finished);
}

void UIEffectPlayer::DoUpdate() {
    if (m_state == EffectState::Delay && Time::Real() - m_delayStartTime > Delay)
        EndDelay();
    if (!Owner().IsActiveInHierarchy())
        return;

    if (m_state == EffectState::Showing && !IsPlaying()) {
        m_state = EffectState::ShowOver;
        InvokeOnce(m_showOverCallback);
    } else if (m_state == EffectState::ShowOver) {
        Enter(EffectState::Idle);
        DoIdleEffect();
    } else if (m_state == EffectState::Hiding && !IsPlaying()) {
        m_state = EffectState::HideOver;
    } else if (m_state == EffectState::HideOver) {
        InvokeOnce(m_hideOverCallback);
    }
}

void UIEffectPlayer::Describe(Fields& fields) {
    fields("Delay", Delay);
    fields("IsShownWhenDelay", IsShownWhenDelay);
    fields("StateTimeOut", StateTimeOut);
    fields("PlayWhileShowWindow", PlayWhileShowWindow);
    fields("PlayWhileHideWindow", PlayWhileHideWindow);
}

void UIEffectPlayer::Enter(EffectState state) {
    m_state = state;
    m_curStateStartTime = core::Timer::GetSysTimeSinceStartUp();
}

void UIEffectPlayer::EndDelay() {
    Enter(EffectState::Showing);
    m_delayStartTime = 0;
    Owner().SetActive(true);
    if (Owner().IsActiveInHierarchy())
        DoShowEffect();
}

bool UIEffectPlayer::IsPutAway() const {
    return !Owner().IsActiveInHierarchy() && !IsDelaying();
}

} // namespace ui
