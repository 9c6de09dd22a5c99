#pragma once

#include "ui/windows/UI.h"

namespace ui {

// The screen that covers start-up until the login window takes over.
class UILoading : public ui::UI {
public:
    explicit UILoading(bool isDark);

    // Runs once the screen is up.
    void SetFinishAction(engine::Action action) { m_finishEffectFunc = std::move(action); }
    void SetReleaseAction(engine::Action action) { m_releaseAction = std::move(action); }
    void HideLoading(const engine::Action& finishEffectFunc = nullptr);
    // Shown without its fade in, where nothing is there to fade from. Before Show.
    void AppearAtOnce() { SetMoveInTrigger("appear"); }

    void OnShowEffectEnd() override { engine::Invoke(m_finishEffectFunc); }

private:
    void OnRelease() override { engine::Invoke(m_releaseAction); }

    engine::NodeHandle m_loadingBG;
    engine::NodeHandle m_darkBG;
    engine::Action m_finishEffectFunc;
    engine::Action m_releaseAction;
};

} // namespace ui
