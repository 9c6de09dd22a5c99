/*
 * Checks the real-name registration: the form of an ID number, the age read from it, its
 * verification by the server, and how a cloud merge treats a registration already on the device.
 */
#include "account/AccountTest.h"
#include "account/real_name/AntiIndulgenceManager.h"
#include "core/StoredKeys.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/Preferences.h"

namespace account {
namespace {

using core::DB;

// The check digit is not worked out here: the number ending in 0021 passes, though the server
// turns it down in a later test. Provinces 01 and 99, month 13, 30 February, a length of 16 and a
// letter in the seventeenth place all fail.
TEST(AntiIndulgenceCheck, ReadsTheFormProvinceAndBirthDate) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"11010519491231002X", true},  {"11010519491231002x", true},  {"110105194912310021", true},
        {"01010519491231002X", false}, {"99010519491231002X", false}, {"11010519491331002X", false},
        {"1101051949123100", false},   {"11010519490230002X", false}, {"11010519491231002 ", true},
        {"1101051949123100A2", false},
    };
    for (const auto& [number, valid] : cases)
        EXPECT_EQ(AntiIndulgenceManager::CheckIDCard(number), valid) << number;
}

class RealNameTest : public AccountTest {
protected:
    // StartClient does not create this manager; by now the base constructor has wired what
    // surrounds it.
    RealNameTest() { AntiIndulgenceManager::Create(); }

    static AntiIndulgenceManager& Manager() { return AntiIndulgenceManager::Instance(); }
};

TEST_F(RealNameTest, TheAgeCountsYearsAloneAndFromTwentyTwentyOn) {
    engine::WallClock::SetVirtual(engine::DateTime(2019, 6, 1), {});
    // A clock before 2020 is read as 2020, so a birth in 2010 gives 10 and not 9.
    EXPECT_EQ(AntiIndulgenceManager::GetAge(std::string("110105201006010011")), 10);
    engine::WallClock::SetVirtual(engine::DateTime(2021, 1, 5), {});
    // 2021 less 2003 is 18, although the birthday is not until 31 December.
    EXPECT_EQ(AntiIndulgenceManager::GetAge(std::string("110105200312310011")), 18);
    // With no number registered the age is 0, which counts as a child.
    EXPECT_EQ(AntiIndulgenceManager::GetAge(), 0);
    EXPECT_TRUE(AntiIndulgenceManager::IsChildForPlay());
}

// The verification server's stand-in passes a number whose check digit is right.
TEST_F(RealNameTest, VerificationPassesAndFailsAgainstTheServer) {
    int verified = 0;
    Manager().CheckAntiIndulgence("张三", "11010519491231002X", [&] { ++verified; });
    Settle(10);
    EXPECT_EQ(verified, 1);
    // The same number with 1 in place of X. A failed check does not run the callback, so the count
    // stays at 1.
    Manager().CheckAntiIndulgence("张三", "110105194912310021", [&] { ++verified; });
    Settle(10);
    EXPECT_EQ(verified, 1);

    Manager().SaveNameID("张三", "11010519491231002X");
    EXPECT_TRUE(Manager().HasAuthentication());
    EXPECT_EQ(core::LocalUser::Current().AntiIndulgenceID, "11010519491231002X");
    EXPECT_TRUE(engine::Preferences::IsSecret("AntiIndulgenceID"));
}

TEST_F(RealNameTest, AMergeTakesTheCloudsRegistrationOnlyWhenTheDeviceHasNone) {
    core::LocalUser& server = core::LocalUser::NewServer();
    server.AntiIndulgenceName = "李四";
    server.AntiIndulgenceID = "11010519491231002X";
    server.HasGotAntiIndulgenceReward = 1;
    Manager().SyncLoad();
    EXPECT_EQ(DB::GetString(core::keys::AntiIndulgenceName), "李四");
    EXPECT_EQ(DB::GetInt(core::keys::HasGotAntiIndulgenceReward), 1);

    // The device already holds a name, so this later one from the cloud must not replace it.
    server.AntiIndulgenceName = "王五";
    Manager().SyncLoad();
    EXPECT_EQ(DB::GetString(core::keys::AntiIndulgenceName), "李四");
}

} // namespace
} // namespace account
