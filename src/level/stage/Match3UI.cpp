/*
 * Builds a widget from a named template, keeps it inactive until it is shown, and opens and closes
 * it through an optional effect. Show activates the object and starts the effect, whose end calls
 * OnShowEffectEnd; Hide disables the buttons at once and leaves it to the effect's close callback
 * to deactivate the object.
 */
#include "level/stage/Match3UI.h"

#include "content/GameBundleManager.h"
#include "core/DeveloperSwitches.h"
#include "engine/animation/Animator.h"
#include "level/scene/BlockAreaGame.h"
#include "ui/transitions/UIEffect.h"

#include <stdexcept>

namespace level {

using namespace engine;

Match3UI::Match3UI(std::string name, NodeHandle parent) {
    m_name = std::move(name);
    m_uiObject = content::GameBundleManager::GetInstantiatePrefab(m_name, parent);
    if (!m_uiObject)
        throw std::runtime_error("Match3UI: there is no template " + m_name);
    m_uiObject->SetActive(false);
    m_effect = m_uiObject->Get<ui::UIEffect>();
    // The widgets beside the board shrink only on a screen too narrow for them and the board.
    const float factor = BlockAreaGame::WidgetScale();
    // A factor of 0.8 shrinks x and y to 0.8; at 1 or more the template keeps its own scale.
    if (factor < 1)
        m_uiObject->SetLocalScale({factor, factor, 1});
}

void Match3UI::Show() {
    if (core::DeveloperSwitches::CaptureScreen() && m_effect && m_uiObject->Get<Animator>())
        m_effect->moveInTrigger = "fast_idle";
    m_uiObject->SetActive(true);
    // No effect means no end callback, so the buttons are enabled here and OnShowEffectEnd is not
    // called.
    if (!m_effect) {
        SetButtonsEnable(true);
        return;
    }
    m_effect->Init(Bind([this] { OnShowEffectEnd(); }), *this);
}

void Match3UI::Hide() {
    SetButtonsEnable(false);
    if (!m_effect)
        return;
    m_effect->Close(Bind([this] { m_uiObject->SetActive(false); }));
}

void Match3UI::PlayAnimByTrigger(std::string_view trigger) {
    if (m_effect)
        m_effect->PlayAnimByTrigger(trigger);
}

void Match3UI::SetCloseTrigger(std::string trigger) {
    if (m_effect)
        m_effect->moveOutTrigger = std::move(trigger);
}

void Match3UI::Update() {
    if (IsVisible())
        OnUpdate();
}

void Match3UI::Release() {
    if (m_uiObject)
        m_uiObject->Destroy();
}

} // namespace level
