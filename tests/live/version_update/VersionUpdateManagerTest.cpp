/*
 * Hands version lists to the manager and checks which entry it keeps, when it offers the update
 * and when an update earns a reward. SaveNewVersion stores the first entry that fits the client's
 * channel and version, and the later questions are answered from that stored entry, not from the
 * list. The client's version and stage are compared again at each check, so a test can change them
 * after saving and get another answer. MarkNewVersion compares the version it is given with the
 * stored range and turns a match into a reward.
 */
#include "live/version_update/VersionUpdateManager.h"

#include "cloud/records/ServerRecords.h"
#include "core/config/GameEnviroment.h"
#include "live/LiveTest.h"
#include "live/StoredKeys.h"

namespace live {
namespace {

using core::DB;
using core::GameEnviroment;

// The level condition travels as text in UpdateContent, so a test can pass one that is no number.
// The default "0" holds no stage back.
cloud::GameVersion Entry(std::string channel, int low, int latest, std::string url = "https://example.org/update",
                         std::string level = "0") {
    cloud::GameVersion version;
    version.VersionChannel = std::move(channel);
    version.LowVersion = low;
    version.LatestVersion = latest;
    version.DownLoadUrl = std::move(url);
    version.UpdateContent = std::move(level);
    return version;
}

class VersionUpdateTest : public LiveTest {
protected:
    VersionUpdateTest() {
        GameEnviroment::Instance().clientVersionNumber = 120;
        GameEnviroment::Instance().Channel = GameEnviroment::GameChannel::GooglePlay;
        SetStage(10);
    }
};

TEST_F(VersionUpdateTest, StoresTheFirstEntryForThisClientAndChannel) {
    VersionUpdateManager& versions = VersionUpdateManager::Create();
    struct Case {
        const char* name;
        std::vector<cloud::GameVersion> list;
        bool applies;
        int latest;
    };
    // Both ends of the range count: client 120 fits 100 to 120 but neither 100 to 119 nor 121 to
    // 130. The order of the cases matters, as they share one manager: the second must read 0 after
    // the first stored 120, so a list without a fitting entry clears the stored one.
    const Case cases[] = {
        {"the latest version still updates", {Entry("GooglePlay", 100, 120)}, true, 120},
        {"one above it does not", {Entry("GooglePlay", 100, 119)}, false, 0},
        {"below the range", {Entry("GooglePlay", 121, 130)}, false, 0},
        {"another channel", {Entry("IOSPellun", 100, 130)}, false, 0},
        {"the first of two", {Entry("GooglePlay", 110, 125), Entry("GooglePlay", 100, 130)}, true, 125},
    };
    for (const Case& c : cases) {
        versions.SaveNewVersion(c.list);
        EXPECT_EQ(versions.CheckNewVersion(), c.applies) << c.name;
        EXPECT_EQ(DB::GetInt(live::keys::NewVersionLatestVersion), c.latest) << c.name;
        // The download counts as done even when no entry applied.
        EXPECT_TRUE(versions.HasDownloadFromServer());
    }
    // Left by the last case: 110 to 125 was kept although 100 to 130 fits client 120 as well.
    EXPECT_EQ(versions.GetNewVersionLowVersion(), "110");
    EXPECT_EQ(versions.GetURL(), "https://example.org/update");

    // A stored entry that the client has outgrown goes at the first check.
    GameEnviroment::Instance().clientVersionNumber = 126;
    EXPECT_FALSE(versions.CheckNewVersion());
    EXPECT_FALSE(DB::HasKey(live::keys::NewVersionLatestVersion));
}

TEST_F(VersionUpdateTest, LogsFaultyEntriesAndKeepsOnlyWebAddresses) {
    VersionUpdateManager& versions = VersionUpdateManager::Create();
    // The channel name must match in case, so the first entry is logged and skipped. The second
    // fits and is stored despite its faults: its address is dropped, since "http" has to stand at
    // the start, and its level falls back to 0.
    versions.SaveNewVersion(
        {Entry("googleplay", 100, 130), Entry("GooglePlay", 100, 130, "file:///etc/passwd?http", "3x")});
    EXPECT_THAT(TakeErrorsWith("VersionUpdateManager: "),
                ElementsAre("VersionUpdateManager: 版本更新渠道配置错误：googleplay",
                            "VersionUpdateManager: 版本更新关卡条件配置错误：3x"));
    EXPECT_TRUE(versions.CheckNewVersion());
    EXPECT_FALSE(DB::HasKey(live::keys::NewVersionUrl));
    EXPECT_EQ(versions.GetURL(), "");
    EXPECT_EQ(versions.GetLevel(), 0);

    versions.SaveNewVersion({Entry("GooglePlay", 100, 130, "http://example.org", "30")});
    EXPECT_EQ(versions.GetURL(), "http://example.org");
    EXPECT_FALSE(versions.CheckNewVersion()) << "from level 30 on";
    SetStage(30);
    EXPECT_TRUE(versions.CheckNewVersion());

    // Written straight to the store, past SaveNewVersion, so it is GetURL that must turn the
    // address down on reading.
    DB::SetString(live::keys::NewVersionUrl, "javascript:alert(1)");
    EXPECT_EQ(versions.GetURL(), "");
}

TEST_F(VersionUpdateTest, TheNoticePopsOnceADayExceptOnOneChannel) {
    VersionUpdateManager& versions = VersionUpdateManager::Create();
    versions.SaveNewVersion({Entry("GooglePlay", 100, 130)});
    EXPECT_TRUE(versions.CanShowUI());
    versions.SetEveryDayShow();
    EXPECT_FALSE(versions.CanShowUI());
    versions.NewDay();
    EXPECT_TRUE(versions.CanShowUI());
    versions.SetEveryDayShow();
    // The day's showing was marked just above and no new day has come; on this channel the notice
    // may show all the same.
    GameEnviroment::Instance().Channel = GameEnviroment::GameChannel::IOSPellun;
    versions.SaveNewVersion({Entry("IOSPellun", 100, 130)});
    EXPECT_TRUE(versions.CanShowUI());
}

TEST_F(VersionUpdateTest, AnUpdateFromTheStoredRangeEarnsTheRewardOnce) {
    VersionUpdateManager& versions = VersionUpdateManager::Create();
    // A missing entry reads as 0, so version 0 would fit a range of 0 to 0; the manager has to see
    // that nothing is stored.
    versions.MarkNewVersion(0);
    EXPECT_FALSE(versions.CanGetReward()) << "no stored entry";
    versions.SaveNewVersion({Entry("GooglePlay", 100, 120)});
    // 99 and 121 lie one outside the stored range of 100 to 120 on either side.
    versions.MarkNewVersion(99);
    versions.MarkNewVersion(121);
    EXPECT_FALSE(versions.CanGetReward());

    versions.MarkClickUpdate();
    // A match does three things at once: it grants the reward and takes back both the download
    // mark and the click mark.
    versions.MarkNewVersion(110);
    EXPECT_TRUE(versions.CanGetReward());
    EXPECT_FALSE(versions.HasDownloadFromServer());
    EXPECT_FALSE(versions.HasMarkClickUpdate());

    // An empty list removes the stored entry but not a reward already earned; only
    // SetGetRewardMark below ends that.
    versions.SaveNewVersion({});
    EXPECT_FALSE(DB::HasKey(live::keys::NewVersionLatestVersion));
    EXPECT_TRUE(versions.CanGetReward()) << "a list without an entry leaves the reward";
    versions.SetGetRewardMark();
    EXPECT_FALSE(versions.CanGetReward());
    EXPECT_EQ(versions.GetGameRewards().Items.size(), 3u);
}

} // namespace
} // namespace live
