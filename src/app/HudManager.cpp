/*
 * Owns the town's HUD node and lets the rest of the game reach it. HudPlug carries calls made on
 * the ui::TownHud interface to the current HudManager, which passes them on to townhud::UIHud.
 * HudManager itself adds the lifetime of the node, the refreshes of each fixed step and the
 * handing out of rewards. In that last part items are credited at once, coins are credited through
 * their flight, and a shared count of flights decides when the caller's end callback runs.
 */
#include "app/HudManager.h"

#include "ads_analytics/Analytics.h"
#include "content/GameBundleManager.h"
#include "core/player/GameRewards.h"
#include "core/player/GameUserItemManager.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "levelui/common/UI_ChangeHardUI.h"

namespace app {

using namespace core;
using namespace engine;

namespace {

// Heart items are told apart first, then the star by its id; whatever else comes in flies as a
// plain item.
ui::HudFlyEffect FlightOf(const GameRewards::RewardValue& item) {
    using enum ui::HudFlyEffect;
    if (item.IsHeartItem())
        return Heart;
    return item.ItemId == PurchasedItem::Star ? ItemStar : Item;
}

// The town's HUD as the features see it: what HudManager offers them, while there is one.
class HudPlug final : public ui::TownHud {
    // The plug keeps no pointer to the manager but looks it up in each call, so it stays usable
    // after Create has replaced the HUD.
    void PlayFlyRewards(const core::GameRewards& rewards, const std::vector<Icon>& icons, const std::string& type,
                        const std::string& id, Action endCb, Action onCredited) override {
        HudManager::Instance().PlayFlyRewards(rewards, icons, type, id, std::move(endCb), std::move(onCredited));
    }
    void PlayFlyEffect(HudFlyEffect effect, NodeHandle fromObject, Vec3 from, int addnum, const std::string& type,
                       const std::string& id, Action cb, NodeHandle toObject, Action onCredited) override {
        HudManager::Instance().PlayFlyEffect(effect, std::move(fromObject), from, addnum, type, id, std::move(cb),
                                             std::move(toObject), std::move(onCredited));
    }
    // FlyItem2 takes the icon first, hence the swapped arguments.
    void FlyItem(HudFlyEffect effect, Icon icon, Action endCb) override {
        HudManager::Instance().FlyItem2(std::move(icon), effect, std::move(endCb));
    }
    void PlayFlyStarToDest(NodeHandle dest, Vec3 scale, int flyCount, Action hitCb, Action cb) override {
        HudManager::Instance().PlayFlyStarToDest(std::move(dest), scale, flyCount, std::move(hitCb), std::move(cb));
    }

    void RefreshMenu(bool rapidCoin) override { HudManager::Instance().RefreshMenu(rapidCoin); }
    void RefreshHeart(bool force) override { HudManager::Instance().RefreshHeart(force); }
    void RefreshTestBtn() override { HudManager::Instance().RefreshTestBtn(); }
    void SetActive(bool active) override { HudManager::Instance().SetActive(active); }

    void ShowMapItems() override { HudManager::Instance().ShowMapItems(); }
    void HideAllItem() override { HudManager::Instance().HideAllItem(); }
    void ShowRes() override { HudManager::Instance().ShowRes(); }
    void ShowStageWinRes() override { HudManager::Instance().ShowStageWinRes(); }
    void ShowCoin() override { HudManager::Instance().ShowCoin(); }
    void ShowGetReward() override { HudManager::Instance().ShowGetReward(); }
    void ShowMissionBtn() override { HudManager::Instance().ShowMissionBtn(); }
    void ShowStageBtn() override { HudManager::Instance().ShowStageBtn(); }
    void GiveBackPictures() override { HudManager::Instance().GiveBackPictures(); }
    void PreparePictures() override { HudManager::Instance().PreparePictures(); }
    void ClearHudResEffects() override { HudManager::Instance().ClearHudResEffects(); }
    // Asks about this one button, so that the interface need not know UIHud's button enum.
    bool ShowsBattlePass() const override { return HudManager::Instance().HasShow(townhud::UIHud::Left::BattlePass); }

    // Uses Find, so it can be asked while there is no HUD.
    bool Exists() const override { return HudManager::Find() != nullptr; }
    void Make() override { HudManager::Create(); }
};

} // namespace

// Can be called before any HUD exists, since the adapter touches the manager only when it is used.
std::shared_ptr<ui::TownHud> HudManager::Plug() {
    return std::make_shared<HudPlug>();
}

// The HUD becomes the first child of the tagged root, ahead of the windows that share it.
HudManager::HudManager() {
    const NodeHandle hud = content::GameBundleManager::GetInstantiatePrefab("UIHud", Scene::FindWithTag("UGUIRootUI"));
    m_hud = hud->Get<townhud::UIHud>();
    hud->SetAsFirstSibling();
}

// The node was instantiated by this object and goes with it, unless the handle is empty by then.
HudManager::~HudManager() {
    if (m_hud)
        m_hud->Owner().Destroy();
}

// The old manager goes first: its destructor destroys its HUD node before the constructor
// instantiates another, so the two are not both kept under the root.
HudManager& HudManager::Create() {
    Singletons::Destroy<HudManager>();
    return Manager::Create();
}

void HudManager::Update() {
    m_hud->RefreshHeart(false);
    m_hud->RefreshFreeCoinsBtn(false);
    m_hud->RefreshConsencutivePassBtn(false);
    m_hud->RefreshGiftBoxBtn(false);
    m_hud->RefreshBattlePassBtn(false);
    m_hud->RefreshWorldMapBtn(false);
    m_hud->RefreshPiggyBankBtn(false);
    m_hud->RefreshFeastBtn(false);
    m_hud->RefreshSandwichBtn(false);
    m_hud->CheckDownloadBtn();
}

// Entries that are neither items nor gold are passed over. With two items and one gold entry the
// count goes from 1 to 2 for the coins and to 3 for the items as a group; the coins' landing, the
// last item's landing and the closing call below each take one off, and whichever comes last runs
// endCb.
void HudManager::PlayFlyRewards(const GameRewards& rewards, const std::vector<Icon>& icons, const std::string& type,
                                const std::string& id, Action endCb, Action onCredited) {
    // This call counts as one, so that the end cannot come before every flight has started.
    const auto outstanding = std::make_shared<int>(1);
    // The count is shared by every copy of this callback, as flights land after the function has
    // returned.
    const Action landed = [outstanding, endCb = std::move(endCb)] {
        if (--*outstanding == 0)
            Invoke(endCb);
    };
    // All copies share one Action, so only the first credit runs it, be it an item now or coins
    // later.
    const Action credited = [first = std::make_shared<Action>(std::move(onCredited))] { InvokeOnce(*first); };

    std::vector<Icon> itemIcons;
    std::vector<HudFlyEffect> itemFlights;
    for (size_t i = 0; i < rewards.Items.size(); ++i) {
        const GameRewards::RewardValue& reward = rewards.Items[i];
        // There may be fewer icons than rewards: with three rewards and two icons, the third goes
        // without one.
        const Icon icon = i < icons.size() ? icons[i] : nullptr;
        if (reward.Type == GameRewardType::Item) {
            if (icon)
                icon->Owner().SetActive(false);
            // A null icon is kept in the list too, so that icons and flights match by index.
            itemIcons.push_back(icon);
            itemFlights.push_back(FlightOf(reward));
            // The credit does not wait for the flight, so closing the game in mid-flight does not
            // cost the player the item.
            GameUserItemManager::Instance().AddItem(reward.ItemId, reward.Value, reward.TimeLimit);
            ads_analytics::Analytics::RewardItem(reward.ItemId, reward.Value, type, id);
            credited();
        } else if (reward.Type == GameRewardType::Gold) {
            // Raised before the call: coins that landed at once would otherwise take the count
            // from 1 to 0 and run the end early.
            ++*outstanding;
            m_hud->FlyCoin(icon, reward.Value, type, id, landed, credited);
        }
    }

    // All item flights count as one, because only the last of them carries the callback. Without
    // items, PlayFlyItems2 calls it straight away and the count still comes out even.
    ++*outstanding;
    PlayFlyItems2(itemIcons, itemFlights, landed);
    // Gives back the one that the count started with. For empty rewards it goes 1, 2, 1, 0, and
    // endCb runs within this call.
    landed();
}

// An empty list ends at once. The kinds must be at least as many as the icons, or at() throws.
void HudManager::PlayFlyItems2(const std::vector<Icon>& icons, const std::vector<HudFlyEffect>& kinds, Action endCb) {
    if (icons.empty())
        Invoke(endCb);
    for (size_t i = 0; i < icons.size(); ++i)
        FlyItem2(icons[i], kinds.at(i), i + 1 == icons.size() ? endCb : nullptr);
}

void HudManager::RefreshMenu(bool) {
    m_hud->RefreshMenu();
    RefreshHardLevel();
}

// Hidden markers are included, so that they are up to date when they are shown later.
void HudManager::RefreshHardLevel() {
    for (const Handle<levelui::UI_ChangeHardUI>& marker :
         m_hud->Owner().GetAllInChildren<levelui::UI_ChangeHardUI>(Inactive::Include))
        marker->Refresh();
}

// Acts on the HUD's parent, the tagged root, and so switches the windows beneath it as well.
void HudManager::SetActive(bool active) {
    m_hud->Owner().Parent()->SetActive(active);
}

} // namespace app
