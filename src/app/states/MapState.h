#pragma once

#include "app/states/State.h"
#include "core/base/SingletonClass.h"

#include <deque>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class Texture;
} // namespace engine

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
    // On the way back from a level, under the curtain and once the level has let go of its pictures: asks again for
    // those that the town gave back for it, a few at a time, and ends once they are in, or after a second.
    engine::Routine PrepareTheTownAgain();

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
    engine::Routine GiveTheTownBack(engine::Handle<engine::Camera> town);
    void RecordLevelEntry();

    bool m_isFirstLoad = true;
    bool m_gotoGameSignal = false;
    std::deque<int> gotoGameHistory;
    // What the release under the town's still gave back for the level: the town's pages, and any other picture that no
    // frame drew then. Where no still was taken, as for a level that a story starts, what the release on the way in
    // gave back, the town having been put away.
    std::vector<std::weak_ptr<const engine::Texture>> m_townPictures;
    // The release under the still has run for this way in.
    bool m_townGivenBack = false;
};

} // namespace app
