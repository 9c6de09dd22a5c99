#include "live/LiveTest.h"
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

class ManagerSingletonsTest : public LiveTest {
protected:
    template <class Manager>
    static std::string SecondOne() {
        Manager::Create();
        try {
            Manager::Create();
        } catch (const std::logic_error& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(ManagerSingletonsTest, ASecondManagerIsRefusedByItsName) {
    EXPECT_EQ(SecondOne<BattlePassManager>(), "重复的单例:BattlePassManager");
    EXPECT_EQ(SecondOne<ConsencutivePassManager>(), "重复的单例:ConsencutivePassManager");
    EXPECT_EQ(SecondOne<FeastChallengeManager>(), "重复的单例:FeastChallengeManager");
    EXPECT_EQ(SecondOne<OrderChallengeManager>(), "重复的单例:OrderChallengeManager");
    EXPECT_EQ(SecondOne<SandwichChallengeManager>(), "重复的单例:SandwichChallengeManager");
    EXPECT_EQ(SecondOne<PiggyBankManager>(), "重复的单例:PiggyBankManager");
    EXPECT_EQ(SecondOne<OnlineAnalyticsManager>(), "重复的单例:OnlineAnalyticsManager");
    EXPECT_EQ(SecondOne<VersionUpdateManager>(), "重复的单例:VersionUpdateManager");
}

} // namespace
} // namespace live
