/*
 * Saves a non-empty ad source as a new AdsSource object, tests the player against two server
 * flags, and deletes the locally stored progress listed in ProgressKeys.
 */
#include "cloud/ServerFlag.h"
#include "cloud/StoredKeys.h"
#include "cloud/store/StoreSupport.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"

namespace cloud {

namespace {

// ClearLocalProgress deletes exactly these keys, so a stored value that belongs to a player's
// progress survives the clearing until its key is added here. The array holds addresses, so the
// keys need static storage.
constexpr const core::StoredKey* ProgressKeys[] = {&keys::LocalHead,
                                                   &core::keys::DisplayName,
                                                   &keys::StageStars,
                                                   &keys::StageScores,
                                                   &keys::RiddleStars,
                                                   &core::keys::StageAvailableCount,
                                                   &keys::HeadStagePos,
                                                   &core::keys::StageFTUEFinished,
                                                   &keys::NeedMoveHeadToNextStage,
                                                   &keys::Pets,
                                                   &keys::PetsInChallenge,
                                                   &keys::ChallengeTakePetCount,
                                                   &keys::ArchivementData,
                                                   &keys::HasOpenChallenge,
                                                   &keys::LoginCount,
                                                   &keys::LoginGotRewardCount,
                                                   &core::keys::LastLoginDay,
                                                   &keys::CurMission,
                                                   &keys::CurMissionProgress};

} // namespace

void CloudStore::SaveAdsSource(const std::string& source) {
    if (!source.empty())
        NewObject("AdsSource", {{"source", source}})->Save();
}

bool CloudStore::CheckUserQuality() const {
    const int friends = ServerFlag::Instance().GetIntFlag("FriendCount");
    const int stage = ServerFlag::Instance().GetIntFlag("FriendPassStage");
    // A flag of 0 turns the test off with false. With FriendCount 5 and FriendPassStage 30, a
    // player with 4 friends at stage 30 passes, while one with 5 friends or at stage 29 does not.
    return friends != 0 && stage != 0 && engine::Count(Me()->Friends) < friends && Me()->AvailabeStage() >= stage;
}

void CloudStore::ClearLocalProgress() {
    for (const core::StoredKey* key : ProgressKeys)
        core::DB::DeleteKey(*key);
}

} // namespace cloud
