/*
 * Shows a small window with a bomb count, triggers its entrance and hides its node two seconds
 * later through a delayed callback.
 */
#include "levelui/ingame/UIBombComboEffect.h"

#include "core/base/Timer.h"
#include "engine/animation/Animator.h"
#include "ui/numbers/NumberDrawerUGUI.h"
#include "ui/windows/UIManager.h"

namespace levelui {

using namespace engine;

namespace {

constexpr float ShownSeconds = 2;

} // namespace

UIBombComboEffect::UIBombComboEffect() : UI("UIBombComboEffect", HudState::NotChange, ShowType::Normal) {
    Body = Find("Body");
    TitleTxt = Find<ui::NumberDrawerUGUI>("TitleTxt");
    if (Body)
        m_Animator = Body->Get<Animator>();
    SetBlurScene(false);
}

void UIBombComboEffect::ShowCombo(int count) {
    // shared_from_this needs the object to be owned by a shared_ptr already, so this cannot be
    // called from the constructor.
    ui::UIManager::Instance().ShowUI(std::static_pointer_cast<UI>(shared_from_this()));
    if (m_Animator)
        m_Animator->SetTrigger("move_in");
    if (TitleTxt)
        TitleTxt->SetNumberRapid(count);
    core::Timer::AddDelayFunc(ShownSeconds, Bind([this] {
                                  // The window may have been released during the delay, so this
                                  // comes before its nodes are touched.
                                  if (IsReleased())
                                      return;
                                  // Clears a trigger that the animator has not consumed, so it
                                  // cannot fire late at the next showing.
                                  if (m_Animator)
                                      m_Animator->ResetTrigger("move_in");
                                  m_uiObject->SetActive(false);
                              }));
}

} // namespace levelui
