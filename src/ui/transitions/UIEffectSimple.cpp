#include "ui/transitions/UIEffectSimple.h"

#include "ui/transitions/ShowSimpleUIEffect.h"

namespace ui {

using namespace engine;

REGISTER_COMPONENT(UIEffectSimple);

void UIEffectSimple::PrepareShow(Action onShown) {
    m_effect = Owner().GetInChildren<ShowSimpleUIEffect>();
    if (!m_effect)
        return;
    m_isPrepareShow = true;
    m_effect->CancelHide();
    m_effect->CreateEffect();
    m_effect->ResetToBeginning();
    m_timer = core::PrivateTimer(m_effect->duration, std::move(onShown));
}

void UIEffectSimple::PlayHideEffect(Action completion) {
    // A show that has not begun would otherwise turn the hide round.
    m_isPrepareShow = false;
    if (m_effect)
        m_effect->PlayHide(std::move(completion));
    else
        Invoke(completion);
}

void UIEffectSimple::RemoveTweener() {
    if (m_effect)
        m_effect->RemoveTweener();
}

void UIEffectSimple::ResetToBeginningTest() {
    if (m_effect)
        m_effect->ResetToBeginning();
}

void UIEffectSimple::Update() {
    if (std::exchange(m_isPrepareShow, false))
        m_effect->PlayShow();
    m_timer.Update();
}

} // namespace ui
