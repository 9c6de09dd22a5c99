#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/Event.h"
#include "engine/util/Handle.h"
#include "engine/util/Math.h"

#include <optional>
#include <string>

namespace story {

// Plays one story at a time. A story is the script template "Story_" + name; "…S" brings the town to its end without
// the show when the player skips, and "…E" runs after it has been watched. Nothing is saved while a story plays, so one
// that is cut off leaves its mission unbought.
class StoryManager : public core::Manager<StoryManager> {
public:
    static constexpr int NoMission = -1;
    // What a new player sees first.
    static constexpr const char* OpeningStory = "start";

    StoryManager();

    // False, with nothing changed, when there is no such story. The callback runs once, however the story ends.
    bool StartStory(const std::string& name, engine::Action finishCallback);
    bool StartStory(int chapter, int id, engine::Action finishCallback);
    // One step of a step mission.
    bool StartStory(int chapter, int id, int step);
    // Lets a mission's story, which has been waiting, begin.
    void NotifyFsmStoryStart();

    // Ends the story: pays, saves and hands the camera back.
    void NotifyStoryFinish(bool isUpload);
    void SkipCurrentStory();
    void DestoryCurrentSkip();
    // Abandons the story. Its callback still runs.
    void DestroyCurrent();
    // Takes back a story that has not begun, without running its callback, and returns the map to the player.
    void CancelWaitingStory();
    void PauseStory();
    // A story's change of the town: `stands` when it leaves something to look at (a building, a delivery), not when
    // it takes something away.
    void NoteChange(bool stands) { m_endsOnWhatItMade = stands; }
    // At the end of a skip, whose script has made the story's changes: the view goes back as after a watched story.
    void ReturnViewAfterSkip();

    bool IsStoryMode() const { return !m_currentStory.empty() || isSkipExcuting; }
    // Empty when none runs.
    const std::string& CurrentStory() const { return m_currentStory; }
    int CurrentChapter() const { return m_currentChapter; }
    int CurrentId() const { return m_currentId; }

    // The player is being asked whether to skip, or the skip script runs.
    bool isSkipExcuting = false;
    // A style was chosen in this story.
    bool saveBuildingData = false;

private:
    bool StartMissionStory(int chapter, int id, const std::string& name, engine::Action finishCallback);
    void RunFinishCallback();
    void DestroyStoryObject();
    void ForgetStory();
    void SkipWithoutScript();
    void ReturnView(std::optional<engine::Vec3> view);

    int m_currentChapter = NoMission;
    int m_currentId = NoMission;
    std::string m_currentStory;
    engine::Action m_curCallback;
    engine::NodeHandle m_curFsm;
    engine::NodeHandle m_skipFsm;
    int anlayseStartCount = 0;
    // Where the player had the town's view when the mission's story began.
    std::optional<engine::Vec3> m_viewBefore;
    // The same, kept for the end of a skip.
    std::optional<engine::Vec3> m_viewAfterSkip;
    bool m_endsOnWhatItMade = false;
};

} // namespace story
