/*
 * Plays missions in rounds driven by timers and polling. StartMission checks the target and opens
 * the mission window, ExecuteMission launches the mission, and Update then watches the windows
 * until the story is over and schedules StartMission again. The m_isAuto flags and the window
 * pointers carry state from Update to the delayed answer steps.
 */
#include "devtools/diagnostics/MissionAutoTest.h"

#include "account/windows/names/UIVelmoraChangeName.h"
#include "core/base/Timer.h"
#include "core/player/LocalUser.h"
#include "devtools/TestEnviroment.h"
#include "engine/platform/Time.h"
#include "live/stage/StageEventManager.h"
#include "mapwindows/UIChangeBuilding.h"
#include "mapwindows/UIGetReward.h"
#include "mapwindows/UIMission.h"
#include "missions/MissionManager.h"
#include "story/StoryManager.h"
#include "ui/windows/UIManager.h"

namespace devtools {

REGISTER_COMPONENT(MissionAutoTest);

using ui::UIManager;

namespace {

// Past every level, so that no level stands in the way of a mission.
constexpr int BeyondLastStage = 9999;

template <class Window>
std::shared_ptr<Window> Open(std::string_view name) {
    // The result is null when the lookup gives nothing and also when the window found is not a
    // Window, so callers test one condition.
    return std::dynamic_pointer_cast<Window>(UIManager::Instance().GetUI(name));
}

} // namespace

void MissionAutoTest::After(float seconds, void (MissionAutoTest::*step)()) {
    core::Timer::AddDelayFunc(seconds, Bind([this, step] { (this->*step)(); }));
}

void MissionAutoTest::AutoStart() {
    live::StageEventManager::JumpStage(BeyondLastStage);
    if (TestEnviroment* environment = TestEnviroment::Instance())
        environment->SkipDialog = true;
    core::LocalUser::Current().ParrotName = "TestParrot";
    StartMission();
}

void MissionAutoTest::StartMission() {
    const missions::MissionManager& missions = missions::MissionManager::Instance();
    // With a target of chapter 3, step 5, the run goes on at chapter 3, step 4 and ends at chapter
    // 3, step 5 or anywhere in chapter 4.
    if (missions.CurrentChapter() > testChapter ||
        (missions.CurrentChapter() == testChapter && missions.MajorProgress() >= testMajorProgress))
        return;
    m_isAutoSelChangeBuilding = true;
    m_isAutoGetChapterReward = true;
    m_isAutoVelmoraChangeName = true;
    m_uiMission = Open<mapwindows::UIMission>("UIMission");
    if (!m_uiMission)
        m_uiMission = UIManager::Instance().Push<mapwindows::UIMission>();
    After(4, &MissionAutoTest::ExecuteMission);
}

void MissionAutoTest::ExecuteMission() {
    if (m_uiMission)
        m_uiMission->ExecuteMissionTestAuto();
    m_uiMission = nullptr;
    // Until this delay is over Update ignores the windows. Otherwise it could find UIMission still
    // on top with no story running and take the round for finished.
    core::Timer::AddDelayFunc(2, Bind([this] { m_inStory = true; }));
}

void MissionAutoTest::Update() {
    m_time += engine::Time::Delta();
    if (m_time < 1)
        return;
    // Holding the clock at 1 keeps the test above passed, so after the first second the checks
    // below run on each frame.
    m_time = 1;
    if (!m_inStory)
        return;
    UIManager& windows = UIManager::Instance();
    const std::shared_ptr<ui::UI> top = windows.GetTop();
    if (!story::StoryManager::Instance().IsStoryMode() && (!top || top->GetName() == "UIMission")) {
        // Cleared before the delay starts, so that the next frames do not schedule further rounds.
        m_inStory = false;
        After(2, &MissionAutoTest::StartMission);
    }
    // The flag is tested first, so a pointer waiting for SelBuilding is not overwritten, and
    // clearing it keeps one window from being answered twice.
    if (m_isAutoSelChangeBuilding && (m_uiChangeBuilding = Open<mapwindows::UIChangeBuilding>("UIChangeBuilding"))) {
        m_isAutoSelChangeBuilding = false;
        After(2, &MissionAutoTest::SelBuilding);
    }
    if (m_isAutoGetChapterReward && (m_uiGetReward = Open<mapwindows::UIGetReward>("UIGetReward"))) {
        m_isAutoGetChapterReward = false;
        After(5, &MissionAutoTest::GetChapterReward);
    }
    if (m_isAutoVelmoraChangeName &&
        (m_uiVelmoraChangeName = Open<account::UIVelmoraChangeName>("UIVelmoraChangeName"))) {
        m_isAutoVelmoraChangeName = false;
        After(2, &MissionAutoTest::SelVelmoraName);
    }
}

void MissionAutoTest::SelBuilding() {
    // The window may have been released during the wait, while the shared pointer still holds the
    // object.
    if (m_uiChangeBuilding && !m_uiChangeBuilding->IsReleased())
        m_uiChangeBuilding->OnConfirm();
    m_uiChangeBuilding = nullptr;
    // The reward and naming flags wait for the next StartMission; this one is set again after 20
    // seconds, so one round can answer several building windows.
    core::Timer::AddDelayFunc(20, Bind([this] { m_isAutoSelChangeBuilding = true; }));
}

void MissionAutoTest::GetChapterReward() {
    if (m_uiGetReward && !m_uiGetReward->IsReleased())
        m_uiGetReward->OnBackKey();
    m_uiGetReward = nullptr;
}

void MissionAutoTest::SelVelmoraName() {
    if (m_uiVelmoraChangeName && !m_uiVelmoraChangeName->IsReleased())
        m_uiVelmoraChangeName->OnItemClick(0);
    m_uiVelmoraChangeName = nullptr;
}

} // namespace devtools
