#pragma once

#include "engine/util/DateTime.h"
#include "engine/util/Enum.h"

#include <string>
#include <vector>

// The plain records that the operator publishes. See RecordFields.h for how they are read.
namespace cloud {

// Asks the clients from LowVersion to LatestVersion to update. UpdateContent is the level from which they are told.
struct GameVersion {
    int LowVersion = 0;
    int LatestVersion = 0;
    std::string UpdateContent;
    std::string DownLoadUrl;
    std::string VersionChannel;
    int Ban = 0;
    int ForceUpdate = 0;

    static void Members(auto& self, auto visit) {
        visit("LowVersion", self.LowVersion);
        visit("LatestVersion", self.LatestVersion);
        visit("UpdateContent", self.UpdateContent);
        visit("DownLoadUrl", self.DownLoadUrl);
        visit("VersionChannel", self.VersionChannel);
        visit("Ban", self.Ban);
        visit("ForceUpdate", self.ForceUpdate);
    }
};

struct NoticeItem {
    engine::DateTime StartDate;
    engine::DateTime EndDate;
    std::string Name;
    int LowVersion = 0;
    std::string ChannelName;
    int HighVersion = 0;
    std::string DialogType;
    std::string DialogContent;
    int LevelLimit = 0;
    std::string OKType;
    std::string OKContent;
    int IsDebug = 0;
    bool IsRead = false;
    int Frequency = 0;

    static void Members(auto& self, auto visit) {
        visit("StartDate", self.StartDate);
        visit("EndDate", self.EndDate);
        visit("Name", self.Name);
        visit("LowVersion", self.LowVersion);
        visit("ChannelName", self.ChannelName);
        visit("HighVersion", self.HighVersion);
        visit("DialogType", self.DialogType);
        visit("DialogContent", self.DialogContent);
        visit("LevelLimit", self.LevelLimit);
        visit("OKType", self.OKType);
        visit("OKContent", self.OKContent);
        visit("IsDebug", self.IsDebug);
        visit("IsRead", self.IsRead);
        visit("Frequency", self.Frequency);
    }
};

struct ActivityItem {
    engine::DateTime StartDate;
    engine::DateTime EndDate;
    std::string Name;

    static void Members(auto& self, auto visit) {
        visit("StartDate", self.StartDate);
        visit("EndDate", self.EndDate);
        visit("Name", self.Name);
    }
};

// Takes saves from clients newer than ToVersion back to a backup. Unless it is open, only for the DebugAccounts.
struct CloudRollBack {
    int FromVersion = 0;
    int ToVersion = 0;
    bool IsOpen = false;
    std::string DebugAccounts;
    std::string Reason;

    static void Members(auto& self, auto visit) {
        visit("FromVersion", self.FromVersion);
        visit("ToVersion", self.ToVersion);
        visit("IsOpen", self.IsOpen);
        visit("DebugAccounts", self.DebugAccounts);
        visit("Reason", self.Reason);
    }
};

NAMED_ENUM(RewardCodeType, EverybodyCanGet, GetOneTime);
NAMED_ENUM(RewardCodeGives, Gold, Heart, Prop, JumpStage, CP, OpenDev);
NAMED_ENUM(RewardState, CodeHasBeenUsed, GetRewardSuccess, CodeNotExist, SeverError, UnLogin);

// What a reward code grants. The period is in local time; without UserIds, which are number ids, it is for everybody.
struct CloudReward {
    std::string RewardCode;
    std::string Name;
    RewardCodeType CodeType{};
    RewardCodeGives RewardType{};
    std::string Value1;
    std::string Value2;
    engine::DateTime StartTime;
    engine::DateTime EndTime;
    std::vector<std::string> UserIds;

    static void Members(auto& self, auto visit) {
        visit("RewardCode", self.RewardCode);
        visit("Name", self.Name);
        visit("CodeType", self.CodeType);
        visit("RewardType", self.RewardType);
        visit("Value1", self.Value1);
        visit("Value2", self.Value2);
        visit("StartTime", self.StartTime);
        visit("EndTime", self.EndTime);
        visit("UserIds", self.UserIds);
    }
};

// The group of the players whom these campaigns brought.
struct UserPrice {
    NAMED_MEMBER_ENUM(UserType, Organic, Low, High);

    std::vector<std::string> campaignIds;
    UserType userType = UserType::Organic;

    static void Members(auto& self, auto visit) {
        visit("campaignIds", self.campaignIds);
        visit("userType", self.userType);
    }
};

struct ConfigFileItem {
    int ConfigVersion = 0;
    std::string FileName;
    std::string Content;
    engine::DateTime CreateTime;

    static void Members(auto& self, auto visit) {
        visit("ConfigVersion", self.ConfigVersion);
        visit("FileName", self.FileName);
        visit("Content", self.Content);
        visit("CreateTime", self.CreateTime);
    }
};

} // namespace cloud
