#pragma once

#include "app/states/State.h"
#include "core/base/SingletonClass.h"
#include "engine/util/Event.h"

namespace ui {
class UILoadingGame;
}

namespace app {

// The level being played, its restart, and the way back to the map.
class GameState : public State, public core::SingletonClass<GameState> {
public:
    void Update() override;
    void OnBackKey() override;

    // The callback runs on the map, while the curtain is still up.
    void BackToMap(engine::Action finishCB = nullptr);
    void RestartGame();

    // These three work at once, without the curtain.
    void RestartGameEditor();
    void EditorNextLevel();
    void EditorPrevLevel();

protected:
    void OnInit() override;
    void OnRelease() override;

private:
    void StartLevel();
    void ClearLevel();
    engine::Routine ReturnToMap(engine::Handle<ui::UILoadingGame> curtain, engine::Action finishCB);
    engine::Routine Restart(engine::Handle<ui::UILoadingGame> curtain);

    int backToMapCountAnalyse = 0;
};

} // namespace app
