/*
 * Decides what stands at the marks of a map, loads it and swaps it later. Init fills the mark
 * lookups, ReadExConfig sets flags on the marks found there, and InitBuildingObjectGroup fills
 * _buildingMap, through which later changes reach a group's slots; Awake runs just the first two.
 * Step loading works from a queue of marks, while LoadAll and Reload walk _buildingMap and empty
 * that queue. IndexToLoad makes the choice for both _Load and TemplatesToPlace, so a forecast and
 * the real load agree.
 */
#include "buildings/groups/BuildingObjectManager.h"

#include "buildings/groups/BuildingManager.h"
#include "buildings/groups/BuildingMark.h"
#include "buildings/groups/BuildingObjectGroup.h"
#include "buildings/objects/Building.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Numbers.h"
#include "engine/util/Singletons.h"
#include "engine/util/Strings.h"
#include "map/routing/RoutingChange.h"
#include "map/scene/MultiMapManager.h"
#include "map/streaming/DynamicLoadManager.h"

namespace buildings {

using namespace core;
using namespace engine;

namespace {

// Loading stops for the frame once the marks loaded in it cost more than this.
constexpr int FrameBudget = 19;
// The cost is checked before a mark is taken, so a frame that meets just dear marks loads seven:
// after six the sum is 18, still within 19, and the seventh brings it to 21. With cheap marks
// alone it is twenty.
constexpr int DearMark = 3;
constexpr int CheapMark = 1;
constexpr int FirstCheapChapter = 3;

struct ManagerSlot {
    Handle<BuildingObjectManager> instance;
};

// The number at the end of a style object's name: 0 for the placeholder, style + 1 for a style; -1 when there is none.
int ShownNumber(const Handle<Building>& shown) {
    if (!shown)
        return -1;
    // Bench2VLP is cut to Bench2 and gives 2, which is style 1. One digit is read, so the result
    // lies between 0 and 9.
    std::string_view name = shown->Owner().Name();
    if (name.ends_with("VLP"))
        name.remove_suffix(3);
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.back()))) {
        Debug::LogError(fmt::format("Reload Building Error:{}", shown->Owner().Name()));
        return -1;
    }
    return name.back() - '0';
}

void SetRoutingChangesEnabled(Node& object, bool enabled) {
    for (const Handle<map::RoutingChange>& change : object.GetAllInChildren<map::RoutingChange>(Inactive::Include))
        change->SetEnabled(enabled);
}

bool IsAtlasStreamed() {
    const map::DynamicLoadManager* streaming = map::DynamicLoadManager::Find();
    return streaming && streaming->IsDynamicLoadMap();
}

} // namespace

REGISTER_COMPONENT(BuildingObjectManager);

Handle<BuildingObjectManager> BuildingObjectManager::Singleton() {
    return Singletons::Get<ManagerSlot>().instance;
}

void BuildingObjectManager::Describe(Fields& fields) {
    fields("chapterLimitMin", chapterLimitMin);
    fields("chapterLimitMax", chapterLimitMax);
}

void BuildingObjectManager::Awake() {
    Singletons::Get<ManagerSlot>().instance = this;
    Init();
    ReadExConfig();
}

// A mark without a specific map goes by its chapter, both limits included: with limits 1 and 3,
// chapter 3 belongs and chapter 4 does not. For the others an index set by TemplatesToPlace
// outranks the current map.
bool BuildingObjectManager::BelongsToThisMap(const BuildingMark& mark) const {
    if (mark.specificMap == SpecificMap::None)
        return mark.chapter >= chapterLimitMin && mark.chapter <= chapterLimitMax;
    if (m_mapIndex)
        return static_cast<int>(mark.specificMap) == *m_mapIndex;
    const map::MultiMapManager* maps = map::MultiMapManager::Find();
    return !maps || static_cast<int>(mark.specificMap) == maps->GetCurrentMapIndex();
}

void BuildingObjectManager::Init() {
    buildingChapterGroups.clear();
    _buildingMarkMapId.clear();
    _buildingMarkMapName.clear();
    for (Node* child : Owner().ChildSpan()) {
        const Handle<BuildingChapterGroup> group = child->Get<BuildingChapterGroup>();
        if (!group || !child->IsActiveSelf())
            continue;
        group->Init();
        buildingChapterGroups.push_back(group);
        for (const Handle<BuildingMark>& mark : group->buildings) {
            // Set before the test below, which reads the chapter, and also on marks of other maps,
            // since MarksOfThisMap tests them again later.
            mark->chapter = group->chapter;
            if (!BelongsToThisMap(*mark) || !mark->Owner().IsActiveSelf())
                continue;
            // Both lookups hold just active marks of this map, so GetBuildingMark and the queries
            // by name find no others. Of two marks with one name, the later is kept.
            _buildingMarkMapId[mark->buildingGroup] = mark;
            _buildingMarkMapName[mark->Owner().Name()] = mark;
        }
    }
}

std::vector<Handle<BuildingMark>> BuildingObjectManager::MarksOfThisMap() const {
    std::vector<Handle<BuildingMark>> marks;
    for (const Handle<BuildingChapterGroup>& group : buildingChapterGroups) {
        for (const Handle<BuildingMark>& mark : group->buildings) {
            if (mark && BelongsToThisMap(*mark))
                marks.push_back(mark);
        }
    }
    return marks;
}

// The two flags are cleared first, so a mark without a row does not keep them from an earlier
// read. attachCount keeps its value unless a row gives a number.
void BuildingObjectManager::ReadExConfig() {
    for (const auto& [group, mark] : _buildingMarkMapId) {
        mark->externUnlockAnim = false;
        mark->hasUnlockAnimPrefab = false;
    }
    CapsConfig::LoadConfigFile("BuildingExConfig", [this](const std::vector<std::string>& fields) {
        // Five fields are required and the sixth is optional. A row with the fields 12, x, 1, 0,
        // x, 3 gives group 12 hasUnlockAnimPrefab true, externUnlockAnim false and an attachCount
        // of 3.
        if (fields.size() < 5) {
            Debug::LogError(fmt::format("BuildingExConfig: bad row: {}", Join(fields, " ")));
            return;
        }
        const std::optional<int> group = TryParseInt(fields[0]);
        const auto found = group ? _buildingMarkMapId.find(*group) : _buildingMarkMapId.end();
        if (found == _buildingMarkMapId.end())
            return;
        BuildingMark& mark = *found->second;
        mark.hasUnlockAnimPrefab = fields[2] == "1";
        mark.externUnlockAnim = fields[3] == "1";
        if (fields.size() > 5)
            mark.attachCount = TryParseInt(fields[5]).value_or(mark.attachCount);
    });
}

// Marks of other maps get the component too but stay out of _buildingMap, so LoadAll, Reload and
// the lookups by group leave them alone.
void BuildingObjectManager::InitBuildingObjectGroup() {
    for (const Handle<BuildingChapterGroup>& group : buildingChapterGroups) {
        for (const Handle<BuildingMark>& mark : group->buildings) {
            const Handle<BuildingObjectGroup> objects = mark->Owner().GetOrAdd<BuildingObjectGroup>();
            objects->buildingMark = mark;
            if (BelongsToThisMap(*mark))
                _buildingMap[mark->buildingGroup] = objects;
        }
    }
}

void BuildingObjectManager::StartLoadByStep() {
    _stepLoadBuildings.clear();
    for (const Handle<BuildingMark>& mark : MarksOfThisMap())
        _stepLoadBuildings.push_back(mark);
    _stepLoadTotalCount = static_cast<int>(_stepLoadBuildings.size());
    _loaded = _stepLoadBuildings.empty();
}

void BuildingObjectManager::LoadByStep() {
    const BuildingManager& data = BuildingManager::Instance();
    int cost = 0;
    while (!_loaded && !_stepLoadBuildings.empty() && cost <= FrameBudget) {
        const Handle<BuildingMark> mark = _stepLoadBuildings.front();
        _stepLoadBuildings.pop_front();
        if (!mark)
            continue;
        // A locked group from FirstCheapChapter on counts as cheap; an unlocked one, or one of an
        // earlier chapter, is dear.
        const bool cheap = mark->chapter >= FirstCheapChapter && !data.IsBuildingGroupUnlock(mark->buildingGroup);
        cost += cheap ? CheapMark : DearMark;
        _Load(*mark);
    }
    if (_stepLoadBuildings.empty())
        _loaded = true;
}

// With 40 marks queued at the start and 30 left, it gives 10 / 40 = 0.25. A total of zero gives 1
// and avoids the division.
float BuildingObjectManager::LoadingProgress() const {
    if (_stepLoadTotalCount == 0)
        return 1;
    const auto loaded = static_cast<float>(_stepLoadTotalCount - static_cast<int>(_stepLoadBuildings.size()));
    return loaded / static_cast<float>(_stepLoadTotalCount);
}

// Setting _loaded and emptying the queue ends step loading too. The marks come from _buildingMap,
// so InitBuildingObjectGroup has to run before.
void BuildingObjectManager::LoadAll() {
    if (_loaded)
        return;
    _loaded = true;
    _stepLoadBuildings.clear();
    for (const auto& [group, objects] : _buildingMap)
        _Load(*objects->buildingMark);
}

void BuildingObjectManager::Load(int group) {
    if (const auto found = _buildingMap.find(group); found != _buildingMap.end())
        _Load(*found->second->buildingMark);
}

std::vector<std::string> BuildingObjectManager::TemplatesToPlace(int mapIndex) {
    // Set first, because Init and MarksOfThisMap read it through BelongsToThisMap; it stays set
    // afterwards. Init and ReadExConfig are called here rather than left to Awake.
    m_mapIndex = mapIndex;
    Init();
    ReadExConfig();
    std::vector<std::string> paths;
    for (const Handle<BuildingMark>& mark : MarksOfThisMap()) {
        const std::optional<int> index = IndexToLoad(*mark);
        const std::optional<std::string> path = index ? BuildingUtil::TemplateToLoad(*mark, *index) : std::nullopt;
        if (path)
            paths.push_back(*path);
    }
    return paths;
}

// None and NoSelection differ: with none, _Load leaves the place as it is; with NoSelection it
// puts up the placeholder.
std::optional<int> BuildingObjectManager::IndexToLoad(const BuildingMark& mark) const {
    const BuildingManager& data = BuildingManager::Instance();
    if (mark.needShow && !data.IsShow(mark.buildingGroup))
        return std::nullopt;
    if (mark.buildingGroup >= data.GroupMax() || mark.buildingGroup < 0) {
        Debug::LogError(fmt::format("error:{}", mark.Owner().Name()));
        return std::nullopt;
    }
    const bool unlocked = data.IsBuildingGroupUnlock(mark.buildingGroup);
    return unlocked ? data.GetSelection(mark.buildingGroup) : BuildingManager::NoSelection;
}

// Writes the new object into the slot without destroying what was there, so ReloadGroup and
// BuildingReleaseUnlockAnim destroy theirs first.
void BuildingObjectManager::_Load(BuildingMark& mark) {
    const std::optional<int> index = IndexToLoad(mark);
    if (!index)
        return;
    const Handle<Building> object = BuildingUtil::Load(mark, *index);
    if (!object)
        return;
    if (!IsAtlasStreamed())
        object->AssetBundleResLoad();
    const Handle<BuildingObjectGroup> objects = mark.Owner().GetOrAdd<BuildingObjectGroup>();
    objects->buildingMark = &mark;
    if (*index >= 0)
        objects->building = object;
    else
        objects->buildingLocked = object.As<BuildingLocked>();
}

void BuildingObjectManager::Reload() {
    for (const auto& [group, objects] : _buildingMap) {
        if (!objects->changingBuilding)
            continue;
        for (const Handle<Building>& preview : *objects->changingBuilding) {
            // CurrentBuildingForChange puts the standing building itself among the previews. It
            // has to survive here, since ReloadGroup judges it next.
            if (preview && preview != objects->building)
                DestroyBuilding(preview);
        }
        objects->changingBuilding.reset();
    }
    _loaded = true;
    _stepLoadBuildings.clear();
    for (const auto& [group, objects] : _buildingMap)
        ReloadGroup(*objects);
}

// Compares the number in the shown object's name with the one the data asks for and rebuilds on a
// difference. With style 1 selected, wanted is 2: Bench2 stays and just has its attachments
// refreshed, while Bench1 is replaced.
void BuildingObjectManager::ReloadGroup(BuildingObjectGroup& objects) {
    const BuildingManager& data = BuildingManager::Instance();
    BuildingMark& mark = *objects.buildingMark;
    const int group = mark.buildingGroup;

    Handle<Building> shown;
    if (objects.buildingLocked) {
        // With both slots filled the placeholder counts as shown. Its 0 differs from the number of
        // a chosen style, so the rebuild below replaces it.
        if (objects.building) {
            DestroyBuilding(objects.building);
            objects.building = nullptr;
        }
        shown = objects.buildingLocked;
    } else {
        shown = objects.building;
    }

    // -1 is kept for a locked group. It equals the number of an empty place but not the 0 of a
    // placeholder, so a placeholder that already stands is made anew.
    int wanted = -1;
    if (data.IsBuildingGroupUnlock(group) && group >= 0 && group < data.GroupMax()) {
        wanted = data.GetSelection(group) + 1;
    } else if (!objects.buildingLocked && data.IsShow(group)) {
        // shown was read before this call. If the place was empty it is still null, -1 meets -1
        // below, and the new placeholder stays.
        _Load(mark);
    }

    if (ShownNumber(shown) != wanted) {
        // Both slots go, so that a placeholder made just above is not left behind beside the new object.
        DestroyBuilding(objects.building);
        DestroyBuilding(objects.buildingLocked);
        objects.building = nullptr;
        objects.buildingLocked = nullptr;
        _Load(mark);
    }
    if (objects.building)
        objects.building->RefreshAttachs();
}

void BuildingObjectManager::BuildingReleaseUnlockAnim() {
    const BuildingManager& data = BuildingManager::Instance();
    for (const auto& [group, objects] : _buildingMap) {
        const Handle<Building> building = objects->building;
        if (!building || !building->isUnlockAnim || !data.IsAllAttachUnlock(*objects->buildingMark))
            continue;
        DestroyBuilding(building);
        // Cleared before loading, because _Load returns without touching the slot when it gets no
        // object.
        objects->building = nullptr;
        _Load(*objects->buildingMark);
    }
}

void BuildingObjectManager::UnloadDynamicAnimation() {
    for (const auto& [group, objects] : _buildingMap) {
        if (objects->building)
            objects->building->UnloadDynamicAnimation();
    }
}

Handle<Building> BuildingObjectManager::GetBuildingObject(int group) const {
    const auto found = _buildingMap.find(group);
    if (found == _buildingMap.end())
        return nullptr;
    const BuildingObjectGroup& objects = *found->second;
    return objects.building ? objects.building : Handle<Building>(objects.buildingLocked);
}

Handle<BuildingObjectGroup> BuildingObjectManager::GetBuildingObjectGroup(int group) const {
    const auto found = _buildingMap.find(group);
    if (found == _buildingMap.end()) {
        Debug::LogError(fmt::format("建筑不存在，ID={}", group));
        return nullptr;
    }
    return found->second;
}

Handle<BuildingMark> BuildingObjectManager::GetBuildingMark(int group) const {
    const auto found = _buildingMarkMapId.find(group);
    return found == _buildingMarkMapId.end() ? nullptr : found->second;
}

Handle<Building> BuildingObjectManager::GetChangingBuildingObject(int group, int sel) const {
    const Handle<BuildingObjectGroup> objects = GetBuildingObjectGroup(group);
    if (!objects || !objects->changingBuilding || sel < 0 || sel >= static_cast<int>(objects->changingBuilding->size()))
        return nullptr;
    return (*objects->changingBuilding)[sel];
}

int BuildingObjectManager::GetBuildingGroupByName(const std::string& name) const {
    const auto found = _buildingMarkMapName.find(name);
    return found == _buildingMarkMapName.end() ? 0 : found->second->buildingGroup;
}

int BuildingObjectManager::GetBuildingGroupCount(const std::string& name) const {
    const auto found = _buildingMarkMapName.find(name);
    return found == _buildingMarkMapName.end() ? 0 : found->second->buildingCount;
}

// The building must not be null, as its group is read first. The former object leaves the slot but
// is not destroyed.
void BuildingObjectManager::SetBuildingObject(Handle<Building> building) {
    const Handle<BuildingObjectGroup> objects = GetBuildingObjectGroup(building->GetBuildGroup());
    if (objects)
        objects->building = building;
}

void BuildingObjectManager::CurrentBuildingForChange(int group, int curSel, bool unlockAnimPrefab) {
    const Handle<BuildingObjectGroup> objects = GetBuildingObjectGroup(group);
    if (!objects)
        return;
    // A negative count would turn into a huge size in emplace.
    const int count = std::max(objects->buildingMark->buildingCount, 0);
    objects->changingBuilding.emplace(count);
    // The standing building serves as its own preview, so no second copy is loaded: with three
    // styles and curSel 1, slot 1 is filled while 0 and 2 stay empty for
    // LoadOtherBuildingForChange. Without a building the full set is loaded at once.
    if (curSel >= 0 && curSel < count && objects->building)
        (*objects->changingBuilding)[curSel] = objects->building;
    else
        LoadOtherBuildingForChange(group, unlockAnimPrefab);
}

void BuildingObjectManager::LoadOtherBuildingForChange(int group, bool unlockAnimPrefab) {
    const Handle<BuildingObjectGroup> objects = GetBuildingObjectGroup(group);
    if (!objects || !objects->changingBuilding)
        return;
    const BuildingMark& mark = *objects->buildingMark;
    std::vector<Handle<Building>>& previews = *objects->changingBuilding;
    for (size_t i = 0; i < previews.size(); ++i) {
        // Leaves the standing building in its slot, and lets a repeated call retry just the styles
        // that failed.
        if (previews[i])
            continue;
        const int index = static_cast<int>(i);
        const Handle<Building> preview =
            unlockAnimPrefab ? BuildingUtil::LoadDynamic(mark, index) : BuildingUtil::Load(mark, index);
        if (!preview) {
            Debug::LogError(fmt::format("LoadOtherBuildingForChange Error:{}{}", mark.Owner().Name(), index));
            continue;
        }
        // A preview has no say in routing until it is chosen; ChangeBuilding switches these on
        // again for the chosen one.
        SetRoutingChangesEnabled(preview->Owner(), false);
        preview->buildingGroup = group;
        preview->AssetBundleResLoad();
        preview->SetActive(false);
        previews[i] = preview;
    }
}

// Hides the whole set before showing one, which also resets the transforms of their parts and
// attachments. If sel has no preview, none stays visible.
void BuildingObjectManager::ShowBuildingForChange(int group, int sel, bool playAnim) {
    const Handle<BuildingObjectGroup> objects = GetBuildingObjectGroup(group);
    if (!objects || !objects->changingBuilding)
        return;
    for (const Handle<Building>& preview : *objects->changingBuilding) {
        if (preview)
            preview->SetActive(false);
    }
    const Handle<Building> shown = GetChangingBuildingObject(group, sel);
    if (!shown)
        return;
    shown->SetActive(true);
    if (playAnim)
        shown->PlayChangeBuildingAnim();
}

void BuildingObjectManager::ChangeBuilding(int group, int sel) {
    const auto found = _buildingMap.find(group);
    if (found == _buildingMap.end()) {
        Debug::LogError(fmt::format("buildingMap no data:{}", group));
        return;
    }
    BuildingObjectGroup& objects = *found->second;
    if (objects.changingBuilding) {
        std::vector<Handle<Building>> previews = std::move(*objects.changingBuilding);
        objects.changingBuilding.reset();
        const Handle<Building> chosen =
            sel >= 0 && sel < static_cast<int>(previews.size()) ? previews[sel] : Handle<Building>();
        if (!chosen)
            Debug::LogError(fmt::format("objectGroup.building null:{}", group));
        for (const Handle<Building>& preview : previews) {
            if (preview && preview != chosen)
                DestroyBuilding(preview);
        }
        // The standing building is not among the previews when the chooser was opened with a
        // curSel out of range, so it needs its own check.
        if (objects.building && objects.building != chosen)
            DestroyBuilding(objects.building);
        // Without a chosen preview the slot ends up null. A chosen one may still be hidden, with
        // its routing changes off since LoadOtherBuildingForChange.
        objects.building = chosen;
        if (chosen) {
            chosen->SetActive(true);
            SetRoutingChangesEnabled(chosen->Owner(), true);
        }
        return;
    }
    if (objects.building)
        DestroyBuilding(objects.building);
    // sel plays no part on this path: LoadDynamic gets the mark alone, and the template that plays
    // the unlock is placed.
    objects.building = BuildingUtil::LoadDynamic(*objects.buildingMark);
    if (!objects.building)
        Debug::LogError(fmt::format("BuildingUtil.LoadForUnlock null:{}", group));
}

// Takes the style from GroupSelect, so a new selection has to be stored there before the call.
void BuildingObjectManager::ChangeBuilding(int group) {
    const std::vector<int>& selections = BuildingManager::Instance().GroupSelect;
    if (group < 0 || group >= static_cast<int>(selections.size())) {
        Debug::LogError(fmt::format("BuildingObjectManager.ChangeBuilding Error:{},{}", group, selections.size()));
        return;
    }
    ChangeBuilding(group, selections[group]);
}

void BuildingObjectManager::PlayUnlockBuildingAnim(int group) {
    if (const Handle<BuildingObjectGroup> objects = GetBuildingObjectGroup(group); objects && objects->building)
        objects->building->PlayUnlockBeginAnim();
}

void BuildingObjectManager::DestroyBuildingLocked(int group) {
    const Handle<BuildingObjectGroup> objects = GetBuildingObjectGroup(group);
    if (!objects || !objects->buildingLocked)
        return;
    DestroyBuilding(objects->buildingLocked);
    objects->buildingLocked = nullptr;
}

// False covers several cases: no placeholder, one that is just hidden, one destroyed at once, and
// one whose animation had been started before. A hidden one keeps its slot, so
// DestroyBuildingLocked can still remove it.
bool BuildingObjectManager::DestroyOrDisapearBuildingLocked(int group) {
    const Handle<BuildingObjectGroup> objects = GetBuildingObjectGroup(group);
    if (!objects || !objects->buildingLocked)
        return false;
    if (objects->buildingMark->externUnlockAnim) {
        objects->buildingLocked->Owner().SetActive(false);
        return false;
    }
    return objects->buildingLocked->DestroyOrDisapear();
}

// Null is accepted, so callers can pass an empty slot. The handle is a copy, and callers clear
// their own slot.
void BuildingObjectManager::DestroyBuilding(Handle<Building> building) {
    if (building)
        building->DestroyObject();
}

} // namespace buildings
