#pragma once

#include "cloud/objects/CloudObject.h"
#include "cloud/records/PerStageValues.h"

// The small records that each player owns in the shared bucket. All have one layout: a kind, and up to fourteen
// values whose meaning depends on it.
namespace cloud {

NAMED_ENUM(ShareDataType, Message = 1, Friend, UseCode, BackUp, Invite, PublicData, Friends);

NAMED_ENUM(KiiMsgType, None, AskUnLockHelp, AskHeart, SendAskHeart, SendGiftHeart, AgreeUnLockHelp, SendFriendRequest,
           AskReduceRiddleTime, SendReduceRiddleTime, MAX);

NAMED_ENUM(KiiFriendEnterMode, SelfJoin, Invite);

class ShareRecord : public CloudObject {
public:
    static constexpr const char* KindKey = "DataType";

protected:
    explicit ShareRecord(ShareDataType kind) { Set(KindKey, engine::ToInt(kind)); }
};

// A message to its owner. The name and picture are the sender's.
class CloudMessageData : public ShareRecord {
public:
    CloudMessageData() : ShareRecord(ShareDataType::Message) {}

    KiiMsgType MsgType() const { return static_cast<KiiMsgType>(Get<int>("Value1")); }
    void SetMsgType(KiiMsgType value) { Set("Value1", engine::ToInt(value)); }
    std::string MsgData() const { return Get<std::string>("Value2"); }
    void SetMsgData(const std::string& value) { Set("Value2", value); }
    std::string DisplayName() const { return Get<std::string>("Value3"); }
    void SetDisplayName(const std::string& value) { Set("Value3", value); }
    std::string FromUserId() const { return Get<std::string>("Value4"); }
    void SetFromUserId(const std::string& value) { Set("Value4", value); }
    std::string HeadUrl() const { return Get<std::string>("Value5"); }
    void SetHeadUrl(const std::string& value) { Set("Value5", value); }

    // Does what the message asks for, and deletes it from the server whether that succeeds or not.
    void Read(engine::Action onSuccess, engine::Action onError);

    bool IsRead = false;
    bool IsFinished = false;

private:
    void Act(const engine::Action& finish, const engine::Action& onError);
};

// One friend of its owner.
class CloudFriendData : public ShareRecord {
public:
    CloudFriendData() : ShareRecord(ShareDataType::Friend) {}

    engine::DateTime SendHeartTime() const { return Get<engine::DateTime>("Value1"); }
    void SetSendHeartTime(engine::DateTime value) { Set("Value1", value); }
    engine::DateTime RequestHeartTime() const { return Get<engine::DateTime>("Value2"); }
    void SetRequestHeartTime(engine::DateTime value) { Set("Value2", value); }
    engine::DateTime SendHelpTime() const { return Get<engine::DateTime>("Value3"); }
    void SetSendHelpTime(engine::DateTime value) { Set("Value3", value); }
    engine::DateTime RequestHelpTime() const { return Get<engine::DateTime>("Value4"); }
    void SetRequestHelpTime(engine::DateTime value) { Set("Value4", value); }

    std::string FriendUserId() const { return Get<std::string>("Value5"); }
    void SetFriendUserId(const std::string& value) { Set("Value5", value); }
    std::string DisplayName() const { return Get<std::string>("Value6"); }
    void SetDisplayName(const std::string& value) { Set("Value6", value); }
    int AvailabeStage() const { return Get<int>("Value7"); }
    void SetAvailabeStage(int value) { Set("Value7", value); }
    const std::vector<int>& Stars() const { return m_stars.Read(*this); }
    void SetStars(std::vector<int> values) { m_stars.Write(*this, std::move(values)); }
    const std::vector<int>& Scores() const { return m_scores.Read(*this); }
    void SetScores(std::vector<int> values) { m_scores.Write(*this, std::move(values)); }
    std::string HeadUrl() const { return Get<std::string>("Value10"); }
    void SetHeadUrl(const std::string& value) { Set("Value10", value); }
    engine::DateTime LastLoginTime() const { return Get<engine::DateTime>("Value12"); }
    void SetLastLoginTime(engine::DateTime value) { Set("Value12", value); }
    int TotalStars() const { return Get<int>("Value13"); }
    void SetTotalStars(int value) { Set("Value13", value); }
    // Empty for a friend who was made in the game.
    std::string SocialPlateformId() const { return Get<std::string>("Value14"); }
    void SetSocialPlateformId(const std::string& value) { Set("Value14", value); }

    std::shared_ptr<engine::Texture> HeadImg;
    int Rank = 0;
    // Came by invitation and has not been seen yet.
    bool IsNew = false;
    bool IsDelete = false;
    KiiFriendEnterMode EnterMode = KiiFriendEnterMode::SelfJoin;

private:
    PerStageValues m_stars{"Value8"};
    PerStageValues m_scores{"Value9"};
};

// A reward code that its owner has redeemed.
class CloudUserUseCode : public ShareRecord {
public:
    CloudUserUseCode() : ShareRecord(ShareDataType::UseCode) {}

    std::string RewordCode() const { return Get<std::string>("Value1"); }
    void SetRewordCode(const std::string& value) { Set("Value1", value); }
    engine::DateTime UseDate() const { return Get<engine::DateTime>("Value2"); }
    void SetUseDate(engine::DateTime value) { Set("Value2", value); }
};

// The whole account as JSON, as one version of the client last saw it.
class CloudBackUpData : public ShareRecord {
public:
    CloudBackUpData() : ShareRecord(ShareDataType::BackUp) {}

    int DataVersion() const { return Get<int>("Value1"); }
    void SetDataVersion(int value) { Set("Value1", value); }
    std::string Data() const { return Get<std::string>("Value2"); }
    void SetData(const std::string& value) { Set("Value2", value); }
    // "1" once it has been restored.
    std::string FinishedRollBack() const { return Get<std::string>("Value3"); }
    void SetFinishedRollBack(const std::string& value) { Set("Value3", value); }
};

class CloudInviteData : public ShareRecord {
public:
    CloudInviteData() : ShareRecord(ShareDataType::Invite) {}

    std::string PlatformUserId() const { return Get<std::string>("Value1"); }
    void SetPlatformUserId(const std::string& value) { Set("Value1", value); }
    int Platform() const { return Get<int>("Value2"); }
    void SetPlatform(int value) { Set("Value2", value); }
};

class CloudUserPublicData : public ShareRecord {
public:
    CloudUserPublicData() : ShareRecord(ShareDataType::PublicData) {}

    int Sentiment() const { return Get<int>("Value1"); }
    void SetSentiment(int value) { Set("Value1", value); }
    int SentimentChance() const { return Get<int>("Value2"); }
    void SetSentimentChance(int value) { Set("Value2", value); }
};

class CloudFriends : public ShareRecord {
public:
    CloudFriends() : ShareRecord(ShareDataType::Friends) {}

    std::string Friends;
};

// A player who is proposed as a friend today.
struct CloudFriendNomination {
    int AvailabeStage = 0;
    int FriendCount = 0;
    int Repuation = 0;
    std::string UserId;
    int TotalStar = 0;
    std::string DisplayName;
    std::string HeadUrl;
    bool HasSendRequest = false;

    static void Members(auto& self, auto visit) {
        visit("AvailabeStage", self.AvailabeStage);
        visit("FriendCount", self.FriendCount);
        visit("Repuation", self.Repuation);
        visit("UserId", self.UserId);
        visit("TotalStar", self.TotalStar);
        visit("DisplayName", self.DisplayName);
        visit("HeadUrl", self.HeadUrl);
        visit("HasSendRequest", self.HasSendRequest);
    }
};

} // namespace cloud
