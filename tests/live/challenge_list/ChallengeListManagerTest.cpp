/*
 * Checks which challenges ChallengeListManager lists for a main level, a consecutive-pass level
 * and an order level. The fixture sets a fixed clock and stage, then creates the managers that the
 * list draws on. The tests change the answer through the managers' flags, the clock and the stage,
 * and call CheckOpen again after a clock or stage change before they read the list.
 */
#include "live/challenge_list/ChallengeListManager.h"

#include "live/LiveTest.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/order/OrderChallengeManager.h"
#include "live/sandwich/SandwichChallengeManager.h"

namespace live {
namespace {

using Item = ChallengeListManager::ChallengeItem;

class ChallengeListTest : public LiveTest {
protected:
    ChallengeListTest() {
        // Tuesday 15:00 local time: the feast and a sandwich run are open.
        SetLocalClock({2026, 3, 3, 15});
        SetStage(40);
        FeastChallengeManager::Create();
        SandwichChallengeManager::Create().CheckOpen();
        ConsencutivePassManager::Create();
        OrderChallengeManager::Create();
    }

    static std::vector<Item> List() { return ChallengeListManager::Instance().GetChallengeList(); }
};

TEST_F(ChallengeListTest, AMainLevelShowsTheFeastBeforeTheSandwich) {
    EXPECT_THAT(List(), ElementsAre(Item::FeastChallenge, Item::SandwichChallenge));
    EXPECT_TRUE(ChallengeListManager::Instance().HasChallengeRunning());
    // UseOld makes HasChallengeRunning answer false although the list still has two entries, so it
    // is put back before the test goes on.
    ChallengeListManager::Instance().UseOld = true;
    EXPECT_FALSE(ChallengeListManager::Instance().HasChallengeRunning());
    ChallengeListManager::Instance().UseOld = false;
    // This is a Friday noon, past the sandwich's open part of Tuesday 15:00 to Thursday 15:00.
    SetLocalClock({2026, 3, 6, 12});
    SandwichChallengeManager::Instance().CheckOpen();
    EXPECT_THAT(List(), ElementsAre(Item::FeastChallenge));
}

TEST_F(ChallengeListTest, ChallengeLevelsShowOnlyTheirOwn) {
    ConsencutivePassManager::Instance().isChallengeStage = true;
    EXPECT_THAT(List(), IsEmpty());
    ConsencutivePassManager::Instance().isChallengeStage = false;

    OrderChallengeManager& order = OrderChallengeManager::Instance();
    order.isChallengeStage = true;
    EXPECT_THAT(List(), IsEmpty()) << "the order challenge is closed";
    // The flag from above stays set. It lists nothing until CheckOpen has opened the order
    // challenge at this stage.
    SetStage(101);
    order.CheckOpen();
    EXPECT_THAT(List(), ElementsAre(Item::OrderChallenge));
}

} // namespace
} // namespace live
