#include "ui/transitions/UIEffectSimple.h"

#include "ui/transitions/ShowSimpleUIEffect.h"

namespace ui {

using namespace engine;

REGISTER_COMPONENT(UIEffectSimple);

void UIEffectSimple::PrepareShow(Action onShown) {
    _effect = Owner().GetInChildren<ShowSimpleUIEffect>();
    if (!_effect)
        return;
    _isPrepareShow = true;
    _effect->CancelHide();
    _effect->CreateEffect();
    _effect->ResetToBeginning();
    m_timer = core::PrivateTimer(_effect->duration, std::move(onShown));
}

void UIEffectSimple::PlayHideEffect(Action completion) {
    // A show that has not begun would otherwise turn the hide round.
    _isPrepareShow = false;
    if (_effect)
        _effect->PlayHide(std::move(completion));
    else
        Invoke(completion);
}

void UIEffectSimple::RemoveTweener() {
    if (_effect)
        _effect->RemoveTweener();
}

void UIEffectSimple::ResetToBeginningTest() {
    if (_effect)
        _effect->ResetToBeginning();
}

void UIEffectSimple::Update() {
    if (std::exchange(_isPrepareShow, false))
        _effect->PlayShow();
    m_timer.Update();
}

} // namespace ui
