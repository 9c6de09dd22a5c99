/*
 * Shows the two windows of a game update: the invitation with a preview of the reward, and the
 * window that hands the reward out. Both build their entries with AddEntries from a template node,
 * and need the props atlas loaded before that. The invitation takes its data from
 * VersionUpdateManager and records there that it was shown and clicked. The reward window gets its
 * bundle and a callback from its creator, and leaves the crediting to TownHud's flying rewards.
 */
#include "live/version_update/windows/UIVersionUpdate.h"

#include "ads_analytics/Analytics.h"
#include "core/base/Debug.h"
#include "engine/platform/Host.h"
#include "engine/widgets/Image.h"
#include "live/store/RewardItemLabel.h"
#include "live/version_update/VersionUpdateManager.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

namespace live {

using namespace engine;
using ads_analytics::Analytics;
using core::GameRewards;

namespace {

constexpr const char* RewardSource = "VersionUpdateReward";

// Copies of the template under "Items", one for each entry.
void AddEntries(const ui::UI& window, const GameRewards& rewards, const std::shared_ptr<SpriteAtlas>& props,
                std::vector<NodeHandle>& items) {
    // The template is active while it is copied, so that the copies come out active; it is hidden
    // again at the end.
    Node& entryTemplate = window.Child("template");
    entryTemplate.SetActive(true);
    Node& parent = window.Child("Items");
    for (const GameRewards::RewardValue& reward : rewards.Items) {
        const NodeHandle entry = entryTemplate.Clone(&parent);
        entry->SetName("Item");
        ShowRewardItem(entry, reward, props);
        items.push_back(entry);
    }
    entryTemplate.SetActive(false);
}

} // namespace

UIVersionUpdate::UIVersionUpdate() : UI(Name, HudState::Hide) {
    atlasProps = LoadUIAtlas("UIProps");
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    SetButttonEvent("OKBtn", [this] { OnPlayBtn(); });
    VersionUpdateManager& versions = VersionUpdateManager::Instance();
    InitReward(versions.GetGameRewards());
    // Building the window already counts as today's showing, whichever button closes it.
    versions.SetEveryDayShow();
    Analytics::VersionUpdateShow();
}

// May be called again: the old entries are destroyed and their handles dropped before the new ones
// are added.
void UIVersionUpdate::InitReward(const GameRewards& rewards) {
    SetChildActive("template", true);
    for (const NodeHandle& child : Child("Items").Children())
        child->Destroy();
    m_items.clear();
    AddEntries(*this, rewards, atlasProps, m_items);
}

void UIVersionUpdate::OnPlayBtn() {
    Analytics::VersionUpdateClickUpdate();
    VersionUpdateManager& versions = VersionUpdateManager::Instance();
    // Marked before the address opens, since that can take the player out of the game. The click
    // counts even when there is no address.
    versions.MarkClickUpdate();
    // The manager keeps only web addresses; the invitation stays open for the player's return.
    const std::string address = versions.GetURL();
    if (!address.empty())
        Host::OpenAddress(address);
}

void UIVersionUpdate::OnBackKey() {
    ui::UIManager::Instance().Pop();
    Analytics::VersionUpdateClickClose();
}

UIVersionUpdateGetReward::UIVersionUpdateGetReward(GameRewards rewards, Action callback) : UI(Name, HudState::Hide) {
    atlasProps = LoadUIAtlas("UIProps");
    SetButttonEvent("OKBtn", [this] { OnPlayBtn(); });
    SetRewardData(std::move(rewards), std::move(callback));
}

void UIVersionUpdateGetReward::SetRewardData(GameRewards rewards, Action callback) {
    m_rewards = std::move(rewards);
    m_callback = std::move(callback);
    InitReward();
}

void UIVersionUpdateGetReward::InitReward() {
    AddEntries(*this, m_rewards, atlasProps, m_items);
}

void UIVersionUpdateGetReward::OnPlayBtn() {
    // Only an animation would keep a second press from granting the bundle again.
    if (std::exchange(m_collected, true))
        return;
    PlayAnimByTrigger("get_reward");
    ui::TownHud& hud = ui::TownHud::Instance();
    hud.ShowMapItems();
    std::vector<Handle<Image>> icons;
    // An entry that is gone still adds a null, so that the icons after it keep their positions.
    for (const NodeHandle& item : m_items)
        icons.push_back(item ? item->GetInChildren<Image>(Inactive::Include) : nullptr);
    // The callbacks run later, so they hold self instead of a bare this. Both pass the same
    // m_callback to InvokeOnce, so that the creator is told a single time.
    const auto self = Shared(this);
    // The mark goes with the first credit, so that a game killed during the flight does not give the bundle again.
    hud.PlayFlyRewards(
        m_rewards, icons, RewardSource, RewardSource,
        [self] {
            core::Debug::Log("PlayFlyRewards完成");
            ui::UIManager::Instance().PopIfName(Name);
            InvokeOnce(self->m_callback);
        },
        [self] { InvokeOnce(self->m_callback); });
}

} // namespace live
