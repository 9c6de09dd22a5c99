/*
 * Shows a reward bundle as a box picture, a title and one row per reward, and pays it by handing
 * the row icons to the town HUD. Setting the data, showing the window, doubling and adding rows
 * paid apart all go through InitReward, which rebuilds every row and refills m_items, the list the
 * flight later takes its icons from. A tap on a collecting button raises m_flying, and two short
 * delays lead to StartFlight. The HUD's completion then pops the window and runs the caller's
 * actions.
 */
#include "live/daily_reward/windows/UIDailyRewardOPen.h"

#include "ads_analytics/offers/RewardWindow.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/helpers/Util.h"
#include "core/player/PreGameSlots.h"
#include "core/text/Localization.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"
#include "live/store/RewardItemLabel.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

#include <fmt/format.h>

namespace live {

using namespace engine;
using core::GameRewards;
using core::Timer;

namespace {

// Waited twice in a row: the click animation starts 0.2 s after the tap and the icons leave about
// 0.4 s after it.
constexpr float CollectStepSeconds = 0.2f;

struct Title {
    UIDailyRewardOPen::TitleType type;
    const char* key;
};

// The first entry doubles as the fallback of TitleKey, so it has to stay first. Two types may
// share a key, as AdsFreeCoins and WallCoins do.
constexpr Title Titles[] = {
    {UIDailyRewardOPen::TitleType::DailyReward, "UIDailyReword_DailyReward"},
    {UIDailyRewardOPen::TitleType::ReturnUser, "UIDailyReword_ReturnUser"},
    {UIDailyRewardOPen::TitleType::OrderChallenge, "UIDailyReword_OrderChallenge"},
    {UIDailyRewardOPen::TitleType::SandwichChallenge, "UIDailyReword_SandwichChallenge"},
    {UIDailyRewardOPen::TitleType::SubscriptionFirst, "UIDailyReword_SubscriptionFirst"},
    {UIDailyRewardOPen::TitleType::AntiIndulgence, "UIDailyReword_AntiIndulgence"},
    {UIDailyRewardOPen::TitleType::AdsFreeCoins, "UIDailyReword_AdsFreeCoins"},
    {UIDailyRewardOPen::TitleType::WallCoins, "UIDailyReword_AdsFreeCoins"},
    {UIDailyRewardOPen::TitleType::ConsencutivePass, "UIConsencutivePass_Reward"},
    {UIDailyRewardOPen::TitleType::GiftBag, "UIGiftBag_AddStep_Reward"},
    {UIDailyRewardOPen::TitleType::BattlePass, "UIBattlePass_Reward"},
    {UIDailyRewardOPen::TitleType::PiggyBank, "UIPiggyBank_Reward"},
    {UIDailyRewardOPen::TitleType::Feast, "UIFeast_Title"},
};

// The free-coins offer pays through this window.
class FreeCoinsBox final : public ads_analytics::RewardWindow {
    void ShowFreeCoins(const GameRewards& rewards, Action closed, Action credited) override {
        const auto window = ui::UIManager::Instance().Push<UIDailyRewardOPen>(
            0, rewards, std::move(closed), UIDailyRewardOPen::TitleType::AdsFreeCoins);
        // Setting this after the push is early enough, because nothing is credited before the
        // player taps a collecting button.
        window->SetCreditedAction(std::move(credited));
    }
};

// Gives null for an empty item or a row without a picture. Inactive images count too, so a hidden
// icon is still found.
Handle<Image> FirstImage(const NodeHandle& item) {
    return item ? item->GetInChildren<Image>(Inactive::Include) : nullptr;
}

// The pre-level slot of a booster that the player's level has not unlocked yet, or -1.
int LockedBoosterSlot(const GameRewards::RewardValue& reward) {
    // Item ids mean something only for rewards of the Item type, so the others leave before the id
    // is compared.
    if (reward.Type != core::GameRewardType::Item)
        return -1;
    for (int i = 0; i < core::PreGameSlots::SlotCount; ++i)
        if (core::PreGameSlots::Items[i] == reward.ItemId)
            return core::PreGameSlots::IsUnlock(i) ? -1 : i;
    return -1;
}

// Gold is told by its type and hearts by their own test. Whatever is left flies as a plain item,
// except the star.
ui::HudFlyEffect FlightOf(const GameRewards::RewardValue& reward) {
    using enum ui::HudFlyEffect;
    if (reward.Type == core::GameRewardType::Gold)
        return Coin;
    if (reward.IsHeartItem())
        return Heart;
    return reward.ItemId == core::PurchasedItem::Star ? ItemStar : Item;
}

} // namespace

UIDailyRewardOPen::UIDailyRewardOPen(int id, GameRewards rewards, Action callback, TitleType titleType,
                                     std::string titleName)
    : UI(Name, HudState::Hide) {
    atlas = LoadUIAtlas("UIDailyReward");
    atlasProps = LoadUIAtlas("UIProps");
    atlasBox = LoadUIAtlas("UIGiftBag");
    // The box parts and the title must be looked up before SetRewardData and SetTitle run below,
    // since both write to them straight away.
    m_BoxBody = &Child<Image>("Box");
    m_BoxTop = &Child<Image>("Box (2)");
    m_BoxBottom = &Child<Image>("Box (1)");
    m_BoxLight = &Child("BoxLight");
    m_Title = &Child<Label>("TitleText");
    // Closing is the same as collecting: all three buttons lead to OnClose, so there is no way to
    // dismiss the box and leave the reward behind.
    SetButttonEvent("Close", [this] { OnClose(); });
    SetButttonEvent("NormalBtn", [this] { OnClose(); });
    SetButttonEvent("NormalBtn1", [this] { OnClose(); });
    SetButttonEvent("DoubleBtn", [this] { OnDoubleBtn(); });
    // The name is passed as a copy, not moved, because SetTitle still needs it on the next line.
    SetRewardData(id, std::move(rewards), std::move(callback), titleType, titleName);
    SetTitle(titleType, titleName);
}

std::shared_ptr<ads_analytics::RewardWindow> UIDailyRewardOPen::Plug() {
    return std::make_shared<FreeCoinsBox>();
}

std::string UIDailyRewardOPen::TitleKey(TitleType titleType, const std::string& titleName) {
    // The given name stands in for a key of the table: SetTitle sends the result through the
    // localization lookup either way.
    if (titleType == TitleType::GiftBag && !titleName.empty())
        return titleName;
    for (const Title& title : Titles) {
        if (title.type == titleType)
            return title.key;
    }
    return Titles[0].key;
}

void UIDailyRewardOPen::SetTitle(TitleType titleType, const std::string& titleName) {
    m_Title->SetText(core::Localization::Get(TitleKey(titleType, titleName)));
    // A gift that no play of the player's led to says why it comes; the others' titles name their source.
    const bool unasked = titleType == TitleType::SubscriptionFirst;
    SetChildActive("Reason", unasked);
    if (unasked)
        SetChildText("Reason", core::Localization::Get("UIDailyReword_SubscriptionFirst_Reason"));
}

void UIDailyRewardOPen::ShowPaidApart(GameRewards rewards) {
    m_paidApart = std::move(rewards);
    // A doubled window draws its rows twice from the single bundle. Drawing from m_rewards, which
    // is doubled already, would show four times the goods.
    InitReward(m_hasDoubled ? m_singleRewards : m_rewards);
}

void UIDailyRewardOPen::SetRewardData(int id, GameRewards rewards, Action callback, TitleType titleType,
                                      std::string titleName) {
    m_id = id;
    m_rewards = std::move(rewards);
    m_callback = std::move(callback);
    // The type has to be stored before InitReward runs at the end, as it decides which buttons
    // appear.
    m_titleType = titleType;
    m_titleName = std::move(titleName);

    // The three parts share one stem: id 3 looks for GiftBag_3, GiftBag_3_Bottom and
    // GiftBag_3_Top.
    const std::string sprite = fmt::format("GiftBag_{}", id);
    const auto dress = [this](Image& image, const std::string& name) {
        image.SetSprite(atlasBox ? atlasBox->Find(name) : nullptr);
        image.SetNativeSize();
    };
    dress(*m_BoxBody, sprite);
    dress(*m_BoxBottom, sprite + "_Bottom");
    // The lid is optional. Without its sprite both the lid image and the light are hidden, so no
    // picture from an earlier id stays on screen.
    const bool hasTop = atlasBox && atlasBox->Find(sprite + "_Top");
    if (hasTop)
        dress(*m_BoxTop, sprite + "_Top");
    m_BoxTop->Owner().SetActive(hasTop);
    m_BoxLight->SetActive(hasTop);
    InitReward(m_rewards);
}

void UIDailyRewardOPen::InitReward(const GameRewards& rewards) {
    SetChildActive("NormalBtnGroup", true);
    // Exactly one of the two buttons shows. A daily reward not yet doubled offers DoubleBtn; every
    // other title, and a daily reward once doubled, gets NormalBtn1.
    const bool isDaily = m_titleType == TitleType::DailyReward;
    SetChildActive("DoubleBtn", isDaily && !m_hasDoubled);
    SetChildActive("NormalBtn1", !isDaily || m_hasDoubled);

    Node& itemTemplate = Child("template");
    // The template is active only while rows are cloned from it and is hidden again at the end.
    itemTemplate.SetActive(true);
    Node& items = Child("Items");
    Node& doubled = Child("Items_Double");
    // Both lists are emptied first, because this method runs several times in the life of one
    // window and would otherwise pile up rows.
    for (Node* parent : {&items, &doubled}) {
        for (const NodeHandle& child : parent->Children())
            child->Destroy();
    }
    m_items.clear();
    // Rows enter m_items in the order they are added, and StartFlight relies on it. A doubled
    // bundle of two rewards with one paid apart gives five entries: two, two again, then the one
    // paid apart.
    const auto addRows = [&](Node& parent, const GameRewards& shown) {
        for (const GameRewards::RewardValue& reward : shown.Items) {
            const NodeHandle row = itemTemplate.Clone(&parent);
            row->SetName("Item");
            RefreshItem(row, reward);
            m_items.push_back(row);
        }
    };
    addRows(items, rewards);
    if (m_hasDoubled)
        addRows(doubled, rewards);
    // After the bundle's rows, so that the flight pairs the bundle with the first icons.
    addRows(items, m_paidApart);
    doubled.SetActive(m_hasDoubled);
    itemTemplate.SetActive(false);
}

void UIDailyRewardOPen::RefreshItem(const NodeHandle& item, const GameRewards::RewardValue& reward) {
    ShowRewardItem(item, reward, atlasProps);
    // A booster that the player's levels cannot use yet says from which level on it can, as the pre-level window does.
    const int locked = LockedBoosterSlot(reward);
    // A row layout may lack this node. Where it exists it is switched both ways, so a usable
    // booster does not inherit a visible lock from the template.
    if (const NodeHandle lock = item->FindDeep("Locked")) {
        lock->SetActive(locked >= 0);
        if (locked >= 0)
            if (const Handle<Label> text = lock->FindDeep<Label>("Text"))
                text->SetText(core::Localization::GetReplace(
                    "UIItemUnlockLevel", {std::to_string(core::PreGameSlots::GetUnlockLevel(locked))}));
    }
}

void UIDailyRewardOPen::OnShow() {
    UI::OnShow();
    // Shown again under a window that has closed, a doubled bundle must not show its rows four times.
    InitReward(m_hasDoubled ? m_singleRewards : m_rewards);
    core::Util::PlaySound("UIRewardShow");
}

void UIDailyRewardOPen::OnDoubleBtn() {
    // Once the icons are on their way, a doubled bundle would outrun them.
    if (m_flying || m_hasDoubled)
        return;
    // The trigger depends on the number of rewards, not of rows: a bundle of three plays
    // "double3". It is read before the bundle changes.
    PlayAnimByTrigger(fmt::format("double{}", m_rewards.Items.size()));
    m_hasDoubled = true;
    // The order matters. The flag must be up before InitReward so that both lists fill, and the
    // rows must be drawn before the bundle is multiplied. With 50 coins the window shows two rows
    // of 50, while m_rewards ends at 100, which is what the flight pays.
    m_singleRewards = m_rewards;
    InitReward(m_rewards);
    m_rewards = m_rewards * 2;
}

void UIDailyRewardOPen::OnClose() {
    // The flag is raised and tested in one step, so a second tap, or a tap on another collecting
    // button, cannot start a second flight. It also shuts off doubling.
    if (std::exchange(m_flying, true))
        return;
    // The window may be popped meanwhile; what it owes is paid all the same.
    const auto self = Shared(this);
    Timer::AddDelayFunc(CollectStepSeconds, [self] {
        // The window may have lost its node during the delay. Then only the animation is skipped,
        // and the payment goes on.
        if (self->GetNode())
            self->PlayAnimByTrigger("click");
        // Over the consecutive pass's menu only the reward button is there to fly to.
        const UIConsencutivePass_Manager* pass = UIConsencutivePass_Manager::Find();
        if (pass && pass->isInConsencutivgePasMenu)
            ui::TownHud::Instance().ShowGetReward();
        else
            ui::TownHud::Instance().ShowMapItems();
        Timer::AddDelayFunc(CollectStepSeconds, [self] { self->StartFlight(); });
    });
}

void UIDailyRewardOPen::StartFlight() {
    std::vector<Handle<Image>> icons;
    icons.reserve(m_items.size());
    // A row without a picture leaves a null entry, which keeps every icon at the index of its row.
    for (const NodeHandle& item : m_items)
        icons.push_back(FirstImage(item));
    const std::string source = EnumName(m_titleType);
    const auto self = Shared(this);
    // The rows paid apart fly on their own, after the bundle's.
    const size_t bundleRows = icons.size() - std::min(icons.size(), m_paidApart.Items.size());
    // Three bundle rows and one paid apart make four icons, so bundleRows is 3 and icon 3 pairs
    // with m_paidApart.Items[0]. The minimum in that count keeps the unsigned subtraction from
    // wrapping below zero.
    for (size_t i = bundleRows; i < icons.size(); ++i)
        if (icons[i]) {
            icons[i]->Owner().SetActive(false);
            // This flight is for show and has no completion of its own; the caller pays these
            // goods.
            ui::TownHud::Instance().FlyItem(FlightOf(m_paidApart.Items[i - bundleRows]), icons[i], nullptr);
        }
    // Cuts off the tail that has just flown, so that the HUD gets icons of the bundle alone.
    icons.resize(bundleRows);
    // A bundle with nothing to fly ends at once, and the window goes with it.
    ui::TownHud::Instance().PlayFlyRewards(
        m_rewards, icons, source, source,
        [self] {
            core::Debug::Log("PlayFlyRewards完成");
            ui::UIManager& windows = ui::UIManager::Instance();
            // Pop removes whatever is on top, so it runs only when that is this window; another
            // one opened over it stays.
            if (windows.GetTop() == self)
                windows.Pop();
            // A bundle with nothing in it credits nothing, and its mark is stored here instead.
            InvokeOnce(self->m_onCredited);
            // The caller's completion comes last, after the pop. A window that it opens is then
            // not the one taken away.
            InvokeOnce(self->m_callback);
        },
        [self] { InvokeOnce(self->m_onCredited); });
}

} // namespace live
