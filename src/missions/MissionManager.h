#pragma once

#include "core/CampaignPosition.h"
#include "core/base/SingletonClass.h"
#include "engine/util/OrderedMap.h"
#include "engine/util/OrderedSet.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace missions {

// The tree of renovation missions and the player's place in it. A mission's id is major * 100 + minor, its unique id
// chapter * 10000 + id, and the stored progress chapter * 1000 + major. Chapters 40 to 42 are the prologue, which is
// played before chapter 1. The "display" position is what the map shows: it stays behind the real one while the
// content of later chapters is not on the device.
class MissionManager : public core::Manager<MissionManager> {
public:
    enum class MissionType { Common, Step };

    struct Mission {
        int chapter = 0;
        std::string icon;
        int id = 0;
        std::vector<int> prevMissions;
        std::vector<int> nextMissions;
        MissionType type = MissionType::Common;
        int star = 0;
        // How many stories a step mission has; 0 for any other.
        int step = 0;
    };

    struct Chapter {
        // The highest major.
        int max = 0;
        engine::OrderedMap<int, Mission> missions;
        // The ids of each major, in table order.
        std::map<int, std::vector<int>> missionTree;
    };

    static constexpr int FirstPrologueChapter = 40;
    static constexpr int NoChapterLimit = 10000;

    static constexpr int GetPreChapterMaxID() { return core::CampaignPosition::GetPreChapterMaxID(); }
    static constexpr int MajorOf(int id) { return id / 100; }
    static constexpr int MinorOf(int id) { return id % 100; }
    static constexpr int MissionUniqueId(int chapter, int id) { return chapter * 10000 + id; }
    // "3,2" gives 302; anything but two numbers gives 0.
    static int GetIdByData(std::string_view text);

    // In the order of play: -1 when the left comes first, 0 when they are the same, else 1.
    static int CompareMissionProgress(int leftChapter, int leftMajor, int rightChapter, int rightMajor);
    static int CompareMissionProgress(int left, int right);
    static int CompareChapter(int left, int right);

    // Whether the cloud copy of the player record holds progress that the device lacks.
    static bool CheckServerDataChanged();

    MissionManager();

    void Init();
    void LoadMission();
    void Reset();

    // The position

    int CurrentChapter() const { return m_currentChapter; }
    void SetCurrentChapter(int chapter);
    int MajorProgress() const { return m_majorProgress; }
    int MaxChapter() const { return static_cast<int>(m_chapters.size()); }
    int GetCurChapterAvailable() const;
    // The share of the chapter's missions that are finished.
    float ChapterProgress() const { return m_chapterProgress; }
    // What can be bought now; empty past the end of the campaign.
    const std::vector<Mission>& CurrentMissions() const { return m_currentMissions; }
    void LoadChapterText();

    int DisplayCurrentChapter() const;
    int DisplayMajorProgress() const;
    engine::OrderedSet<int> DisplayFinishedMissions() const;
    // The chapter whose map scripts run.
    int GetFsmChapter() const;
    void SetResourceLimitChapter(int chapter);
    void SetStageLimitChapter(int chapter);
    // Rebuilds the state of the buildings and the clutter for the display position.
    void UpdateBuildingJungleData();

    // Missions

    // Null when it is not in the table.
    const Mission* GetMission(int chapter, int id) const;
    bool IsMissionOpen(int id) const;
    bool IsMissionFinished(int id) const;
    bool IsMissionFinished(const Mission& mission) const;
    void FindNextOpenedMission(const Mission& mission, engine::OrderedSet<int>& opened) const;
    bool IsChapterLastMission(int chapter, int id) const;
    bool IsLastMission() const;
    // The current position itself counts.
    bool IsFinishMission(int chapter, int major) const;
    bool IsFinishParrotNameMission() const;
    bool IsFinishVelmoraNameMission() const;
    // The stars that the missions so far have cost.
    int GetStarUse() const;

    // Refuses a mission that is not current or costs more than the player has. It neither spends stars nor saves.
    bool FinishMission(const Mission& mission) { return FinishMission(mission.chapter, mission.id); }
    bool FinishMission(int chapter, int id);
    void RefreshCurrentMissions();
    void NextChapter();
    void GoToNextChapter();

    // Plays the next story of a step mission; true when that was its last.
    bool ExecuteStepMission(int chapter, int id);
    int GetStepMissionProgress(int chapter, int id) const;
    // Unique ids and their counts, in turn.
    std::vector<int> _StepMissionToArray() const;

    // Saving

    void SaveData();
    void SyncDataFromServer(bool mapChanged);
    // The developers' jump.
    void SetDataTest(int chapter, int major);

private:
    void ReadMissionRow(const std::vector<std::string>& fields);
    void ReadStepRow(const std::vector<std::string>& fields);
    void LinkMissions();
    void ReadRecord();

    const Chapter* FindChapter(int chapter) const;
    int LimitChapter() const;
    bool IsRecordedAsFinished(int chapter, int id) const;
    const Mission* FindAffordable(int id) const;
    void SkipFinishedMajor(const Chapter& chapter);
    float FinishedShare(const Chapter& chapter) const;
    int StarsOfChapters(int first, int last) const;

    std::vector<Chapter> m_chapters;
    std::vector<int> m_chapterStar;

    int m_currentChapter = 1;
    // The one whose texts were last loaded.
    int m_currentChapterOld = 0;
    int m_majorProgress = 1;
    // Within the current major. Old saves hold plain ids, new ones unique ids.
    engine::OrderedSet<int> m_finishedMissions;
    engine::OrderedMap<int, int> m_stepMissions;
    std::vector<Mission> m_currentMissions;
    float m_chapterProgress = 0;

    int m_resourceLimitChapter = NoChapterLimit;
    int m_stageLimitChapter = NoChapterLimit;
};

} // namespace missions
