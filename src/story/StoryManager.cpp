#include "story/StoryManager.h"

#include "ads_analytics/Analytics.h"
#include "buildings/groups/BuildingManager.h"
#include "buildings/groups/BuildingObjectManager.h"
#include "content/GameBundleManager.h"
#include "core/CampaignPosition.h"
#include "core/player/LocalUser.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/Variables.h"
#include "map/camera/MapDrag.h"
#include "map/characters/FeedbackManager.h"
#include "map/clutter/JungleObjectManager.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MapMaskManager.h"
#include "map/traffic/PatrolManager.h"
#include "missions/MissionManager.h"
#include "missions/MissionStories.h"
#include "story/StoryFlowActions.h"
#include "ui/TutorialGate.h"

namespace story {

using namespace core;
using namespace engine;
using namespace buildings;
using namespace missions;
using ads_analytics::Analytics;
using content::GameBundleManager;

namespace {

constexpr const char* StartFlag = "storyStart";
// As long as the story's own camera moves take.
constexpr float ReturnViewSeconds = 0.8f;

std::string TemplateOf(const std::string& story) {
    return "Story_" + story;
}

void SetStartFlag(bool value) {
    if (Variables::Global().Has(StartFlag))
        Variables::Global().Set(StartFlag, value);
}

void SetStoryCamera(bool storyMode) {
    map::MapGlobal* map = map::MapGlobal::Find();
    if (map && map->MapDrag)
        map->MapDrag->SetStoryMode(storyMode);
}

// What every end of a story does to the map: the camera is the player's again, and masks, bounds and traffic follow
// the new position.
void HandMapBack() {
    SetStoryCamera(false);
    map::MapMaskManager::UpdateMask();
    map::MapGlobal::RefreshMapBound();
    map::PatrolManager::Instance().LoadPatrolManager();
}

NodeHandle CreateStory(const std::string& story) {
    const std::shared_ptr<Template> asset = GameBundleManager::GetGameObject(TemplateOf(story));
    return asset ? asset->Instantiate() : nullptr;
}

// The mission stories as the mission tree and its window start them.
class Stories final : public missions::MissionStories {
    bool StartStory(int chapter, int id, Action paid) override {
        return StoryManager::Instance().StartStory(chapter, id, std::move(paid));
    }
    void StartStory(int chapter, int id, int step) override { StoryManager::Instance().StartStory(chapter, id, step); }
    void NotifyFsmStoryStart() override { StoryManager::Instance().NotifyFsmStoryStart(); }
    void CancelWaitingStory() override { StoryManager::Instance().CancelWaitingStory(); }
};

// The runner's state as the map reads it.
class State final : public core::StoryState {
    bool IsStoryMode() const override {
        const StoryManager* story = StoryManager::Find();
        return story && story->IsStoryMode();
    }
};

} // namespace

StoryManager::StoryManager() {
    core::StoryState::Wire(std::make_shared<State>());
    missions::MissionStories::Wire(std::make_shared<Stories>());
    // Mission stories wait on it; it is declared here so that the window can always release them.
    if (!Variables::Global().Has(StartFlag))
        Variables::Global().Set(StartFlag, false);
}

bool StoryManager::StartStory(const std::string& name, Action finishCallback) {
    const std::shared_ptr<Template> asset = GameBundleManager::GetGameObject(TemplateOf(name));
    if (!asset)
        return false;
    SetStartFlag(false);
    map::MapGlobal::Instance().MapEnable = false;
    map::FeedbackManager::Instance().ClearFeedback();
    map::FeedbackManager::Instance().FillEmpty();
    map::MapGlobal::DestroyIdleFsm();
    map::MapGlobal::SetRoleIdle();
    SetStoryCamera(true);
    m_currentStory = name;
    m_curFsm = asset->Instantiate();
    map::MapGlobal::DestoryAllFsm();
    map::PatrolManager::Instance().Destroy();
    m_curCallback = std::move(finishCallback);
    ++anlayseStartCount;
    Analytics::DebugTrace("Stroy", fmt::format("{},{}", name, anlayseStartCount));
    return true;
}

bool StoryManager::StartStory(int chapter, int id, Action finishCallback) {
    return StartMissionStory(
        chapter, id, fmt::format("{0}-{1}-{2}", chapter, MissionManager::MajorOf(id), MissionManager::MinorOf(id)),
        std::move(finishCallback));
}

bool StoryManager::StartStory(int chapter, int id, int step) {
    return StartMissionStory(
        chapter, id,
        fmt::format("{0}-{1}-{2}S{3}", chapter, MissionManager::MajorOf(id), MissionManager::MinorOf(id), step),
        nullptr);
}

bool StoryManager::StartMissionStory(int chapter, int id, const std::string& name, Action finishCallback) {
    m_currentChapter = chapter;
    m_currentId = id;
    const map::MapGlobal* map = map::MapGlobal::Find();
    const std::optional<Vec3> view =
        map && map->MapDrag ? std::optional<Vec3>(map->MapDrag->ViewPoint()) : std::nullopt;
    if (StartStory(name, std::move(finishCallback))) {
        m_viewBefore = view;
        m_viewAfterSkip.reset();
        m_endsOnWhatItMade = false;
        return true;
    }
    // Nothing starts, so nothing must look as if it had.
    m_currentChapter = NoMission;
    m_currentId = NoMission;
    return false;
}

void StoryManager::NotifyFsmStoryStart() {
    SetStartFlag(true);
}

void StoryManager::RunFinishCallback() {
    InvokeOnce(m_curCallback);
}

void StoryManager::DestroyStoryObject() {
    if (m_curFsm)
        m_curFsm->Destroy();
    m_curFsm = nullptr;
}

void StoryManager::SkipCurrentStory() {
    const std::string skipName = m_currentStory + "S";
    DestroyStoryObject();
    m_currentStory.clear();
    RunFinishCallback();
    m_skipFsm = CreateStory(skipName);
    if (!m_skipFsm)
        SkipWithoutScript();
}

void StoryManager::SkipWithoutScript() {
    // Without its skip script the story still has to end as a skip would: paid, saved and the map given back.
    FsmStorySkip::BeginSkip();
    FsmStorySkipFinish::EndSkip();
    // The town is rebuilt from the tables, as a skip script would have left it.
    MissionManager::Instance().UpdateBuildingJungleData();
    if (const Handle<BuildingObjectManager> objects = BuildingObjectManager::Singleton())
        objects->Reload();
    if (const Handle<map::JungleObjectManager> clutter = map::JungleObjectManager::Singleton())
        clutter->Reload();
}

void StoryManager::DestoryCurrentSkip() {
    SetStoryCamera(false);
    if (m_skipFsm)
        m_skipFsm->Destroy();
    m_skipFsm = nullptr;
}

void StoryManager::NotifyStoryFinish(bool isUpload) {
    RunFinishCallback();
    if (std::exchange(saveBuildingData, false))
        BuildingManager::Instance().SaveData();
    MissionManager::Instance().SaveData();
    if (isUpload)
        LocalUser::UploadUserData(nullptr, nullptr, true);
    map::FeedbackManager::Instance().ClearFeedback();
    Analytics::MissionFinish(m_currentChapter, m_currentId);
    // Before the tutorial hears of it, so that a tutorial that shows the player something takes the view over. A skip
    // makes the story's changes after this, so its view is settled when the skip ends.
    if (isSkipExcuting)
        m_viewAfterSkip = std::exchange(m_viewBefore, std::nullopt);
    else
        ReturnView(std::exchange(m_viewBefore, std::nullopt));
    ui::TutorialGate::Get().CheckStoryFinishFTUE(m_currentChapter, m_currentId);
    ForgetStory();
    HandMapBack();
}

// The story's camera went to each change. One that ends on what it made leaves the view there; otherwise the player
// gets back the view they had, where what they were about to work on stands, rather than a road where rubbish lay.
void StoryManager::ReturnView(std::optional<Vec3> view) {
    const map::MapGlobal* map = map::MapGlobal::Find();
    if (view && !m_endsOnWhatItMade && map && map->MapDrag)
        map->MapDrag->GlideTo(*view, ReturnViewSeconds);
}

void StoryManager::ReturnViewAfterSkip() {
    ReturnView(std::exchange(m_viewAfterSkip, std::nullopt));
}

void StoryManager::ForgetStory() {
    m_viewBefore.reset();
    m_currentChapter = NoMission;
    m_currentId = NoMission;
    m_currentStory.clear();
}

void StoryManager::DestroyCurrent() {
    m_viewAfterSkip.reset();
    DestroyStoryObject();
    ForgetStory();
    RunFinishCallback();
}

void StoryManager::CancelWaitingStory() {
    DestroyStoryObject();
    ForgetStory();
    m_curCallback = nullptr;
    HandMapBack();
    map::MapGlobal::EnableMap();
    map::MapGlobal::InitFsm();
}

void StoryManager::PauseStory() {
    if (!m_curFsm)
        return;
    if (const Handle<ScriptRunner> runner = m_curFsm->Get<ScriptRunner>())
        runner->SetEnabled(false);
}

} // namespace story
