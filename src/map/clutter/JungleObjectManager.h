#pragma once

#include "core/base/ComponentSingleton.h"
#include "engine/util/OrderedMap.h"
#include "map/clutter/JungleMark.h"

#include <deque>
#include <map>
#include <optional>
#include <string>

namespace map {

// Puts the clutter that should be there on the marks of its map scene, a few pieces a frame, and clears or reveals
// single pieces for the story. Its children are the chapter groups.
class JungleObjectManager : public core::MonoSingleton<JungleObjectManager> {
public:
    // One line of the authoring list.
    struct JungleDataTest {
        int id = 0;
        int chapter = 0;
        std::string name;
    };

    // Null without a map.
    static engine::Handle<JungleObjectManager> Singleton() { return Instance(); }

    // Collects the marks. Of two with one id or name, the first counts.
    void Init();

    // Loading. The loaders must exist before the visibility tree is built.

    void InitJungleLoader();
    void StartLoadByStep();
    void LoadByStep();
    // From 0 to 1.
    float LoadingProgress() const;
    bool LoadFinished() const { return _loaded; }
    void LoadAll();
    // Brings the objects in line with the missions, without animations.
    void Reload();
    // For a copy that is not in the scene, such as one read from its map scene ahead of the load: collects the marks as
    // the map scene `mapIndex` would, and gives the templates that the load would place on them as things stand.
    std::vector<std::string> TemplatesToPlace(int mapIndex);

    // These two give the seconds that the animation takes.
    float ClearInStory(int id);
    float ShowInStory(int id);

    // Without animations.
    void Show(const std::string& name);
    void ShowTest(int id);
    void ClearTest(int id);
    void RefreshTest();

    bool HasJungle(int id) const { return jungleLoaderMap.contains(id); }
    // Null, or 0, when there is none.
    engine::Handle<JungleMark> GetById(int id) const;
    int GetIdByName(const std::string& name) const;

    // For tools.
    static int GetJungleChapterEditor(const std::string& name);
    // Lists the marks in "Assets/Resources/Config/Jungle.txt" under the profile.
    void RefreshConfigFile();

    void Describe(engine::Fields& fields) override;

    int chapterLimitMin = 0;
    int chapterLimitMax = 0;

private:
    void Awake() override;
    bool BelongsHere(const JungleMark& mark, const JungleChapterGroup& group) const;
    engine::Handle<JungleDynamicLoader> FindLoader(int id) const;
    engine::Handle<JungleDynamicLoader> LoaderForStory(int id) const;

    std::vector<engine::Handle<JungleChapterGroup>> jungleChapterGroups;
    engine::OrderedMap<int, engine::Handle<JungleMark>> jungleMapId;
    std::map<std::string, engine::Handle<JungleMark>> jungleMapName;
    std::map<int, engine::Handle<JungleDynamicLoader>> jungleLoaderMap;
    std::deque<engine::Handle<JungleMark>> _needLoadJungles;
    int _needLoadJungleTotalCount = 0;
    // The map scene that it was read for, when that is not the one loaded.
    std::optional<int> m_mapIndex;
    bool _loaded = false;
};

} // namespace map
