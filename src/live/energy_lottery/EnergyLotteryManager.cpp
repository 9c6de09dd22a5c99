/*
 * Holds the rules and the progress of the prize wheel: the day's energy, the spins used, the wait
 * between videos and the place in the current prize sequence. Counters live in the player record
 * and are stored under their keys in the same step. A spin first asks whether it is allowed and
 * then reads the prize at the current place, which changes nothing once a place exists. Only the
 * later call of GetRewardNormal, GetRewardADS or GetRewardFree counts the spin and moves the place
 * on, so the prize shown and the prize paid are the same.
 */
#include "live/energy_lottery/EnergyLotteryManager.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "ads_analytics/offers/UserSourceManager.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "engine/util/Numbers.h"
#include "engine/util/Random.h"
#include "engine/util/Strings.h"
#include "live/StoredKeys.h"
#include "live/subscription/SubscriptionManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace live {

using namespace core;
using ads_analytics::Analytics;

namespace {

// Ends the search when no drawable sequence differs from the two barred ones. With three sequences
// only 0 and 1 can come up, and if both are barred the last draw is taken as it is.
constexpr int MaxSequenceDraws = 1000;
constexpr int NoSpinLeftEnergy = 999;

void LogError(std::string_view message) {
    Debug::LogError(fmt::format("EnergyLotteryManager: {}", message));
}

// Writes a counter of the player record together with its key.
void SetRecord(int LocalUser::*field, const core::StoredKey& key, int value) {
    // The member pointer lets one helper serve every counter. Setting the record in memory as well
    // means that code reading it right afterwards sees the new value.
    LocalUser::Current().*field = value;
    DB::SetInt(key, value);
}

// A negative stored count is read as zero, which matters because GetNormalUseEnergy uses the
// result as an index.
int Used(int LocalUser::*field) {
    return std::max(0, LocalUser::Current().*field);
}

} // namespace

void EnergyLotteryManager::Init() {
    LoadConfig_Reward();
    LoadConfig_Sequence();
}

void EnergyLotteryManager::LoadConfig_Reward() {
    m_Rewards.clear();
    try {
        // The bundles are parted by '|', and their order gives the reward ids. If a part throws,
        // those before it are kept and the rest are missing, so the list may end up short.
        for (const std::string& part : engine::Split(FirebaseConfig::Instance().EnergyLotteryRewards, '|'))
            m_Rewards.push_back(CapsConfig::TranslateStrToRewards(part));
    } catch (const std::exception& error) {
        LogError(std::string("能量转盘配置表错误: LoadConfig_Reward: ") + error.what());
    }
}

void EnergyLotteryManager::LoadConfig_Sequence() {
    m_Seuqences.clear();
    try {
        // "1,4|2, 3" gives the sequences {1, 4} and {2, 3}, with blanks around a number trimmed. A
        // sequence is added only once all its numbers are read, so a part that throws leaves no
        // half-filled entry.
        for (const std::string& part : engine::Split(FirebaseConfig::Instance().EnergyLotterySequences, '|')) {
            std::vector<int> sequence;
            for (const std::string& id : engine::Split(part, ','))
                sequence.push_back(engine::ParseInt(engine::Trim(id)));
            m_Seuqences.push_back(std::move(sequence));
        }
    } catch (const std::exception& error) {
        LogError(std::string("能量转盘配置表错误: LoadConfig_Sequence: ") + error.what());
    }
}

// Clears only what belongs to a day: the energy, both spin counts and the mark of the daily
// pop-up. The place in the sequence, the mark of the free energy and the time of the last video
// carry over, so a wait for the next video runs on past the change of day.
void EnergyLotteryManager::NewDay() {
    SetRecord(&LocalUser::EnergyLottery_Value, core::keys::EnergyLottery_Value, 0);
    SetRecord(&LocalUser::EnergyLottery_NormalTimes, core::keys::EnergyLottery_NormalTimes, 0);
    SetRecord(&LocalUser::EnergyLottery_ADTimes, core::keys::EnergyLottery_ADTimes, 0);
    DB::SetInt(keys::EnergyLottery_EveryDayShow, 0);
    // The zero counts are reported only for players who have reached the wheel's level.
    if (IsOpen()) {
        Analytics::EnergyLottery_ByEnergy(0);
        Analytics::EnergyLottery_ByADS(0);
    }
}

bool EnergyLotteryManager::IsOpen() const {
    return GlobalVars::Instance().CurStageNum >= FirebaseConfig::Instance().EnergyLotteryUnLockLevel;
}

bool EnergyLotteryManager::CanLottery() {
    if (CanLotteryNormal())
        return true;
    // An energy spin needs no ad, so ads are asked about only when that fails. CanLotteryADS by
    // itself covers just the spins left and the wait, not whether a video can be played.
    return CanLotteryADS() && ads_analytics::GameADS::HasADS() && ads_analytics::GameADS::CanShowPlayVideoButton();
}

bool EnergyLotteryManager::CanLotteryNormal() const {
    // The order matters: with no spin left, GetNormalUseEnergy logs an error, and the check before
    // it keeps that call from being made.
    return IsOpen() && GetNormalTimesLeft() > 0 && GetCurrentEnergy() >= GetNormalUseEnergy();
}

bool EnergyLotteryManager::CanLotteryADS() {
    return IsOpen() && GetADSTimesLeft() > 0 && GetADSLeftSecond() <= 0;
}

bool EnergyLotteryManager::CanLotteryFree() const {
    return LocalUser::Current().EnergyLottery_Free == 0;
}

bool EnergyLotteryManager::HasTimes() const {
    // Looks at the counts alone. It stays true while energy is short or the wait for the next
    // video is running.
    return IsOpen() && (GetNormalTimesLeft() > 0 || GetADSTimesLeft() > 0);
}

bool EnergyLotteryManager::CanShowLotteryUI() {
    // The mark is set when the wheel window is built, however it was opened. Until then a video
    // spin is reason enough to pop up.
    if (DB::GetInt(keys::EnergyLottery_EveryDayShow) <= 0)
        return CanLottery();
    return CanLotteryNormal();
}

void EnergyLotteryManager::SetEveryDayShow() {
    DB::SetInt(keys::EnergyLottery_EveryDayShow, 1);
}

void EnergyLotteryManager::CheckShowUI() {
    if (CanShowLotteryUI())
        core::AppFlow::Get().ShowEnergyLotteryInTown();
}

bool EnergyLotteryManager::CanAddEnergy() const {
    return IsOpen() && GetNormalTimesLeft() > 0;
}

void EnergyLotteryManager::AddEnergy(int count) {
    // The sum is made in 64 bits and then clamped, so it can neither wrap nor go negative: 5 with
    // -8 added gives 0, and a sum beyond INT32_MAX stops there.
    const int64_t energy = std::max<int64_t>(0, int64_t{LocalUser::Current().EnergyLottery_Value} + count);
    SetRecord(&LocalUser::EnergyLottery_Value, core::keys::EnergyLottery_Value,
              static_cast<int>(std::min<int64_t>(energy, INT32_MAX)));
}

int EnergyLotteryManager::GetCurrentEnergy() const {
    return LocalUser::Current().EnergyLottery_Value;
}

int EnergyLotteryManager::GetNormalUseEnergy() const {
    const std::vector<int>& consume = FirebaseConfig::Instance().EnergyLotteryNormalConsume;
    const int used = GetNormalTimesUsed();
    // The number of spins used picks the entry. With needs of 10, 20 and 30, one used spin gives
    // 20, and three used spins lie past the end and take this branch.
    if (used >= static_cast<int>(consume.size())) {
        LogError(fmt::format("当前次数越界：{}, {}", used, consume.size()));
        return NoSpinLeftEnergy;
    }
    return consume[used];
}

void EnergyLotteryManager::CheckRewardFree() {
    if (LocalUser::Current().EnergyLottery_Free != 0)
        return;
    // Adds the need of the next spin on top of the energy already there. GetRewardFree sets the
    // same mark, so after a free spin this gift is no longer given.
    AddEnergy(GetNormalUseEnergy());
    SetRecord(&LocalUser::EnergyLottery_Free, core::keys::EnergyLottery_Free, 1);
}

bool EnergyLotteryManager::IsShowGiveUpConfirm(int count) const {
    // The limit itself counts: with a configured 10, a count of 10 already asks.
    return FirebaseConfig::Instance().EnergyLotteryGiveupConfirmCount <= static_cast<float>(count);
}

int EnergyLotteryManager::GetNormalTimesTotal() const {
    // The list of needs also sets the number of energy spins: one entry is one spin a day.
    return static_cast<int>(FirebaseConfig::Instance().EnergyLotteryNormalConsume.size());
}

int EnergyLotteryManager::GetNormalTimesUsed() const {
    return Used(&LocalUser::EnergyLottery_NormalTimes);
}

int EnergyLotteryManager::GetNormalTimesLeft() const {
    return std::max(0, GetNormalTimesTotal() - GetNormalTimesUsed());
}

int EnergyLotteryManager::GetADSTimesTotal() const {
    // Worked out anew on each call from the user source's number and the fixed extra, so the total
    // may change while spins of the day are already used.
    return ads_analytics::UserSourceManager::Instance().EnergyLotteryADSTimes() +
           SubscriptionManager::ExtraLotteryVideoSpins;
}

int EnergyLotteryManager::GetADSTimesUsed() const {
    return Used(&LocalUser::EnergyLottery_ADTimes);
}

int EnergyLotteryManager::GetADSTimesLeft() const {
    // Clamped because the total can drop below the count: a total of 3 with 4 used gives 0, not
    // -1.
    return std::max(0, GetADSTimesTotal() - GetADSTimesUsed());
}

int EnergyLotteryManager::GetADSLeftSecond() {
    const std::string stamp = DB::GetString(keys::EnergyLotteryTimeStamp);
    // No video spin has been recorded yet, so there is nothing to wait for.
    if (stamp.empty())
        return 0;
    double elapsed = 0;
    try {
        elapsed = (GlobalVars::TimeNow() - Util::ParseStringToDateTime(stamp)).TotalSeconds();
    } catch (const std::exception& error) {
        // An unreadable stamp would block video spins for good; count from now instead.
        Debug::LogWarning(std::string("EnergyLotteryManager: unreadable video time: ") + error.what());
        // The elapsed time stays 0 here, so this call already answers with the full interval.
        WriteADTime();
    }
    // The stored time lies in the future, as after the device clock was set back. Left alone, an
    // interval of 300 with -600 elapsed would ask for 900 seconds; restarting from now limits the
    // wait to one interval.
    if (elapsed < 0) {
        Analytics::DebugTimeError("EnergyLotteryManager");
        WriteADTime();
        elapsed = 0;
    }
    // With an interval of 300, 120 elapsed seconds give 180 and 400 give -100. The fraction is
    // dropped, so half a second left already counts as ready.
    return engine::TruncateToInt(ads_analytics::UserSourceManager::Instance().EnergyLotteryADSInterval() - elapsed);
}

// The place comes from the stored record while the sequences come from the configuration, so the
// two may not fit. A negative index, a sequence that is gone, an empty one and a place past its
// end all count as no position.
bool EnergyLotteryManager::HasPosition() const {
    const LocalUser& user = LocalUser::Current();
    const int sequence = user.EnergyLottery_SequenceNow;
    if (sequence < 0 || sequence >= static_cast<int>(m_Seuqences.size()))
        return false;
    const int position = user.EnergyLottery_IDInSequence;
    return position >= 0 && position < static_cast<int>(m_Seuqences[sequence].size());
}

int EnergyLotteryManager::CurrentId() const {
    const LocalUser& user = LocalUser::Current();
    // Throws when the stored place does not fit, so HasPosition has to be checked first, as both
    // callers do.
    return m_Seuqences.at(user.EnergyLottery_SequenceNow).at(user.EnergyLottery_IDInSequence);
}

core::GameRewards EnergyLotteryManager::BundleOf(int id) const {
    if (id < 1 || id > static_cast<int>(m_Rewards.size())) {
        LogError(fmt::format("rewardID > m_Rewards.Length {}, {}", id, m_Rewards.size()));
        return {};
    }
    // Ids count from 1 and the list from 0, so id 1 is the first bundle. Id 0, the answer when no
    // sequence is usable, falls into the branch above.
    return m_Rewards[id - 1];
}

int EnergyLotteryManager::GetRandomSequence() {
    // Reads the configuration again, so a changed list takes effect at the start of a sequence and
    // the drawn index fits the list now in memory.
    LoadConfig_Sequence();
    const int count = static_cast<int>(m_Seuqences.size());
    engine::Random random(engine::Random::NewSeed());
    // Too few sequences to leave out the last and still vary. With two, only the first can come
    // up, and the running sequence may repeat.
    if (count < 3) {
        LogError("能量转盘序列长度错误!");
        return random.Range(0, std::max(0, count - 1));
    }
    const LocalUser& user = LocalUser::Current();
    // The last sequence of the list is left out of the draw.
    int drawn = random.Range(0, count - 1);
    for (int draws = 1; draws < MaxSequenceDraws; ++draws) {
        if (drawn != user.EnergyLottery_SequenceNow && drawn != user.EnergyLottery_SequenceLast)
            break;
        drawn = random.Range(0, count - 1);
    }
    return drawn;
}

core::GameRewards EnergyLotteryManager::GetNextReward() {
    // Despite its name it does not advance: with a valid place it returns the same prize on each
    // call. A new sequence is drawn only when the place is unusable, for example at place 4 in a
    // sequence of four ids.
    if (!HasPosition()) {
        SetRecord(&LocalUser::EnergyLottery_SequenceNow, core::keys::EnergyLottery_SequenceNow, GetRandomSequence());
        SetRecord(&LocalUser::EnergyLottery_IDInSequence, core::keys::EnergyLottery_IDInSequence, 0);
    }
    // Checked again because the list may be empty or the drawn sequence may have no ids.
    if (!HasPosition()) {
        LogError("no usable prize sequence");
        return {};
    }
    return BundleOf(CurrentId());
}

int EnergyLotteryManager::GetRewardsID() {
    // Called for its side effect of drawing a sequence; the bundle it returns is not needed.
    if (!HasPosition())
        GetNextReward();
    return HasPosition() ? CurrentId() : 0;
}

core::GameRewards EnergyLotteryManager::GetReward() {
    return BundleOf(GetRewardsID());
}

void EnergyLotteryManager::GetRewardNormal() {
    // The count goes up first so that the report at the end carries the new number, and the upload
    // comes after the sequence has moved so that it holds the new place. The energy stays as it
    // is.
    SetRecord(&LocalUser::EnergyLottery_NormalTimes, core::keys::EnergyLottery_NormalTimes, GetNormalTimesUsed() + 1);
    AddRewardSequenceID();
    LocalUser::UploadUserData();
    Analytics::EnergyLottery_ByEnergy(GetNormalTimesUsed());
}

void EnergyLotteryManager::GetRewardADS() {
    SetRecord(&LocalUser::EnergyLottery_ADTimes, core::keys::EnergyLottery_ADTimes, GetADSTimesUsed() + 1);
    // The wait for the next video starts when the spin is counted, not when the video is watched.
    WriteADTime();
    AddRewardSequenceID();
    LocalUser::UploadUserData();
    Analytics::EnergyLottery_ByADS(GetADSTimesUsed());
}

void EnergyLotteryManager::GetRewardFree() {
    SetRecord(&LocalUser::EnergyLottery_Free, core::keys::EnergyLottery_Free, 1);
    AddRewardSequenceID();
    LocalUser::UploadUserData();
}

void EnergyLotteryManager::AddRewardSequenceID() {
    // The prize must be read before the place moves, or the value reported would be that of the
    // next one.
    const int value = GetReward().GetRewardValue();
    if (value > 0)
        Analytics::EnergyLottery_RewardItems(value);
    SetRecord(&LocalUser::EnergyLottery_IDInSequence, core::keys::EnergyLottery_IDInSequence,
              LocalUser::Current().EnergyLottery_IDInSequence + 1);
    // Draws the next sequence at once if this was the last id, so the upload that follows in the
    // callers includes the new choice.
    GetNextReward();
}

void EnergyLotteryManager::WriteADTime() {
    // GetADSLeftSecond parses this text back, so the two conversions have to stay a pair.
    DB::SetString(keys::EnergyLotteryTimeStamp, Util::ParseDateTimeToString(GlobalVars::TimeNow()));
}

void EnergyLotteryManager::DebugRestTimes() {
    // Gives back the spins but keeps the energy and the time of the last video, so a running wait
    // still holds.
    SetRecord(&LocalUser::EnergyLottery_NormalTimes, core::keys::EnergyLottery_NormalTimes, 0);
    SetRecord(&LocalUser::EnergyLottery_ADTimes, core::keys::EnergyLottery_ADTimes, 0);
}

void EnergyLotteryManager::DebugUseAllADSTimes() {
    SetRecord(&LocalUser::EnergyLottery_ADTimes, core::keys::EnergyLottery_ADTimes, GetADSTimesTotal());
}

void EnergyLotteryManager::DebugRestSequence() {
    LocalUser& user = LocalUser::Current();
    // -1 matches no sequence, so the next question for a prize draws a new one, and neither value
    // bars any index from that draw.
    user.EnergyLottery_SequenceLast = -1;
    user.EnergyLottery_SequenceNow = -1;
    user.EnergyLottery_IDInSequence = 0;
    DB::DeleteKey(core::keys::EnergyLottery_SequenceLast);
    DB::DeleteKey(core::keys::EnergyLottery_SequenceNow);
    DB::DeleteKey(core::keys::EnergyLottery_IDInSequence);
}

std::string EnergyLotteryManager::GetIntArrayStr(const std::vector<int>& array) {
    std::string text;
    for (const int number : array)
        text += fmt::format("{}, ", number);
    return text;
}

void EnergyLotteryManager::DebugClearAll() {
    // Resets the counters of the day; the lines after it clear what outlasts a day.
    NewDay();
    DebugRestSequence();
    LocalUser::Current().EnergyLottery_Free = 0;
    DB::DeleteKey(core::keys::EnergyLottery_Free);
    DB::DeleteKey(keys::EnergyLotteryTimeStamp);
}

} // namespace live
