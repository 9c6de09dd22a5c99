/*
 * Turns configuration text into typed values and checks the result, from single key lines and
 * tables up to the choice between downloaded, built-in and remote values. Most tests first put
 * text into above->downloaded, then call a Create or Load method, and then read the fields of the
 * singleton, so the text has to be in place before the call. Problems that are reported rather
 * than thrown are collected with TakeErrors. RemoteConfigTest adds an active remote service, and
 * the last test follows the stored client version through a series of starts.
 */
#include "core/CoreTest.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/ThreadManager.h"
#include "core/config/CustomConfig.h"
#include "core/config/FireBaseFlag.h"
#include "core/config/FirebaseConfig.h"
#include "core/config/FirebaseSyncManager.h"
#include "core/config/GameEnviroment.h"
#include "core/player/GameUserItemManager.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace core {
namespace {

using namespace engine;

using ConfigTest = CoreTest;

TEST_F(ConfigTest, AKeyLineHasExactlyTwoPartsAndTheFirstWins) {
    ConfigOperator reader;
    // The later "A 2" loses to "A 1". Three words or a single word make no key, while a trailing
    // comment becomes the description of its key. A comment on a line of its own is stored too,
    // under // and a number.
    reader.Read("A 1\r\n\r\n// note\r\nA 2\nSpeed\t3.5 // fast\nthree little words\nalone\nList 1,,2\nWord abc", true);
    EXPECT_EQ(reader.GetIntValue("A"), 1);
    EXPECT_EQ(reader.GetFloatValue("Speed"), 3.5f);
    EXPECT_EQ(reader.Find("Speed")->Description, "// fast");
    EXPECT_EQ(reader.Find("//2")->Description, "// note");
    EXPECT_FALSE(reader.Find("three") || reader.Find("alone"));
    EXPECT_THAT(*reader.GetIntArrayValue("List"), ElementsAre(1, 2));
    // Read accepts any text as a value; the conversion, and so the exception, comes only when a
    // number is asked for.
    EXPECT_THROW(reader.GetIntValue("Word"), FormatError);

    // GetIntArrayValue skips the empty entry, but this function gives up on the whole list and
    // reports it.
    EXPECT_EQ(CapsConfig::StringToIntArray("1,,2"), std::nullopt);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("String To int Array failed:1,,2:")));
}

TEST_F(ConfigTest, ADownloadedFileHidesTheBuiltInOneEvenWhenEmpty) {
    EXPECT_NE(CapsConfig::LoadTextFile("Items"), "");
    // An empty text is still a download, so ReadContent returns "" for Items and nullopt only for
    // a name that nobody has.
    above->downloaded = {{"Items", ""}, {"Table", "// head\na\tb c\n\nd e // tail\n"}};
    EXPECT_EQ(Config::ReadContent("Items"), "");
    EXPECT_EQ(Config::ReadContent("Nothing"), std::nullopt);

    // LoadLines drops comment lines and blank lines but leaves tabs and trailing comments as they
    // are. The table reader splits at tabs and spaces alike, and the row with the trailing comment
    // does not appear in its result.
    EXPECT_THAT(Config::LoadLines("Table"), ElementsAre("a\tb c", "d e // tail"));
    EXPECT_THAT(ConfigOperator::ReadTextTable(CapsConfig::LoadTextFile("Table")),
                ElementsAre(ElementsAre("a", "b", "c")));
}

TEST_F(ConfigTest, MissingKeysAreZeroAndAreasKeepTheirOrder) {
    // GameConfigWith puts these lines ahead of its own and the first line of a key wins, so this
    // BombExplodeArea1 replaces the default 0,1.
    const CapsConfig& caps =
        CapsConfig::Create(GameConfigWith("DropAccelarate 9\nBombExplodeArea1 -1,0|0,1,7\nBombEnergy 1,2||3"));
    EXPECT_EQ(caps.DropAcc, 9);
    EXPECT_EQ(caps.DropSpeed, 0);
    EXPECT_EQ(caps.DailyRewards.size(), 7u);
    // A cell takes the first two numbers of its part, so the 7 in "0,1,7" is ignored.
    EXPECT_THAT(CustomConfig::Instance().BombExplodeArea[0], ElementsAre(Vec2Int(-1, 0), Vec2Int(0, 1)));
    // The empty part between the two bars stays as an empty list; dropping it would move the 3
    // from index 2 to index 1.
    EXPECT_THAT(CustomConfig::Instance().BombEnergy, ElementsAre(ElementsAre(1, 2), IsEmpty(), ElementsAre(3)));
}

TEST_F(ConfigTest, ABrokenDownloadFallsBackToTheBuiltInFile) {
    // The three texts fail in different ways: nothing at all, a cell with one coordinate, and a
    // word where a number belongs.
    for (const std::string& broken :
         {std::string(), GameConfigWith("HoneyCreatorArea 1"), GameConfigWith("EatTime x")}) {
        Relaunch();
        // The first ItemPacks row is well formed and costs 5. A first pack above 5 therefore shows
        // that the whole download was given up, not just its bad second row.
        above->downloaded = {{"GameConfig", broken}, {"Items", "1 Short"}, {"ItemPacks", "1 a 5 gold:1\n2 b 5 gold"}};
        EXPECT_EQ(CapsConfig::Create().EatTime, 0.4f);
        const GameUserItemManager& items = GameUserItemManager::Create();
        EXPECT_GT(items.ConfigItemPacks.front().Coin, 5);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GameConfig"), HasSubstr("Items"), HasSubstr("ItemPacks")));
    }
}

TEST_F(ConfigTest, ABrokenBuiltInFileIsNamed) {
    // The reader throws whatever text it gets, so the built-in file fails as well. With nothing
    // left to fall back on, the error leaves the function and names the file.
    const auto load = [] { Config::LoadWithFallback("Items", [](const std::string&) { ParseInt("x"); }); };
    EXPECT_THAT(load, testing::ThrowsMessage<std::runtime_error>(HasSubstr("built-in configuration Items")));
}

TEST_F(ConfigTest, DownloadedTablesReplaceTheirRows) {
    CapsConfig& caps = CapsConfig::Create(GameConfigWith(""));
    above->downloaded = {{"HardLevel", "12 gold:5"}, {"HardScores", "1 Hard 2.5\n6 NoBomb 1 0.5"}};
    // The second round would leave two hard stages if loading added rows instead of replacing
    // them.
    for (int i = 0; i < 2; ++i) {
        caps.LoadHardLevel();
        caps.LoadHardScores();
    }
    EXPECT_EQ(caps.HardStages.size(), 1u);
    // The row of HardScore has no fourth column, which reads as 0.
    EXPECT_EQ(caps.HardScoresMap.at(HardScores::HardScore).valWhenRepeat, 0);
    EXPECT_EQ(caps.HardScoresMap.at(HardScores::NoBomb).valWhenRepeat, 0.5f);

    // A repeated key throws, and the value of its first row stays.
    above->downloaded["FailedTimesMap"] = "1 0.5\n1 0.7";
    EXPECT_ANY_THROW(caps.LoadFailedTime());
    EXPECT_EQ(caps.FaiedTimesMap.at(1), 0.5f);
}

TEST_F(ConfigTest, TheShippedFilesAreCompleteAndFitTogether) {
    CapsConfig::Create();
    EXPECT_EQ(FirebaseSyncManager::Create().GetFireBaseDefalult().size(), 141u);

    const CustomConfig& tuning = CustomConfig::Instance();
    // These sizes tie separate lists together by position, so a change to one list in the shipped
    // files needs the same change in its partner.
    EXPECT_THAT(tuning.BombEnergy, testing::Each(testing::SizeIs(4)));
    EXPECT_EQ(tuning.BombEnergy.size(), tuning.PlaneEnergy.size());
    EXPECT_EQ(tuning.BloomingText.size(), 5u);

    const FirebaseConfig& remote = FirebaseConfig::Instance();
    EXPECT_EQ(Split(remote.EnergyLotteryRewards, '|').size(), 8u);
    // Both reward tracks need one entry for each score step.
    EXPECT_EQ(Split(remote.BattlePass_RewardItems, '|').size(), remote.BattlePass_Score.size());
    EXPECT_EQ(Split(remote.BattlePass_RewardItems_VIP, '|').size(), remote.BattlePass_Score.size());

    const GameUserItemManager& items = GameUserItemManager::Create();
    for (const PurchasedItem item : EnumValues<PurchasedItem>()) {
        if (item == PurchasedItem::Star || item == PurchasedItem::None)
            continue;
        EXPECT_GT(items.GetItemUnitPrice(item), 0) << EnumName(item);
    }
}

TEST_F(ConfigTest, TheAdIntervalShrinksBetweenLevels60And120) {
    CapsConfig::Create(GameConfigWith("ShowFullScreenADInterval 90"));
    GlobalVars& vars = GlobalVars::Instance();
    // The interval is whole up to level 60, then falls evenly to zero at 120. Level 90 gives 90 *
    // 30 / 60 = 45, and level 119 gives 1.5, cut to 1.
    for (const auto& [stage, seconds] : {std::pair{1, 90}, {60, 90}, {90, 45}, {119, 1}, {120, 0}, {500, 0}}) {
        vars.CurStageNum = stage;
        vars.RefreshADInterval();
        EXPECT_EQ(vars.ShowFullScreenADInterval, seconds) << stage;
    }
}

class RemoteConfigTest : public CoreTest {
protected:
    struct Service : RemoteValues {
        bool IsActive() override { return true; }
        std::optional<std::string> Find(const std::string& name) override { return FindIn(values, name); }
        std::vector<std::string> Keys() override {
            std::vector<std::string> keys;
            for (const auto& [key, value] : values)
                keys.push_back(key);
            return keys;
        }
        TextFiles values;
    };

    // Members are initialised before this body runs, so FirebaseConfig is obtained first and the
    // service is wired after it. Tests can fill service->values later because the wired object is
    // the same one.
    RemoteConfigTest() { RemoteValues::Wire(service); }

    const std::shared_ptr<Service> service = std::make_shared<Service>();
    const FirebaseConfig& values = FirebaseConfig::Instance();
};

TEST_F(RemoteConfigTest, BuildConfigBeatsGameConfigAndZeroOverridesNothing) {
    // The right side is evaluated before the assignment, so LoadTextFile still reads the built-in
    // GameConfig here. The lines in front of it win over its own lines for the same keys.
    above->downloaded = {
        {"GameConfig", "ReturnUserDays 0\nBattlePass_UnlockLevel 45\nCommentStage 1,x,3\nPiggyBankCoinMul many\n" +
                           CapsConfig::LoadTextFile("GameConfig")},
        {"BuildConfig", "BattlePass_UnlockLevel 40"}};
    CapsConfig::Create();
    const auto& defaults = FirebaseSyncManager::Create().GetFireBaseDefalult();

    // A configured 0 does not replace the 7 and is reported, yet the defaults keep the raw text
    // "0". In the same way they keep 45 where BuildConfig sets the field to 40.
    EXPECT_EQ(values.ReturnUserDays, 7);
    EXPECT_EQ(defaults.at("ReturnUserDays"), "0");
    EXPECT_EQ(values.BattlePass_UnlockLevel, 40);
    EXPECT_EQ(defaults.at("BattlePass_UnlockLevel"), "45");
    // Reading "1,x,3" stops at the x: the 1 is kept and the other two places stay zero.
    EXPECT_THAT(values.CommentStage, ElementsAre(1, 0, 0));
    EXPECT_EQ(values.PiggyBankCoinMul, 100);
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(HasSubstr("ReturnUserDays"), HasSubstr("CommentStage"),
                                                            HasSubstr("PiggyBankCoinMul")));
}

TEST_F(RemoteConfigTest, ASyncSkipsWhatItCannotUseAndGoesOn) {
    CapsConfig::Create();
    FirebaseSyncManager& sync = FirebaseSyncManager::Create();
    // This is a copy, whereas values refers to the live object that the sync changes.
    const FirebaseConfig before = values;
    service->values = {{"SkipUnLockLevel", "ten"}, {"CommentStage", ""},    {"GiveupConfirmPercent", "?"},
                       {"WallABTest", ""},         {"ReturnUserDays", "0"}, {"BattlePass_Score", "4,,5"}};
    sync.SyncFromFireBase();

    EXPECT_EQ(values.SkipUnLockLevel, before.SkipUnLockLevel);
    EXPECT_EQ(values.CommentStage, before.CommentStage);
    EXPECT_EQ(values.GiveupConfirmPercent, before.GiveupConfirmPercent);
    EXPECT_EQ(values.LoadingText, before.LoadingText);
    // An empty text is a valid string, though it is refused for the list in CommentStage.
    EXPECT_EQ(values.WallABTest, "");
    // A zero from the service does count, unlike a zero from GameConfig.
    EXPECT_EQ(values.ReturnUserDays, 0);
    EXPECT_THAT(values.BattlePass_Score, ElementsAre(4, 5));
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(RemoteConfigTest, FlagsAreCopiedOnceWhenTheServiceHasAny) {
    FireBaseFlag flags;
    const auto later = [&](float seconds) {
        RunSeconds(seconds);
        flags.Update();
    };
    DB::SetInt(core::keys::FirebaseFlag.With("blank"), 3);
    // The service has no keys yet, so this check copies nothing and a later one must try again.
    later(1.1f);
    service->values = {{"n", "25"}, {"big", "10000000000"}, {"word", "on"}, {"blank", " "}};
    // Half a second after the last check is too soon for the next, so the stored 3 remains. The
    // 0.6 seconds below complete the wait and the copy takes place.
    later(0.5f);
    EXPECT_EQ(flags.GetIntFlag("blank"), 3);

    later(0.6f);
    service->values["n"] = "26";
    later(2);
    EXPECT_EQ(flags.GetIntFlag("n"), 25);
    // The number is cut to 32 bits: 10000000000 - 2 * 4294967296 = 1410065408.
    EXPECT_EQ(flags.GetIntFlag("big"), 1410065408);
    EXPECT_EQ(flags.GetStringFlag("word"), "on");
    // The blank text has replaced the stored 3 and does not read as a number, so the given default
    // comes back.
    EXPECT_EQ(flags.GetIntFlag("blank", -1), -1);
}

TEST_F(ConfigTest, AStartIsAnInstallAnUpgradeOrNeither) {
    using State = GameEnviroment::RunState;
    struct Case {
        std::optional<int> stored;
        State state;
        int last;
        int rollback;
        std::vector<std::string> calls;
    };
    // The running client is 10113 and a stored version that differs counts as an upgrade, even the
    // higher 10200. The order of the rows matters because Relaunch keeps the store: the install
    // must come before a start has stored a version, and the normal start reads the 10112 left by
    // the row above it.
    const Case cases[] = {
        {std::nullopt, State::Install, 0, 10113, {}},
        {10112, State::Upgrade, 10112, 10112, {"MarkNewVersion 10112", "VersionUpdate 10112 10113"}},
        {10113, State::Normal, 10112, 10112, {}},
        {10200, State::Upgrade, 10200, 10200, {"VersionUpdate 10200 10113"}},
        {0, State::Upgrade, 10113, 0, {"VersionUpdate 0 10113"}},
    };
    for (const Case& start : cases) {
        SCOPED_TRACE(start.stored.value_or(-1));
        Relaunch();
        if (start.stored)
            DB::SetInt(core::keys::ClientVersion, *start.stored);
        // An upgrade discards the downloaded configuration; an install or a normal start leaves
        // it.
        DB::SetString(core::keys::DownloadedConfigContent, "x");
        GameEnviroment& environment = GameEnviroment::Instance();
        environment.Init();

        EXPECT_EQ(environment.state, start.state);
        EXPECT_EQ(environment.IsVersionNewUser, start.state == State::Install);
        EXPECT_EQ(GlobalVars::Instance().LastClientVersionNumber, start.last);
        EXPECT_EQ(DB::GetInt(core::keys::RollbackVersion), start.rollback);
        EXPECT_EQ(DB::GetInt(core::keys::ClientVersion), 10113);
        EXPECT_EQ(DB::HasKey(core::keys::DownloadedConfigContent), start.state != State::Upgrade);
        EXPECT_EQ(DB::HasKey(core::keys::VersionUpdateFormLowBundleVersion), start.last == 10112);
        EXPECT_EQ(above->TakeCalls(), start.calls);
    }
}

} // namespace
} // namespace core
