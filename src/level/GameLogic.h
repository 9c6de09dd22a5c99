#pragma once

#include "engine/util/Event.h"

#include <memory>
#include <vector>

namespace board {
class StageData;
}

namespace engine {
struct Gesture;
}

namespace level {

class Match3GameMain;

// The holder of the level being played, and the way to it for everything outside: gestures, the frame, pausing and the
// Back key. A restart makes a new holder; a cleared one is never used for play again.
class GameLogic {
public:
    // Builds and starts the current level, in place of the last holder. Throws when the level cannot be read.
    static GameLogic& Create();
    // The holder made last, which may have been cleared since. Throws before the first.
    static GameLogic& Singleton();
    // The same, or null before the first.
    static GameLogic* Find();
    // The level in play, or null outside one and while it is being built.
    static Match3GameMain* FindGame();

    GameLogic() = default;
    GameLogic(const GameLogic&) = delete;
    GameLogic& operator=(const GameLogic&) = delete;
    ~GameLogic();

    // Throws while the level is being built.
    Match3GameMain& CurrentGame() const;
    // The same level, as the board it shows.
    Match3GameMain& CurrentBlockArea() const { return CurrentGame(); }
    // Its `StepLimit` counts the moves left.
    board::StageData& PlayingStageData() const;

    void Update();
    void PauseGame();
    void ResumeGame();
    void SetPause(bool paused);
    void OnBackKey();
    void GameHeadHideUserItemState();
    // Gestures are dropped in auto-play and under a stacked window.
    static bool CanNotMove();

    void ClearLogic(bool RestartEffectClear);
    void ClearGame();
    bool IsAvailable() const { return m_bAvailable; }

    // The editor's input, which the developer build's mouse listener sends; `x` and `y` are screen units.
    void OnLeftClick(float x, float y, bool control);
    void OnRightClick(float x, float y, bool control);
    void OnEditMode();
    void OnEditMode2();

private:
    using GestureEvent = engine::Event<const engine::Gesture&>;

    void Start(bool isRestart);
    void Listen(GestureEvent& event, void (*handle)(Match3GameMain&, const engine::Gesture&));
    void ReleaseAll();

    bool m_bAvailable = true;
    std::shared_ptr<Match3GameMain> m_game;
    std::vector<std::pair<GestureEvent*, engine::Token>> m_subscriptions;
    engine::Lifetime m_lifetime;
};

} // namespace level
