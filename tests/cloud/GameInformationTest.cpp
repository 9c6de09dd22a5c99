/*
 * Checks what the store does with the configuration the server publishes: feature flags, reward
 * codes, downloadable config files, backups, rollbacks and notices. Most tests put a game
 * information record into the seed, restart, log in as ann and let the store read it before they
 * look at the result. Server records and locally stored keys outlive such a restart, and the tests
 * for once-only behaviour rest on that. The clock is moved by hand to reach later days.
 */
#include "cloud/CloudTest.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "engine/platform/WallClock.h"

namespace cloud {
namespace {

using namespace engine;
using namespace testing;
using core::DB;

struct RecordingBoxes : core::MessageBoxes {
    void Tell(const std::string& title, const std::string&) override { titles.push_back(title); }

    std::vector<std::string> titles;
};

class GameInformationTest : public test::CloudTest {
protected:
    // The body becomes the single object of GameInfoBucket. otherBuckets is pasted right after
    // that array's closing bracket, so unless empty it must begin with a comma.
    User Publish(const std::string& body, const std::string& otherBuckets = "") {
        RestartWithSeed(R"({"GameInfoBucket":[{"_body":)" + body + "}]" + otherBuckets + "}");
        return LogInAndRead();
    }

    User LogInAndRead() {
        User user = LogIn("ann");
        Store().GetGameInformation(nullptr);
        Settle();
        return user;
    }

    // Notes the state's name and, if a reward came along, its Value1, as in "GetRewardSuccess a"
    // or plain "CodeNotExist".
    void Redeem(const std::string& code) {
        Store().OpenRewardCode(code, [this](RewardState state, const std::optional<CloudReward>& reward) {
            Note(EnumName(state) + (reward ? " " + reward->Value1 : ""))();
        });
    }
};

INSTANTIATE_TEST_SUITE_P(, GameInformationTest, test::CloudTest::Dialects(), test::CloudTest::DialectName);

TEST_P(GameInformationTest, TheShippedSeedGivesFlagsAndCodesThatWorkOnce) {
    Redeem("WELCOME");
    LogIn("ann");
    Redeem("WELCOME");
    EXPECT_THAT(Outcome(), ElementsAre("UnLogin", "SeverError"));

    LogInAndRead();
    EXPECT_EQ(Store().GameInformation->UserQualityFriendCount, 20);
    EXPECT_EQ(Store().GameInformation->RewardCodes.at(1).RewardType, RewardCodeGives::Prop);
    EXPECT_TRUE(core::GlobalVars::Instance().DownloadConfigFinished);

    // Using a code writes a record to this bucket, and here that write fails once. The 500 in the
    // outcomes below is the reward's Value1, not this status.
    Answer("POST /api/apps/quessel/buckets/GameUserShareData/objects", 500);
    Redeem("WELCOME");
    EXPECT_THAT(Outcome(), ElementsAre("SeverError 500"));
    Redeem("WELCOME");
    // Sent while the first use is still under way, so its refusal is noted before the first one's
    // success. The earlier failed use did not block the code, whereas a successful one still
    // counts after the next login.
    Redeem("WELCOME");
    EXPECT_THAT(Outcome(), ElementsAre("CodeHasBeenUsed 500", "GetRewardSuccess 500"));
    LogInAndRead();
    Redeem("WELCOME");
    EXPECT_THAT(Outcome(), ElementsAre("CodeHasBeenUsed 500"));
}

// Ann is player 100001. Input is cut to eight characters, so "ABCDEFGHIJ" finds "ABCDEFGH", but
// case must match. A code bound to another player, not yet started or without an end date is
// answered like an unknown one.
TEST_P(GameInformationTest, CodesAreCutToEightAndBoundToPlayersAndPeriods) {
    Publish(R"({"RewardCodes":[
        {"RewardCode":"ABCDEFGH","Value1":"a","EndTime":"2030-01-01","UserIds":["100001"]},
        {"RewardCode":"THEIRS","Value1":"b","EndTime":"2030-01-01","UserIds":["100002"]},
        {"RewardCode":"LATER","Value1":"c","StartTime":"2026-03-03","EndTime":"2030-01-01"},
        {"RewardCode":"UNDATED","Value1":"d"}]})");
    const std::pair<const char*, const char*> cases[] = {
        {"ABCDEFGHIJ", "GetRewardSuccess a"}, {"abcdefgh", "CodeNotExist"},
        {"THEIRS", "CodeNotExist"},           {"LATER", "CodeNotExist"},
        {"UNDATED", "CodeNotExist"},          {"", "CodeNotExist"}};
    for (const auto& [code, answer] : cases) {
        Redeem(code);
        EXPECT_THAT(Outcome(), ElementsAre(answer)) << code;
    }
    WallClock::Advance(TimeSpan::FromDays(1));
    Redeem("LATER");
    EXPECT_THAT(Outcome(), ElementsAre("GetRewardSuccess c"));
}

TEST_P(GameInformationTest, UnreadablePartsStayEmptyAndTheReadGoesOn) {
    RestartWithSeed(R"({"GameInfoBucket":[
        {"NewGameVersion":"junk","ServerExtend":"FriendPassStage,4|FriendCount,x|ADLevel,2","_body":[1]}]})");
    LogIn("ann");
    Store().GetGameInformation(Note("read"));
    EXPECT_THAT(Outcome(), ElementsAre("read"));
    const GameInfo& info = *Store().GameInformation;
    EXPECT_FALSE(info.HasGetDataFromServer);
    // FriendPassStage stands before the unreadable FriendCount and keeps its 4, while ADLevel
    // stands after it and stays 0.
    EXPECT_EQ(info.UserQualityStageCount, 4);
    EXPECT_EQ(info.ADLevel, 0);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    EXPECT_THAT(LogLines(), Contains(HasSubstr("GameInfo 中有未配置的服务器项!")));

    Answer("/body", 500);
    Store().GetGameInformation(Note("read"));
    EXPECT_THAT(Outcome(), IsEmpty());
    TakeErrors();
}

TEST_P(GameInformationTest, TheNewestConfigurationForThisClientIsDownloadedOnce) {
    // Doubled braces are literal ones for fmt. The channel text goes in whole, so it has to bring
    // its own trailing comma, or be empty to leave the field out.
    const auto set = [](int version, int lastClient, const std::string& channel) {
        return fmt::format(R"({{"ConfigVersion":"{0}","ConfigGameMinVersion":10100,"ConfigGameMaxVersion":{1},{2}
            "_body":{{"ConfigFiles":[{{"FileName":"Notes","Content":"v{0}"}},{{"FileName":"Notes","Content":"no"}}]}}}})",
                           version, lastClient, channel);
    };
    const std::string base = R"("ChannelName":"",)";
    // Sets 6 and 7 fit. 8 ends one client version too early and 9 names no channel, so 7 is the
    // newest that fits. Of its two "Notes" files the first one counts.
    Publish("{}", fmt::format(R"(,"NewGameVersionConfigs":[{},{},{},{}])", set(6, ClientVersion, base),
                              set(7, ClientVersion, base), set(8, ClientVersion - 1, base), set(9, ClientVersion, "")));

    EXPECT_EQ(DB::GetInt(core::keys::DownloadedConfigVersion), 7);
    EXPECT_EQ(Store().ServerConfig.LocalMap.at("Notes"), "v7");
    EXPECT_EQ(CloudConfig::Unpack(DB::GetString(core::keys::DownloadedConfigContent)).LocalMap,
              Store().ServerConfig.LocalMap);
    Store().TryToDownloadConfig(Note("downloaded"));
    EXPECT_THAT(Outcome(), IsEmpty());
}

TEST_P(GameInformationTest, OneBackupADayAndAVersion) {
    // Hours since the last round, coins held, coins expected in the backup. One hour later the
    // backup still says 1. A day after that it says 3, and there is still one record, so the old
    // backup is replaced.
    for (const auto& [hours, coins, expected] : {std::tuple(0, 1, 1), {1, 2, 1}, {24, 3, 3}}) {
        WallClock::Advance(TimeSpan::FromHours(hours));
        Publish("{}")->Set("Coins", coins);
        Store().Update();
        const CloudObjects backups = ObjectsIn(ShareDataBucketName);
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_EQ(CloudFields::Parse(backups[0]->Get<std::string>("Value2")).Get<int>("Coins"), expected);
    }
}

TEST_P(GameInformationTest, ARollbackRestoresTheFittingBackupOnceAndOnlyForListedAccounts) {
    LogIn("ann");
    for (const int version : {104, 103})
        Put(ShareDataBucketName,
            {{"DataType", 4}, {"Value1", version}, {"Value2", fmt::format(R"({{"Coins":{}}})", version)}});
    Settle();

    // "Ann" does not match the account "ann", so the first round restores nothing although the
    // entry for 105 is open. The second takes backup 103 and not 104, which is above the listed
    // version. In the third ann is listed again, but that backup has been used.
    for (const auto& [accounts, coins] : {std::pair("bob,Ann", 0), {"bob,ann", 103}, {"ann", 0}}) {
        const User me = Publish(fmt::format(
            R"({{"RollBacks":[{{"ToVersion":105,"IsOpen":true}},{{"ToVersion":103,"DebugAccounts":"{}"}}]}})",
            accounts));
        const auto boxes = std::make_shared<RecordingBoxes>();
        core::MessageBoxes::Wire(boxes);
        me->SetVersion("110");
        DB::DeleteKey(core::keys::RollbackVersion);
        Store().Update();
        // The second call must change nothing: one message box is expected, not two.
        Store().Update();

        EXPECT_EQ(me->Get<int>("Coins"), coins) << accounts;
        EXPECT_EQ(Outcome().size(), coins ? 1u : 0u);
        EXPECT_EQ(boxes->titles.size(), coins ? 1u : 0u);
        EXPECT_EQ(DB::HasKey(core::keys::RollbackVersion), coins == 0);
    }
}

TEST_P(GameInformationTest, ADamagedBackupIsLoggedAndRestoresNothing) {
    LogIn("ann");
    Put(ShareDataBucketName, {{"DataType", 4}, {"Value1", 103}, {"Value2", R"({"Coins":)"}});
    Settle();
    const User me = Publish(R"({"RollBacks":[{"ToVersion":105,"IsOpen":true}]})");
    const auto boxes = std::make_shared<RecordingBoxes>();
    core::MessageBoxes::Wire(boxes);
    me->SetVersion("110");
    // A value other than 0 makes it visible if the damaged backup wiped the coins.
    me->Set("Coins", 7);
    EXPECT_NO_THROW(Store().Update());

    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(me->Get<int>("Coins"), 7);
    EXPECT_THAT(boxes->titles, IsEmpty());
    EXPECT_THAT(Outcome(), IsEmpty());
    // Value3 must not appear on the backup. Records of other types may lie in the bucket and are
    // passed over.
    for (const auto& record : ObjectsIn(ShareDataBucketName))
        EXPECT_FALSE(record->Get<int>("DataType") == 4 && record->Has("Value3"));
}

TEST_P(GameInformationTest, NoticesAreFilteredCachedAndExpire) {
    LogIn("ann")->SetAvailabeStage(21);
    const DateTime today = WallClock::Now().Date();
    const auto notice = [&](std::string name, auto change) {
        NoticeItem item{.StartDate = today, .EndDate = today, .Name = std::move(name), .LevelLimit = 21};
        change(item);
        return item;
    };
    // Ann is at stage 21, so a limit of 21 still admits her, 20 does not, and 0 does not mean
    // unlimited. LowVersion equal to the client's version passes too, and "全渠道" stands for all
    // channels.
    const std::vector<NoticeItem> notices = {
        notice("today", [](NoticeItem& item) { item.ChannelName = "全渠道"; }),
        notice("newer", [](NoticeItem& item) { item.LowVersion = ClientVersion; }),
        notice("tomorrow", [&](NoticeItem& item) { item.StartDate = item.EndDate = today.AddDays(1); }),
        notice("veterans", [](NoticeItem& item) { item.LevelLimit = 0; }),
        notice("beginners", [](NoticeItem& item) { item.LevelLimit = 20; }),
        notice("old clients", [](NoticeItem& item) { item.HighVersion = ClientVersion - 1; }),
        notice("channel", [](NoticeItem& item) { item.ChannelName = "shop"; })};
    Store().SetGameNotices(notices);
    Store().SetGameNotices(notices);
    EXPECT_THAT(Store().LocalNotice, ElementsAre(Field(&NoticeItem::Name, "newer"), Field(&NoticeItem::Name, "today")));

    WallClock::Advance(TimeSpan::FromDays(1));
    // With an empty seed the notices can only come from the local copy, which must therefore also
    // hold those that were not yet due when they were set.
    RestartWithSeed("{}");
    EXPECT_FALSE(CloudStore::isInitFinished());
    Settle();
    EXPECT_TRUE(CloudStore::isInitFinished());
    EXPECT_THAT(Store().LocalNotice, ElementsAre(Field(&NoticeItem::Name, "tomorrow")));
}

} // namespace
} // namespace cloud
