#pragma once

#include "cloud/objects/CloudObject.h"

// The rows of level boards, comments and challenges. Those that are made from an object copy its values at once, and
// throw when one does not convert or a required one is missing.
namespace cloud {

// One player's result on one level.
class CloudLevelData {
public:
    CloudLevelData() = default;
    explicit CloudLevelData(std::shared_ptr<CloudObject> data);

    // Only a row that came from the server, or was made for it, can be saved.
    bool IsServerData() const { return m_gamedata != nullptr; }
    // Calls back only on success.
    void Save(engine::Action callback = nullptr) const;

    static void Members(auto& self, auto visit) {
        visit("Score", self.Score);
        visit("StarNum", self.Star);
        visit("Head", self.Head);
        visit("DisplayName", self.DisplayName);
        visit("UserId", self.UserId);
        visit("NumberId", self.NumberId);
        visit("Level", self.Level);
        visit("Tag", self.Tag);
    }

    std::string Head;
    int Star = 0;
    // With the stars packed above it.
    int Score = 0;
    std::string UserId;
    std::string DisplayName;
    int64_t NumberId = 0;
    int Level = 0;
    std::string Tag;

private:
    std::shared_ptr<CloudObject> m_gamedata;
};

// A comment on a stage or in a challenge room.
class CloudCommentData {
public:
    CloudCommentData() = default;
    explicit CloudCommentData(std::shared_ptr<CloudObject> data);

    // Writes back only the likes.
    void Save() const;

    std::string Id;
    std::string DisplayName;
    std::string UserId;
    // How many players liked it.
    int Sentiment = 0;
    std::string Comment;
    std::string HeadUrl;
    int CommentState = 0;
    int Rank = 0;
    int Score = 0;
    engine::DateTime CreateTime;
    int Level = 0;

private:
    std::shared_ptr<CloudObject> m_data;
};

// One player's challenge result.
struct CloudChallenge {
    CloudChallenge() = default;
    explicit CloudChallenge(const std::shared_ptr<CloudObject>& data);

    static void Members(auto& self, auto visit) {
        visit("ChallengeScore", self.ChallengeScore);
        visit("ChallengeLevel", self.ChallengeLevel);
        visit("ChallengeName", self.ChallengeName);
        visit("HeadImg", self.HeadImg);
        visit("HeadUrl", self.HeadUrl);
        visit("UserId", self.UserId);
    }

    int ChallengeScore = 0;
    int ChallengeLevel = 0;
    std::string ChallengeName;
    int HeadImg = 0;
    int OrderIndex = 0;
    std::string HeadUrl;
    std::string UserId;
    int TempScore = 0;
};

// A challenge room; closed while its State is zero. Top3User holds Top3 as JSON text.
struct CloudRoom {
    int RoomId = 0;
    int EmptyPosition = 0;
    int UserCount = 0;
    int ChallengeUserCount = 0;
    int Area = 0;
    int State = 0;
    std::string ChallengeDay;
    std::string Top3User;
    std::vector<CloudChallenge> Top3;
    std::string Area1;
    std::string RoomName;

    static void Members(auto& self, auto visit) {
        visit("RoomId", self.RoomId);
        visit("EmptyPosition", self.EmptyPosition);
        visit("UserCount", self.UserCount);
        visit("ChallengeUserCount", self.ChallengeUserCount);
        visit("Area", self.Area);
        visit("State", self.State);
        visit("ChallengeDay", self.ChallengeDay);
        visit("Top3User", self.Top3User);
        visit("Top3", self.Top3);
        visit("Area1", self.Area1);
        visit("RoomName", self.RoomName);
    }
};

// One player's row of the weekly ranking.
class CloudChallengeMonthData {
public:
    CloudChallengeMonthData() = default;
    explicit CloudChallengeMonthData(std::shared_ptr<CloudObject> data);

    void Save() const;

    static void Members(auto& self, auto visit) {
        visit("Reputation", self.Reputation);
        visit("UserName", self.UserName);
        visit("Head", self.Head);
        visit("UserId", self.UserId);
    }

    std::string UserName;
    int Reputation = 0;
    int Gold = 0;
    int PetPoint = 0;
    std::string Head;
    std::string UserId;

private:
    std::shared_ptr<CloudObject> m_data;
};

} // namespace cloud
