/*
 * Checks that eight managers each refuse a second construction, and that the refusal names the
 * right class. SecondConstruction returns the message as a string, so each case is one comparison.
 */
#include "live/LiveTest.h"
#include "live/SecondConstruction.h"
#include "live/battle_pass/BattlePassManager.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/online_time/OnlineAnalyticsManager.h"
#include "live/order/OrderChallengeManager.h"
#include "live/piggy_bank/PiggyBankManager.h"
#include "live/sandwich/SandwichChallengeManager.h"
#include "live/version_update/VersionUpdateManager.h"

namespace live {
namespace {

using ManagerSingletonsTest = LiveTest;

// The message is a fixed prefix, meaning "duplicate singleton", followed by the class name exactly
// as it is spelled in the code. A renamed class or a name copied from another manager therefore
// fails here, and the expected string has to change together with the class.
TEST_F(ManagerSingletonsTest, ASecondManagerIsRefusedByItsName) {
    EXPECT_EQ(SecondConstruction<BattlePassManager>(), "重复的单例:BattlePassManager");
    EXPECT_EQ(SecondConstruction<ConsencutivePassManager>(), "重复的单例:ConsencutivePassManager");
    EXPECT_EQ(SecondConstruction<FeastChallengeManager>(), "重复的单例:FeastChallengeManager");
    EXPECT_EQ(SecondConstruction<OrderChallengeManager>(), "重复的单例:OrderChallengeManager");
    EXPECT_EQ(SecondConstruction<SandwichChallengeManager>(), "重复的单例:SandwichChallengeManager");
    EXPECT_EQ(SecondConstruction<PiggyBankManager>(), "重复的单例:PiggyBankManager");
    EXPECT_EQ(SecondConstruction<OnlineAnalyticsManager>(), "重复的单例:OnlineAnalyticsManager");
    EXPECT_EQ(SecondConstruction<VersionUpdateManager>(), "重复的单例:VersionUpdateManager");
}

} // namespace
} // namespace live
