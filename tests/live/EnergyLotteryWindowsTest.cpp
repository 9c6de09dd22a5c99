/*
 * Checks the lottery wheel as the player sees it, from the planned turn to the prize window, along
 * with the energy bar and the counter of arriving energy. The fixture changes the configuration
 * before it creates the manager, and a test that changes it later calls Init again. A spin goes
 * from the tap through the turn to a separate prize window, so the tests run game time between
 * these stages. Where a number of used spins is planted, it is written to both the store and the
 * user.
 */
#include "WindowTest.h"
#include "board/FakeBoardContext.h"
#include "core/StoredKeys.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "live/StoredKeys.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/energy_lottery/windows/UIEnergyLottery.h"
#include "live/energy_lottery/windows/UIEnergyLotteryEffect.h"
#include "live/energy_lottery/windows/UIEnergyLotteryRewardOpen.h"
#include "live/energy_lottery/windows/UIEnergyLottery_Progress.h"
#include "ui/numbers/NumberDrawerUGUI.h"

namespace live {
namespace {

class LotteryWindowTest : public WindowTest {
protected:
    LotteryWindowTest() {
        test::FakeBoardContext::Install();
        // Adds an eighth prize, made of two rewards, which fills the wheel and gives one slot the
        // look of a bag.
        Config().EnergyLotteryRewards += "|gold:300,item:1-1";
        // The rows are alike, so whichever sequence is drawn, the first spin gives prize 1.
        Config().EnergyLotterySequences = "1,8|1,8|1,8";
        Globals().CurStageNum = 12;
        User().EnergyLottery_SequenceNow = -1;
        User().EnergyLottery_SequenceLast = -1;
        EnergyLotteryManager::Create();
    }

    static EnergyLotteryManager& Lottery() { return EnergyLotteryManager::Instance(); }
    static bool Shows(const UIEnergyLottery& window, std::string_view path) {
        return window.Child(path).IsActiveSelf();
    }
};

TEST_F(LotteryWindowTest, TurnsEndWithTheChosenSlotUnderThePointer) {
    struct Case {
        int k;
        float endAngle, cruiseAngle, brakeStart, end;
    };
    for (const Case c : {Case{1, 675, 185, 0.2643f, 1.6643f}, Case{8, 360, -130, -0.1857f, 1.2143f}}) {
        // At 700 degrees a second, slowing by 500 a second each second, braking takes 1.4 seconds
        // and 700 * 700 / 1000 = 490 degrees. For slot 1 the end is 720 - 45 = 675, the cruise
        // covers 675 - 490 = 185, braking starts at 185 / 700 = 0.2643 and the turn ends 1.4
        // later. For slot 8 the cruise comes out negative, and so does the start of braking.
        const UIEnergyLottery::Turn turn = UIEnergyLottery::PlanTurn(c.k, 700, -500, 3);
        EXPECT_FLOAT_EQ(turn.endAngle, c.endAngle);
        EXPECT_FLOAT_EQ(turn.cruiseAngle, c.cruiseAngle);
        EXPECT_NEAR(turn.brakeStart, c.brakeStart, 1e-3);
        EXPECT_NEAR(turn.end, c.end, 1e-3);
        // Slot k - 1 sits at -45 k, and the wheel turns back by the end angle.
        EXPECT_EQ(std::fmod(-45.0f * static_cast<float>(c.k) - turn.endAngle, 360.0f), 0);
    }
}

TEST_F(LotteryWindowTest, TheEnergyPanelColoursTheEnergyByWhetherItIsEnough) {
    struct Case {
        int energy;
        bool enabled;
        std::string text;
    };
    for (const Case& c :
         {Case{12, true, "<color=#1FE900>12</color> / 10"}, Case{7, false, "<color=#FF4E08>7</color> / 10"}}) {
        // Adds the difference to reach the wanted total: 12 the first time, then 7 - 12 = -5.
        Lottery().AddEnergy(c.energy - Lottery().GetCurrentEnergy());
        const auto window = Windows().Push<UIEnergyLottery>();
        EXPECT_EQ(window->Child<engine::Label>("NormalTimes").Text(), c.text);
        EXPECT_EQ(Shows(*window, "EnergyEnable"), c.enabled);
        EXPECT_EQ(Shows(*window, "EnergyDisable"), !c.enabled);
        if (!c.enabled) {
            EXPECT_EQ(window->Child<engine::Label>("EnergyDisableText").Text(), "Win levels for energy");
        }
        Windows().Pop();
        RunGameSeconds(1);
    }
    // Opening the window has marked it as shown for today.
    EXPECT_EQ(core::DB::GetInt(live::keys::EnergyLottery_EveryDayShow), 1);

    // Three used spins exhaust the day, which must show a different message from having too little
    // energy.
    core::DB::SetInt(core::keys::EnergyLottery_NormalTimes, 3);
    User().EnergyLottery_NormalTimes = 3;
    const auto spent = Windows().Push<UIEnergyLottery>();
    EXPECT_TRUE(Shows(*spent, "EnergyNoTimes"));
    EXPECT_FALSE(Shows(*spent, "EnergyHasTimes"));
    EXPECT_EQ(spent->Child<engine::Label>("EnergyDisableText").Text(), "No spins left");
}

TEST_F(LotteryWindowTest, SlotsShowOnePrizeOrTheBagOfSeveral) {
    const auto window = Windows().Push<UIEnergyLottery>();
    const engine::Node& items = window->Child("Items");
    ASSERT_EQ(items.ChildCount(), 8);
    EXPECT_TRUE(items.Child(0)->FindDeep("mode1")->IsActiveSelf());
    EXPECT_EQ(TextOf(items.Child(5)->FindDeep("mode1")), "800");
    EXPECT_FALSE(items.Child(7)->FindDeep("mode1")->IsActiveSelf());
    // The eighth prize holds two rewards, so the bag replaces the single picture.
    EXPECT_TRUE(items.Child(7)->FindDeep("mode2")->IsActiveSelf());
    // Slots stand 45 degrees apart starting at -45, so index 2 is at -45 * 3.
    EXPECT_FLOAT_EQ(items.Child(2)->LocalAngles().z, -135);
}

TEST_F(LotteryWindowTest, AWheelWithoutEightPrizesIsReportedLeftEmptyAndNotTurned) {
    Config().EnergyLotteryRewards = "gold:1|gold:2";
    Lottery().Init();
    // Enough energy for a spin, so the wheel's refusal below comes from the short prize table.
    Lottery().AddEnergy(10);
    const auto window = Windows().Push<UIEnergyLottery>();
    EXPECT_EQ(window->Child("Items").ChildCount(), 0);
    EXPECT_THAT(TakeErrorsWith("能量转盘配置错误！！"), testing::SizeIs(1));
    RunGameSeconds(1);
    Tap(*window, "EnergyBtn");
    EXPECT_FALSE(window->IsRotating());
}

TEST_F(LotteryWindowTest, AnEnergySpinStopsOnThePrizeAndOffersIt) {
    Lottery().AddEnergy(10);
    const auto window = Windows().Push<UIEnergyLottery>();
    RunGameSeconds(1);
    Tap(*window, "EnergyBtn");
    EXPECT_TRUE(window->IsRotating());
    EXPECT_TRUE(Shows(*window, "Mask"));
    // The planned turn to slot 1 lasts about 1.66 seconds, so it is over within these two.
    RunGameSeconds(2);
    EXPECT_FALSE(window->IsRotating());
    // Prize 1 ends at 675 degrees, and the wheel turns in the negative direction.
    EXPECT_FLOAT_EQ(window->Child("WheelBase").LocalAngles().z, -675);
    // The mask outlasts the turn itself and is gone by the time the prize is offered.
    RunGameSeconds(1.2f);
    EXPECT_FALSE(Shows(*window, "Mask"));
    const auto prize =
        std::dynamic_pointer_cast<UIEnergyLotteryRewardOpen>(Windows().GetUI("UIEnergyLotteryRewardOpen"));
    ASSERT_TRUE(prize);
    EXPECT_EQ(TextOf(prize->Child("Items").Child(0)), "X1");
    // Nothing is counted before the prize is collected.
    EXPECT_EQ(Lottery().GetNormalTimesUsed(), 0);
    // Back does not close the wheel under the prize.
    Windows().OnBackKey();
    RunGameSeconds(1);
    EXPECT_TRUE(Windows().HasUI("UIEnergyLottery"));
}

TEST_F(LotteryWindowTest, RefusedSpinsChangeNothing) {
    const auto window = Windows().Push<UIEnergyLottery>();
    RunGameSeconds(1);
    // No energy has been added, so the tap must not start a turn.
    Tap(*window, "EnergyBtn");
    EXPECT_FALSE(window->IsRotating());
    // Uses up the day's three video spins so that the other button is refused as well.
    core::DB::SetInt(core::keys::EnergyLottery_ADTimes, 3);
    User().EnergyLottery_ADTimes = 3;
    Tap(*window, "ADSBtn");
    EXPECT_FALSE(window->IsRotating());
}

TEST_F(LotteryWindowTest, TheWinWindowsBarShowsTheEnergyAgainstTheNextSpin) {
    Lottery().AddEnergy(15);
    core::DB::SetInt(core::keys::EnergyLottery_NormalTimes, 1);
    User().EnergyLottery_NormalTimes = 1;
    const engine::NodeHandle bar =
        content::GameBundleManager::GetInstantiatePrefab("UIEnergyLottery_Progress", Windows().GetUGUIParent(), true);
    ASSERT_TRUE(bar && bar->Get<UIEnergyLottery_Progress>());
    RunGameSeconds(1);
    // One spin is used, so the bar measures against the second need of 20, and 15 / 20 fills it to
    // 0.75.
    EXPECT_EQ(TextOf(bar->FindDeep("ProgressText")), "15/20");
    EXPECT_FLOAT_EQ(bar->FindDeep<engine::Slider>("Bar")->Value(), 0.75f);
    EXPECT_FALSE(bar->FindDeep("linker")->IsActiveSelf());
    EXPECT_TRUE(bar->FindDeep("FX_Particles_StageWin")->IsActiveSelf());
}

TEST_F(LotteryWindowTest, TheLevelsCounterCountsArrivalsAndThenHides) {
    const auto counter = std::make_shared<UIEnergyLotteryEffect>();
    counter->ShowEffect(nullptr);
    counter->SetCount(3);
    for (int i = 0; i < 3; ++i)
        counter->ShowAdd();
    // The three arrivals match the count set above. The counter is still visible right after the
    // last one and hides as game time passes.
    EXPECT_EQ(counter->ShownCount(), 3);
    EXPECT_TRUE(counter->IsVisible());
    RunGameSeconds(2);
    EXPECT_FALSE(counter->IsVisible());
}

} // namespace
} // namespace live
