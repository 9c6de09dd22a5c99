/*
 * Runs the out-of-moves window, where the player either continues the level or gives it up. Build
 * settles the level kind, the targets and the gift box or video offer, and Refresh then draws the
 * price, badges and target progress from them. Coins, a video and a gift box each add moves to the
 * running game, resume it and clear its fail reason. Giving up goes through OnBackKey, where
 * GiveUpConfirm may hold the first press with a question; the next press leaves for the map, the
 * booster tip or the retry window. The nearly-done rules here serve both that question and the
 * title.
 */
#include "levelui/windows/UIGameEnd.h"

#include "ads_analytics/ADSType.h"
#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/offers/UserSourceManager.h"
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/rules/TGameFlow.h"
#include "content/GameBundleManager.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/config/FirebaseConfig.h"
#include "core/config/GameEnviroment.h"
#include "core/helpers/Util.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/PaymentManager.h"
#include "core/text/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Time.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "level/GameLogic.h"
#include "level/effects/Match3GameAreaBlurEffect.h"
#include "level/stage/Match3GameMain.h"
#include "level/stage/PreGameItem.h"
#include "levelui/StoredKeys.h"
#include "levelui/common/ADSDefine.h"
#include "levelui/common/ChefBeside.h"
#include "levelui/common/StageKind.h"
#include "levelui/windows/UIBoosterTip.h"
#include "levelui/windows/UIStageInfo.h"
#include "levelui/windows/UIStageWin.h"
#include "live/StoredKeys.h"
#include "live/boosters/PreGameTimeItem_Manager.h"
#include "live/challenge_list/ChallengeListManager.h"
#include "live/challenge_list/windows/UIChallengeListRoot.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/gift_boxes/GameGiftBox.h"
#include "live/gift_boxes/GameGiftBoxManager_AddStep.h"
#include "live/hearts/HeartManager.h"
#include "live/order/OrderChallengeManager.h"
#include "live/stage/GameStaticsManager.h"
#include "live/stage/StageEventManager.h"
#include "live/store/UIStore.h"
#include "live/subscription/SubscriptionManager.h"
#include "ui/hud/TownHud.h"
#include "ui/widgets/LayoutComponents.h"
#include "ui/windows/UIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace levelui {

using namespace core;
using namespace engine;
using ads_analytics::ADSAction;
using ads_analytics::ADSType;
using ads_analytics::Analytics;
using ads_analytics::GameADS;
using board::TBlockColor;

namespace {

// Used for the button's label in Refresh and for the grant in AfterVideo, so the promise and the
// payment cannot drift apart.
constexpr int VideoMoves = 4;
constexpr int GiftMoves = 5;
constexpr float VideoButtonsSeconds = 3;
constexpr float ChefSecondSeconds = 1;
// The counted kinds: nearly done when only a few are left.
constexpr std::array<int, 12> CountedKinds{10, 20, 22, 23, 31, 32, 43, 47, 50, 67, 88, 100};
// Among the kinds from 7 to 48, these are judged otherwise.
constexpr std::array<int, 12> NotAlwaysKinds{10, 19, 20, 22, 23, 29, 30, 31, 32, 34, 43, 47};

template <size_t N>
bool In(const std::array<int, N>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

level::Match3GameMain* Game() {
    return level::GameLogic::FindGame();
}

// The first-continue discount is limited by this count. OnPlayOn raises it by one after each
// discounted purchase.
int DiscountedToday() {
    return DB::GetInt(keys::Subscription_AddStepCoins_Times);
}

// Whole units only, with the rest cut off: 7200 gives "2h", 5400 gives "1h" and 1800 gives "30m".
std::string DurationText(int seconds) {
    return seconds >= 3600 ? fmt::format("{}h", seconds / 3600) : fmt::format("{}m", seconds / 60);
}

void ConfirmTrigger(ui::UIBase& window, const char* trigger) {
    if (const NodeHandle confirm = window.Find("Confirm"))
        if (const Handle<Animator> animator = confirm->Get<Animator>())
            animator->SetTrigger(trigger);
}

void SetActive(ui::UIBase& window, std::string_view name, bool active) {
    if (const NodeHandle node = window.Find(name))
        node->SetActive(active);
}

} // namespace

// Keeps just the two values that the confirm rules and the target boards need, so the window does
// not depend on the full runtime data after construction.
LevelProgress::LevelProgress(const board::StageDataRuntime& runtime)
    : restCollectTarget(runtime.restCollectTarget), LotteryEnery(runtime.LotteryEnery) {}

void GiveUpConfirm::ShowStageKind(ui::UI& window, bool isPass, bool isOrder, const engine::SpriteAtlas* boardAtlas) {
    window.SetChildActive("Title_Normal", !isPass && !isOrder);
    window.SetChildActive("Title_OrderChallenge", isOrder);
    window.SetChildActive("Title_ConsencutivePass", isPass);
    if (const NodeHandle dressing = window.Find("PassDressing"))
        dressing->SetActive(isPass);
    // What follows dresses the window for the consecutive pass alone; the other kinds differ only
    // in their title.
    if (!isPass)
        return;
    if (const Handle<Image> heart = window.Find<Image>("UseHeart"); heart && boardAtlas) {
        heart->SetSprite(boardAtlas->Find("Spirit_Big"));
        heart->SetNativeSize();
    }
    window.SetChildActive("UseHeartTxt", false);
    content::GameBundleManager::GetInstantiatePrefab("UIConsencutivePass_HeartBoard", window.Find("HeartBoardRoot"),
                                                     true);
    // Shown one higher than the manager's value, so stage 0 reads "1".
    window.SetChildText("ConsencutivePassText_ProgressLeft",
                        std::to_string(live::ConsencutivePassManager::Instance().GetCurrentChallengeStage() + 1));
    window.SetMoveInTrigger("consencutive_move_in");
}

// Build calls this before any question is asked, and CheckConfirm later turns on the one text that
// fits.
void GiveUpConfirm::HideTexts(ui::UIBase& window) {
    for (const char* text : {"NormalText", "EnergyLotteryText", "ConsencutivePassText", "FeastText"})
        SetActive(window, text, false);
}

// Reads the flags that CheckConfirm sets. An empty string stands both for the normal question and
// for no question asked yet, so callers test isConfirm before they report it.
std::string GiveUpConfirm::GetGiveUpReason() const {
    if (isConsencutivePassGiveUpConfirm)
        return "ConsencutivePass";
    if (isEnergyLotteryGiveUpConfirm)
        return "EnergyLottery";
    return isFeastGiveUpConfirm ? "Feast" : "";
}

// The first match wins: pass, then feast, then energy lottery, then the normal question. The first
// three are asked however far the targets are; only the normal one looks at them.
GiveUpConfirm::Question GiveUpConfirm::QuestionFor(const std::vector<board::CollectData>& targets,
                                                   const LevelProgress& progress) {
    if (StageKind::IsConsencutivePass())
        return Question::ConsecutivePass;
    if (live::FeastChallengeManager* feast = live::FeastChallengeManager::Find(); feast && feast->IsShowGiveUpConfirm())
        return Question::Feast;
    if (const live::EnergyLotteryManager* lottery = live::EnergyLotteryManager::Find();
        lottery && lottery->IsShowGiveUpConfirm(progress.LotteryEnery))
        return Question::EnergyLottery;
    // A target without an entry in restCollectTarget counts as having 0 left, and an empty target
    // list leaves this true. One target that is not near is enough to rule the normal question
    // out.
    bool allNear = true;
    for (size_t i = 0; i < targets.size(); ++i)
        allNear = allNear && UIGameEnd::IsTargetAlmostDone(
                                 targets[i], i < progress.restCollectTarget.size() ? progress.restCollectTarget[i] : 0);
    if (!allNear || GlobalVars::Instance().CurStageNum < FirebaseConfig::Instance().GiveupConfirmUnLockLevel)
        return Question::None;
    return Question::Normal;
}

bool GiveUpConfirm::CheckConfirm(ui::UIBase& window, const std::vector<board::CollectData>& targets,
                                 const LevelProgress& progress, ChallengePanel* challengeList) {
    // The mark is set on the first call even when no question follows, so the player is held back
    // at most once per window and a second press goes through.
    if (std::exchange(hasCheckConfirm, true))
        return false;
    const Question question = QuestionFor(targets, progress);
    if (question == Question::None)
        return false;
    isConsencutivePassGiveUpConfirm = question == Question::ConsecutivePass;
    isFeastGiveUpConfirm = question == Question::Feast;
    isEnergyLotteryGiveUpConfirm = question == Question::EnergyLottery;
    const bool normal = question == Question::Normal;

    // The last heart picks the red text and the red animation together; both must come from this
    // one flag to match.
    const bool red = isConsencutivePassGiveUpConfirm && live::ConsencutivePassManager::Instance().GetHeartCount() == 1;
    window.SetChildText("ConsencutivePassText_Text",
                        Localization::Get(red ? "UIConsencutivePassConfirm_Red" : "UIConsencutivePassConfirm"));
    ConfirmTrigger(window, red ? "move_in_red" : "move_in");
    if (isConsencutivePassGiveUpConfirm) {
        SetActive(window, "ConsencutivePassText", true);
    } else if (isEnergyLotteryGiveUpConfirm) {
        SetActive(window, "NormalText", false);
        SetActive(window, "EnergyLotteryText", true);
        window.SetChildText("EnergyLotteryNum", std::to_string(progress.LotteryEnery));
    } else if (isFeastGiveUpConfirm) {
        SetActive(window, "NormalText", false);
        SetActive(window, "FeastText", true);
        // The challenge panel is optional, so a caller without one passes null and still gets the
        // question.
        if (challengeList)
            challengeList->OnPlayFailed();
    } else if (normal) {
        SetActive(window, "NormalText", true);
        SetActive(window, "EnergyLotteryText", false);
        // The rule above counts many kinds as nearly done however many are left, so the bubble claims closeness
        // only where the out-of-moves title does; elsewhere it only warns.
        if (const NodeHandle text = window.Find("NormalText"))
            if (const Handle<ui::LocalizeUGUI> label = text->Get<ui::LocalizeUGUI>())
                label->SetKey(UIGameEnd::IsCloseToWinning(targets, progress.restCollectTarget)
                                  ? "UIGiveUpConfirm_Normal"
                                  : "UIGiveUpConfirm_Warn");
    }
    return true;
}

// Tested before the percentage rule, so a kind in CountedKinds is judged by the number left even
// if it also fits another group.
bool UIGameEnd::IsCheckByCount(TBlockColor kind) {
    return In(CountedKinds, engine::ToInt(kind));
}

// Splits the remaining kinds in two. Kind 8 lies in 7 to 48 and is not excepted, so the result is
// false and IsTargetAlmostDone accepts it at once. Kind 19 is excepted and kind 60 is out of the
// range, so both are judged by percentage.
bool UIGameEnd::IsCheckByPercent(TBlockColor kind) {
    const int value = engine::ToInt(kind);
    if (IsCheckByCount(kind))
        return false;
    return !(value >= 7 && value <= 48 && !In(NotAlwaysKinds, value));
}

bool UIGameEnd::IsTargetAlmostDone(const board::CollectData& collect, int rest) {
    if (IsCheckByCount(collect.BlockColor))
        return rest <= FirebaseConfig::Instance().GiveupConfirmCount;
    // Neither counted nor measured: such a target never stands in the way of the question,
    // whatever is left of it.
    if (!IsCheckByPercent(collect.BlockColor))
        return true;
    // Without a positive total there is no share to work out, and the division below would be by
    // zero. Only a target with nothing left passes.
    if (collect.CollectCount <= 0)
        return rest <= 0;
    // Both sides stay single floats, so 40 of 100 meets 0.4.
    const float share = static_cast<float>(rest) / static_cast<float>(collect.CollectCount);
    return share <= FirebaseConfig::Instance().GiveupConfirmPercent;
}

// Stricter than IsTargetAlmostDone, as no kind passes unmeasured. With a limit of 0.4, kind 8 with
// 90 of 100 left allows the give-up question but fails here, since 0.9 is over the limit.
bool UIGameEnd::IsCloseToWinning(const std::vector<board::CollectData>& targets, const std::vector<int>& rest) {
    const FirebaseConfig& config = FirebaseConfig::Instance();
    for (size_t i = 0; i < targets.size(); ++i) {
        const int left = i < rest.size() ? rest[i] : 0;
        // A finished target cannot spoil the result, and one missing from the list is treated as
        // finished. With no targets the answer is therefore true.
        if (left <= 0)
            continue;
        if (IsCheckByCount(targets[i].BlockColor)) {
            if (left > config.GiveupConfirmCount)
                return false;
        } else if (targets[i].CollectCount <= 0 ||
                   static_cast<float>(left) / static_cast<float>(targets[i].CollectCount) >
                       config.GiveupConfirmPercent) {
            return false;
        }
    }
    return true;
}

UIGameEnd::UIGameEnd(const board::StageDataRuntime& stageDataRuntime, int plusStepTime)
    : UIGameEnd(LevelProgress(stageDataRuntime), plusStepTime) {}

// Both constructors end here, so Build runs once, after the progress and the continue count are in
// place.
UIGameEnd::UIGameEnd(LevelProgress progress, int plusStepTime)
    : UI("UIGameEnd", HudState::ShowCoin, ShowType::Normal), m_stageDataRuntime(std::move(progress)),
      m_plusStepTime(plusStepTime) {
    Build();
}

// The order matters: the level kind is read by checkVideo, the atlases by the gift box icons and
// the target boards, and the targets by the final Refresh.
void UIGameEnd::Build() {
    m_isPass = StageKind::IsConsencutivePass();
    m_isOrder = StageKind::IsOrderChallenge();
    SetScale();
    AlignBottom("RoleRoot");
    m_propsAtlas = LoadUIAtlas("UIProps");
    m_boardAtlas = LoadUIAtlas("UIBoard");
    SetButttonEvent("PlayOnBtn", [this] { OnPlayOn(); });
    SetButttonEvent("GiveUpBtn", [this] { OnBackKey(); });
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    SetButttonEvent("VideoPlus5StepBtn", [this] { OnVideo(); });

    m_targetBoards.Find(Find("TargetItem"));
    if (const NodeHandle hints = Find("ItemHint"))
        for (int k = 0; k < TargetBoards::BoardCount && k < hints->ChildCount(); ++k) {
            // Row k holds k + 1 icons, so row 2 looks for Icon1 to Icon3. Refresh relies on this
            // when it picks row entries - 1. Icons not found are left out, which is why it also
            // checks the list's size.
            m_itemHints[k] = hints->Child(k);
            for (int n = 1; n <= k + 1; ++n)
                if (const NodeHandle icon = m_itemHints[k]->FindDeep(fmt::format("Icon{}/Icon", n)))
                    m_itemIcons[k].push_back(icon);
        }
    if (const std::shared_ptr<board::StageData>& stage = GlobalVars::Instance().CurStageData)
        m_targets = stage->CollectTargets;

    if (level::Match3GameMain* game = Game())
        game->HideUI();
    if (const NodeHandle chef = Find("brisko"))
        if (const Handle<ClipPlayer> role = chef->Get<ClipPlayer>()) {
            role->Rewind();
            role->Restart("Failed1");
            // The timer is not tied to the window, which may be gone a second later, so the handle
            // is tested before the second clip starts.
            Timer::AddDelayFunc(ChefSecondSeconds, [role] {
                if (role)
                    role->Restart("Failed2");
            });
        }
    level::Match3GameAreaBlurEffect::SetBlur(true);
    Util::PlayMusic("LevelFail");

    // Counted while the window is built, so every opening adds one whether the player then
    // continues or gives up.
    const core::StoredKey& retry = ADSDefine::Key(live::keys::GetItemRetryTimes);
    DB::SetInt(retry, DB::GetInt(retry) + 1);

    GiveUpConfirm::ShowStageKind(*this, m_isPass, m_isOrder, m_boardAtlas.get());
    GiveUpConfirm::HideTexts(*this);

    // The gift box takes the place of the video. When it is offered, checkVideo is not run at all
    // and its button events are not reported either.
    if (!CheckGiftBag_AddStep())
        m_isShowVideoButton = checkVideo();
    SetChildActive("VideoPlus5StepBtn", m_isShowVideoButton);

    m_UIChallengeListRoot.Make(Find("ChallengeListOffset"), Find("ChallengeListRoot"), false, false);
    KeepAskingChefBeside(Find("RoleRoot"), Find<AnchoredRect>("Body"),
                         GiveUpConfirm::WouldAsk(m_targets, m_stageDataRuntime));
    Refresh();
}

// Picks the pack by how many continues were not paid by video, so a video neither moves the player
// on to the next pack nor uses up the first-continue discount. With 3 continues, 1 of them by
// video, times is 2; if there are only 2 packs, the last one, index 1, is used. The value of times
// itself is not capped, and it is set even when null is returned.
const ItemPack* UIGameEnd::GetCurItemPack(int& times) const {
    const live::StageEventManager* events = live::StageEventManager::Find();
    const int byVideo = events ? events->GetContinueTimeByAD() : 0;
    // An unexpected count is only logged and is still subtracted. The floor below keeps times from
    // going negative: 1 continue with 2 by video gives 0.
    if (byVideo != 0 && byVideo != 1)
        Debug::LogError("看广告续步次数记录错误！！！ " + std::to_string(byVideo));
    times = std::max(m_plusStepTime - byVideo, 0);
    const std::vector<ItemPack>& packs = GameUserItemManager::Instance().ConfigItemPacks;
    if (packs.empty())
        return nullptr;
    return &packs[std::min(times, static_cast<int>(packs.size()) - 1)];
}

// Two conditions: no earlier continue in this level was paid otherwise than by video, and the
// count of discounted purchases is still under the configured limit.
bool UIGameEnd::IsDiscount(int times) {
    return times == 0 && DiscountedToday() < FirebaseConfig::Instance().SubscriptionGameEndDiscountTimes;
}

// Halving drops the fraction, so 75 becomes 37. Refresh and OnPlayOn both go through here, which
// keeps the price shown equal to the price charged.
int UIGameEnd::Price(const ItemPack& pack, int times) {
    return IsDiscount(times) ? pack.Coin / 2 : pack.Coin;
}

// Build has already drawn everything once; drawing again on show picks up a pack or discount that
// has changed since.
void UIGameEnd::OnShow() {
    Refresh();
}

// "So close!" only where it is true; far from the targets the title asks whether to go on.
void UIGameEnd::ShowTitle() {
    const bool close = IsCloseToWinning(m_targets, m_stageDataRuntime.restCollectTarget);
    if (const NodeHandle title = Find("Title_Normal"))
        if (const Handle<ui::LocalizeUGUI> text = title->Get<ui::LocalizeUGUI>())
            text->SetKey(close ? "UIGameEnd_Title" : "UIGameEnd_TitleFar");
}

void UIGameEnd::Refresh() {
    ShowTitle();
    SetChildActive("UseTxt", false);
    SetChildActive("PlusStepCoinTxt", true);
    SetChildText("PlusStepTxt", Localization::GetReplace("UIGameEndPlusStep", {std::to_string(VideoMoves)}));
    int times = 0;
    const ItemPack* pack = GetCurItemPack(times);
    if (pack) {
        SetChildText("PlusStepCoinTxt", std::to_string(Price(*pack, times)));
        // The badge says the price is halved and strikes through what it was; the button says what is paid.
        SetChildText("DiscountPrice", std::to_string(pack->Coin));
    }
    // Needs a pack as well, because without one the labels above were not filled in.
    SetChildActive("DiscountBadge", pack && IsDiscount(times));
    SetChildActive("VideoBonusBadge", true);
    // The two buttons exclude each other. While the video is offered, giving up is still possible
    // through CloseBtn, which calls the same handler.
    SetChildActive("GiveUpBtn", !m_isShowVideoButton);
    // The video's label goes with its button; over the give-up button it would promise moves that are not on offer.
    SetChildActive("PlusStepTxt", m_isShowVideoButton);
    SetChildActive("VideoHint", m_isShowVideoButton);

    m_targetBoards.DrawProgress(m_targets, m_stageDataRuntime.restCollectTarget, *m_boardAtlas, true, true);

    // An earlier Refresh may have shown the row of another pack, so all rows are hidden before one
    // is chosen, and they stay hidden if there is no pack.
    for (const NodeHandle& row : m_itemHints)
        if (row)
            row->SetActive(false);
    if (!pack)
        return;
    // A pack of 3 items uses row index 2. Larger packs are cut to BoardCount, and an empty pack or
    // a missing row shows no hints.
    const int entries = std::min(static_cast<int>(pack->items.Items.size()), TargetBoards::BoardCount);
    if (entries < 1 || !m_itemHints[entries - 1])
        return;
    m_itemHints[entries - 1]->SetActive(true);
    for (int j = 0; j < entries && j < static_cast<int>(m_itemIcons[entries - 1].size()); ++j)
        if (const Handle<Image> icon = m_itemIcons[entries - 1][j]->Get<Image>(); icon && m_propsAtlas) {
            icon->SetSprite(m_propsAtlas->Find(EnumName(pack->items.Items[j].ItemId)));
            icon->SetNativeSize();
        }
}

void UIGameEnd::OnPlayOn() {
    const std::string reason = m_confirm.GetGiveUpReason();
    // Reported once per window, and only after the give-up question was shown. Coming back from
    // the store and pressing again does not count as another try.
    if (isConfirm && !std::exchange(m_isAnalytics, true))
        Analytics::GiveUpConfirm_CoinTry(reason);
    int times = 0;
    const ItemPack* pack = GetCurItemPack(times);
    if (!pack)
        return;
    // Price and discount are fixed before the charge, because IsDiscount depends on a counter that
    // is raised further down.
    const int price = Price(*pack, times);
    const bool discount = IsDiscount(times);
    // On failure the window stays open under the store with nothing granted. The store is told
    // which continue this is, counted from 1, so times 0 is sent as "1".
    if (!PaymentManager::Instance().ConsumeCoins(price)) {
        ui::UIManager::Instance().Push(std::make_shared<live::UIStore>("GameEnd", std::to_string(times + 1)));
        return;
    }
    level::Match3GameMain* game = Game();
    // Two boosters are applied to the board, the two step items add moves, and any other entry in
    // the pack is skipped.
    for (const GameRewards::RewardValue& entry : pack->items.Items) {
        const PurchasedItem item = entry.ItemId;
        if (item == PurchasedItem::ItemPreGame_AddEatColor || item == PurchasedItem::ItemPreGame_AddBomb) {
            level::PreGameItem::Instance().UseItem(item);
            continue;
        }
        if (item != PurchasedItem::ItemAfterGame_PlusStep10 && item != PurchasedItem::ItemAfterGame_PlusStep)
            continue;
        // Counts step entries rather than purchases, so a pack with two of them adds two. The
        // score is reported when the total is exactly 2, which a rising counter passes just once.
        const int total = DB::GetInt(keys::TotalAddStepTime) + 1;
        DB::SetInt(keys::TotalAddStepTime, total);
        if (total == 2)
            core::Installation::AddHighValueUserScore("AddStep");
        if (game)
            game->AddStep(item == PurchasedItem::ItemAfterGame_PlusStep10 ? 10 : 5);
    }
    // Everything from the pack is applied by now, so play resumes with the boosters and moves
    // already there.
    AddStepAndResumeGame();
    if (discount)
        DB::SetInt(keys::Subscription_AddStepCoins_Times, DiscountedToday() + 1);
    const std::string param = std::to_string(times + 1);
    Analytics::ConsumeCoins(price, "PlusStepByCoins", "PlusStepByCoins");
    Analytics::UseItem(PurchasedItem::ItemAfterGame_PlusStep, 1, "PlusStepByCoins", "PlusStepByCoins", param);
    // The last argument is capped at the number of packs, while param above is not: with 3 packs
    // and times at 4, param is "5" and this sends "3".
    Analytics::TD_BuyItem(
        PurchasedItem::ItemAfterGame_PlusStep, 1, price,
        std::to_string(std::min(times + 1, static_cast<int>(GameUserItemManager::Instance().ConfigItemPacks.size()))));
    live::GameStaticsManager::Instance().AddItemAfterGame_PlusStep();
    Analytics::AddStep();
    if (isConfirm)
        Analytics::GiveUpConfirm_CoinSuccess(reason);
}

// The shared end of the coin and video ways. The caller must add its moves first, since this
// resumes play and pops the window. Without a game the window still closes and the music returns
// to normal.
void UIGameEnd::AddStepAndResumeGame() {
    if (level::Match3GameMain* game = Game()) {
        game->Add5StepAndResumeGame();
        game->SetGameFailReason(board::TGameFailReason::None);
    }
    ui::UIManager::Instance().Pop();
    Util::PlayDefaultMusic();
}

// Decides whether the video button is offered: the player must be eligible by the rules below and
// a video must be ready. It also reports the outcome, so each call sends analytics.
bool UIGameEnd::checkVideo() {
    if (!GameADS::HasADS())
        return false;
    const FirebaseConfig& config = FirebaseConfig::Instance();
    const ads_analytics::UserSourceManager& source = ads_analytics::UserSourceManager::Instance();
    const ADSType type = m_isPass ? ADSType::GetSteps_ConsencutivePass : ADSType::GetSteps;
    bool eligible = GameADS::IsOpenDebug();
    // Outside ad debugging, the video is only for the first continue; once m_plusStepTime is above
    // 0 it is no longer offered.
    if (!eligible && m_plusStepTime <= 0) {
        // One is added to the stored count, as DoGameEnd has not been called yet. A stored 1 is
        // judged here as the second fail.
        const int fails = DB::GetInt(ADSDefine::GetFailInCurrentLevel()) + 1;
        const std::vector<int>& listed = source.ADGetStepsFailTimes();
        // The pass uses a threshold and accepts every fail from there on. Other levels need an
        // exact match: a list of 2 and 4 accepts the second and fourth fail but not the third.
        const bool failPasses = m_isPass ? fails >= config.ConsencutivePass_ADGetStepsFailTimes
                                         : std::find(listed.begin(), listed.end(), fails) != listed.end();
        const int maxPerDay = m_isPass ? config.ConsencutivePass_ADGetStepsMaxPerDay : source.ADGetStepsMaxPerDay();
        const int interval = m_isPass ? config.ConsencutivePass_ADGetStepsInterval : source.ADGetStepsInterval();
        // Developer mode waives the daily limit and the interval, but not the fail rule.
        eligible = failPasses && (GameEnviroment::Instance().OpenDevModeOnMobile ||
                                  (ADSDefine::DayAvailable(ADSDefine::Key(keys::GetStepsTimes), maxPerDay) &&
                                   ADSDefine::TimeAvailable(ADSDefine::Key(keys::GetStepsTimeStamp), interval)));
    }
    const bool ready = GameADS::CanShowPlayVideoButton();
    // Reported even if no video is ready, so the gap between this and ShowButton shows how often
    // one was missing.
    if (eligible)
        Analytics::ADSAction(type, ADSAction::TryShowButton);
    const bool offered = eligible && ready;
    if (offered)
        Analytics::ADSAction(type, ADSAction::ShowButton);
    return offered;
}

void UIGameEnd::OnVideo() {
    const ADSType type = m_isPass ? ADSType::GetSteps_ConsencutivePass : ADSType::GetSteps;
    Analytics::ADSAction(type, ADSAction::ClickButton);
    if (isConfirm)
        Analytics::GiveUpConfirm_ADSTry(m_confirm.GetGiveUpReason());
    // Written at the press, under the same two keys that checkVideo tests, so the limits count
    // presses and not videos watched to the end.
    ADSDefine::WritePress(ADSDefine::Key(keys::GetStepsTimes), ADSDefine::Key(keys::GetStepsTimeStamp));
    if (!GameADS::HasADS())
        return;
    // The moves are owed once the video has played, even if the window has gone by then.
    const auto self = std::static_pointer_cast<UIGameEnd>(shared_from_this());
    // Shared because the action is copied into the failure callback as well. A plain captured bool
    // would be separate in each copy, and the moves could be paid twice.
    const auto paid = std::make_shared<bool>(false);
    const Action onSuccess = [self, paid] {
        if (!std::exchange(*paid, true))
            self->AfterVideo();
    };
    // A video that fails pays too, through the same action, so whichever callback comes first pays
    // and later ones do nothing.
    GameADS::ShowVideo(onSuccess, [onSuccess] {
        Debug::LogError("播放视频失败，但还是奖励步数！");
        onSuccess();
    });
    // Keeps the player from pressing again while the video is starting. The buttons come back
    // after three seconds in case the window is still open then.
    SetButtonsEnable(false);
    Timer::AddDelayFunc(VideoButtonsSeconds, Bind([this] { SetButtonsEnable(true); }));
}

void UIGameEnd::AfterVideo() {
    const ADSType type = m_isPass ? ADSType::GetSteps_ConsencutivePass : ADSType::GetSteps;
    Analytics::ADSAction(type, ADSAction::ShowSuccess);
    if (isConfirm)
        Analytics::GiveUpConfirm_ADSSuccess(m_confirm.GetGiveUpReason());
    // Must come before AddStepAndResumeGame, which pops the window and so starts its closing.
    SetCloseTrigger("move_out");
    // Holds back this level's interstitials.
    DB::SetInt(ads_analytics::keys::RewardVideoShown, 1);
    if (level::Match3GameMain* game = Game())
        game->AddStep(VideoMoves);
    AddStepAndResumeGame();
    Analytics::UseItem(PurchasedItem::ItemAfterGame_PlusStep, 1, "PlusStepByADS", "PlusStepByADS",
                       std::string_view("PlusStepByADS"));
    live::GameStaticsManager::Instance().AddADS_PlusStep();
    Analytics::AddStep();
    if (live::StageEventManager* events = live::StageEventManager::Find())
        events->DoContinueByAD();
}

// Returns true when the box replaces the normal offer. It needs both the manager's consent and a
// config, because everything below reads the config.
bool UIGameEnd::CheckGiftBag_AddStep() {
    live::GameGiftBoxManager_AddStep& gifts = live::GameGiftBoxManager_AddStep::Instance();
    const bool offered = gifts.CheckShow() && gifts.GetConfig();
    SetChildActive("GiftBoxRoot", offered);
    SetChildActive("NormalRoot", !offered);
    if (!offered)
        return false;
    m_config = gifts.GetConfig();
    m_showGiftBag = true;
    const NodeHandle prototype = Find("Item_templete_Addstep");
    const NodeHandle root = Find("ItemsRoot _AddStep");
    // Switched on while it is being copied and off again after the loop, so that the model itself
    // does not show beside its copies.
    if (prototype)
        prototype->SetActive(true);
    if (root)
        for (const NodeHandle& child : root->Children())
            child->Destroy();
    for (const GameRewards::RewardValue& entry : m_config->gameRewards.Items) {
        // Gold goes to its own counter instead of an icon. The step item gets no icon either, and
        // AfterGiftBox grants the moves separately.
        if (entry.Type == GameRewardType::Gold) {
            SetChildText("CoinCount", "X" + std::to_string(entry.Value));
            continue;
        }
        if (entry.ItemId == PurchasedItem::ItemAfterGame_PlusStep || !prototype || !root)
            continue;
        const NodeHandle copy = prototype->Clone(root);
        if (const Handle<Image> icon = copy->FindDeep<Image>("Icon"); icon && m_propsAtlas)
            icon->SetSprite(m_propsAtlas->Find(entry.Icon()));
        // Items that grant free time show how long, such as "1h" for 3600 seconds; the rest show a
        // count, such as "X3".
        const int duration = live::HeartManager::GetFreeTimeByItem(entry.ItemId);
        if (const Handle<Label> text = copy->FindDeep<Label>("Num"))
            text->SetText(duration > 0 ? DurationText(duration) : "X" + std::to_string(entry.Value));
    }
    if (prototype)
        prototype->SetActive(false);
    SetChildText("GiftBoxText", Localization::Get(m_config->showName));
    Analytics::GiftBoxAction(m_config->showName, ads_analytics::GiftBoxAction::Show);
    SetButttonEvent("GiftBoxBtn", [this] { OnGiftBox(); });
    return true;
}

void UIGameEnd::OnGiftBox() {
    // AfterGiftBox clears the config, so a press after that does nothing.
    if (!m_config)
        return;
    ui::UIManager::Instance().Pop();
    // The reward window pays the gift out as it flies to the HUD; the moves follow when it closes.
    const auto self = std::static_pointer_cast<UIGameEnd>(shared_from_this());
    const auto window = std::make_shared<live::UIDailyRewardOPen>(
        0, m_config->gameRewards, [self] { self->AfterGiftBox(); }, live::UIDailyRewardOPen::TitleType::GiftBag,
        m_config->showName);
    // Taken in the frame that credits the box, so that a kill during the flight cannot offer and pay it again.
    window->SetCreditedAction([] { live::GameGiftBoxManager_AddStep::Instance().SetBuyTag(); });
    ui::UIManager::Instance().Push(window);
}

void UIGameEnd::AfterGiftBox() {
    // Copied before the config is cleared below, because the analytics call at the end still needs
    // the name.
    const std::string name = m_config ? m_config->showName : std::string();
    // AddStepAndResumeGame is not used here: OnGiftBox has already popped this window, and a
    // second pop would close whichever window is on top now.
    if (level::Match3GameMain* game = Game()) {
        game->AddStep(GiftMoves);
        game->Add5StepAndResumeGame();
        game->SetGameFailReason(board::TGameFailReason::None);
    }
    Util::PlayDefaultMusic();
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->HideAllItem();
    m_config = nullptr;
    Analytics::GiftBoxAction(name, ads_analytics::GiftBoxAction::GetReward);
}

void UIGameEnd::OnUpdate() {
    if (!m_showGiftBag || !m_config)
        return;
    // Compared in whole seconds, so the countdown text is rebuilt once a second and not on every
    // update.
    const int now = static_cast<int>(Time::Now());
    if (now == time)
        return;
    time = now;
    SetChildText("GiftBox_LeftTime", Util::GetTimeStrHMS(live::GameGiftBoxManager_AddStep::Instance().GetLeftTime()));
}

void UIGameEnd::OnShowEffectEnd() {
    UI::OnShowEffectEnd();
    m_UIChallengeListRoot.OnShowEffectEnd();
}

void UIGameEnd::OnBackKey() {
    // When a question comes up, the press ends here and the window stays open. isConfirm then
    // makes later continue attempts report themselves as won back by the question.
    if (m_confirm.CheckConfirm(*this, m_targets, m_stageDataRuntime, &m_UIChallengeListRoot)) {
        Analytics::GiveUpConfirm_Show(m_confirm.GetGiveUpReason());
        Util::PlaySound("UIGiveUpConfirm");
        isConfirm = true;
        return;
    }
    const bool isPass = m_isPass;
    const bool isOrder = m_isOrder;
    ui::UIManager& windows = ui::UIManager::Instance();
    windows.Pop();
    m_UIChallengeListRoot.OnBackKey();
    live::StageEventManager::Instance().DoGameEnd(board::TGameFailReason::StepLimit);
    if (!isPass)
        ShowLevelInterstitial(false);
    // Pass and order levels have no retry window and return to the map. Only normal levels go on
    // to the booster tip or the retry.
    if (isPass || isOrder) {
        core::AppFlow::Get().BackToMap();
    } else {
        const FirebaseConfig& config = FirebaseConfig::Instance();
        live::PreGameTimeItem_Manager* timed = &live::PreGameTimeItem_Manager::Instance();
        const int fails = DB::GetInt(ADSDefine::GetFailInCurrentLevel());
        // All four must hold: no timed booster running, the level high enough, the fail count
        // listed exactly, and something to offer. With 3 and 5 listed, the tip comes at the third
        // fail and not at the fourth. HasOffer is checked last and keeps an empty tip from
        // opening.
        const bool tip = !(timed && timed->HasTimeTime()) &&
                         GlobalVars::Instance().CurStageNum >= config.BoosterTipUnLockLevel &&
                         std::find(config.BoosterTipFailTimes.begin(), config.BoosterTipFailTimes.end(), fails) !=
                             config.BoosterTipFailTimes.end() &&
                         UIBoosterTip::HasOffer();
        if (tip)
            windows.Push(std::make_shared<UIBoosterTip>());
        else
            windows.Push(std::make_shared<UIStageInfo>(true, -1));
    }
    if (isOrder)
        live::OrderChallengeManager::Instance().DoQuitChallenge();
    if (isPass)
        live::ConsencutivePassManager::Instance().DoQuitChallenge();
}

void UIGameEnd::OnHide() {
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->HideAllItem();
}

void UIGameEnd::OnRelease() {
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->HideAllItem();
}

} // namespace levelui
