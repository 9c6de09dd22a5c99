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

constexpr const char* EndTimeKey = "DB_ConsencutivePass_EndTime";
constexpr const char* HasFirstOpenKey = "DB_ConsencutivePass_HasFirstOpen";
constexpr const char* StageKey = "DB_ConsencutivePass_Stage";
constexpr const char* HighStageKey = "DB_ConsencutivePass_HighStage";
constexpr const char* HeartKey = "DB_ConsencutivePass_Heart";
constexpr const char* CDEndTimeKey = "DB_ConsencutivePass_CDEndTime";
constexpr const char* ScoreKey = "DB_ConsencutivePass_Score";
constexpr const char* HighScoreKey = "DB_ConsencutivePass_HighScore";
constexpr const char* RewardIDKey = "DB_ConsencutivePass_RewardID";
constexpr const char* ShowStageDoneKey = "DB_ConsencutivePass_ShowStageDone";
constexpr const char* HasFinishedKey = "DB_ConsencutivePass_HasFinished";
constexpr const char* PlayTodayKey = "ConsencutivePass_PlayToday";

const core::FirebaseConfig& Config() {
    return core::FirebaseConfig::Instance();
}

double ServerSeconds() {
    return -SecondsUntil(0, core::GlobalVars::ServerTime());
}

std::optional<int64_t> StoredCoolDownEnd() {
    try {
        return DB::GetLong(CDEndTimeKey);
    } catch (const engine::FormatError&) {
        return std::nullopt;
    }
}

int StoredRewardIndex() {
    return DB::GetInt(RewardIDKey, -1);
}

// The tables go by stage; a stage outside them counts as the nearest one.
template <std::size_t N>
int AtStage(const std::array<int, N>& table, int index) {
    return table[std::clamp(index, 0, static_cast<int>(N) - 1)];
}

// The developers' pattern "yyyy-MM-dd-hh:mm:ss", as in "2020-07-07-00:00:00", with a 24-hour clock.
std::optional<engine::DateTime> ParseOriginTime(std::string_view text) {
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
        return engine::DateTime(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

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
    return std::max(CurrentRound().leftTime, 0);
}

bool ConsencutivePassManager::IsOpen() {
    // Without groups or stages there is no run to draw.
    if (m_draw.m_ChallengeStageGroup.empty() || m_draw.m_ChallengeStageInfo.empty())
        return false;
    const bool hasFirstOpen = DB::HasKey(HasFirstOpenKey);
    if (core::GlobalVars::Instance().CurStageNum < Config().ConsencutivePass_UnlockLevel && !hasFirstOpen)
        return false;
    const Round round = CurrentRound();
    const bool open = round.leftTime > 0 && (round.leftTime >= ThresholdTime || hasFirstOpen);
    if (open) {
        const int64_t end = Clock().EndMarker(round.id);
        if (!DB::HasKey(EndTimeKey) || DB::GetLong(EndTimeKey) != end) {
            Close();
            Reset();
            DB::SetLong(EndTimeKey, end);
        }
    }
    if (IsFinishedStage())
        return false;
    if (!open) {
        m_realStages.clear();
        return false;
    }
    if (m_realStages.empty())
        GetRandomStage();
    return true;
}

void ConsencutivePassManager::Close() {
    if (DB::HasKey(HasFinishedKey))
        return;
    DB::SetInt(HasFinishedKey, 1);
    Analytics::ConsencutivePass_FinishInStage(DB::GetInt(HighStageKey));
}

void ConsencutivePassManager::Reset() {
    for (const char* key :
         {HasFirstOpenKey, StageKey, HeartKey, CDEndTimeKey, ScoreKey, HighScoreKey, RewardIDKey, HasFinishedKey})
        DB::DeleteKey(key);
    // The milestones of the new round start uncollected, also for the menu.
    m_currentRewardIndex = -1;
    StartRound();
}

bool ConsencutivePassManager::IsFirstOpen() {
    return IsOpen() && !DB::HasKey(HasFirstOpenKey);
}

void ConsencutivePassManager::SetFirstOpenMark() {
    DB::SetInt(HasFirstOpenKey, 1);
}

bool ConsencutivePassManager::IsStageValid() const {
    const int installed = core::CapsConfig::Instance().TotalStageCount;
    return std::all_of(m_realStages.begin(), m_realStages.end(), [installed](int level) { return level <= installed; });
}

void ConsencutivePassManager::ShowUI() {
    if (IsStageValid()) {
        UIConsencutivePass_Manager::Instance().PushConsencutivePass(true);
        return;
    }
    ui::UIMessageBox::ShowConfirm(core::Localization::Get("UIConsencutivePass_NeedUpdateContent"), nullptr,
                                  core::Localization::Get("UIConsencutivePass_NeedUpdateTitle"));
    Analytics::ConsencutivePass_ShowUpdate();
}

bool ConsencutivePassManager::CheckShowMenu() {
    const bool show = m_needShowMenu;
    m_needShowMenu = false;
    return show;
}

// The run

void ConsencutivePassManager::GetRandomStage() {
    m_realStages = m_draw.Draw(GetRoundID(), StageDraw::Repeats::Avoided);
}

int ConsencutivePassManager::GetCurrentChallengeStage() const {
    return DB::GetInt(StageKey);
}

int ConsencutivePassManager::GetLevelStage() {
    // The levels are forgotten while the pass is closed; the draw gives them again.
    if (m_realStages.empty())
        GetRandomStage();
    return LevelOfStage(m_realStages, GetCurrentChallengeStage());
}

void ConsencutivePassManager::DoBeginChallenge() {
    isChallengeStage = true;
    core::AppFlow::Get().OpenStageInfo();
}

void ConsencutivePassManager::StartRound() {
    DB::SetInt(HeartKey, TotalHeart);
    DB::SetInt(StageKey, 0);
    DB::SetInt(HighStageKey, 0);
    DB::SetLong(CDEndTimeKey, 0);
}

void ConsencutivePassManager::DoChallengeWin() {
    const int stage = GetCurrentChallengeStage() + 1;
    DB::SetInt(StageKey, stage);
    if (DB::GetInt(HighStageKey) < stage)
        DB::SetInt(HighStageKey, stage);
    if (stage >= TotalStage)
        DoFinish();
    DB::DeleteKey(ShowStageDoneKey);
    m_needShowMenu = true;
    PlayToday();
    Analytics::ConsencutivePass_Start();
    Analytics::ConsencutivePass_WinStage(stage);
}

void ConsencutivePassManager::DoChallengeFailed() {
    const int hearts = DB::GetInt(HeartKey) - 1;
    DB::SetInt(HeartKey, hearts);
    if (hearts <= 0)
        DoNoHeart();
    m_needShowMenu = true;
    PlayToday();
    Analytics::ConsencutivePass_Start();
    Analytics::ConsencutivePass_GameEnd();
}

void ConsencutivePassManager::DoFinish() {
    DB::SetInt(StageKey, TotalStage);
    DB::SetLong(CDEndTimeKey, 0);
}

void ConsencutivePassManager::DoNoHeart() {
    DB::SetInt(HeartKey, 0);
    DB::SetInt(StageKey, 0);
    DB::SetInt(ScoreKey, 0);
    DB::SetLong(CDEndTimeKey, engine::TruncateToLong(ServerSeconds() + CDTime));
}

// Hearts

int ConsencutivePassManager::GetHeartCount() {
    CheckResetCD();
    return DB::GetInt(HeartKey);
}

void ConsencutivePassManager::CheckResetCD() {
    if (DB::GetInt(HeartKey) <= 0 && GetHeartCDTime() <= 0)
        DB::SetInt(HeartKey, TotalHeart);
}

int ConsencutivePassManager::GetHeartCDTime() {
    const double now = ServerSeconds();
    const std::optional<int64_t> end = StoredCoolDownEnd();
    // A cool-down is never set further ahead than its length, so an end that cannot be read, lies beyond that or
    // before the clock's origin is damaged or was left by a clock set back: it starts over at full length rather than
    // refilling the hearts at once.
    if (!end || *end < 0 || static_cast<double>(*end) > now + CDTime) {
        Log.Warning("the stored heart cool-down \"" + DB::GetString(CDEndTimeKey) +
                    "\" cannot be right and starts over");
        DB::SetLong(CDEndTimeKey, engine::TruncateToLong(now + CDTime));
        return CDTime;
    }
    double left = static_cast<double>(*end) - now;
    if (left < 0) {
        if (DB::GetInt(HeartKey) <= 0)
            DB::SetInt(HeartKey, TotalHeart);
        left = 0;
    }
    return engine::TruncateToInt(left);
}

// Scores

int ConsencutivePassManager::GetScore() const {
    return DB::GetInt(ScoreKey);
}

void ConsencutivePassManager::SetScore(int score) {
    if (score <= GetScore())
        return;
    DB::SetInt(ScoreKey, score);
    SetHighScore(score);
}

int ConsencutivePassManager::GetHighScore() const {
    return DB::GetInt(HighScoreKey);
}

void ConsencutivePassManager::SetHighScore(int score) {
    if (score > GetHighScore())
        DB::SetInt(HighScoreKey, score);
}

int ConsencutivePassManager::GetBasicScore() const {
    return AtStage(BasicScore, GetCurrentChallengeStage());
}

int ConsencutivePassManager::GetBombScore() const {
    return AtStage(BombScore, GetCurrentChallengeStage() - 1);
}

int ConsencutivePassManager::CalcScore(int bomb) const {
    const int stage = std::max(GetCurrentChallengeStage() - 1, 0);
    return AtStage(BasicScore, stage) + bomb * AtStage(BombScore, stage);
}

// Milestones

bool ConsencutivePassManager::HasRewardCurrent() {
    const int stage = GetCurrentChallengeStage();
    for (int i = 0; i < GetRewardTotalCount(); ++i) {
        if (m_ChallengeRewards[i].stage != stage)
            continue;
        m_currentRewardIndex = StoredRewardIndex();
        if (m_currentRewardIndex < i)
            return true;
    }
    return false;
}

int ConsencutivePassManager::GetNextRewardStage() const {
    const int count = GetRewardTotalCount();
    // The last milestone has been collected: nothing is left to come.
    if (m_currentRewardIndex >= count - 1)
        return NoRewardStage;
    const int reached = HasShowStageDone() ? GetCurrentChallengeStage() : GetCurrentChallengeStage() - 1;
    for (int i = 0; i < count; ++i) {
        if (m_ChallengeRewards[i].stage > reached && i > m_currentRewardIndex)
            return m_ChallengeRewards[i].stage;
    }
    return m_ChallengeRewards.back().stage;
}

void ConsencutivePassManager::SetGetRewardMark(int index) {
    m_currentRewardIndex = index;
    DB::SetInt(RewardIDKey, index);
    UploadPlayerRecord();
}

void ConsencutivePassManager::ClearReward() {
    m_currentRewardIndex = -1;
    DB::SetInt(RewardIDKey, -1);
}

bool ConsencutivePassManager::HasShowStageDone() const {
    return GetCurrentChallengeStage() == 0 || DB::GetInt(ShowStageDoneKey) == 1;
}

void ConsencutivePassManager::SetShowStageDoneMark(bool b) {
    if (b)
        DB::SetInt(ShowStageDoneKey, 1);
    else
        DB::DeleteKey(ShowStageDoneKey);
}

void ConsencutivePassManager::PlayToday() {
    if (DB::GetInt(PlayTodayKey) > 0)
        return;
    Analytics::ConsencutivePass_PlayToday();
    DB::SetInt(PlayTodayKey, 1);
}

void ConsencutivePassManager::ResetPlayToday() {
    DB::DeleteKey(PlayTodayKey);
}

// For developers

void ConsencutivePassManager::LastStage() {
    DB::SetInt(StageKey, TotalStage - 1);
}

void ConsencutivePassManager::ClearADS() {
    DB::DeleteKey(GetHeartsTimesKey);
    DB::DeleteKey(GetHeartsTimeStampKey);
}

void ConsencutivePassManager::GetDebugOriginTime(std::string_view originTime) {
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
