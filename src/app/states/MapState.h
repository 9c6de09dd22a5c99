#pragma once

#include "app/states/State.h"
#include "core/base/SingletonClass.h"

#include <deque>

namespace engine {
class Camera;
}

namespace ui {
class UILoadingGame;
}

namespace app {

// The town: its first load, a new player's opening story, the pop-ups, and the way into a level.
class MapState : public State, public core::SingletonClass<MapState> {
public:
    void Update() override;
    void OnBackKey() override;

    // The end of the map's first load.
    void EnterGame();
    // Enters the level GlobalVars::CurStageNum. Further calls are ignored until the player is back.
    void GotoGame();
    // Enters the editor's test level, without the map.
    static void GotoGameLeveEditMode();

    bool backFromGame = false;
    // The game has to be started again, to take up progress from the cloud.
    bool m_QuitGame = false;

protected:
    void OnInit() override;

private:
    static void OnReturnFromLevel();
    static bool IsNewPlayer();
    static void PutMapAway();
    engine::Routine EnterLevel(engine::Handle<ui::UILoadingGame> curtain);
    static engine::Routine GiveTheTownBack(engine::Handle<engine::Camera> town);
    void RecordLevelEntry();

    bool m_isFirstLoad = true;
    bool m_gotoGameSignal = false;
    std::deque<int> gotoGameHistory;
};

} // namespace app
