/*
 * Collects the marks of the current map scene, gives them loaders and creates the clutter that the
 * mission records call for. Init fills the groups and the id and name maps, InitJungleLoader then
 * adds the loaders, and StartLoadByStep queues the marks that LoadByStep works through. Marks
 * without a loader are skipped when objects are made, so the loaders must come before either way
 * of loading. The story methods act on single loaders and leave JungleManager's records alone.
 */
#include "map/clutter/JungleObjectManager.h"

#include "core/base/Debug.h"
#include "core/helpers/EditorFileUtil.h"
#include "engine/platform/Host.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/util/Log.h"
#include "map/clutter/Jungle.h"
#include "map/clutter/JungleManager.h"
#include "map/scene/MultiMapManager.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(JungleObjectManager);

namespace {

// Objects made in one frame of the map load.
constexpr int StepsPerFrame = 4;

void LogUnknown(int id) {
    Log::Error("垃圾不存在，ID={}", id);
}

} // namespace

void JungleObjectManager::Describe(Fields& fields) {
    fields("chapterLimitMin", chapterLimitMin);
    fields("chapterLimitMax", chapterLimitMax);
}

void JungleObjectManager::Awake() {
    MonoSingleton::Awake();
    Init();
}

// A mark without a map of its own follows its chapter: with limits 1 and 3, chapter 2 belongs and
// chapter 4 does not. A mark set to Map2 belongs to map index 1 whatever its chapter is.
bool JungleObjectManager::BelongsHere(const JungleMark& mark, const JungleChapterGroup& group) const {
    if (mark.specificMap == SpecificMap::None)
        return chapterLimitMin <= group.chapter && group.chapter <= chapterLimitMax;
    // An index given to TemplatesToPlace outranks the map that is loaded now.
    if (m_mapIndex)
        return ToInt(mark.specificMap) == *m_mapIndex;
    const MultiMapManager* maps = MultiMapManager::Find();
    return !maps || ToInt(mark.specificMap) == maps->GetCurrentMapIndex();
}

void JungleObjectManager::Init() {
    // The maps are rebuilt from nothing, so Init can be repeated. jungleLoaderMap is not touched.
    jungleChapterGroups.clear();
    jungleMapId.clear();
    jungleMapName.clear();
    for (const NodeHandle& child : Owner().Children()) {
        const Handle<JungleChapterGroup> group = child->Get<JungleChapterGroup>();
        if (!group || !child->IsActiveSelf())
            continue;
        // Fills the group's list of marks, which the loop below reads.
        group->Init();
        jungleChapterGroups.push_back(group);
        for (const Handle<JungleMark>& mark : group->jungles) {
            if (!mark || !mark->Owner().IsActiveSelf() || !BelongsHere(*mark, *group))
                continue;
            // Of two marks with one id or one name, the first counts; the second is an authoring error.
            if (jungleMapId.contains(mark->id) || jungleMapName.contains(mark->Owner().Name())) {
                Log::Warning("重复的垃圾:{} {}", mark->id, mark->Owner().Name());
                continue;
            }
            jungleMapId[mark->id] = mark;
            jungleMapName[mark->Owner().Name()] = mark;
        }
    }
}

// Loading

void JungleObjectManager::InitJungleLoader() {
    // Goes through the groups and not the id map, so marks that Init passed over as inactive or
    // repeated get a loader too. For a shared id, the first loader is the one that the story
    // finds.
    for (const Handle<JungleChapterGroup>& group : jungleChapterGroups) {
        if (!group)
            continue;
        for (const Handle<JungleMark>& mark : group->jungles) {
            if (!mark || !BelongsHere(*mark, *group))
                continue;
            mark->loader = mark->Owner().GetOrAdd<JungleDynamicLoader>();
            if (!jungleLoaderMap.contains(mark->id))
                jungleLoaderMap[mark->id] = mark->loader;
        }
    }
}

void JungleObjectManager::StartLoadByStep() {
    // The queue is a snapshot: a mark shown or cleared after this point does not enter or leave
    // it. The total is kept beside it as the base for the progress.
    _needLoadJungles.clear();
    for (const auto& [id, mark] : jungleMapId) {
        if (mark && mark->ShouldBePresent())
            _needLoadJungles.push_back(mark);
    }
    _needLoadJungleTotalCount = static_cast<int>(_needLoadJungles.size());
}

std::vector<std::string> JungleObjectManager::TemplatesToPlace(int mapIndex) {
    // Must be set before Init, which asks BelongsHere about each mark. Nothing is created and no
    // loader is needed; only paths are gathered.
    m_mapIndex = mapIndex;
    Init();
    std::vector<std::string> paths;
    for (const auto& [id, mark] : jungleMapId) {
        if (mark && mark->ShouldBePresent())
            paths.push_back(JungleDynamicLoader::TemplatePath(mark->Owner().Name()));
    }
    return paths;
}

void JungleObjectManager::LoadByStep() {
    for (int step = 0; step < StepsPerFrame; ++step) {
        // Loading counts as finished only when a step finds the queue empty. Four marks fill the
        // first call, and the second sets the flag; with five, the second call makes the last
        // object and sets the flag in the same frame.
        if (_needLoadJungles.empty()) {
            _loaded = true;
            continue;
        }
        const Handle<JungleMark> mark = _needLoadJungles.front();
        _needLoadJungles.pop_front();
        if (mark && mark->loader)
            mark->loader->LoadJungleObjectOnly();
    }
}

float JungleObjectManager::LoadingProgress() const {
    // Nothing to load is all loaded.
    if (_needLoadJungleTotalCount == 0)
        return 1;
    // With 10 queued and 4 taken, 6 remain and the result is (10 - 6) / 10 = 0.4.
    const auto remaining = static_cast<float>(_needLoadJungles.size());
    const auto total = static_cast<float>(_needLoadJungleTotalCount);
    return (total - remaining) / total;
}

void JungleObjectManager::LoadAll() {
    if (_loaded)
        return;
    // Set before the work, so a second call returns at once. Marks still in the step queue do no
    // harm, because a loader that has its object ignores the request.
    _loaded = true;
    for (const auto& [id, mark] : jungleMapId) {
        if (mark && mark->loader && mark->ShouldBePresent())
            mark->loader->LoadJungleObjectOnly();
    }
}

void JungleObjectManager::Reload() {
    for (const auto& [id, mark] : jungleMapId) {
        if (!mark || !mark->loader)
            continue;
        // Acts only where the wanted and the actual state differ, so objects that are already
        // right are not rebuilt.
        const bool present = mark->ShouldBePresent();
        if (present && !mark->loader->IsJungleObjectLoaded())
            mark->loader->LoadJungleObjectOnly();
        else if (!present && mark->loader->IsJungleObjectLoaded())
            mark->loader->UnloadJungleObject();
    }
}

// The story

Handle<JungleDynamicLoader> JungleObjectManager::FindLoader(int id) const {
    const auto found = jungleLoaderMap.find(id);
    return found == jungleLoaderMap.end() ? nullptr : found->second;
}

Handle<JungleDynamicLoader> JungleObjectManager::LoaderForStory(int id) const {
    const Handle<JungleDynamicLoader> loader = FindLoader(id);
    if (!loader)
        LogUnknown(id);
    return loader;
}

// Clutter that can animate is not unloaded here; the caller gets the animation's length. Without
// an animation, or with no object made yet, the loader is emptied at once and the result is 0.
float JungleObjectManager::ClearInStory(int id) {
    const Handle<JungleDynamicLoader> loader = LoaderForStory(id);
    if (!loader)
        return 0;
    if (loader->jungle && loader->jungle->HasAnim())
        return loader->jungle->PlayClearAnim();
    loader->UnloadJungleObject();
    return 0;
}

float JungleObjectManager::ShowInStory(int id) {
    const Handle<JungleDynamicLoader> loader = LoaderForStory(id);
    if (!loader)
        return 0;
    // The object must exist before HasAnim is asked, since loader->jungle is set when it is made.
    // An existing object is kept and animated again.
    loader->LoadJungleObjectAndRes();
    return loader->jungle && loader->jungle->HasAnim() ? loader->jungle->PlayShowAnim() : 0;
}

void JungleObjectManager::Show(const std::string& name) {
    // Unlike the story methods, an unknown name is passed over without a log entry.
    const auto found = jungleMapName.find(name);
    if (found != jungleMapName.end() && found->second && found->second->loader)
        found->second->loader->LoadJungleObjectAndRes();
}

void JungleObjectManager::ShowTest(int id) {
    if (const Handle<JungleDynamicLoader> loader = FindLoader(id))
        loader->LoadJungleObjectAndRes();
}

void JungleObjectManager::ClearTest(int id) {
    if (const Handle<JungleDynamicLoader> loader = FindLoader(id))
        loader->UnloadJungleObject();
}

void JungleObjectManager::RefreshTest() {
    const JungleManager& state = JungleManager::Instance();
    for (const auto& [id, mark] : jungleMapId) {
        if (!mark || !mark->loader)
            continue;
        // Ids in neither set are left as they are, whereas Reload settles each mark by
        // ShouldBePresent. The order of the two tests does not matter, as IsShow is false for a
        // cleared id.
        if (state.IsShow(id))
            mark->loader->LoadJungleObjectAndRes();
        else if (state.IsClear(id))
            mark->loader->UnloadJungleObject();
    }
}

Handle<JungleMark> JungleObjectManager::GetById(int id) const {
    return jungleMapId.contains(id) ? jungleMapId.at(id) : nullptr;
}

int JungleObjectManager::GetIdByName(const std::string& name) const {
    const auto found = jungleMapName.find(name);
    return found != jungleMapName.end() && found->second ? found->second->id : 0;
}

// Tools

int JungleObjectManager::GetJungleChapterEditor(const std::string& name) {
    // Searches the scene by tag and name instead of the collected maps, so it works without an
    // instance or a call to Init. The first group with a child of this name gives the chapter.
    const NodeHandle mapRoot = Scene::FindWithTag("MapRoot");
    const NodeHandle manager = mapRoot ? mapRoot->Find("JungleManager") : nullptr;
    if (manager) {
        for (const NodeHandle& child : manager->Children()) {
            const Handle<JungleChapterGroup> group = child->Get<JungleChapterGroup>();
            if (group && child->Find(name))
                return group->chapter;
        }
    }
    Log::Error("未找到垃圾{}", name);
    return 0;
}

void JungleObjectManager::RefreshConfigFile() {
    // Refreshes the groups, leaving inactive ones out. The list is then taken from the groups, so
    // it also holds marks of other map scenes and repeated ids, which the id map drops.
    Init();
    std::vector<JungleDataTest> lines;
    for (const Handle<JungleChapterGroup>& group : jungleChapterGroups) {
        if (!group)
            continue;
        for (const Handle<JungleMark>& mark : group->jungles) {
            if (mark)
                lines.push_back({mark->id, group->chapter, mark->Owner().Name()});
        }
    }
    std::string text;
    // One mark per line as id, chapter and name: mark 12 of chapter 3 named Stone gives "12 3
    // Stone".
    for (const JungleDataTest& line : lines)
        text += fmt::format("{} {} {}\n", line.id, line.chapter, line.name);
    core::EditorFileUtil::WriteFileUTF8(Host::ProfileFolder() / "Assets/Resources/Config/Jungle.txt", text);
    core::Debug::Log("垃圾配置文件已刷新");
}

} // namespace map
