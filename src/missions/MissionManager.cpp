/*
 * Keeps the player's place in the mission tree and works out which missions are on offer. Config
 * rows become chapters of missions, which are then linked to those that wait for them. The place
 * is a chapter, a major number within it and the set of ids finished there. RefreshCurrentMissions
 * turns these into the current list and moves on when a major or chapter is complete, so the list
 * is stale until it runs after a change. The place is read from and saved to LocalUser, while the
 * Display methods give a view held back by the chapter limits.
 */
#include "missions/MissionManager.h"

#include "ads_analytics/Analytics.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "core/text/Localization.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "missions/MissionFollowers.h"
#include "missions/MissionStories.h"
#include "missions/MissionTest.h"

namespace missions {

using namespace core;
using namespace engine;
using ads_analytics::Analytics;

namespace {

// The mission tree's position, as the map and the hints read it.
class Position final : public core::CampaignPosition {
    static const MissionManager& Missions() { return MissionManager::Instance(); }

    int CurrentChapter() const override { return Missions().CurrentChapter(); }
    int MajorProgress() const override { return Missions().MajorProgress(); }
    float ChapterProgress() const override { return Missions().ChapterProgress(); }
    int DisplayCurrentChapter() const override { return Missions().DisplayCurrentChapter(); }
    int DisplayMajorProgress() const override { return Missions().DisplayMajorProgress(); }
    int GetFsmChapter() const override { return Missions().GetFsmChapter(); }
    // Asks Find and not Instance, because a null manager is a valid answer here.
    bool Exists() const override { return MissionManager::Find() != nullptr; }
};

// Chapter and major share one saved number: 3012 is chapter 3, major 12. A major therefore has to
// stay below 1000.
constexpr int ChapterStep = 1000;

bool IsPrologue(int chapter) {
    return chapter >= MissionManager::FirstPrologueChapter;
}

// Where a chapter stands in the order of play: the prologue before every main chapter.
int OrderOf(int chapter) {
    // Prologue chapters land below zero: the first becomes -1000 and the second -999, both ahead
    // of chapter 1.
    return IsPrologue(chapter) ? chapter - MissionManager::FirstPrologueChapter - ChapterStep : chapter;
}

// Gives a pointer into the map, or null for an absent key; operator[] would insert an empty entry
// instead.
template <class Map, class Key>
auto* FindIn(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

std::string Joined(const OrderedSet<int>& ids, const char* separator) {
    return Join(ids.Items(), separator);
}

// Replaces the set, so ids from an earlier record do not linger.
void ReadFinished(OrderedSet<int>& finished, std::string_view text) {
    finished.clear();
    for (const int id : Util::StringToIntArray(text))
        finished.insert(id);
}

} // namespace

// "3,2" becomes 302, so the second number has to stay below 100 for ids to remain distinct. Text
// that is not exactly two numbers gives 0, which stands for no mission.
int MissionManager::GetIdByData(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& part : Split(text, ',', EmptyParts::Drop)) {
        const std::optional<int> number = TryParseInt(part);
        if (!number) {
            Debug::LogError(fmt::format("bad mission id: {}", text));
            return 0;
        }
        numbers.push_back(*number);
    }
    return numbers.size() == 2 ? numbers[0] * 100 + numbers[1] : 0;
}

// Gives -1, 0 or 1 as the left place comes before, at or after the right one. Majors matter only
// within one chapter: chapter 2, major 9 comes before chapter 3, major 1.
int MissionManager::CompareMissionProgress(int leftChapter, int leftMajor, int rightChapter, int rightMajor) {
    if (leftChapter != rightChapter)
        return Sign(OrderOf(leftChapter) - OrderOf(rightChapter));
    return Sign(leftMajor - rightMajor);
}

int MissionManager::CompareMissionProgress(int left, int right) {
    return CompareMissionProgress(left / ChapterStep, left % ChapterStep, right / ChapterStep, right % ChapterStep);
}

int MissionManager::CompareChapter(int left, int right) {
    return CompareMissionProgress(left, 0, right, 0);
}

bool MissionManager::CheckServerDataChanged() {
    const LocalUser* server = LocalUser::FindServer();
    // A progress of 0 is none: the cloud copy of an account that has yet to upload its record (a new player's, at its
    // first login) reads so, and chapter 0 would count as past the prologue.
    if (!server || server->MissionProgress == 0)
        return false;
    const LocalUser& local = LocalUser::Current();
    const int order = CompareMissionProgress(server->MissionProgress, local.MissionProgress);
    if (order != 0)
        return order > 0;
    // At the same place, only an id the server has and this device lacks counts as a change; extra
    // local ids do not.
    OrderedSet<int> localFinished;
    ReadFinished(localFinished, local.MissionFinished);
    for (const int id : Util::StringToIntArray(server->MissionFinished)) {
        if (!localFinished.contains(id))
            return true;
    }
    return false;
}

void MissionManager::Init() {
    m_resourceLimitChapter = NoChapterLimit;
    m_stageLimitChapter = NoChapterLimit;
    // Has to come first: SetCurrentChapter clamps the chapter for its texts to MaxChapter, and the
    // refresh below looks the missions up.
    LoadMission();
    const LocalUser& user = LocalUser::Current();
    Analytics::DebugTrace(std::string(core::keys::MissionProgress.name), std::to_string(user.MissionProgress));
    SetCurrentChapter(user.MissionProgress / ChapterStep);
    m_majorProgress = user.MissionProgress % ChapterStep;
    Analytics::DevChapterActive(m_currentChapter);
    ReadFinished(m_finishedMissions, user.MissionFinished);
    RefreshCurrentMissions();
    UpdateBuildingJungleData();
}

// Steps are read after missions, as ReadStepRow refuses ids it cannot find. Linking comes last, so
// prerequisites are found whatever the order of the rows. LinkMissions appends to its lists and so
// relies on the chapters being cleared first.
void MissionManager::LoadMission() {
    m_chapters.clear();
    CapsConfig::LoadConfigFile("Mission", [this](const std::vector<std::string>& fields) { ReadMissionRow(fields); });
    CapsConfig::LoadConfigFile("MissionStep", [this](const std::vector<std::string>& fields) { ReadStepRow(fields); });
    LinkMissions();
}

void MissionManager::ReadMissionRow(const std::vector<std::string>& fields) {
    if (fields.size() < 6) {
        Debug::LogError(fmt::format("Mission: a row needs six fields: {}", Join(fields, " ")));
        return;
    }
    Mission mission;
    mission.chapter = ParseInt(fields[0]);
    if (mission.chapter < 1) {
        Debug::LogError(fmt::format("Mission: bad chapter: {}", fields[0]));
        return;
    }
    mission.icon = fields[1];
    mission.id = GetIdByData(fields[2]);
    // "3,1|3,2" gives 301 and 302; an entry that cannot be read yields 0 and is left out.
    for (const std::string& prev : Split(fields[3], '|', EmptyParts::Drop)) {
        if (const int id = GetIdByData(prev))
            mission.prevMissions.push_back(id);
    }
    mission.type = ParseInt(fields[4]) == 1 ? MissionType::Step : MissionType::Common;
    mission.star = ParseInt(fields[5]);

    // Rows may come in any order of chapters: one for chapter 5 after chapter 2 also makes 3 and
    // 4, empty until their own rows arrive.
    while (static_cast<int>(m_chapters.size()) < mission.chapter)
        m_chapters.emplace_back();
    Chapter& chapter = m_chapters[mission.chapter - 1];
    chapter.max = std::max(chapter.max, MajorOf(mission.id));
    const int id = mission.id;
    chapter.missions[id] = std::move(mission);
}

void MissionManager::ReadStepRow(const std::vector<std::string>& fields) {
    if (fields.size() < 3) {
        Debug::LogError(fmt::format("MissionStep: a row needs three fields: {}", Join(fields, " ")));
        return;
    }
    const int chapter = ParseInt(fields[0]);
    const int id = GetIdByData(fields[1]);
    if (chapter < 1 || chapter > MaxChapter() || !m_chapters[chapter - 1].missions.contains(id)) {
        Debug::LogError(fmt::format("MissionStep: no such mission: {} {}", fields[0], fields[1]));
        return;
    }
    m_chapters[chapter - 1].missions.at(id).step = ParseInt(fields[2]);
}

void MissionManager::LinkMissions() {
    m_chapterStar.assign(m_chapters.size(), 0);
    for (size_t c = 0; c < m_chapters.size(); ++c) {
        Chapter& chapter = m_chapters[c];
        for (const auto& [id, mission] : chapter.missions) {
            chapter.missionTree[MajorOf(id)].push_back(id);
            m_chapterStar[c] += mission.star;
            // Turns the prerequisites round, so that a mission leads to those waiting for it.
            // Links stay within a chapter. An unknown prerequisite is logged here, and
            // IsMissionOpen then keeps the mission closed.
            for (const int prev : mission.prevMissions) {
                if (Mission* before = FindIn(chapter.missions, prev))
                    before->nextMissions.push_back(id);
                else
                    Debug::LogError(fmt::format("Mission: {} of chapter {} waits for the unknown {}", id, c + 1, prev));
            }
        }
    }
}

// Changes the place in memory only: nothing is saved, and the missions on offer stay as they are
// until RefreshCurrentMissions next runs.
void MissionManager::Reset() {
    m_finishedMissions.clear();
    m_majorProgress = 1;
    SetCurrentChapter(1);
    m_stepMissions.clear();
    m_chapterProgress = 0;
}

void MissionManager::SetCurrentChapter(int chapter) {
    // m_currentChapterOld is the chapter whose texts were last asked for, so setting the same
    // chapter again does not reload them.
    if (chapter == m_currentChapterOld) {
        m_currentChapter = chapter;
        return;
    }
    m_currentChapter = chapter;
    m_currentChapterOld = chapter;
    LoadChapterText();
}

int MissionManager::GetCurChapterAvailable() const {
    return std::min(m_currentChapter, MaxChapter());
}

void MissionManager::LoadChapterText() {
    if (GlobalVars::Instance().CurAppFlow() == TAppFlow::LoginScreen)
        return;
    if (core::AppFlow::Get().IsQuittingTown())
        return;
    Localization::LoadChapter(GetCurChapterAvailable());
}

int MissionManager::LimitChapter() const {
    // The stricter limit wins: resources up to chapter 6 and stages up to 5 give 5.
    return std::min(m_resourceLimitChapter, m_stageLimitChapter);
}

MissionManager::MissionManager() {
    Init();
    core::CampaignPosition::Wire(std::make_shared<Position>());
}

int MissionManager::DisplayCurrentChapter() const {
    // The limits are meant for main chapters. Prologue numbers lie above those, so taking the
    // smaller could turn a prologue chapter into a main one.
    if (IsPrologue(m_currentChapter))
        return m_currentChapter;
    return std::min(m_currentChapter, LimitChapter());
}

int MissionManager::DisplayMajorProgress() const {
    const int limit = LimitChapter();
    // Held back, the place shown is the end of the limit chapter: at chapter 7 with a limit of 5,
    // it is chapter 5 at its highest major.
    if (!IsPrologue(m_currentChapter) && limit < m_currentChapter) {
        const Chapter* chapter = FindChapter(limit);
        return chapter ? chapter->max : 0;
    }
    return m_majorProgress;
}

OrderedSet<int> MissionManager::DisplayFinishedMissions() const {
    OrderedSet<int> finished;
    // The finished ids belong to the real chapter and would not fit the earlier one on display.
    if (LimitChapter() < m_currentChapter)
        return finished;
    // An entry under 10000 is a bare id and has the chapter added; a larger one already carries
    // it.
    for (const int id : m_finishedMissions)
        finished.insert(id < 10000 ? MissionUniqueId(m_currentChapter, id) : id);
    return finished;
}

int MissionManager::GetFsmChapter() const {
    const int chapter = DisplayCurrentChapter();
    // At the first major the chapter before still counts: chapter 4 gives 3 at major 1, and 4 from
    // major 2 on. Chapter 1 gives 1.
    return DisplayMajorProgress() == 1 && chapter > 1 ? chapter - 1 : chapter;
}

void MissionManager::SetResourceLimitChapter(int chapter) {
    m_resourceLimitChapter = chapter;
    // A limit can move the displayed place while the real one stands still, so the data is sent
    // again.
    UpdateBuildingJungleData();
}

void MissionManager::SetStageLimitChapter(int chapter) {
    m_stageLimitChapter = chapter;
    UpdateBuildingJungleData();
}

void MissionManager::UpdateBuildingJungleData() {
    MissionTest::Instance().UpdateData(DisplayCurrentChapter(), DisplayMajorProgress(), DisplayFinishedMissions());
}

const MissionManager::Chapter* MissionManager::FindChapter(int chapter) const {
    if (chapter < 1 || chapter > MaxChapter())
        return nullptr;
    return &m_chapters[chapter - 1];
}

const MissionManager::Mission* MissionManager::GetMission(int chapter, int id) const {
    const Chapter* found = FindChapter(chapter);
    return found ? FindIn(found->missions, id) : nullptr;
}

bool MissionManager::IsMissionOpen(int id) const {
    const Mission* mission = GetMission(m_currentChapter, id);
    if (!mission)
        return false;
    // A mission without prerequisites is open, as all_of holds for an empty list.
    return std::ranges::all_of(mission->prevMissions, [this](int prev) {
        const Mission* before = GetMission(m_currentChapter, prev);
        return before && IsMissionFinished(*before);
    });
}

// The set may hold bare ids as well as ids joined with their chapter, so both forms are looked up.
bool MissionManager::IsRecordedAsFinished(int chapter, int id) const {
    return m_finishedMissions.contains(id) || m_finishedMissions.contains(MissionUniqueId(chapter, id));
}

bool MissionManager::IsMissionFinished(int id) const {
    // The set is emptied when a major is complete, so earlier majors count as finished by number
    // alone: at major 4, mission 302 is finished without an entry.
    return MajorOf(id) < m_majorProgress || IsRecordedAsFinished(m_currentChapter, id);
}

bool MissionManager::IsMissionFinished(const Mission& mission) const {
    return MajorOf(mission.id) < m_majorProgress || IsRecordedAsFinished(mission.chapter, mission.id);
}

void MissionManager::FindNextOpenedMission(const Mission& mission, OrderedSet<int>& opened) const {
    for (const int next : mission.nextMissions) {
        const Mission* follower = GetMission(mission.chapter, next);
        if (!follower)
            continue;
        // Looks past followers already finished to those behind them: if B follows the given
        // mission and C follows B, a finished B leads on to C.
        if (IsMissionFinished(*follower))
            FindNextOpenedMission(*follower, opened);
        else if (IsMissionOpen(next) && !opened.contains(next))
            opened.insert(next);
    }
}

bool MissionManager::IsChapterLastMission(int chapter, int id) const {
    const Chapter* found = FindChapter(chapter);
    // Any mission of the highest major qualifies, as several may share it.
    return found && found->max == MajorOf(id);
}

bool MissionManager::IsLastMission() const {
    const Chapter* chapter = FindChapter(m_currentChapter);
    return chapter && m_majorProgress == chapter->max;
}

bool MissionManager::IsFinishMission(int chapter, int major) const {
    // The place just reached counts too: at chapter 3, major 4, the answer is true for major 4 and
    // false for major 5.
    return CompareMissionProgress(chapter, major, m_currentChapter, m_majorProgress) <= 0;
}

bool MissionManager::IsFinishParrotNameMission() const {
    // Major 7 itself does not pass, since the current major is still being worked on.
    return (m_currentChapter == 2 && m_majorProgress > 7) || m_currentChapter > 2;
}

bool MissionManager::IsFinishVelmoraNameMission() const {
    return (m_currentChapter == 5 && m_majorProgress > 12) || m_currentChapter > 5;
}

// The pointer leads into m_currentMissions, so it is void once RefreshCurrentMissions rebuilds
// that list.
const MissionManager::Mission* MissionManager::FindAffordable(int id) const {
    for (const Mission& mission : m_currentMissions) {
        if (mission.id == id)
            return LocalUser::Current().GetStar() >= mission.star ? &mission : nullptr;
    }
    return nullptr;
}

bool MissionManager::FinishMission(int chapter, int id) {
    const Mission* mission = FindAffordable(id);
    if (!mission || mission->chapter != chapter)
        return false;
    // Has to come before the refresh, which needs this entry to see a completed major and also
    // rebuilds the list that `mission` points into.
    m_finishedMissions.insert(MissionUniqueId(mission->chapter, mission->id));
    RefreshCurrentMissions();
    return true;
}

float MissionManager::FinishedShare(const Chapter& chapter) const {
    if (chapter.missions.empty())
        return 0;
    int done = 0;
    // Earlier majors count whole, the current one by its entries. With majors of 3, 4 and 3
    // missions, one finished in the second gives (3 + 1) / 10 = 0.4.
    for (const auto& [major, ids] : chapter.missionTree) {
        if (major < m_majorProgress)
            done += static_cast<int>(ids.size());
    }
    for (const int entry : m_finishedMissions) {
        // The remainder strips the chapter, leaving the id whose major is compared.
        if (MajorOf(entry % 10000) == m_majorProgress)
            ++done;
    }
    return static_cast<float>(done) / static_cast<float>(chapter.missions.size());
}

void MissionManager::RefreshCurrentMissions() {
    // Past the last chapter nothing is on offer and progress stays full; stopping here also keeps
    // the lookup below inside m_chapters.
    if (MaxChapter() < m_currentChapter) {
        m_currentMissions.clear();
        m_finishedMissions.clear();
        m_chapterProgress = 1;
        return;
    }
    const Chapter& chapter = m_chapters[m_currentChapter - 1];
    const auto major = chapter.missionTree.find(m_majorProgress);
    if (major == chapter.missionTree.end()) {
        m_currentMissions.clear();
        m_finishedMissions.clear();
        return;
    }

    const bool allFinished =
        std::ranges::all_of(major->second, [&](int id) { return IsRecordedAsFinished(m_currentChapter, id); });
    if (allFinished) {
        // Majors may have gaps: with 1, 2 and 4 in use, completing 2 leads to 4. Completing the
        // highest ends one past it, which the test below takes as the end of the chapter.
        do
            ++m_majorProgress;
        while (m_majorProgress <= chapter.max && !chapter.missionTree.contains(m_majorProgress));
        m_finishedMissions.clear();
    }
    if (m_majorProgress > chapter.max) {
        // NextChapter calls back into this method once the new chapter is set, so the list has
        // already been built when it returns.
        NextChapter();
        return;
    }

    m_chapterProgress = FinishedShare(chapter);
    m_currentMissions.clear();
    const auto current = chapter.missionTree.find(m_majorProgress);
    if (current == chapter.missionTree.end())
        return;
    for (const int id : current->second) {
        if (IsMissionOpen(id) && !IsMissionFinished(id))
            m_currentMissions.push_back(chapter.missions.at(id));
    }
}

void MissionManager::NextChapter() {
    if (MaxChapter() < m_currentChapter)
        return;
    // Sent before the chapter moves on, so that it names the one completed.
    Analytics::MissionChapter(m_currentChapter);
    GoToNextChapter();
    m_finishedMissions.clear();
    m_majorProgress = 1;
    RefreshCurrentMissions();
}

void MissionManager::GoToNextChapter() {
    SetCurrentChapter(m_currentChapter + 1);
    // Past the last prologue chapter, play goes on at chapter 1. A lower number stays beyond
    // MaxChapter, which RefreshCurrentMissions takes as nothing left to play.
    if (m_currentChapter > FirstPrologueChapter && m_currentChapter > MaxChapter())
        SetCurrentChapter(1);
}

bool MissionManager::ExecuteStepMission(int chapter, int id) {
    // A copy, so that the refresh inside the loop can rebuild m_currentMissions without disturbing
    // the walk.
    const std::vector<Mission> current = m_currentMissions;
    for (const Mission& mission : current) {
        if (mission.chapter != chapter || mission.id != id || LocalUser::Current().GetStar() < mission.star)
            continue;
        const int unique = MissionUniqueId(chapter, id);
        int& count = m_stepMissions[unique];
        ++count;
        MissionStories::Get().StartStory(chapter, id, count);
        // With three steps, the first two calls return false and the third returns true. The count
        // is erased only after its last use, because `count` refers into the map.
        if (count >= mission.step) {
            m_stepMissions.erase(unique);
            m_finishedMissions.insert(unique);
            RefreshCurrentMissions();
            return true;
        }
    }
    return false;
}

int MissionManager::GetStepMissionProgress(int chapter, int id) const {
    const int* count = FindIn(m_stepMissions, MissionUniqueId(chapter, id));
    return count ? *count : 0;
}

std::vector<int> MissionManager::_StepMissionToArray() const {
    // Laid out flat as id, count, id, count, so the length is even.
    std::vector<int> pairs;
    for (const auto& [unique, count] : m_stepMissions) {
        pairs.push_back(unique);
        pairs.push_back(count);
    }
    return pairs;
}

int MissionManager::StarsOfChapters(int first, int last) const {
    int stars = 0;
    // Both ends are included and numbers outside the config are passed over; a range such as 1 to
    // 0 adds up to 0.
    for (int chapter = first; chapter <= last && chapter <= MaxChapter(); ++chapter) {
        if (chapter >= 1)
            stars += m_chapterStar[chapter - 1];
    }
    return stars;
}

int MissionManager::GetStarUse() const {
    // Follows the order of play: within the prologue only its earlier chapters have been paid for,
    // while a main chapter has the whole prologue and the main chapters before it behind it.
    int stars = IsPrologue(m_currentChapter)
                    ? StarsOfChapters(FirstPrologueChapter, m_currentChapter - 1)
                    : StarsOfChapters(FirstPrologueChapter, MaxChapter()) + StarsOfChapters(1, m_currentChapter - 1);
    const Chapter* chapter = FindChapter(m_currentChapter);
    if (!chapter)
        return stars;
    for (const auto& [id, mission] : chapter->missions) {
        if (MajorOf(id) >= 1 && MajorOf(id) < m_majorProgress)
            stars += mission.star;
    }
    // Earlier majors were added in full above, so only entries of the current major count here;
    // others would be added twice.
    for (const int entry : m_finishedMissions) {
        const int id = entry % 10000;
        if (MajorOf(id) != m_majorProgress)
            continue;
        if (const Mission* mission = FindIn(chapter->missions, id))
            stars += mission->star;
    }
    return stars;
}

void MissionManager::SaveData() {
    LocalUser& user = LocalUser::Current();
    // Chapter 3, major 12 is stored as 3012; Init and SyncDataFromServer split it by the same
    // step.
    user.MissionProgress = m_majorProgress + m_currentChapter * ChapterStep;
    DB::SetInt(core::keys::MissionProgress, user.MissionProgress);
    Analytics::DebugTrace(std::string(core::keys::MissionProgress.name), std::to_string(user.MissionProgress));
    // The two records differ in form: LocalUser gets the ids joined by commas, the DB by bars.
    user.MissionFinished = Joined(m_finishedMissions, ",");
    DB::SetString(core::keys::MissionFinished, Joined(m_finishedMissions, "|"));
}

void MissionManager::SyncDataFromServer(bool mapChanged) {
    // The place is taken from the current user, so the record to adopt has to be there before the
    // call.
    const LocalUser& user = LocalUser::Current();
    SetCurrentChapter(user.MissionProgress / ChapterStep);
    m_majorProgress = user.MissionProgress % ChapterStep;
    ReadFinished(m_finishedMissions, user.MissionFinished);
    RefreshCurrentMissions();
    // The window's kept list describes the old place, so it is dropped once the new one is worked
    // out.
    MissionFollowers::Get().SetRefreshItems();
    if (mapChanged) {
        UpdateBuildingJungleData();
        // Saved after the refresh, which may have moved past the place that was read.
        SaveData();
    }
}

void MissionManager::SetDataTest(int chapter, int major) {
    SetCurrentChapter(chapter);
    m_majorProgress = major;
    RefreshCurrentMissions();
    m_finishedMissions.clear();
    SaveData();
    UpdateBuildingJungleData();
}

} // namespace missions
