#include "live/subscription/SubscriptionManager.h"

#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/player/LocalUser.h"
#include "live/StoredKeys.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

namespace live {

using namespace core;

namespace {} // namespace

void SubscriptionManager::Init() {
    m_GameRewards = {};
    try {
        m_GameRewards = CapsConfig::TranslateStrToRewards(FirebaseConfig::Instance().SubscriptionRewardItems);
    } catch (const std::exception& error) {
        Debug::LogError(std::string("SubscriptionManager: 订阅奖励配置表错误: LoadConfig_GameRewards: ") +
                        error.what());
    }
}

bool SubscriptionManager::GetFirstRewardMark() const {
    return DB::GetInt(keys::Subscription_FirstReward) == 1;
}

bool SubscriptionManager::CanShowFirstReward() const {
    return !GetFirstRewardMark() && LocalUser::Current().CurStage >= FirebaseConfig::Instance().SubscriptionUnLockLevel;
}

void SubscriptionManager::ShowFirstReward() {
    const auto window = ui::UIManager::Instance().Push<UIDailyRewardOPen>(
        5, m_GameRewards, [] { SubscriptionManager::Instance().SetFirstRewardMark(); },
        UIDailyRewardOPen::TitleType::SubscriptionFirst);
    // The items are granted when the flight starts; the mark goes with them, so that a kill cannot pay them twice.
    window->SetCreditedAction([] { SubscriptionManager::Instance().SetFirstRewardMark(); });
    // The mark pays the star; the window shows it among the gifts and flies it to the counter.
    core::GameRewards star;
    star.Items.push_back({core::GameRewardType::Item, 1, core::PurchasedItem::Star});
    window->ShowPaidApart(std::move(star));
}

void SubscriptionManager::SetFirstRewardMark() {
    // Marked once, with its one star, however many times the window reports.
    if (GetFirstRewardMark())
        return;
    DB::SetInt(keys::Subscription_FirstReward, 1);
    LocalUser::Current().AddStar(1);
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->RefreshMenu(false);
}

} // namespace live
