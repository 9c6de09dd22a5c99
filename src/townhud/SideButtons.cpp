/*
 * Decides which feature buttons stand in the HUD's left and right columns and what a tap on each
 * does. RefreshSideButtons asks the feature managers in turn; their answers go through SetShown,
 * and clocks, badges and numbers are filled in beside it. leftList and rightList hold the items on
 * show, and their size sets the zoom of the column. The methods that take force are limited by a
 * Throttle each, which force passes. BindSideButtons joins the taps to the handlers at the end.
 */
#include "account/real_name/AntiIndulgenceManager.h"
#include "account/windows/UISilentDownload.h"
#include "account/windows/UIWorldMap.h"
#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "ads_analytics/offers/AdsFreeCoinsManager.h"
#include "content/GameBundleLoadManager.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "core/text/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/util/Numbers.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "live/battle_pass/BattlePassManager.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/energy_lottery/windows/UIEnergyLottery.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/gift_boxes/GameGiftBoxManager_Prompt.h"
#include "live/order/OrderChallengeManager.h"
#include "live/order/windows/OrderChallengeWindows.h"
#include "live/piggy_bank/PiggyBankManager.h"
#include "live/sandwich/SandwichChallengeManager.h"
#include "live/version_update/VersionUpdateManager.h"
#include "live/version_update/windows/UIVersionUpdate.h"
#include "map/scene/MultiMapManager.h"
#include "townhud/UIHud.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/numbers/NumberDrawerUGUI.h"
#include "ui/windows/UIManager.h"

namespace townhud {

using namespace engine;
using namespace live;
using namespace ui;
using ads_analytics::AdsFreeCoinsManager;
using ui::UIManager;

namespace {

// Asking a feature whether it is open can end its round, which must not happen in the middle of a level.
bool IsInLevel() {
    return core::GlobalVars::Instance().CurAppFlow() == core::TAppFlow::GameMode_Normal;
}

} // namespace

void UIHud::RefreshFreeCoinsBtn(bool force) {
    if (!m_lastRefreshFreeCoinsTime.Take(force))
        return;
    AdsFreeCoinsManager& offer = AdsFreeCoinsManager::Instance();
    if (SetShown(Right::FreeCoin, ads_analytics::GameADS::HasADS() && offer.CanShowBtn()))
        SetTimeLeft("AdsFreeCoinsTime", offer.GetLeftTime());
}

// This button is switched by its root alone, without SetShown, so it does not count toward the
// zoom of a column.
void UIHud::RefreshConsencutivePassBtn(bool force) {
    // The level test comes first, so a call refused in a level does not use up the throttle's
    // turn. It stops forced calls too.
    if (IsInLevel() || !m_lastRefreshConsencutivePassTime.Take(force))
        return;
    ConsencutivePassManager& pass = ConsencutivePassManager::Instance();
    const bool isOpen = pass.IsOpen();
    Child("ConsencutivePassBtnRoot").SetActive(isOpen);
    if (isOpen)
        SetTimeLeft("ConsencutivePassCoinsTime", pass.GetLeftTime());
}

void UIHud::RefreshGiftBoxBtn(bool force) {
    if (!m_lastRefreshGiftBoxTime.Take(force))
        return;
    GameGiftBoxManager_Prompt& offer = GameGiftBoxManager_Prompt::Instance();
    if (SetShown(Right::GiftBox, offer.CheckShow()))
        SetTimeLeft("GiftBoxTime", offer.GetLeftTime());
}

// The button goes once no reward is left, even while the pass itself is still open.
void UIHud::RefreshBattlePassBtn(bool force) {
    if (IsInLevel() || !m_lastRefreshBattlePassTime.Take(force))
        return;
    BattlePassManager& pass = BattlePassManager::Instance();
    if (!SetShown(Left::BattlePass, pass.IsOpen() && pass.HasLeftReward()))
        return;
    SetTimeLeft("BattlePassTime", pass.GetShowLeftTime(), true);
    const int rewards = pass.GetAvailableRewardCount();
    Child("BattlePassRewardRoot").SetActive(rewards > 0);
    SetLabel("BattlePassRewardCount", ToText(rewards));
}

// A choice of maps needs at least two open ones. Like the consecutive pass, this button stands
// outside the counted columns.
void UIHud::RefreshWorldMapBtn(bool force) {
    if (m_lastRefreshWorldMapTime.Take(force))
        Child("WorldMapBtnRoot").SetActive(map::MultiMapManager::Instance().GetTotalOpenMapNum() >= 2);
}

void UIHud::RefreshPiggyBankBtn(bool force) {
    if (!m_lastRefreshPiggyBankTime.Take(force))
        return;
    PiggyBankManager& bank = PiggyBankManager::Instance();
    if (!SetShown(Right::PiggyBank, bank.IsOpen()))
        return;
    // The picture number is one above the buy id: id 0 shows Deposit1. Awake has to have loaded
    // the atlas before this runs.
    Child("PiggyBank").Get<Image>()->SetSprite(Require(m_atlas).Find("Deposit" + ToText(bank.GetBuyID() + 1)));
    // The full state is a flag of the whole corner's animator, not of the button.
    m_bottomRight->SetBool("piggybank_isfull", bank.IsFull());
}

void UIHud::RefreshFeastBtn(bool force) {
    if (IsInLevel() || !m_lastRefreshFeastTime.Take(force))
        return;
    FeastChallengeManager& feast = FeastChallengeManager::Instance();
    // Clearing all stages hides the feast even while its manager still reports it open.
    if (SetShown(Left::Feast, feast.IsOpen() && !core::LocalUser::Current().AreAllStagesCleared()))
        SetTimeLeft("FeastTime", feast.GetLeftTime(), true);
}

void UIHud::RefreshSandwichBtn(bool force) {
    if (IsInLevel() || !m_lastRefreshSandwichTime.Take(force))
        return;
    const SandwichChallengeManager& sandwich = SandwichChallengeManager::Instance();
    if (SetShown(Left::Sandwich, sandwich.IsOpen()))
        SetTimeLeft("SandwichTime", sandwich.GetLeftTime(), true);
}

void UIHud::CheckDownloadBtn() {
    if (!SetShown(Right::Download, content::GameBundleManager::IsDownloading()))
        return;
    // Cut rather than rounded, so a progress of 0.996 reads 99% and 100% waits for the full
    // amount.
    const int percent = TruncateToInt(content::GameBundleLoadManager::Instance().DownloadProgress * 100);
    SetLabel("DownloadProgress", ToText(percent) + "%");
}

void UIHud::CheckVersionUpdateBtn() {
    SetShown(Left::VersionUpdate, VersionUpdateManager::Instance().HasNewVersion());
}

void UIHud::CheckEnergyLotteryBtn() {
    const EnergyLotteryManager& lottery = EnergyLotteryManager::Instance();
    SetShown(Left::EnergyLottery, lottery.IsOpen() && lottery.HasTimes());
}

void UIHud::CheckAntiIndulgenceBtn() {
    SetShown(Left::AntiIndulgence, account::AntiIndulgenceManager::Instance().CanShowIcon());
}

// RefreshMenu ends with this call, so the views that use it bring the columns up to date. A forced
// refresh passes the one-second limit and also restarts it; the methods with a level test still do
// nothing inside a level.
void UIHud::RefreshSideButtons() {
    CheckOrderChallengeBtn();
    CheckVersionUpdateBtn();
    CheckEnergyLotteryBtn();
    RefreshBattlePassBtn(true);
    CheckAntiIndulgenceBtn();
    RefreshFreeCoinsBtn(true);
    CheckDownloadBtn();
    RefreshConsencutivePassBtn(true);
    RefreshGiftBoxBtn(true);
    RefreshPiggyBankBtn(true);
    RefreshWorldMapBtn(true);
    RefreshFeastBtn(true);
    RefreshSandwichBtn(true);
}

// Keeps these features out of sight until the next RefreshMenu puts back those that are open.
// Feast, sandwich, play and order challenge are left as they are.
void UIHud::HideFeatureButtons() {
    for (const Left item : {Left::VersionUpdate, Left::EnergyLottery, Left::BattlePass, Left::AntiIndulgence})
        HideLeft(item);
    for (const Right item : {Right::PiggyBank, Right::GiftBox, Right::FreeCoin, Right::Download})
        HideRight(item);
}

// The insert fails for an item already on show, and the call ends before root and zoom are
// touched, so repeated refreshes do no layout work.
void UIHud::ShowLeft(Left item) {
    if (!leftList.insert(item).second)
        return;
    SetActiveLeft(item, true);
    SetZoomSize(*m_leftOffsetRect, Count(leftList));
}

// The root is switched off even when the item was not listed, because it can be active in the
// scene before the first refresh.
void UIHud::HideLeft(Left item) {
    if (leftList.erase(item) > 0)
        SetZoomSize(*m_leftOffsetRect, Count(leftList));
    SetActiveLeft(item, false);
}

// With all six items listed the count is five, which gives a zoom of 0.9. When the order challenge
// takes the place of play, it is the one left out of the count.
void UIHud::ShowRight(Right item) {
    if (!rightList.insert(item).second)
        return;
    SetActiveRight(item, true);
    // The play button does not count.
    SetZoomSize(*m_rightOffsetRect, Count(rightList) - 1);
}

void UIHud::HideRight(Right item) {
    if (rightList.erase(item) > 0)
        SetZoomSize(*m_rightOffsetRect, Count(rightList) - 1);
    SetActiveRight(item, false);
}

// An item without a root slot is ignored. A negative value becomes a huge size_t and fails the
// same test.
void UIHud::SetActiveLeft(Left item, bool active) {
    const size_t index = static_cast<size_t>(ToInt(item));
    if (index < m_leftRoots.size())
        m_leftRoots[index]->SetActive(active);
}

void UIHud::SetActiveRight(Right item, bool active) {
    const size_t index = static_cast<size_t>(ToInt(item));
    if (index < m_rightRoots.size())
        m_rightRoots[index]->SetActive(active);
}

// Handing the state back lets a caller test it and fill in the button's details in one condition.
bool UIHud::SetShown(Left item, bool shown) {
    shown ? ShowLeft(item) : HideLeft(item);
    return shown;
}

bool UIHud::SetShown(Right item, bool shown) {
    shown ? ShowRight(item) : HideRight(item);
    return shown;
}

namespace {

// The countdown plates keep their size in a shrunk column: only the buttons shrink, so a clock never reads smaller
// than the theme's small text.
void KeepPlateSize(Node& node, float zoom) {
    // At a zoom of 0.75 a plate gets 1.333, and the product is 1 again. The walk stops at a plate,
    // so nothing inside it is enlarged twice. A root's own scale, such as the 0.8 of the order
    // challenge, still acts on its plate.
    for (const NodeHandle& child : node.Children()) {
        if (child->Name() == "Plate")
            child->SetLocalScale(Vec3(1 / zoom));
        else
            KeepPlateSize(*child, zoom);
    }
}

} // namespace

// Up to four buttons keep full size, five shrink to 0.9, six or more to 0.75. Back at four the
// plates return to 1 as well, so this has to follow each change of a list.
void UIHud::SetZoomSize(Node& rect, int count) {
    constexpr float Zoom_5 = 0.9f;
    constexpr float Zoom_6 = 0.75f;
    const float zoom = count <= 4 ? 1 : count == 5 ? Zoom_5 : Zoom_6;
    rect.SetLocalScale(Vec3(zoom));
    KeepPlateSize(rect, zoom);
}

// The name has to exist under the HUD and carry a Label, since neither result is tested.
void UIHud::SetLabel(std::string_view label, std::string text) const {
    Child(label).Get<Label>()->SetText(std::move(text));
}

// With blankAtZero the clock is emptied once the time is up; without it zero and negative seconds
// go to the formatter.
void UIHud::SetTimeLeft(std::string_view label, int64_t seconds, bool blankAtZero) const {
    SetLabel(label, blankAtZero && seconds <= 0 ? "" : core::Util::GetTimeStrDH_Or_HMS(seconds));
}

// While the challenge is closed, play stands alone. While it is open and stages remain, its button
// sits beside play at 0.8 and a height of 240; once all stages are cleared it takes the place of
// play at full size and 270.
void UIHud::CheckOrderChallengeBtn() {
    const OrderChallengeManager& order = OrderChallengeManager::Instance();
    if (!order.IsOpen()) {
        SetShown(Right::Play, true);
        SetShown(Right::OrderChallenge, false);
        return;
    }

    const bool replacesPlay = core::LocalUser::Current().AreAllStagesCleared();
    SetShown(Right::Play, !replacesPlay);
    Node& root = *m_rightRoots.at(ToInt(Right::OrderChallenge));
    root.SetLocalScale(Vec3(replacesPlay ? 1 : 0.8f));
    root.Get<AnchoredRect>()->SetHeight(replacesPlay ? 270 : 240);
    // Shown one higher than stored: stage 0 reads 1.
    Child("OrderChallengeStageNum").Get<ui::NumberDrawerUGUI>()->SetNumberRapid(order.GetCurrentChallengeStage() + 1);
    SetShown(Right::OrderChallenge, !order.IsFinish());
}

// OnTap looks each name up at once, so a renamed button shows up here and not at the first tap.
// The handlers passed without a lambda do not use the HUD object.
void UIHud::BindSideButtons() {
    OnTap("OrderChallengeBtn", [this] { OnOrderChallengeBtn(); });
    OnTap("VersionUpdateBtn", OnVersionUpdateBtn);
    OnTap("EnergyLotteryBtn", [this] { OnEnergyLotteryBtn(); });
    OnTap("BattlePassBtn", [this] { OnBattlePassBtn(); });
    OnTap("AntiIndulgenceBtn", [this] { OnAntiIndulgenceBtn(); });
    OnTap("AdsFreeCoinsBtn", OnAdsFreeCoinsBtn);
    OnTap("DownloadBtn", OnDownloadBtn);
    OnTap("ConsencutivePassBtn", [this] { OnConsencutivePassBtn(); });
    OnTap("GiftBoxBtn", OnGiftBoxBtn);
    OnTap("PiggyBankBtn", OnPiggyBankBtn);
    OnTap("FeastBtn", [this] { OnFeastBtn(); });
    OnTap("SandwichBtn", [this] { OnSandwichBtn(); });
    OnTap("WorldMapBtn", [this] { OnWorldMapBtn(); });
}

// The play button is named as the one pressed, because this button can stand in its place; the
// tutorial hears the same click from both.
void UIHud::OnOrderChallengeBtn() {
    TellTutorial(playBtn);
    HideAllItem();
    OrderChallengeManager::Instance().ShowUI();
}

void UIHud::OnVersionUpdateBtn() {
    UIManager::Instance().Push<live::UIVersionUpdate>();
}

// The tutorial is told first, while the button is still in its corner; then the corners slide out
// and the window opens.
void UIHud::OnEnergyLotteryBtn() {
    TellTutorial("EnergyLotteryBtn");
    HideAllItem();
    UIManager::Instance().Push<live::UIEnergyLottery>();
    ads_analytics::Analytics::EnergyLottery_ShowUIByUser();
}

void UIHud::OnBattlePassBtn() {
    TellTutorial("BattlePassBtn");
    BattlePassManager::Instance().ShowUI();
}

void UIHud::OnAntiIndulgenceBtn() {
    HideAllItem();
    account::AntiIndulgenceManager::Instance().ShowUI();
}

void UIHud::OnDownloadBtn() {
    UIManager::Instance().Push<account::UISilentDownload>();
}

void UIHud::OnConsencutivePassBtn() {
    TellTutorial("ConsencutivePassBtn");
    ConsencutivePassManager::Instance().ShowUI();
}

void UIHud::OnGiftBoxBtn() {
    GameGiftBoxManager_Prompt::Instance().ShowUI();
}

void UIHud::OnPiggyBankBtn() {
    PiggyBankManager::Instance().ShowUI();
}

void UIHud::OnFeastBtn() {
    TellTutorial("FeastBtn");
    FeastChallengeManager::Instance().ShowUI();
}

void UIHud::OnSandwichBtn() {
    TellTutorial("SandwichBtn");
    SandwichChallengeManager::Instance().ShowUI();
}

// The node itself is passed on, so the tutorial call needs no search by name.
void UIHud::OnWorldMapBtn() {
    TellTutorial(worldMapBtn);
    UIManager::Instance().Push<account::UIWorldMap>();
}

// The reward is read as the box opens and serves its text. Cancelling runs close, confirming runs
// watch.
void UIHud::OnAdsFreeCoinsBtn() {
    const int coins = AdsFreeCoinsManager::Instance().GetRewardCoins();
    const auto close = [] { UIManager::Instance().Pop(); };
    // The box is popped before the video is asked for; in the other order the pop could hit
    // whatever the video had opened.
    const auto watch = [close] {
        close();
        AdsFreeCoinsManager::Instance().ShowVideo();
    };
    UIMessageBox_ADS::ShowCancleConfirm(core::Localization::GetReplace("FreeRewardDesc", {ToText(coins)}), close,
                                        watch);
}

} // namespace townhud
