#pragma once

#include "cloud/objects/CloudUser.h"
#include "cloud/records/ShareRecords.h"

namespace cloud {

NAMED_ENUM(KiiUserType, NewAnonymousUser, NameChangedUser, SocialUser);

// A player's account as the game sees it: the cloud copy of the player record in its attributes, and the player's
// records of the shared bucket in its lists, which CloudStore::RefreshPublicData fills.
class CloudGameUser : public CloudUser {
public:
    // The highest stage reached.
    int AvailabeStage() const { return Get<int>("AvailabeStage"); }
    void SetAvailabeStage(int value) { Set("AvailabeStage", value); }
    // The number of the client version that last uploaded.
    std::string Version() const { return Get<std::string>("Version"); }
    void SetVersion(const std::string& value) { Set("Version", value); }
    // The number of a built-in avatar, or the address of a picture.
    std::string HeadUrl() const { return Get<std::string>("HeadUrl"); }
    void SetHeadUrl(const std::string& value) { Set("HeadUrl", value); }
    KiiUserType UserType() const { return static_cast<KiiUserType>(Get<int>("UserType")); }
    void SetUserType(KiiUserType value) { Set("UserType", engine::ToInt(value)); }
    // Only the server sets it.
    int CheatUser() const { return Get<int>("CheatUser"); }
    const std::vector<int>& Stars() const { return m_stars.Read(*this); }
    void SetStars(std::vector<int> values) { m_stars.Write(*this, std::move(values)); }
    const std::vector<int>& Scores() const { return m_scores.Read(*this); }
    void SetScores(std::vector<int> values) { m_scores.Write(*this, std::move(values)); }

    std::string ChallengeDay() const { return Get<std::string>("ChallengeDay"); }
    void SetChallengeDay(const std::string& value) { Set("ChallengeDay", value); }
    int ChallengeLevel() const { return Get<int>("ChallengeLevel"); }
    void SetChallengeLevel(int value) { Set("ChallengeLevel", value); }
    int ChallengeScore() const { return Get<int>("ChallengeScore"); }
    void SetChallengeScore(int value) { Set("ChallengeScore", value); }
    int ChallengeRank() const { return Get<int>("ChallengeRank"); }
    void SetChallengeRank(int value) { Set("ChallengeRank", value); }
    int ChallengeReputation() const { return Get<int>("ChallengeReputation"); }
    void SetChallengeReputation(int value) { Set("ChallengeReputation", value); }
    int ChallengeFriendPoint() const { return Get<int>("ChallengeFriendPoint"); }
    void SetChallengeFriendPoint(int value) { Set("ChallengeFriendPoint", value); }
    int ChallengeRoomId() const { return Get<int>("ChallengeRoomId"); }
    void SetChallengeRoomId(int value) { Set("ChallengeRoomId", value); }
    int ChallengeCount() const { return Get<int>("ChallengeCount"); }
    int PeriodRankScore() const { return Get<int>("PeriodRankScore"); }
    void SetPeriodRankScore(int value) { Set("PeriodRankScore", value); }

    std::string Pets() const { return Get<std::string>("Pets"); }
    void SetPets(const std::string& value) { Set("Pets", value); }
    std::string PetInChallenge() const { return Get<std::string>("PetInChallenge"); }
    void SetPetInChallenge(const std::string& value) { Set("PetInChallenge", value); }
    std::string Archivements() const { return Get<std::string>("Archivements"); }
    void SetArchivements(const std::string& value) { Set("Archivements", value); }
    std::string Statistics() const { return Get<std::string>("Statistics"); }
    void SetStatistics(const std::string& value) { Set("Statistics", value); }
    int FriendHeart() const { return Get<int>("FriendHeart"); }
    void SetFriendHeart(int value) { Set("FriendHeart", value); }
    int SendFriendHeart() const { return Get<int>("SendFriendHeart"); }
    void SetSendFriendHeart(int value) { Set("SendFriendHeart", value); }
    int TotalStar() const { return Get<int>("TotalStar"); }
    void SetTotalStar(int value) { Set("TotalStar", value); }
    int Sentiment() const { return Get<int>("Sentiment"); }
    void SetSentiment(int value) { Set("Sentiment", value); }
    int InviteCollectStep() const { return Get<int>("InviteCollectStep"); }
    void SetInviteCollectStep(int value) { Set("InviteCollectStep", value); }

    // Also starts PublicData afresh.
    void SetShareDataBucket(const CloudBucket& shareBucket);

    // An unsaved record of the shared bucket. Logs an error and gives null before SetShareDataBucket.
    template <class Record>
    std::shared_ptr<Record> CreatePublicData() const {
        auto record = std::make_shared<Record>();
        return TieToShareBucket(*record) ? record : nullptr;
    }

    // Stamps the device and version on the attributes and uploads them. Ends the login's upload in every outcome.
    void Save(engine::Action onSuccess, engine::Action onError);

    // Both ask the server to wipe an account, forget the attributes here at once, and log out when it has.
    void Clear(engine::Action sucCallBack, engine::Action failedCallBack);
    void Clear1(const std::string& account, engine::Action sucCallBack, engine::Action failedCallBack);

    std::shared_ptr<CloudUserPublicData> PublicData;
    std::vector<std::shared_ptr<CloudFriendData>> Friends;
    std::vector<std::shared_ptr<CloudMessageData>> Messages;
    std::vector<std::shared_ptr<CloudInviteData>> Invites;
    std::vector<std::shared_ptr<CloudBackUpData>> BackUpDatas;
    std::vector<std::shared_ptr<CloudUserUseCode>> UseCodes;

private:
    bool TieToShareBucket(CloudObject& record) const;
    void StampUpload();
    void Wipe(const std::string& function, const CloudFields& parameters, engine::Action onSuccess,
              engine::Action onError);

    std::optional<CloudBucket> m_shareBucket;
    PerStageValues m_stars{"Stars"};
    PerStageValues m_scores{"Scores"};
};

} // namespace cloud
