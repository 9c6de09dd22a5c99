/*
 * Shows the light or the dark background and keeps the global loading flag raised from
 * construction until HideLoading.
 */
#include "ui/loading/UILoading.h"

#include "core/GlobalVars.h"
#include "engine/animation/Animator.h"
#include "ui/loading/LoadingParts.h"

namespace ui {

UILoading::UILoading(bool isDark) : UI("UILoading", HudState::NotChange) {
    CoverScreen(*this);
    m_loadingBG = Find("LoadingBG");
    m_darkBG = Find("DarkBG");
    m_loadingBG->SetActive(!isDark);
    m_darkBG->SetActive(isDark);
    if (isDark)
        m_uiObject->Get<engine::Animator>()->SetSpeed(2);
    core::GlobalVars::Instance().IsLoading = true;
}

void UILoading::HideLoading(const engine::Action& finishEffectFunc) {
    // The flag drops and the action runs before Close, so the action already finds loading over.
    core::GlobalVars::Instance().IsLoading = false;
    engine::Invoke(finishEffectFunc);
    Close();
}

} // namespace ui
