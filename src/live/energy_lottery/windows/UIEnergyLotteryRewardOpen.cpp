#include "live/energy_lottery/windows/UIEnergyLotteryRewardOpen.h"

#include "core/base/Timer.h"
#include "core/helpers/Util.h"
#include "engine/widgets/Image.h"
#include "live/energy_lottery/windows/UIEnergyLottery.h"
#include "live/store/RewardItemLabel.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

namespace live {

using namespace engine;
using core::GameRewards;
using core::Timer;

namespace {

constexpr float CollectStepSeconds = 0.2f;
constexpr const char* RewardSource = "EnergyLotteryReward";

} // namespace

UIEnergyLotteryRewardOpen::UIEnergyLotteryRewardOpen(int id, GameRewards rewards, Action callback)
    : UI(Name, HudState::Hide) {
    atlas = LoadUIAtlas("UIProps");
    atlasBox = LoadUIAtlas("UIGiftBag");
    SetButttonEvent("Close", [this] { OnCloseSelf(); });
    SetRewardData(id, std::move(rewards), std::move(callback));
}

void UIEnergyLotteryRewardOpen::SetRewardData(int /*id*/, GameRewards rewards, Action callback) {
    m_rewards = std::move(rewards);
    m_callback = std::move(callback);
    InitReward();
}

void UIEnergyLotteryRewardOpen::InitReward() {
    Node& rowTemplate = Child("template");
    rowTemplate.SetActive(true);
    Node& items = Child("Items");
    for (const NodeHandle& child : items.Children())
        child->Destroy();
    m_items.clear();
    for (const GameRewards::RewardValue& reward : m_rewards.Items) {
        const NodeHandle row = rowTemplate.Clone(&items);
        row->SetName("Item");
        ShowRewardItem(row, reward, atlas);
        m_items.push_back(row);
    }
    rowTemplate.SetActive(false);
}

void UIEnergyLotteryRewardOpen::OnShow() {
    UI::OnShow();
    core::Util::PlaySound("UIRewardShow");
}

void UIEnergyLotteryRewardOpen::OnCloseSelf() {
    if (std::exchange(m_flying, true))
        return;
    const auto self = Shared(this);
    Timer::AddDelayFunc(CollectStepSeconds, [self] {
        if (self->GetNode())
            self->PlayAnimByTrigger("click");
        ui::TownHud::Instance().ShowGetReward();
        Timer::AddDelayFunc(CollectStepSeconds, [self] { self->StartFlight(); });
    });
}

void UIEnergyLotteryRewardOpen::StartFlight() {
    std::vector<Handle<Image>> icons;
    for (const NodeHandle& item : m_items)
        icons.push_back(item ? item->GetInChildren<Image>(Inactive::Include) : nullptr);
    const auto self = Shared(this);
    // The spin counts in the frame that credits its prize, so that a kill during the flight neither loses the prize
    // nor lets the spin be made again.
    ui::TownHud::Instance().PlayFlyRewards(
        m_rewards, icons, RewardSource, RewardSource,
        [self] {
            // A prize with nothing in it credits nothing, and the spin counts here instead.
            InvokeOnce(self->m_callback);
            self->Close();
            ui::UIManager::Instance().RemoveIfShowUI(self.get());
            // The HUD stays hidden for the windows still open; a wheel closed while the prize flew gives the town
            // back.
            if (ui::UIManager::Instance().HasUI())
                ui::TownHud::Instance().HideAllItem();
            else
                ui::TownHud::Instance().ShowMapItems();
            UIEnergyLottery::ForceRefresh();
        },
        [self] { InvokeOnce(self->m_callback); });
}

} // namespace live
