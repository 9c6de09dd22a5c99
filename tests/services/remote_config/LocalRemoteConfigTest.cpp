/*
 * Checks a config service that takes its values from a local JSON file. Fetch reads the file,
 * Activate puts the fetched values in force over the defaults, and both answer later, through
 * ThreadManager. The last test follows a value from the file through FireBaseMono into a field of
 * FirebaseConfig.
 */
#include "services/remote_config/LocalRemoteConfig.h"

#include "ads_analytics/reporting/FireBaseMono.h"
#include "app/wiring/Wiring.h"
#include "core/base/ThreadManager.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/config/FirebaseSyncManager.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace services {
namespace {

using LocalRemoteConfigTest = test::EngineTest;

// Delivers the pending callbacks; until this runs, a Fetch has not reported back.
void Answer() {
    core::ThreadManager::Update();
}

TEST_F(LocalRemoteConfigTest, TheFileCountsOnlyOnceActivatedAndOverDefaults) {
    LocalRemoteConfig service;
    service.SetDefaults({{"HeartMax", "5"}, {"Greeting", "hello"}});
    engine::WriteFile(LocalRemoteConfig::File(), R"({"HeartMax": 8, "Ratio": 0.25, "On": true, "Name": "spring"})");

    bool fetched = false;
    service.Fetch({}, [&fetched] { fetched = true; });
    EXPECT_FALSE(fetched);
    Answer();
    EXPECT_TRUE(fetched);
    // The file's 8 has been fetched but not activated, so the default is still in force.
    EXPECT_EQ(service.Find("HeartMax"), "5");

    std::vector<bool> changes;
    service.Activate([&changes](bool changed) { changes.push_back(changed); });
    Answer();
    service.Activate([&changes](bool changed) { changes.push_back(changed); });
    Answer();
    // The second activation had no new fetch before it, so it reports no change.
    EXPECT_THAT(changes, testing::ElementsAre(true, false));

    EXPECT_EQ(service.Find("HeartMax"), "8");
    EXPECT_EQ(service.Find("Greeting"), "hello");
    // Numbers and booleans in the JSON are handed out as text.
    EXPECT_EQ(service.Find("Ratio"), "0.25");
    EXPECT_EQ(service.Find("On"), "true");
    EXPECT_EQ(service.Find("Name"), "spring");
    EXPECT_EQ(service.Find("Unknown"), std::nullopt);
    // Keys of the defaults come first, then those found only in the file; HeartMax is in both and
    // is listed once.
    EXPECT_THAT(service.Keys(), testing::ElementsAre("HeartMax", "Greeting", "Ratio", "On", "Name"));
}

TEST_F(LocalRemoteConfigTest, TheDefaultsOutlastTheRunThatGaveThem) {
    LocalRemoteConfig().SetDefaults({{"HeartMax", "5"}, {"Greeting", "hello"}});
    Relaunch();
    LocalRemoteConfig later;
    EXPECT_EQ(later.Find("HeartMax"), "5");
    EXPECT_THAT(later.Keys(), testing::ElementsAre("HeartMax", "Greeting"));

    engine::WriteFile(LocalRemoteConfig::DefaultsFile(), "{broken");
    Relaunch();
    // Damaged defaults count as none.
    EXPECT_EQ(LocalRemoteConfig().Find("HeartMax"), std::nullopt);
}

TEST_F(LocalRemoteConfigTest, ADamagedFileKeepsWhatWasFetchedBefore) {
    LocalRemoteConfig service;
    engine::WriteFile(LocalRemoteConfig::File(), R"({"HeartMax": "8"})");
    service.FetchAndActivate(nullptr);
    Answer();

    // The second text is valid JSON but not an object, and is refused like the first.
    for (const char* damaged : {"{broken", "[1, 2]"}) {
        engine::WriteFile(LocalRemoteConfig::File(), damaged);
        service.FetchAndActivate(nullptr);
        Answer();
        EXPECT_EQ(service.Find("HeartMax"), "8") << damaged;
    }

    // A missing file, unlike a damaged one, counts as an empty config and drops the earlier value.
    std::filesystem::remove(LocalRemoteConfig::File());
    service.FetchAndActivate(nullptr);
    Answer();
    EXPECT_EQ(service.Find("HeartMax"), std::nullopt);
}

TEST_F(LocalRemoteConfigTest, AValueInTheFileReachesItsFeatureWhileTheOthersKeepTheirs) {
    app::WireAnalytics();
    app::WireServices();
    core::CapsConfig::Create();
    core::FirebaseSyncManager::Create();
    core::FirebaseConfig& values = core::FirebaseConfig::Instance();
    const std::string lotteryRewards = values.EnergyLotteryRewards;
    const int returnDays = values.ReturnUserDays;
    // Guards the test itself: if the built-in value were already this one, the last checks would
    // prove nothing.
    ASSERT_NE(values.AdsFreeCoinsRewardItems, "gold:300");

    engine::WriteFile(LocalRemoteConfig::File(), R"({"AdsFreeCoinsRewardItems": "gold:300"})");
    ads_analytics::FireBaseMono::Init();
    // Init starts the fetch, but the field changes only once the answer is delivered.
    EXPECT_NE(values.AdsFreeCoinsRewardItems, "gold:300");
    Answer();

    EXPECT_EQ(values.AdsFreeCoinsRewardItems, "gold:300");
    EXPECT_EQ(values.EnergyLotteryRewards, lotteryRewards);
    EXPECT_EQ(values.ReturnUserDays, returnDays);
}

} // namespace
} // namespace services
