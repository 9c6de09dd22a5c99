#include "cloud/ServerFlag.h"
#include "cloud/store/StoreSupport.h"
#include "core/base/DB.h"

namespace cloud {

namespace {

constexpr std::string_view ProgressKeys[] = {"LocalHead",
                                             "DisplayName",
                                             "StageStars",
                                             "StageScores",
                                             "RiddleStars",
                                             "StageAvailableCount",
                                             "HeadStagePos",
                                             "StageFTUEFinished",
                                             "NeedMoveHeadToNextStage",
                                             "Pets",
                                             "PetsInChallenge",
                                             "ChallengeTakePetCount",
                                             "ArchivementData",
                                             "HasOpenChallenge",
                                             "LoginCount",
                                             "LoginGotRewardCount",
                                             "LastLoginDay",
                                             "CurMission",
                                             "CurMissionProgress"};

} // namespace

void CloudStore::SaveAdsSource(const std::string& source) {
    if (!source.empty())
        NewObject("AdsSource", {{"source", source}})->Save();
}

bool CloudStore::CheckUserQuality() const {
    const int friends = ServerFlag::Instance().GetIntFlag("FriendCount");
    const int stage = ServerFlag::Instance().GetIntFlag("FriendPassStage");
    return friends != 0 && stage != 0 && engine::Count(Me()->Friends) < friends && Me()->AvailabeStage() >= stage;
}

void CloudStore::ClearLocalProgress() {
    for (const std::string_view key : ProgressKeys)
        core::DB::DeleteKey(key);
}

} // namespace cloud
