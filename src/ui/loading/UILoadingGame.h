#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace ui {

// The curtain that covers a change between map and level. Its load action runs once it has closed, and calls Hide when
// the work is done; the curtain then opens and removes itself.
class UILoadingGame : public engine::Component {
public:
    static engine::Handle<UILoadingGame> Show();
    // Show, with a load action that is handed the curtain.
    static void Cover(std::function<void(engine::Handle<UILoadingGame>)> loadAction);
    // In a window, has the curtain's pictures decoded and uploaded ahead, so that the frame that lowers it need not
    // wait for them; they are held until the next curtain is made.
    static void PrepareAhead();

    void SetLoadAction(engine::Action action) { m_loadAction = std::move(action); }
    void Hide();

    // Runs the load action now, if it has not run.
    void DoLoad() { engine::InvokeOnce(m_loadAction); }

private:
    static engine::Handle<UILoadingGame> LoadUI();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnMessage(const engine::Message& message) override;
    void DoRelease();

    engine::Handle<engine::Animator> m_animator;
    engine::Action m_loadAction;
    bool m_isLoaded = false;
};

} // namespace ui
