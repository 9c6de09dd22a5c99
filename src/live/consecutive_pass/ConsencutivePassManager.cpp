/*
 * Runs a challenge that repeats in timed rounds, with its progress kept in the store. IsOpen is
 * the hub: on meeting a new round it closes the old one, resets the progress and draws the levels,
 * so it has to run before progress is read in a new round. DoBeginChallenge opens a level,
 * DoChallengeWin moves the stage on, and DoChallengeFailed takes a heart. Losing the last heart
 * sends the run back to its first stage and starts a cool-down, which the heart getters end.
 */
#include "live/consecutive_pass/ConsencutivePassManager.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/offers/UserSourceManager.h"
#include "core/AppPorts.h"
#include "core/DeveloperSwitches.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/text/Localization.h"
#include "engine/util/Numbers.h"
#include "live/StoredKeys.h"
#include "live/common/FeatureLog.h"
#include "live/common/LiveSupport.h"
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/windows/UIManager.h"

#include <algorithm>
#include <optional>

namespace live {

using ads_analytics::Analytics;
using core::DB;

namespace {

constexpr FeatureLog Log("ConsencutivePassManager");

const core::FirebaseConfig& Config() {
    return core::FirebaseConfig::Instance();
}

double ServerSeconds() {
    // SecondsUntil(0, now) is minus the present time, so the negation gives seconds since
    // 0001-01-01, the scale of the stored cool-down end.
    return -SecondsUntil(0, core::GlobalVars::ServerTime());
}

std::optional<int64_t> StoredCoolDownEnd() {
    try {
        return DB::GetLong(keys::DB_ConsencutivePass_CDEndTime);
    } catch (const engine::FormatError&) {
        // Text that is no number becomes "no value", which GetHeartCDTime handles like any other
        // damaged end.
        return std::nullopt;
    }
}

int StoredRewardIndex() {
    // The default is -1 for "none collected", because 0 is the index of the first milestone.
    return DB::GetInt(keys::DB_ConsencutivePass_RewardID, -1);
}

// The tables go by stage; a stage outside them counts as the nearest one.
template <std::size_t N>
int AtStage(const std::array<int, N>& table, int index) {
    return table[std::clamp(index, 0, static_cast<int>(N) - 1)];
}

// The developers' pattern "yyyy-MM-dd-hh:mm:ss", as in "2020-07-07-00:00:00", with a 24-hour clock.
std::optional<engine::DateTime> ParseOriginTime(std::string_view text) {
    // Cutting at both signs turns "2020-07-07-00:00:00" into six parts: three for the date and
    // three for the clock.
    const std::vector<std::string> parts = engine::SplitAny(text, "-:");
    if (parts.size() != 6)
        return std::nullopt;
    int fields[6];
    for (int i = 0; i < 6; ++i) {
        const std::optional<int> value = engine::TryParseInt(parts[i]);
        if (!value)
            return std::nullopt;
        fields[i] = *value;
    }
    try {
        // The parts are known to be numbers by now, but not to form a date; what the constructor
        // rejects is turned into "no value".
        return engine::DateTime(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

// The table loaders catch and log their own errors, so bad tuning leaves a short or empty table
// and construction goes on.
ConsencutivePassManager::ConsencutivePassManager() {
    LoadConfig();
    LoadReward();
    LoadConfig_ChallengeStageGroup();
    LoadConfig_ChallengeStageInfo();
    CheckShowDebug();
    // Developers may move the start of the rounds.
    if (const core::DeveloperSwitches* switches = core::DeveloperSwitches::Find())
        GetDebugOriginTime(switches->ConsencutivePassOrgionTime());
}

void ConsencutivePassManager::LoadConfig_ChallengeStageGroup() {
    Log.Guard("连续挑战配置表错误: LoadConfig_ChallengeStageGroup: ",
              [this] { ReadNumberRows(Config().ConsencutivePass_StageGroup, m_draw.m_ChallengeStageGroup); });
}

void ConsencutivePassManager::LoadConfig_ChallengeStageInfo() {
    Log.Guard("连续挑战配置表错误: LoadConfig_ChallengeStageInfo: ", [this] {
        // The stage table comes from UserSourceManager, unlike the groups and rewards, which come
        // from Config.
        ReadPairRows(ads_analytics::UserSourceManager::Instance().GetConsencutivePass_StageInfo(),
                     m_draw.m_ChallengeStageInfo);
    });
}

void ConsencutivePassManager::LoadConfig() {
    Log.Guard("连续闯关配置表错误: LoadConfig_ChallengeStageInfo: ", [this] {
        Log.Guard("连续闯关配置表错误: LoadConfig_ChallengeReward: ",
                  [this] { ReadStagedRewardRows(Config().ConsencutivePass_RewardItems, m_ChallengeRewards); });
    });
}

void ConsencutivePassManager::LoadReward() {
    m_currentRewardIndex = StoredRewardIndex();
}

// The round

Round ConsencutivePassManager::CurrentRound() const {
    // Logged out counts as "no round", whose lowest possible time left makes IsOpen treat the pass
    // as closed.
    if (!IsLoggedIn())
        return {};
    return Clock().At(core::GlobalVars::ServerTime());
}

int ConsencutivePassManager::GetServerLeftTime(int& roundID) const {
    const Round round = CurrentRound();
    roundID = round.id;
    return round.leftTime;
}

int ConsencutivePassManager::GetLeftTime() const {
    // The closed part and "no round" both read as 0 here; GetServerLeftTime hands on the raw
    // value.
    return std::max(CurrentRound().leftTime, 0);
}

// More than a query: it may reset the stored progress, and it draws or forgets the levels.
bool ConsencutivePassManager::IsOpen() {
    // Without groups or stages there is no run to draw.
    if (m_draw.m_ChallengeStageGroup.empty() || m_draw.m_ChallengeStageInfo.empty())
        return false;
    // The first-open mark waives both the unlock level and, further down, the minimum time left.
    const bool hasFirstOpen = DB::HasKey(keys::DB_ConsencutivePass_HasFirstOpen);
    if (core::GlobalVars::Instance().CurStageNum < Config().ConsencutivePass_UnlockLevel && !hasFirstOpen)
        return false;
    const Round round = CurrentRound();
    // A round with less than ThresholdTime left is no longer offered to a newcomer, but a player
    // with the mark keeps it until the time runs out.
    const bool open = round.leftTime > 0 && (round.leftTime >= ThresholdTime || hasFirstOpen);
    if (open) {
        const int64_t end = Clock().EndMarker(round.id);
        // The marker names the round that the stored progress belongs to. It is written after
        // Reset, so a stop in between leads to another reset and not to old progress under the new
        // marker.
        if (!DB::HasKey(keys::DB_ConsencutivePass_EndTime) || DB::GetLong(keys::DB_ConsencutivePass_EndTime) != end) {
            // Close has to come before Reset, which wipes the finished mark that Close checks and
            // the high stage that it reports.
            Close();
            Reset();
            DB::SetLong(keys::DB_ConsencutivePass_EndTime, end);
        }
    }
    // Asked after the roll-over, so that a run finished in the previous round does not keep the
    // new one shut.
    if (IsFinishedStage())
        return false;
    if (!open) {
        // Levels are drawn only into an empty list, so clearing it here lets the next round get
        // its own.
        m_realStages.clear();
        return false;
    }
    if (m_realStages.empty())
        GetRandomStage();
    return true;
}

void ConsencutivePassManager::Close() {
    // The mark limits the report to one per round; Reset deletes it.
    if (DB::HasKey(keys::DB_ConsencutivePass_HasFinished))
        return;
    DB::SetInt(keys::DB_ConsencutivePass_HasFinished, 1);
    Analytics::ConsencutivePass_FinishInStage(DB::GetInt(keys::DB_ConsencutivePass_HighStage));
}

void ConsencutivePassManager::Reset() {
    for (const core::StoredKey* key :
         {&keys::DB_ConsencutivePass_HasFirstOpen, &keys::DB_ConsencutivePass_Stage, &keys::DB_ConsencutivePass_Heart,
          &keys::DB_ConsencutivePass_CDEndTime, &keys::DB_ConsencutivePass_Score, &keys::DB_ConsencutivePass_HighScore,
          &keys::DB_ConsencutivePass_RewardID, &keys::DB_ConsencutivePass_HasFinished})
        DB::DeleteKey(*key);
    // The milestones of the new round start uncollected, also for the menu.
    m_currentRewardIndex = -1;
    // Has to follow the deletions, since it writes starting values under some of the same keys. It
    // also zeroes the high stage, which the list above leaves out.
    StartRound();
}

bool ConsencutivePassManager::IsFirstOpen() {
    // IsOpen has to be asked first: it may reset the round and with it delete the mark that is
    // tested next.
    return IsOpen() && !DB::HasKey(keys::DB_ConsencutivePass_HasFirstOpen);
}

void ConsencutivePassManager::SetFirstOpenMark() {
    DB::SetInt(keys::DB_ConsencutivePass_HasFirstOpen, 1);
}

// True for an empty list as well, so it says something about the run only once the levels are
// drawn.
bool ConsencutivePassManager::IsStageValid() const {
    const int installed = core::CapsConfig::Instance().TotalStageCount;
    return std::all_of(m_realStages.begin(), m_realStages.end(), [installed](int level) { return level <= installed; });
}

void ConsencutivePassManager::ShowUI() {
    // One level beyond the installed ones is enough for the update message, even if the player is
    // still far from it.
    if (IsStageValid()) {
        UIConsencutivePass_Manager::Instance().PushConsencutivePass(true);
        return;
    }
    ui::UIMessageBox::ShowConfirm(core::Localization::Get("UIConsencutivePass_NeedUpdateContent"), nullptr,
                                  core::Localization::Get("UIConsencutivePass_NeedUpdateTitle"));
    Analytics::ConsencutivePass_ShowUpdate();
}

// Answers true once after a win or a failure, because reading clears the request.
bool ConsencutivePassManager::CheckShowMenu() {
    const bool show = m_needShowMenu;
    m_needShowMenu = false;
    return show;
}

// The run

void ConsencutivePassManager::GetRandomStage() {
    // The round's number is the seed, so the list can be drawn again at will and is not stored.
    m_realStages = m_draw.Draw(GetRoundID(), StageDraw::Repeats::Avoided);
}

int ConsencutivePassManager::GetCurrentChallengeStage() const {
    return DB::GetInt(keys::DB_ConsencutivePass_Stage);
}

int ConsencutivePassManager::GetLevelStage() {
    // The levels are forgotten while the pass is closed; the draw gives them again.
    if (m_realStages.empty())
        GetRandomStage();
    return LevelOfStage(m_realStages, GetCurrentChallengeStage());
}

void ConsencutivePassManager::DoBeginChallenge() {
    // Set before the window opens, so that IsChallengeLevel and the failure key already answer for
    // the pass.
    isChallengeStage = true;
    core::AppFlow::Get().OpenStageInfo();
}

void ConsencutivePassManager::StartRound() {
    DB::SetInt(keys::DB_ConsencutivePass_Heart, TotalHeart);
    DB::SetInt(keys::DB_ConsencutivePass_Stage, 0);
    DB::SetInt(keys::DB_ConsencutivePass_HighStage, 0);
    // An end of 0 lies far in the past, so GetHeartCDTime reads it as a cool-down that is over.
    DB::SetLong(keys::DB_ConsencutivePass_CDEndTime, 0);
}

void ConsencutivePassManager::DoChallengeWin() {
    // The stored stage counts wins: winning the first level, at stage 0, stores 1.
    const int stage = GetCurrentChallengeStage() + 1;
    DB::SetInt(keys::DB_ConsencutivePass_Stage, stage);
    // The high stage is kept apart because DoNoHeart sends the stage back to 0 while the best of
    // the round should remain.
    if (DB::GetInt(keys::DB_ConsencutivePass_HighStage) < stage)
        DB::SetInt(keys::DB_ConsencutivePass_HighStage, stage);
    if (stage >= TotalStage)
        DoFinish();
    // The new win has not been shown yet; until it is marked, GetNextRewardStage counts from the
    // stage before.
    DB::DeleteKey(keys::DB_ConsencutivePass_ShowStageDone);
    m_needShowMenu = true;
    PlayToday();
    Analytics::ConsencutivePass_Start();
    Analytics::ConsencutivePass_WinStage(stage);
}

void ConsencutivePassManager::DoChallengeFailed() {
    const int hearts = DB::GetInt(keys::DB_ConsencutivePass_Heart) - 1;
    DB::SetInt(keys::DB_ConsencutivePass_Heart, hearts);
    // With one heart left, a failure makes it 0 and ends the run, not just the level.
    if (hearts <= 0)
        DoNoHeart();
    m_needShowMenu = true;
    PlayToday();
    Analytics::ConsencutivePass_Start();
    Analytics::ConsencutivePass_GameEnd();
}

void ConsencutivePassManager::DoFinish() {
    // Pins the stage to TotalStage, so a finished run never stores a higher one.
    DB::SetInt(keys::DB_ConsencutivePass_Stage, TotalStage);
    DB::SetLong(keys::DB_ConsencutivePass_CDEndTime, 0);
}

// Stage and score start over, while the high stage, the high score and the collected milestones
// stay.
void ConsencutivePassManager::DoNoHeart() {
    DB::SetInt(keys::DB_ConsencutivePass_Heart, 0);
    DB::SetInt(keys::DB_ConsencutivePass_Stage, 0);
    DB::SetInt(keys::DB_ConsencutivePass_Score, 0);
    // With a CDTime of 600 and a present time of 1000.7, the end is stored as 1600. Cutting the
    // fraction keeps it within now + CDTime, the limit that GetHeartCDTime accepts.
    DB::SetLong(keys::DB_ConsencutivePass_CDEndTime, engine::TruncateToLong(ServerSeconds() + CDTime));
}

// Hearts

int ConsencutivePassManager::GetHeartCount() {
    // Refills first, so the count returned already includes hearts whose cool-down has ended.
    CheckResetCD();
    return DB::GetInt(keys::DB_ConsencutivePass_Heart);
}

void ConsencutivePassManager::CheckResetCD() {
    // While hearts are left the cool-down is not looked at. GetHeartCDTime cuts fractions, so the
    // refill comes as soon as less than a second remains.
    if (DB::GetInt(keys::DB_ConsencutivePass_Heart) <= 0 && GetHeartCDTime() <= 0)
        DB::SetInt(keys::DB_ConsencutivePass_Heart, TotalHeart);
}

int ConsencutivePassManager::GetHeartCDTime() {
    const double now = ServerSeconds();
    const std::optional<int64_t> end = StoredCoolDownEnd();
    // A cool-down is never set further ahead than its length, so an end that cannot be read, lies beyond that or
    // before the clock's origin is damaged or was left by a clock set back: it starts over at full length rather than
    // refilling the hearts at once.
    if (!end || *end < 0 || static_cast<double>(*end) > now + CDTime) {
        // The end is logged as text, since it may not be a number at all.
        Log.Warning("the stored heart cool-down \"" + DB::GetString(keys::DB_ConsencutivePass_CDEndTime) +
                    "\" cannot be right and starts over");
        DB::SetLong(keys::DB_ConsencutivePass_CDEndTime, engine::TruncateToLong(now + CDTime));
        return CDTime;
    }
    double left = static_cast<double>(*end) - now;
    if (left < 0) {
        // Refills here too, so that a caller that only polls the countdown also gets the hearts
        // back.
        if (DB::GetInt(keys::DB_ConsencutivePass_Heart) <= 0)
            DB::SetInt(keys::DB_ConsencutivePass_Heart, TotalHeart);
        left = 0;
    }
    // Fractions are cut: 59.9 seconds left read as 59.
    return engine::TruncateToInt(left);
}

// Scores

int ConsencutivePassManager::GetScore() const {
    return DB::GetInt(keys::DB_ConsencutivePass_Score);
}

void ConsencutivePassManager::SetScore(int score) {
    // The score only rises through this method; DoNoHeart and Reset lower it by going to the store
    // directly.
    if (score <= GetScore())
        return;
    DB::SetInt(keys::DB_ConsencutivePass_Score, score);
    SetHighScore(score);
}

int ConsencutivePassManager::GetHighScore() const {
    return DB::GetInt(keys::DB_ConsencutivePass_HighScore);
}

void ConsencutivePassManager::SetHighScore(int score) {
    if (score > GetHighScore())
        DB::SetInt(keys::DB_ConsencutivePass_HighScore, score);
}

int ConsencutivePassManager::GetBasicScore() const {
    return AtStage(BasicScore, GetCurrentChallengeStage());
}

int ConsencutivePassManager::GetBombScore() const {
    // Reads one stage back, unlike GetBasicScore. At stage 0 the index is -1, which AtStage turns
    // into the first entry.
    return AtStage(BombScore, GetCurrentChallengeStage() - 1);
}

int ConsencutivePassManager::CalcScore(int bomb) const {
    // Scores the level just won, as DoChallengeWin has already moved the stage on. At stage 3 both
    // tables are read at entry 2; with 100 and 10 there, 4 bombs make 140.
    const int stage = std::max(GetCurrentChallengeStage() - 1, 0);
    return AtStage(BasicScore, stage) + bomb * AtStage(BombScore, stage);
}

// Milestones

bool ConsencutivePassManager::HasRewardCurrent() {
    const int stage = GetCurrentChallengeStage();
    for (int i = 0; i < GetRewardTotalCount(); ++i) {
        // A milestone counts only at exactly its own stage, not once the run has gone past it.
        if (m_ChallengeRewards[i].stage != stage)
            continue;
        m_currentRewardIndex = StoredRewardIndex();
        // The stored index is the last one collected. With milestones at 3, 6 and 9 and the run at
        // stage 6, a stored 0 leaves index 1 to collect, while a stored 1 does not.
        if (m_currentRewardIndex < i)
            return true;
    }
    return false;
}

int ConsencutivePassManager::GetNextRewardStage() const {
    // An empty table ends at the next check as well: -1 is not below 0 - 1, so back() further down
    // always has an entry.
    const int count = GetRewardTotalCount();
    // The last milestone has been collected: nothing is left to come.
    if (m_currentRewardIndex >= count - 1)
        return NoRewardStage;
    // With milestones at 3 and 6, none collected and the run at stage 3, the answer is 3 until the
    // win has been shown and 6 afterwards.
    const int reached = HasShowStageDone() ? GetCurrentChallengeStage() : GetCurrentChallengeStage() - 1;
    for (int i = 0; i < count; ++i) {
        if (m_ChallengeRewards[i].stage > reached && i > m_currentRewardIndex)
            return m_ChallengeRewards[i].stage;
    }
    // Reached when the run has passed all milestones but the last one is not collected yet.
    return m_ChallengeRewards.back().stage;
}

void ConsencutivePassManager::SetGetRewardMark(int index) {
    // One index stands for all milestones up to it, so they have to be collected in order. Memory
    // and store change together, before the record is sent.
    m_currentRewardIndex = index;
    DB::SetInt(keys::DB_ConsencutivePass_RewardID, index);
    UploadPlayerRecord();
}

void ConsencutivePassManager::ClearReward() {
    m_currentRewardIndex = -1;
    DB::SetInt(keys::DB_ConsencutivePass_RewardID, -1);
}

bool ConsencutivePassManager::HasShowStageDone() const {
    // At stage 0 there is no win to show, so it counts as shown.
    return GetCurrentChallengeStage() == 0 || DB::GetInt(keys::DB_ConsencutivePass_ShowStageDone) == 1;
}

void ConsencutivePassManager::SetShowStageDoneMark(bool b) {
    if (b)
        DB::SetInt(keys::DB_ConsencutivePass_ShowStageDone, 1);
    else
        DB::DeleteKey(keys::DB_ConsencutivePass_ShowStageDone);
}

void ConsencutivePassManager::PlayToday() {
    // Reported once, then silent until ResetPlayToday removes the mark.
    if (DB::GetInt(keys::ConsencutivePass_PlayToday) > 0)
        return;
    Analytics::ConsencutivePass_PlayToday();
    DB::SetInt(keys::ConsencutivePass_PlayToday, 1);
}

void ConsencutivePassManager::ResetPlayToday() {
    DB::DeleteKey(keys::ConsencutivePass_PlayToday);
}

// For developers

void ConsencutivePassManager::LastStage() {
    // Leaves one win to go: the next DoChallengeWin reaches TotalStage and finishes the run.
    DB::SetInt(keys::DB_ConsencutivePass_Stage, TotalStage - 1);
}

void ConsencutivePassManager::ClearADS() {
    DB::DeleteKey(keys::ConsencutivePass_GetHeartsTimes);
    DB::DeleteKey(keys::ConsencutivePass_GetHeartsTimeStamp);
}

void ConsencutivePassManager::GetDebugOriginTime(std::string_view originTime) {
    // Blank text keeps the start as it is without a message; text that cannot be read keeps it
    // too, but is logged.
    if (engine::Trim(originTime).empty())
        return;
    if (const std::optional<engine::DateTime> time = ParseOriginTime(engine::Trim(originTime)))
        startTime = *time;
    else
        Log.Error("原始时间格式错误：" + std::string(originTime));
}

std::string ConsencutivePassManager::GetRealStage() const {
    return m_realStages.empty() ? "还没有生成关卡数据" : GetIntArrayStr(m_realStages);
}

} // namespace live
