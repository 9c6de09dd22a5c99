#pragma once

#include "core/base/SingletonClass.h"
#include "engine/scene/Routine.h"
#include "engine/util/Event.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace buildings {
class BuildingObjectManager;
}

namespace engine {
class Template;
}

namespace map {

class JungleObjectManager;
class StaticObjectRoot;

// The town is split over four scenes. This decides which one serves the chapter on display and loads it in steps that
// are spread over frames, so that the loading screen keeps moving.
class MultiMapManager : public core::Manager<MultiMapManager> {
public:
    static constexpr std::array<std::string_view, 4> MapScenes{"Map", "Map2", "Map3", "Map4"};
    static constexpr int NoMap = -1;
    static constexpr const char* DuplicateError = "重复的单例:MultiMapManager";

    static int MapIndexFor(int chapter, int majorProgress);
    static int OpenMapNumFor(int chapter, int majorProgress);

    // These two are for the chapter and progress on display.
    int GetNeedLoadMapIndex() const;
    int GetTotalOpenMapNum() const;
    bool IsNeedChangeMapBeforStory() const { return GetNeedLoadMapIndex() != m_currentMapIndex; }
    int GetCurrentMapIndex() const { return m_currentMapIndex; }

    // An index that is out of range or already loaded is ignored, and `afterLoad` is then never called. A map whose
    // scene the game lacks is refused before the current one goes, and `afterLoad` is called at once.
    void LoadMap(int index, engine::Action afterLoad = nullptr);
    void ChangeMap(int id, engine::Action afterLoad = nullptr) { LoadMap(id, std::move(afterLoad)); }
    void LoadCurrentMap(engine::Action afterLoad = nullptr) { LoadMap(GetNeedLoadMapIndex(), std::move(afterLoad)); }
    // For developers: takes the needed map for loaded.
    void LoadCurrentMapTestByStep() { m_currentMapIndex = GetNeedLoadMapIndex(); }
    // The scene of the needed map; null when the game lacks it.
    std::shared_ptr<engine::Template> FindNeededScene() const;
    // Its name, for reading it aside; empty when there is no needed map.
    std::string NeededSceneName() const;
    // The templates that loading the needed map, whose scene this is, would place on the marks of its buildings and
    // clutter as things stand: read from the scene without adding it, so that their pictures can be asked for ahead.
    std::vector<std::string> TemplatesToPlace(const engine::Template& scene) const;

    // From 0 to 100.
    float GetLoadProgress() const { return m_progress; }
    bool IsLoadingMap() const { return m_isLoading; }

private:
    engine::Routine Load(int index, engine::Action afterLoad);
    // False when the game has no such scene.
    bool AddScene();

    int m_currentMapIndex = NoMap;
    float m_progress = 0;
    bool m_isLoading = false;
    // The loaders of the running load, kept between its steps.
    engine::Handle<StaticObjectRoot> m_staticObjectRoot;
    engine::Handle<JungleObjectManager> m_jungleObjectManager;
    engine::Handle<buildings::BuildingObjectManager> m_buildingObjectManager;
};

} // namespace map
