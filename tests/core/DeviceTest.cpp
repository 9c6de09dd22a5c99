/*
 * Checks which id a device ends up with, how its hardware is rated and when its notifications are
 * due. The id tests prepare the store and the social login, then compare the id, the alert and the
 * noted calls. The rating tests change Host::Device and the screen and then call Probe, which
 * builds DeviceInfo anew. The notification tests pause the application or move the clock and look
 * at what reached the receiver or the message box.
 */
#include "core/CoreTest.h"
#include "core/StoredKeys.h"
#include "core/base/Timer.h"
#include "core/device/DeviceID.h"
#include "core/device/DeviceInfo.h"
#include "core/device/NotificationManager.h"
#include "core/player/LocalUser.h"
#include "engine/platform/Host.h"
#include "engine/platform/Screen.h"

namespace core {
namespace {

using namespace engine;

using DeviceTest = CoreTest;
using enum DeviceInfo::PerformanceLevel;

TEST_F(DeviceTest, TheAccountIdIsChosenFromWhatIsKnown) {
    struct Case {
        std::optional<std::string> account;
        std::optional<std::string> social;
        std::string id;
        int alert;
        std::vector<std::string> calls;
    };
    // The social login matters only if a non-blank account differs from the device id. A social id
    // then wins; an empty one leaves no id, cancels the login and sets alert 1; no social login at
    // all keeps the account and sets alert 2.
    const Case cases[] = {
        {std::nullopt, "social", "device", 0, {}},
        {" ", "social", "device", 0, {}},
        {"device", "social", "device", 0, {}},
        {"other", "social", "social", 0, {}},
        {"other", "", "", 1, {"CancelLogin", "LoginTrack:FBLogout"}},
        {"other", std::nullopt, "other", 2, {"LoginTrack:ChangeAccount"}},
    };
    for (const Case& start : cases) {
        // Without this the alert and the account of the row before would still be stored.
        DB::DeleteAll();
        if (start.account)
            DB::SetString(core::keys::CloudAccount, *start.account);
        above->socialId = start.social;
        const DeviceID device("device");
        EXPECT_EQ(device.Get(), start.id);
        EXPECT_EQ(DB::GetInt(core::keys::CloudAccountAlert), start.alert);
        EXPECT_EQ(device.IsDeviceIDChanged(), start.alert == 2);
        EXPECT_FALSE(device.IsGenerateDeviceID());
        EXPECT_EQ(above->TakeCalls(), start.calls);
    }
}

TEST_F(DeviceTest, ADeviceWithoutAnIdKeepsTheOneItIsGiven) {
    const std::string zero = "00000000-0000-0000-0000-000000000000";
    const std::string first = DeviceID::Create(zero).Get();
    EXPECT_EQ(first.size(), 36u);
    // The store outlives a relaunch, so the second Create finds the id of the first run instead of
    // making another.
    Relaunch();
    const DeviceID& device = DeviceID::Create(zero);
    EXPECT_EQ(device.Get(), first);
    EXPECT_EQ(LocalUser::Current().IsLocalGenerateID, 1);
    EXPECT_EQ(DB::GetString(core::keys::UsedDeviceID), first + "," + zero);
    EXPECT_EQ(device.GetUsedCount(), 1);
    EXPECT_THAT(above->calls, ElementsAre("LoginTrack:0000000000"));
}

DeviceInfo::PerformanceLevel Probe() {
    // The rating is worked out when DeviceInfo is created, so the old instance has to go before
    // changed hardware can count.
    Singletons::Destroy<DeviceInfo>();
    DeviceInfo::Create();
    return DeviceInfo::Performance();
}

TEST_F(DeviceTest, AnAdrenoIsRatedByItsModel) {
    // A higher number is not always a better level: the 702 is Low while the 530 is High, and the
    // 430 beats the 508.
    const std::pair<int, DeviceInfo::PerformanceLevel> cases[] = {
        {740, High}, {702, Low},     {640, High},   {618, Medium}, {605, Low},     {530, High}, {512, Medium},
        {508, Low},  {506, VeryLow}, {430, Medium}, {420, Low},    {405, VeryLow}, {330, Low},  {320, VeryLow}};
    for (const auto& [model, level] : cases) {
        Host::Device().graphicsName = fmt::format("Adreno (TM) {}", model);
        EXPECT_EQ(Probe(), level) << model;
    }
    // A name without a model number cannot be rated by its model, so it is kept for reporting.
    Host::Device().graphicsName = "Adreno";
    Probe();
    EXPECT_EQ(DeviceInfo::Instance().adrenoGpuNameError, "Adreno");
}

TEST_F(DeviceTest, OtherDevicesAreRatedByTheirHardware) {
    struct Case {
        const char* graphics;
        const char* brand;
        int megabytes, cores, megahertz, height;
        DeviceInfo::PerformanceLevel level;
    };
    // Several rows differ from a neighbour in one value. For the Mali with 3000 MB, 720 lines
    // instead of 1080 lower Medium to Low, and 1400 MHz instead of 2000 gives VeryLow. For the
    // Samsung, six cores instead of eight lower High to Medium. The GeForce row shows that little
    // memory outweighs a fast processor.
    const Case cases[] = {
        {"Software", "", 8000, 2, 0, 600, High},          {"GeForce", "", 1749, 8, 3000, 1080, VeryLow},
        {"Mali", "", 3000, 8, 2000, 1080, Medium},        {"Mali", "", 3000, 8, 2000, 720, Low},
        {"Mali", "", 3000, 8, 1400, 1080, VeryLow},       {"Mali", "Samsung", 4096, 8, 2300, 1080, High},
        {"Mali", "Samsung", 4096, 6, 2300, 1080, Medium}, {"Mali", "HONOR", 4096, 8, 2300, 720, High},
    };
    for (const Case& device : cases) {
        Host::Device() = {.brand = device.brand,
                          .graphicsName = device.graphics,
                          .memoryMegabytes = device.megabytes,
                          .processorCount = device.cores,
                          .processorMegahertz = device.megahertz};
        Screen::SetPixels({1920, device.height});
        // The pointer difference is the index of the row, which names it in a failure message.
        EXPECT_EQ(Probe(), device.level) << &device - cases;
    }
}

TEST_F(DeviceTest, OnlyADeveloperChoosesTheLevel) {
    // The stored 2 stands for Low, and it is ignored until HasOpenDevMode is set as well.
    DB::SetInt(core::keys::Performance, 2);
    EXPECT_EQ(Probe(), High);
    DB::SetInt(core::keys::HasOpenDevMode, 1);
    Relaunch();
    EXPECT_EQ(Probe(), Low);
}

class NotificationTest : public CoreTest {
protected:
    struct Receiver : NotificationReceiver {
        // A pause that clears first and then registers leaves exactly its own schedule in delays.
        void ClearAll() override { delays.clear(); }
        void Register(const std::string&, const std::string&, const std::string&, const std::string&, int seconds,
                      bool) override {
            delays.push_back(seconds);
        }
        std::vector<int> delays;
    };

    NotificationTest() {
        CapsConfig::Create(GameConfigWith("GetHeartInterval 1800"));
        NotificationReceiver::Wire(receiver);
    }

    const std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>();
    NotificationManager& manager = NotificationManager::Instance();
};

TEST_F(NotificationTest, APauseSchedulesOnceThePlayerHasBeenAsked) {
    manager.OnApplicationPause();
    EXPECT_THAT(receiver->delays, IsEmpty());

    NotificationManager::AskOpenNotification(true);
    // A wait of 1800 seconds, one heart interval, brings no heart notice. What remains are the
    // notices after 1, 3, 7 and 30 days.
    above->heartSeconds = 1800;
    manager.OnApplicationPause();
    EXPECT_THAT(receiver->delays, ElementsAre(86400, 259200, 604800, 2592000));

    // One second more than the interval adds a heart notice, 60 seconds after the hearts are full:
    // 1801 + 60 = 1861. The day notices count from an earlier moment, so the quarter second that
    // has passed turns 86400 into 86399 once the fraction is cut.
    above->heartSeconds = 1801;
    runtime->Frame(0.25);
    Timer::Update();
    manager.OnApplicationPause();
    EXPECT_THAT(receiver->delays, ElementsAre(1861, 86399, 259199, 604799, 2591999));

    manager.AppLogin();
    EXPECT_THAT(receiver->delays, IsEmpty());
}

TEST_F(NotificationTest, EachAnswerPutsTheNextPromptFurtherOff) {
    const auto asksAfter = [this](double days) {
        WallClock::Advance(TimeSpan::FromDays(days));
        // A question left from an earlier step would otherwise count as a new one.
        above->question.reset();
        manager.HeartEmpty();
        return above->question.has_value();
    };
    NotificationManager::AskOpenNotification(true);
    // Each cancel starts the next wait. The prompt stays away at exactly that many days and comes
    // 0.01 days later, and that new question is the one cancelled in the following round. The wait
    // stays at 30 days once it gets there.
    for (const int days : {3, 7, 7, 15, 15, 30, 30}) {
        Require(above->question).onCancel();
        EXPECT_FALSE(asksAfter(days));
        EXPECT_TRUE(asksAfter(0.01));
    }
}

} // namespace
} // namespace core
