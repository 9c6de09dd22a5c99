#pragma once

#include "engine/scene/Component.h"

namespace ui {

enum class EffectState { Showing, ShowOver, HideOver, Delay, Idle, Hiding };

// The base of effects that an owner steps through delay, show, idle and hide by calling DoUpdate.
class UIEffectPlayer : public engine::Component {
public:
    // With a delay, `finished` is dropped.
    void ShowEffect(engine::Action finished);
    virtual void HideEffect(engine::Action finished);
    virtual void DoUpdate();

    virtual bool IsPlaying() const { return false; }
    virtual void CreateEffect() { m_bCreated = true; }
    virtual void ResetToBeginning() {}
    virtual void SetResetWhenShow() {}

    bool IsDelaying() const { return m_state == EffectState::Delay && m_delayStartTime > 0; }
    bool IsShowOver() const { return m_state == EffectState::ShowOver || IsPutAway(); }
    bool IsHideOver() const { return m_state == EffectState::HideOver || IsPutAway(); }
    bool IsIdle() const { return m_state == EffectState::Idle; }
    void SetShowOver() { m_state = EffectState::ShowOver; }
    void SetHideOver() { m_state = EffectState::HideOver; }

    void Describe(engine::Fields& fields) override;

    float Delay = 0;
    bool IsShownWhenDelay = false;
    float StateTimeOut = 1;
    bool PlayWhileShowWindow = true;
    bool PlayWhileHideWindow = true;

protected:
    virtual void DoShowEffect() {}
    virtual void DoHideEffect() {}
    virtual void DoIdleEffect() {}

    bool m_bCreated = false;

private:
    void Enter(EffectState state);
    void EndDelay();
    bool IsPutAway() const;

    EffectState m_state = EffectState::Showing;
    float m_curStateStartTime = 0;
    float m_delayStartTime = 0;
    engine::Action m_showOverCallback;
    engine::Action m_hideOverCallback;
};

} // namespace ui
