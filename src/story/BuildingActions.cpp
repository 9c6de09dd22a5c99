// The actions by which a story builds the town: unlocking groups and attachments, and showing, animating and
// restyling buildings.

#include "buildings/groups/BuildingManager.h"
#include "buildings/groups/BuildingMark.h"
#include "buildings/groups/BuildingObjectGroup.h"
#include "buildings/groups/BuildingObjectManager.h"
#include "buildings/objects/Building.h"
#include "cloud/CloudStore.h"
#include "cloud/records/CloudGameUser.h"
#include "core/base/Debug.h"
#include "core/helpers/Util.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/script/ScriptAction.h"
#include "map/scene/MapGlobal.h"
#include "mapwindows/NameWindows.h"
#include "mapwindows/UIChangeBuilding.h"
#include "missions/MissionManager.h"
#include "story/StoryManager.h"
#include "ui/windows/UIManager.h"

namespace story {

using namespace core;
using namespace engine;
using namespace buildings;
using namespace missions;
using namespace mapwindows;

namespace {

// Passed to ClickDynamicBuild by the actions that have no length of their own.
constexpr float BuildHold = 2;

// Callers test the handle before using it. The actions that change the town's data do so even when
// there is no object manager.
Handle<BuildingObjectManager> Objects() {
    return BuildingObjectManager::Singleton();
}

// Names the player for an error report without the device id, which would amount to the login.
std::string PlayerForReport() {
    // No store, no user and a number of 0 all end as "-".
    const cloud::CloudStore::User user = cloud::CloudStore::Find() ? cloud::CloudStore::CurrentUser() : nullptr;
    return user && user->NumberId() != 0 ? std::to_string(user->NumberId()) : "-";
}

} // namespace

// Builds a locked group: the placeholder goes, the player picks a style, and the building grows in.
class FsmUnlockBuilding : public ScriptAction {
    void Describe(Fields& fields) override {
        fields("groupId", m_groupId);
        fields("finishImmediatly", m_finishImmediatly);
        fields("isExcuted", m_isExcuted);
    }

    // Ends in one of three ways. A group that is already unlocked finishes at once, a group with
    // several styles waits for Chosed unless m_finishImmediatly is set, and any other group is
    // built in style 0 and finishes here.
    void OnEnter() override {
        Set(m_isExcuted, true);
        BuildingManager& data = BuildingManager::Instance();
        if (data.IsBuildingGroupUnlock(m_groupId)) {
            // Takes back the value set on entry, so the variable tells the script that nothing was
            // unlocked.
            Set(m_isExcuted, false);
            Finish();
            return;
        }
        const Handle<BuildingObjectManager> objects = Objects();
        if (objects)
            objects->DestroyOrDisapearBuildingLocked(m_groupId);
        StoryManager::Instance().NoteChange(true);

        const BuildingGroupData* group = data.FindGroup(m_groupId);
        // A group that FindGroup does not know is treated like one with a single style.
        if (group && group->buildingCount > 1) {
            OpenChoice();
            StoryManager::Instance().saveBuildingData = true;
            // With this flag OpenChoice passes on no callback to Chosed, so nothing later would
            // finish the action.
            if (m_finishImmediatly)
                Finish();
        } else {
            // The data changes before the objects, and outside the try, so the unlock is kept even
            // if the building fails to appear.
            data.ChangeBuilding(m_groupId, 0);
            if (objects) {
                // A building that fails to appear still grows whatever did.
                try {
                    objects->ChangeBuilding(m_groupId, 0);
                } catch (const std::exception& error) {
                    Debug::LogError(fmt::format("FsmUnlockBuildingError:{} {}", m_groupId, error.what()));
                }
                objects->PlayUnlockBuildingAnim(m_groupId);
            }
            // Unlocking a one-style group is a choice as well, and must survive the end of the run.
            data.SaveData();
            Finish();
        }
        map::MapGlobal::ClickDynamicBuild(BuildHold);
    }

    // Opens the window in which the player chooses. Its callback leads to Chosed, which finishes
    // the action; with m_finishImmediatly there is no such callback, because OnEnter finishes by
    // itself.
    void OpenChoice() {
        UIChangeBuilding::Callback chosen;
        if (!m_finishImmediatly)
            chosen = Bind([this](int index) { Chosed(index); });
        if (m_groupId == BuildingManager::EateryGroup) {
            // The eatery is given a name instead of going through the style window. An empty
            // callback is replaced here by one that does nothing.
            NameWindows::Get().ShowEateryNameFromStory(chosen ? chosen : [](int) {});
            return;
        }
        ui::UIManager::Instance().Push(std::make_shared<UIChangeBuilding>(m_groupId, std::move(chosen), true));
    }

    // Takes the index of the chosen style, counted from 0. The action finishes here, or in
    // OutAnimFinished if the group's mark asks for an animation of its own.
    void Chosed(int index) {
        BuildingManager& data = BuildingManager::Instance();
        const Handle<BuildingObjectManager> objects = Objects();
        const Handle<BuildingMark> mark = objects ? objects->GetBuildingMark(m_groupId) : nullptr;
        // The choice is recorded and stored first: a later rebuild of the town must find it.
        data.ChangeBuilding(m_groupId, index);
        data.SaveData();
        if (mark && mark->externUnlockAnim) {
            PlayExternAnim(*objects, *mark, index);
            // No Finish yet: the script has to wait until the animation is over.
            return;
        }
        if (objects) {
            objects->ChangeBuilding(m_groupId);
            objects->PlayUnlockBuildingAnim(m_groupId);
        }
        Finish();
    }

    // Plays a separate animation prefab in place of the usual unlock animation. The previews are
    // hidden and the placeholder is shown meanwhile; the chosen building is put in only by
    // OutAnimFinished.
    void PlayExternAnim(BuildingObjectManager& objects, BuildingMark& mark, int index) {
        if (const Handle<BuildingObjectGroup> group = objects.GetBuildingObjectGroup(m_groupId)) {
            if (group->changingBuilding) {
                for (const Handle<Building>& preview : *group->changingBuilding) {
                    if (preview)
                        preview->SetActive(false);
                }
            }
            if (group->buildingLocked)
                group->buildingLocked->Owner().SetActive(true);
        }
        // Prefab names count styles from 1. Chapter 3, a node named Shop and index 1 give
        // "Map/BuildingAnimPrefab/Chapter3/Shop2".
        const std::string path = "Map/BuildingAnimPrefab/Chapter" + std::to_string(mark.chapter) + "/" +
                                 mark.Owner().Name() + std::to_string(index + 1);
        const NodeHandle anim = Util::LoadPrefabAtParentEditPath(path, mark.GetNode());
        const Handle<BuildingAnim> player = anim ? anim->Get<BuildingAnim>() : nullptr;
        // Without a player no callback would ever come and the script would hang, so the end is
        // reached directly.
        if (!player) {
            OutAnimFinished();
            return;
        }
        player->destroyCb = Bind([this] { OutAnimFinished(); });
    }

    // Swaps the placeholder for the chosen building. The choice itself was already stored by
    // Chosed, so only the objects change here.
    void OutAnimFinished() {
        if (const Handle<BuildingObjectManager> objects = Objects()) {
            objects->DestroyBuildingLocked(m_groupId);
            objects->ChangeBuilding(m_groupId);
        }
        Finish();
        // Called again because the call in OnEnter was made when the choice opened, before the
        // player had chosen.
        map::MapGlobal::ClickDynamicBuild(BuildHold);
    }

    int m_groupId = 0;
    bool m_finishImmediatly = false;
    // True if this action started an unlock, false if the group was unlocked before.
    Var<bool> m_isExcuted;
};

REGISTER_SCRIPT_ACTION(FsmUnlockBuilding);

// Adds one attachment to a building.
class FsmUnlockBuildingAttach : public ScriptAction {
    void Describe(Fields& fields) override {
        fields("buildingGroup", m_buildingGroup);
        fields("id", m_id);
        fields("isExcuted", m_isExcuted);
        fields("animLenth", m_animLenth);
    }

    // Unlocks the attachment in the data first and then shows it on the building, if one stands.
    // Unlike the unlocking of a group, it waits for nobody and finishes within this call.
    void OnEnter() override {
        Set(m_isExcuted, true);
        BuildingManager& data = BuildingManager::Instance();
        const int id = Get(m_id);
        if (data.IsAttachUnlocked(m_buildingGroup, id)) {
            Set(m_isExcuted, false);
            Finish();
            return;
        }
        data.UnlockBuildingAttach(m_buildingGroup, id);
        StoryManager::Instance().NoteChange(true);
        const Handle<BuildingObjectManager> objects = Objects();
        if (const Handle<Building> building = objects ? objects->GetBuildingObject(m_buildingGroup) : nullptr) {
            building->RefreshAttachs();
            // An animation that does not play is only reported; the attachment stays unlocked and
            // the story goes on.
            if (!building->PlayUnlockAttachAnim(id))
                Report(*building, id);
        }
        Finish();
        map::MapGlobal::ClickDynamicBuild(m_animLenth);
    }

    // Picks the details by the name of the building's node: one name adds the player, another the
    // current chapter, and any other building gets the attachment id and the selected style.
    void Report(const Building& building, int id) const {
        const std::string& name = building.Owner().Name();
        const std::string& script = Owner().Name();
        if (name == "BakingAreaWorkbench0") {
            Debug::LogError(fmt::format("{}解锁错误，{},{}", name, script, PlayerForReport()));
        } else if (name == "Wedding6Chair0") {
            Debug::LogError(fmt::format("{}解锁错误，{}", name, MissionManager::Instance().DisplayCurrentChapter()));
        } else {
            const std::vector<int>& selections = BuildingManager::Instance().GroupSelect;
            // The group number comes from the script's fields, so it is checked against the list;
            // outside it the report shows NoSelection.
            const int selection = m_buildingGroup >= 0 && m_buildingGroup < static_cast<int>(selections.size())
                                      ? selections[m_buildingGroup]
                                      : BuildingManager::NoSelection;
            Debug::LogError(fmt::format("建筑附件解锁错误{},{},{},{}", script, name, id, selection));
        }
    }

    int m_buildingGroup = 0;
    // Read through Get on entry, so the script may set it while running, whereas the group is a
    // plain field.
    Var<int> m_id;
    Var<bool> m_isExcuted;
    // Takes the place of BuildHold for this action, with the same value by default.
    float m_animLenth = 2;
};

REGISTER_SCRIPT_ACTION(FsmUnlockBuildingAttach);

// Marks a group as shown in the data and then loads its objects. Without an object manager only
// the data changes.
class FsmShowBuilding : public InstantAction {
    void Describe(Fields& fields) override { fields("groupId", m_groupId); }

    void Run() override {
        BuildingManager::Instance().Show(m_groupId);
        StoryManager::Instance().NoteChange(true);
        if (const Handle<BuildingObjectManager> objects = Objects())
            objects->Load(m_groupId);
        map::MapGlobal::ClickDynamicBuild(BuildHold);
    }

    int m_groupId = 0;
};

REGISTER_SCRIPT_ACTION(FsmShowBuilding);

// Makes sure that a group a story relies on stands built, whatever happened before.
class FsmAssertBuildingGroup : public InstantAction {
    void Describe(Fields& fields) override { fields("buildingGroup", m_buildingGroup); }

    void Run() override {
        const Handle<BuildingObjectManager> objects = Objects();
        const Handle<BuildingObjectGroup> group = objects ? objects->GetBuildingObjectGroup(m_buildingGroup) : nullptr;
        // Acts only where a placeholder still stands and no building does. A null manager also
        // gives a null group, so objects can be used below without another test.
        if (!group || group->building || !group->buildingLocked)
            return;
        BuildingManager::Instance().ChangeBuilding(m_buildingGroup, 0);
        objects->ChangeBuilding(m_buildingGroup, 0);
    }

    int m_buildingGroup = 0;
};

REGISTER_SCRIPT_ACTION(FsmAssertBuildingGroup);

// Removes a group's placeholder without building anything. FsmUnlockBuilding makes the same call
// as its first step.
class FsmBuildingLockedDisapearAnim : public InstantAction {
    void Describe(Fields& fields) override {
        fields("groupId", m_groupId);
        fields("isExcuted", m_isExcuted);
    }

    void Run() override {
        const Handle<BuildingObjectManager> objects = Objects();
        // False when there is no object manager, and otherwise what the call reports.
        Set(m_isExcuted, objects && objects->DestroyOrDisapearBuildingLocked(m_groupId));
        map::MapGlobal::ClickDynamicBuild(BuildHold);
    }

    int m_groupId = 0;
    Var<bool> m_isExcuted;
};

REGISTER_SCRIPT_ACTION(FsmBuildingLockedDisapearAnim);

// Plays a named animation on the building that stands in a group. A missing building is logged and
// the story carries on.
class FsmBuildingAnimation : public InstantAction {
    void Describe(Fields& fields) override {
        fields("buildingGroup", m_buildingGroup);
        fields("animationName", m_animationName);
    }

    void Run() override {
        const Handle<BuildingObjectManager> objects = Objects();
        if (const Handle<Building> building = objects ? objects->GetBuildingObject(m_buildingGroup) : nullptr)
            building->PlayAnim(m_animationName);
        else
            Debug::LogError(fmt::format("剧情建筑动画调用错误{}", m_buildingGroup));
        map::MapGlobal::ClickDynamicBuild(BuildHold);
    }

    int m_buildingGroup = 0;
    std::string m_animationName;
};

REGISTER_SCRIPT_ACTION(FsmBuildingAnimation);

// Clones a prefab under the node of a group's building and hands the clone to the script through
// m_storeObject.
class FsmMapAnimation : public InstantAction {
    void Describe(Fields& fields) override {
        fields("group", m_group);
        fields("prefab", m_prefab);
        fields("storeObject", m_storeObject);
    }

    void Run() override {
        const Handle<BuildingObjectManager> objects = Objects();
        const Handle<Building> building = objects ? objects->GetBuildingObject(m_group) : nullptr;
        const NodeHandle prefab = Get(m_prefab);
        // Leaves m_storeObject as it was, so a script that reads it afterwards finds its earlier
        // value.
        if (!building || !prefab)
            return;
        Set(m_storeObject, prefab->Clone(building->GetNode()));
    }

    int m_group = 0;
    Var<NodeHandle> m_prefab;
    Var<NodeHandle> m_storeObject;
};

REGISTER_SCRIPT_ACTION(FsmMapAnimation);

} // namespace story
