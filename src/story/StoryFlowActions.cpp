// The actions that carry a story from its start to its end, and those that a chapter's end uses.

#include "story/StoryFlowActions.h"

#include "content/DownloadManager.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/script/ScriptRunner.h"
#include "map/camera/MapDrag.h"
#include "map/characters/RoleController3D.h"
#include "map/scene/MapGlobal.h"
#include "mapwindows/UIGetReward.h"
#include "missions/MissionManager.h"
#include "story/StoryManager.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

namespace story {

using namespace core;
using namespace engine;
using namespace missions;
using namespace mapwindows;
using ui::TownHud;

namespace {

void HideHud() {
    if (TownHud* hud = TownHud::Find())
        hud->HideAllItem();
}

void ShowHudMapItems() {
    if (TownHud* hud = TownHud::Find())
        hud->ShowMapItems();
}

Handle<map::MapDrag> Drag() {
    map::MapGlobal* map = map::MapGlobal::Find();
    return map ? map->MapDrag : nullptr;
}

} // namespace

void FsmStoryFinish::FinishStory(bool isUpload) {
    map::MapGlobal::EnableMap();
    ShowHudMapItems();
    const std::string name = StoryManager::Instance().CurrentStory();
    StoryManager::Instance().NotifyStoryFinish(isUpload);
    map::MapGlobal::NotifyStoryFinish(name);
}

void FsmStoryFinish::OnEnter() {
    FinishStory(true);
    Finish();
    Owner().Destroy();
}

REGISTER_SCRIPT_ACTION(FsmStoryFinish);

void FsmStorySkipFinish::EndSkip() {
    StoryManager::Instance().DestoryCurrentSkip();
    StoryManager::Instance().isSkipExcuting = false;
    map::MapGlobal::EnableMap();
    map::MapGlobal::InitFsm();
    ShowHudMapItems();
    StoryManager::Instance().ReturnViewAfterSkip();
}

void FsmStorySkipFinish::OnEnter() {
    // The skip object is this script's own, and goes with the skip.
    EndSkip();
    Finish();
    Owner().Destroy();
}

REGISTER_SCRIPT_ACTION(FsmStorySkipFinish);

// The first action of a mission's story, once the window that bought it has gone.
class FsmStoryStart : public ScriptAction {
    void Describe(Fields& fields) override { fields("cameraZoom", m_cameraZoom); }

    void OnEnter() override {
        HideHud();
        if (m_cameraZoom.IsSet()) {
            if (const Handle<map::MapDrag> drag = Drag()) {
                drag->zoom = Get(m_cameraZoom);
                drag->UpdateZoom();
            }
        }
        ui::UIManager::Instance().CloseAll();
        map::MapGlobal::Instance().MapEnable = false;
        map::MapGlobal::NotifyStoryStart();
        StoryManager::Instance().isSkipExcuting = false;
        m_entered = true;
    }

    void OnUpdate() override {
        if (std::exchange(m_entered, false))
            Finish();
    }

    Var<float> m_cameraZoom;
    bool m_entered = false;
};

REGISTER_SCRIPT_ACTION(FsmStoryStart);

void FsmStorySkip::BeginSkip() {
    if (map::MapGlobal* map = map::MapGlobal::Find()) {
        for (const auto& [name, role] : map->Roles) {
            if (!role)
                continue;
            role->cameraFocus = false;
            role->SetIdleFast();
            role->SetActive(false);
        }
    }
    FsmStoryFinish::FinishStory(false);
    if (const Handle<map::MapDrag> drag = Drag())
        drag->SetStoryMode(true);
    HideHud();
    map::MapGlobal::DisableMap();
}

void FsmStorySkip::OnEnter() {
    BeginSkip();
    Finish();
}

REGISTER_SCRIPT_ACTION(FsmStorySkip);

// Stores the chapter's reward as owed and queues it for the map, and looks for the next chapter's content.
class FsmChapterEnd : public ScriptAction {
    void Describe(Fields& fields) override { fields("chapter", m_chapter); }

    void OnEnter() override {
        // A chapter outside the remote list has nothing to give: that is a content fault, not a reason to stop.
        if (UIGetReward::HasReward(m_chapter))
            UIGetReward::Owe(m_chapter);
        else
            Debug::LogError(fmt::format("no chapter reward for chapter {}", m_chapter));
        Finish();
        content::DownloadManager::Instance().CheckDownload("ChapterEnd");
    }

    int m_chapter = 0;
};

REGISTER_SCRIPT_ACTION(FsmChapterEnd);

// Branches on where the map stands in the campaign.
class FsmChapterProgressCompare : public InstantAction {
    void Describe(Fields& fields) override {
        fields("chapter", m_chapter);
        fields("majorProgress", m_majorProgress);
    }

    void Run() override {
        const MissionManager& missions = MissionManager::Instance();
        const int order = MissionManager::CompareMissionProgress(
            missions.DisplayCurrentChapter(), missions.DisplayMajorProgress(), m_chapter, m_majorProgress);
        SendEvent(order == 0 ? "equal" : order < 0 ? "lessThan" : "greaterThan");
    }

    int m_chapter = 0;
    int m_majorProgress = 0;
};

REGISTER_SCRIPT_ACTION(FsmChapterProgressCompare);

class UnLoadLevel : public InstantAction {
    void Describe(Fields& fields) override { fields("levelName", m_levelName); }

    void Run() override { Scene::Unload(Get(m_levelName)); }

    Var<std::string> m_levelName;
};

REGISTER_SCRIPT_ACTION(UnLoadLevel);

} // namespace story
