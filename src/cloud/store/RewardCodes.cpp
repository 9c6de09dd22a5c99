/*
 * Redeems a typed reward code for the current user and answers through the callback. The reward
 * list is downloaded first, then the code is looked up and checked, and its use is saved as a
 * record. Success is reported only once that save has succeeded, so the caller should hand out
 * nothing earlier.
 */
#include "cloud/store/StoreSupport.h"
#include "core/GlobalVars.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace cloud {

using namespace engine;

namespace {

// Longer input is cut before the lookup: "ABCDEFGHIJ" is searched as "ABCDEFGH".
constexpr int LongestCode = 8;

// An empty id list opens the reward to everybody. Both ends of the period count as inside it.
bool IsOpenTo(const CloudReward& reward, const CloudGameUser& user) {
    const DateTime now = core::GlobalVars::TimeNow();
    return (reward.UserIds.empty() || Contains(reward.UserIds, ToText(user.NumberId()))) && reward.StartTime <= now &&
           now <= reward.EndTime;
}

} // namespace

void CloudStore::OpenRewardCode(const std::string& code, RewardCallback callback) {
    if (!IsLoggedIn())
        Invoke(callback, RewardState::UnLogin, std::nullopt);
    else if (code.empty())
        Invoke(callback, RewardState::CodeNotExist, std::nullopt);
    else if (GameInformation->IsPlaceholder())
        Invoke(callback, RewardState::SeverError, std::nullopt);
    else
        GameInformation->DownLoadBody([this, code, callback] { OpenRewardCodeCallBack(code, callback); });
}

void CloudStore::OpenRewardCodeCallBack(const std::string& typedCode, const RewardCallback& callback) {
    const std::string code(Utf16Prefix(typedCode, LongestCode));
    const CloudReward* reward = FindBy(GameInformation->RewardCodes, &CloudReward::RewardCode, code);
    const User user = Me();
    // Tested before the period, so a code this user has redeemed answers as used even after it has
    // expired. A save still under way counts as used too.
    if (reward && (FindBy(user->UseCodes, &CloudUserUseCode::RewordCode, code) || !m_codesInFlight[code].expired()))
        Invoke(callback, RewardState::CodeHasBeenUsed, *reward);
    else if (!reward || !IsOpenTo(*reward, *user))
        Invoke(callback, RewardState::CodeNotExist, std::nullopt);
    else
        RecordCodeUse(*reward, callback);
}

void CloudStore::RecordCodeUse(const CloudReward& reward, const RewardCallback& callback) {
    const User user = Me();
    const auto record = user->CreatePublicData<CloudUserUseCode>();
    if (!record)
        return Invoke(callback, RewardState::SeverError, reward);
    record->SetRewordCode(reward.RewardCode);
    record->SetUseDate(user->ServerTime());
    // The entry does not keep the record alive; the callback below does, until the reply has been
    // handled. If that callback is dropped, the entry expires and the code can be tried again.
    m_codesInFlight[reward.RewardCode] = record;
    record->Save([this, user, record, reward, callback](const auto&, const CloudRequestState& state) {
        // Erased on failure as well, so that the user can retry.
        m_codesInFlight.erase(reward.RewardCode);
        if (state.ResponseSuccess)
            user->UseCodes.push_back(record);
        Invoke(callback, state.ResponseSuccess ? RewardState::GetRewardSuccess : RewardState::SeverError, reward);
    });
}

} // namespace cloud
