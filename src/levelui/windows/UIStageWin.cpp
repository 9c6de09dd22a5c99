/*
 * Pays out a won level in a chain of steps that flags and timers carry along. The constructor
 * fixes the coins and checkVideo the multiplier on offer; a press, or a video a moment later, ends
 * in OnBackKey, which marks the win as collected. OnUpdate turns that mark into FlyAll once the
 * show animation is over, and when the coin, star and battle-pass flags are all set it schedules
 * FlyEnd, which leads through a sandwich reward, if due, to Finish and the map. The interstitial
 * functions, the skip button and the ad notice share none of this state.
 */
#include "levelui/windows/UIStageWin.h"

#include "ads_analytics/ADSType.h"
#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/offers/ADSManager.h"
#include "ads_analytics/offers/UserSourceManager.h"
#include "ads_analytics/reporting/AdjustTracker.h"
#include "board/model/GameUtil.h"
#include "content/GameBundleManager.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/config/CustomConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/config/GameEnviroment.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "core/text/Localization.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Tweener.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "levelui/StoredKeys.h"
#include "levelui/common/ADSDefine.h"
#include "levelui/common/ChefBeside.h"
#include "levelui/common/StageKind.h"
#include "live/battle_pass/BattlePassManager.h"
#include "live/challenge_list/ChallengeListManager.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/order/windows/OrderChallengeWindows.h"
#include "live/sandwich/SandwichChallengeManager.h"
#include "live/stage/StageEventManager.h"
#include "ui/hud/TownHud.h"
#include "ui/loading/UILoadingGame.h"
#include "ui/windows/UIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace levelui {

using namespace core;
using namespace engine;
using ads_analytics::ADSAction;
using ads_analytics::ADSType;
using ads_analytics::Analytics;
using ads_analytics::GameADS;
using ui::TownHud;

namespace {

constexpr float VideoButtonsSeconds = 2;
constexpr float CollectAfterVideoSeconds = 0.2f;
// One gap separates the coins from the star and a second the star from the battle-pass score, so
// the flights start at 0, 0.5 and 1 second; the challenge panel's win animation follows at 1.1.
constexpr float FlightGapSeconds = 0.5f;
constexpr float PanelWinSeconds = 0.1f;
constexpr float EndSeconds = 1;
constexpr float SandwichFinishSeconds = 0.8f;
constexpr float NoticeSeconds = 2;
constexpr float NoticeShownSeconds = 3;

ADSType OfferType(int times) {
    return times == 4 ? ADSType::MutiCoinx4 : ADSType::MutiCoinx2;
}

int BattlePassScore() {
    const live::BattlePassManager* pass = live::BattlePassManager::Find();
    return pass ? pass->lastTimeAddScore : 0;
}

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

void ShowBattlePassScore(const ui::UIBase& window, int score) {
    if (const NodeHandle plate = window.Find("BattlePassScore"))
        if (const Handle<Label> label = plate->FindDeep<Label>("Score"))
            label->SetText(fmt::format("+{}", score));
}

UIStageWin::UIStageWin(int bombNum) : UI("UIStageWin", HudState::NotChange, ShowType::Normal) {
    mutiTimes = 1;
    m_atlas = LoadUIAtlas("UIStageWin");
    // The won stage is kept here because the current stage has already moved on; the offer, the
    // hard-level test and the pop-up flags in Finish go by this number.
    CurStageNum = GlobalVars::Instance().WonStageNum();
    // Two coins for each leftover special: with 3 of them the sum is the base plus 6. The
    // hard-level reward is kept apart and joins in SetCoin.
    m_goldNum = CustomConfig::LevelPassBaseGold + 2 * bombNum;
    m_isHard = board::GameUtil::IsHardLevel(CurStageNum) && !StageKind::IsOrderChallenge();
    SetCoin(1);

    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    SetButttonEvent("NormaltBtn", [this] { OnBackKey(); });
    SetButttonEvent("Plus2Btn", [this] { OnVideo(); });
    SetButttonEvent("Plus4Btn", [this] { OnVideo(); });
    if (const Handle<AnchoredRect> dark = Find<AnchoredRect>("DarkSide"))
        dark->SetSize(
            {static_cast<float>(engine::Screen::Width() + 2), static_cast<float>(engine::Screen::Height() + 2)});

    SetChildActive("Coin", true);
    SetChildActive("GoldTxt", true);
    SetChildActive("Star", true);
    if (TownHud* hud = TownHud::Find())
        hud->ShowStageWinRes();
    Util::PlayMusic("LevelWin");
    const bool isOrder = StageKind::IsOrderChallenge();
    SetChildActive("Star", !isOrder);
    SetChildActive("Order", isOrder);

    m_BattlePassRoot = Find("BattlePassRoot");
    if (BattlePassScore() > 0) {
        SetChildActive("BattlePassScore", true);
        // The plate tells what is about to fly to the pass.
        ShowBattlePassScore(*this, BattlePassScore());
        content::GameBundleManager::GetInstantiatePrefab("UIBattlePass_Progress", Find("BattlePass_Offset"), true);
        AlignLeft2(m_BattlePassRoot, 40);
    } else {
        SetChildActive("BattlePassScore", false);
    }
    if (isOrder)
        if (const NodeHandle timer = content::GameBundleManager::GetInstantiatePrefab("UIOrderChallenge_Timer",
                                                                                      Find("OrderTimerRoot"), true))
            m_orderTimer = timer->Get<live::UIOrderChallenge_Timer>();
    m_UIChallengeListRoot.Make(Find("ChallengeListOffset"), Find("ChallengeListRoot"), false, true);
    m_OrderChallengeRoot = m_UIChallengeListRoot.OrderCell();

    checkVideo();
    for (const char* plain : {"Plus2_Normal", "Plus4_Normal"})
        if (const NodeHandle badge = Find(plain))
            badge->SetActive(false);
    for (const char* bonus : {"Plus2_Bonus", "Plus4_Bonus"})
        if (const NodeHandle badge = Find(bonus))
            badge->SetActive(true);

    const FirebaseConfig& config = FirebaseConfig::Instance();
    // The blurred captions apply where StoreCN is set: style 2 gives them to all players there,
    // style 3 to those whose ABTest is 0, and other styles keep the plain text. The choice below
    // needs mutiTimes, so checkVideo has to run first; with no offer, at 1, neither blurred
    // picture shows.
    const bool blur =
        GameEnviroment::Instance().StoreCN &&
        (config.UIStageWinGiveUpStyle == 2 || (config.UIStageWinGiveUpStyle == 3 && LocalUser::Current().ABTest == 0));
    if (blur) {
        SetChildText("CloseBtnTxt", "");
        SetChildActive("GiveUpNormal", false);
        SetChildActive("GiveUpBlur2", mutiTimes == 2);
        SetChildActive("GiveUpBlur4", mutiTimes == 4);
    } else {
        SetChildText("CloseBtnTxt", Localization::Get("UIStageWinCloseBtnTextAB1"));
        SetChildActive("GiveUpNormal", true);
        SetChildActive("GiveUpBlur2", false);
        SetChildActive("GiveUpBlur4", false);
    }
    SetScale();
    AlignBottom();
    KeepChefBeside(Find("Role"), Find<AnchoredRect>("Panel"));
    if (const NodeHandle mask = Find("Mask")) {
        SetScaleBack(mask);
        AlignTop(mask);
    }
    // The backdrop is sized to the screen, so a shrunken window takes it back to full size and lifts it by the margin
    // that the bottom alignment left, which puts it over the whole screen again.
    if (const NodeHandle dark = Find("DarkSide")) {
        SetScaleBack(dark);
        AlignTop(dark);
    }
}

// Called with 1 when the window opens and again with the offer after a video. It rewrites the
// shown amounts and m_goldNumTotal together, so the sum that flies matches the text. With
// m_goldNum 26, a hard reward of 50 and times 2, PaidMultiple gives 3: the texts read 78 and 150,
// and the total is 228.
void UIStageWin::SetCoin(int times) {
    const int paid = PaidMultiple(times);
    const int hardReward = CustomConfig::Instance().HardLevelReward;
    SetChildActive("CoinRoot", !m_isHard);
    SetChildActive("CoinHardRoot", m_isHard);
    if (m_isHard) {
        SetChildText("GoldTxtHard", std::to_string(paid * m_goldNum));
        SetChildText("GoldTxtHardPlus", std::to_string(paid * hardReward));
        m_goldNumTotal = paid * (m_goldNum + hardReward);
    } else {
        SetChildText("GoldTxt", std::to_string(paid * m_goldNum));
        m_goldNumTotal = paid * m_goldNum;
    }
}

// The unlock level is tested first, so a tenth stage below it gets no multiplier of 4. With an
// unlock level of 5, stage 3 gives 1, stage 12 gives 2 and stage 20 gives 4, or 2 in an order run.
// Debug lifts a 1 to 2, so stage 3 then offers 2, and leaves the others as they are.
int UIStageWin::OfferedMultiplier(int stage, bool isOrder, bool debug, int unlockLevel) {
    int times = 2;
    if (stage < unlockLevel)
        times = 1;
    else if (stage % 10 == 0 && !isOrder)
        times = 4;
    return debug && times == 1 ? 2 : times;
}

// Sets mutiTimes back to 1 on the paths that show no offer, since later steps read it as the sign
// of whether an offer stands. Of the two reports, the first counts offers that the stage allows,
// the second those whose button could be shown.
void UIStageWin::checkVideo() {
    if (!GameADS::HasADS()) {
        mutiTimes = 1;
        showVideoButton(1, false);
        return;
    }
    const int times = OfferedMultiplier(CurStageNum, StageKind::IsOrderChallenge(), GameADS::IsOpenDebug(),
                                        ads_analytics::UserSourceManager::Instance().ADGetCoinsUnlockLevel());
    if (times != 1)
        Analytics::ADSAction(OfferType(times), ADSAction::TryShowButton);
    if (!GameADS::CanShowPlayVideoButton() || times == 1) {
        mutiTimes = 1;
        showVideoButton(1, false);
        return;
    }
    mutiTimes = times;
    Analytics::ADSAction(OfferType(times), ADSAction::ShowButton);
    showVideoButton(times, false);
}

void UIStageWin::SetInteractable(const char* button, bool interactable) {
    if (const Handle<Button> control = Find<Button>(button))
        control->SetInteractable(interactable);
}

// Three looks: after a video (isDone) the offer buttons give way to ADGetBtn and the four listed
// buttons stop reacting; with no offer the plain NormaltBtn replaces the rest; otherwise the
// button for 2 or 4 shows and NormaltBtn is hidden. The isDone test comes first, as times is still
// 2 or 4 then.
void UIStageWin::showVideoButton(int times, bool isDone) {
    if (isDone) {
        SetChildActive("Plus2Btn", false);
        SetChildActive("Plus4Btn", false);
        SetChildActive("ADGetBtn", true);
        SetChildActive("ADGetBtn_1", false);
        for (const char* button : {"CloseBtn", "NormaltBtn", "Plus2Btn", "Plus4Btn"})
            SetInteractable(button, false);
        return;
    }
    if (times == 1) {
        SetChildActive("NormaltBtn", true);
        for (const char* hidden : {"Plus2Btn", "Plus4Btn", "ADGetBtn", "ADGetBtn_1", "BG", "CloseBtn"})
            SetChildActive(hidden, false);
        return;
    }
    SetChildActive("NormaltBtn", false);
    SetChildActive("Plus2Btn", times == 2);
    SetChildActive("Plus4Btn", times == 4);
    SetChildActive("ADGetBtn", false);
    SetChildActive("ADGetBtn_1", false);
    if (const Handle<Image> background = Find<Image>("BG"); background && m_atlas)
        background->SetSprite(m_atlas->Find(times == 2 ? "ADBG1" : "ADBG2"));
}

void UIStageWin::OnVideo() {
    // Both flags are tested because OnUpdate clears m_isBackClick just before FlyAll sets
    // m_isEffect: one covers the wait for the show animation, the other the flights.
    if (m_isEffect || m_isBackClick)
        return;
    const ADSType type = OfferType(mutiTimes);
    Analytics::ADSAction(type, ADSAction::ClickButton);
    if (!GameADS::HasADS())
        return;
    const Action onSuccess = Bind([this] { AfterVideo(); });
    GameADS::ShowVideo(onSuccess, Bind([onSuccess] {
                           Debug::LogError("播放视频失败，但还是奖励金币！");
                           onSuccess();
                       }));
    SetButtonsEnable(false);
    // The buttons come back by time and not by the video's result, so a video that calls neither
    // handler does not leave them disabled.
    Timer::AddDelayFunc(VideoButtonsSeconds, Bind([this] { SetButtonsEnable(true); }));
}

void UIStageWin::AfterVideo() {
    // A result that comes in after the player has collected without the video is dropped, as the
    // pay-out is already under way with the single total.
    if (m_isEffect || m_isBackClick)
        return;
    ads_analytics::AdjustTracker::TrackADSGameWin();
    Analytics::ADSAction(OfferType(mutiTimes), ADSAction::ShowSuccess);
    // The new total has to be in place before OnBackKey, because FlyAll reads m_goldNumTotal when
    // it starts the coin flight.
    SetCoin(mutiTimes);
    showVideoButton(mutiTimes, true);
    // HideAllButtons runs after OnBackKey because it puts back what that call changed: CloseBtn
    // returns, though without reacting, and ADGetBtn_1 goes. The other way round CloseBtn would
    // end hidden and ADGetBtn_1 shown.
    Timer::AddDelayFunc(CollectAfterVideoSeconds, Bind([this] {
                            OnBackKey();
                            HideAllButtons();
                        }));
}

void UIStageWin::HideAllButtons() {
    SetChildActive("Plus2Btn", false);
    SetChildActive("Plus4Btn", false);
    SetChildActive("ADGetBtn", true);
    SetChildActive("ADGetBtn_1", false);
    SetChildActive("CloseBtn", true);
    SetInteractable("CloseBtn", false);
}

// Records the wish to collect and locks the buttons, but starts no flight. If the show animation
// is still running, OnUpdate acts on the mark when m_isShowOver is set, so an early press is not
// lost.
void UIStageWin::OnBackKey() {
    if (m_isBackClick || m_isEffect)
        return;
    m_isBackClick = true;
    for (const char* button : {"CloseBtn", "NormaltBtn", "Plus2Btn", "Plus4Btn"})
        SetInteractable(button, false);
    if (mutiTimes != 1)
        SetChildActive("ADGetBtn_1", true);
    SetChildActive("CloseBtn", false);
    SetChildActive("NormaltBtn", false);
}

void UIStageWin::OnShowEffectEnd() {
    UI::OnShowEffectEnd();
    // The board of a won level is not played again: the pages that its frames no longer draw, its pieces' and its
    // bar's among them, give back their memory while the window shows, rather than once the curtain is down.
    engine::Graphics::ReleaseUndrawnPictures();
    m_isShowOver = true;
    m_UIChallengeListRoot.OnShowEffectEnd();
    CheckInterstitialAd();
}

void UIStageWin::CheckInterstitialAd() {
    ShowLevelInterstitial(true);
}

// The first gate that fails decides the answer, so an earlier cause hides a later one. For a loss
// the failure count has to be in the list itself, not past it: with 3 and 5 listed, a fourth
// failure stays Locked. The wait depends on the stage, as the interval is looked up by it.
InterstitialGate CheckInterstitialGate(bool afterWin) {
    const ads_analytics::UserSourceManager& source = ads_analytics::UserSourceManager::Instance();
    const GlobalVars& vars = GlobalVars::Instance();
    // Once a level is won the current stage has moved on; the interval is that of the level just played.
    const int stage = afterWin ? vars.WonStageNum() : vars.CurStageNum;
    if (stage < (afterWin ? source.InterstitialADWinUnlockLevel() : source.InterstitialADFailedUnlockLevel()))
        return InterstitialGate::Locked;
    if (!afterWin && !Contains(source.InterstitialADFailedTimes(), DB::GetInt(ADSDefine::GetFailInCurrentLevel())))
        return InterstitialGate::Locked;
    const int interval = ads_analytics::ADSManager::Instance().GetInterstitialADInterval(stage);
    if (!ADSDefine::TimeAvailable(keys::InsertTimeStamp, interval))
        return InterstitialGate::TooSoon;
    return DB::HasKey(ads_analytics::keys::RewardVideoShown) ? InterstitialGate::BlockedByReward
                                                             : InterstitialGate::Open;
}

void ShowLevelInterstitial(bool afterWin) {
    if (!GameADS::HasADS())
        return;
    const ADSType type = afterWin ? ADSType::InterstitialWin : ADSType::InterstitialFailed;
    bool available = GameADS::IsOpenDebug();
    // With ads removed the gates are not asked and no attempt is reported; debug mode alone can
    // then make the ad available. Otherwise the IgnoreTime report goes out for any gate but
    // Locked, so TooSoon is counted there and nowhere else, while Open and BlockedByReward are
    // counted a second time under their own types.
    if (!GameADS::IsRemoveAD()) {
        const InterstitialGate gate = CheckInterstitialGate(afterWin);
        available = available || gate == InterstitialGate::Open;
        if (gate != InterstitialGate::Locked)
            Analytics::ADSAction(afterWin ? ADSType::InterstitialWinIgnoreTime : ADSType::InterstitialFailedIgnoreTime,
                                 ADSAction::TryShowInterstitialAD);
        if (gate == InterstitialGate::Open)
            Analytics::ADSAction(type, ADSAction::TryShowInterstitialAD);
        else if (gate == InterstitialGate::BlockedByReward)
            Analytics::ADSAction(afterWin ? ADSType::InterstitialWinBlockByReward
                                          : ADSType::InterstitialFailedBlockByReward,
                                 ADSAction::TryShowInterstitialAD);
    }
    const bool ready = GameADS::CanPlayInsert();
    if (!available || !ready)
        return;
    // The next one waits its interval from this one.
    const auto show = [type] {
        Analytics::ADSAction(type, ADSAction::ShowInterstitialAD);
        GameADS::ShowInterstitialAd(
            [] { DB::SetString(keys::InsertTimeStamp, Util::ParseDateTimeToString(Util::Now())); });
    };
    std::string abTest = FirebaseConfig::Instance().TipsADS_ABTest;
    // The flag comes as text and is lowered first, so True and TRUE count as well. Taking the
    // characters as unsigned char keeps std::tolower defined for negative char values.
    std::transform(abTest.begin(), abTest.end(), abTest.begin(), [](unsigned char c) { return std::tolower(c); });
    if (abTest == "true") {
        const auto notice = std::make_shared<UITips_ADS>();
        ui::UIManager::Instance().ShowTips(std::shared_ptr<ui::UI>(notice));
        notice->ShowTips(Localization::Get("UITips_ADS"));
        // Both captures are copies, so the notice and the ad type outlive this call. The hiding
        // here comes at 2 seconds, ahead of the 3 after which the notice hides itself.
        Timer::AddDelayFunc(NoticeSeconds, [notice, show] {
            notice->Hide();
            show();
        });
        return;
    }
    show();
}

// Two latched steps. The first swaps m_isBackClick for m_isEffect, which FlyAll sets, so presses
// stay blocked without a gap. The second waits for the three landing flags, and hasFlayEnd makes
// it schedule FlyEnd once. Where FlyAll finds no HUD it sets the three flags itself, and both
// steps run in the same update.
void UIStageWin::OnUpdate() {
    if (m_isBackClick && m_isShowOver) {
        m_isBackClick = false;
        FlyAll();
        SetChildActive("CoinFx", false);
        if (const NodeHandle hard = Find("CoinFxHard"))
            hard->SetActive(false);
    }
    if (hasFlyCoin && hasFlyStar && hasFlyBattlePass && !hasFlayEnd) {
        hasFlayEnd = true;
        // The end pays out, so it runs even if the window has gone by then.
        const auto self = std::static_pointer_cast<UIStageWin>(shared_from_this());
        Timer::AddDelayFunc(EndSeconds, [self] { self->FlyEnd(); });
    }
}

Vec3 UIStageWin::GetFlyPos(const NodeHandle& source) const {
    const NodeHandle root = ui::UIManager::Instance().GetUGUIRoot();
    if (!source || !root)
        return Vec3(0);
    return root->InverseTransformPoint(source->Position());
}

// Starts the flights one after another. The lambdas hold the window by shared pointer, so it stays
// alive while they are pending, and they look the HUD up again after each gap because it may have
// gone since.
void UIStageWin::FlyAll() {
    if (m_isEffect)
        return;
    m_isEffect = true;
    // The way back's curtain falls once these flights have landed. Nothing has drawn its picture since the level's
    // entry, and it has been let go of by now, with the board's as the window showed if not before: decoded meanwhile,
    // it does not hold back the curtain's first frames.
    ui::UILoadingGame::PrepareAhead();
    TownHud* hud = TownHud::Find();
    const std::string levelType = StageKind::IsOrderChallenge() ? "LevelOrderChallenge" : "LevelNormal";
    const auto self = std::static_pointer_cast<UIStageWin>(shared_from_this());
    if (!hud) {
        hasFlyCoin = hasFlyStar = hasFlyBattlePass = true;
        return;
    }
    // The crash-recovery mark goes with the credit, so that a quit in between cannot pay the coins twice.
    hud->PlayFlyEffect(
        TownHud::HudFlyEffect::Coin, Find("Coin"), GetFlyPos(Find("Coin")), m_goldNumTotal, levelType, "Coins",
        [self] { self->hasFlyCoin = true; }, nullptr, [] { live::StageEventManager::RemoveGameWinMark(); });
    Timer::AddDelayFunc(FlightGapSeconds, [self, levelType] {
        TownHud* hud = TownHud::Find();
        if (!hud) {
            self->hasFlyStar = true;
            return;
        }
        if (StageKind::IsOrderChallenge()) {
            // Without the challenge list's cell the flight has nowhere to go, and counts as landed.
            if (!self->m_OrderChallengeRoot) {
                self->hasFlyStar = true;
                self->PlayOrderTimer();
                return;
            }
            hud->PlayFlyEffect(
                TownHud::HudFlyEffect::Order, self->Find("Order"), self->GetFlyPos(self->Find("Star")), 1, levelType,
                "Coins",
                [self] {
                    self->hasFlyStar = true;
                    self->PlayOrderTimer();
                },
                self->m_OrderChallengeRoot);
        } else {
            hud->PlayFlyEffect(TownHud::HudFlyEffect::Star, self->Find("Star"), self->GetFlyPos(self->Find("Star")), 1,
                               levelType, "Coins", [self] { self->hasFlyStar = true; });
        }
        Timer::AddDelayFunc(FlightGapSeconds, [self, levelType] {
            // The panel's win animation follows whether or not any score flies.
            Timer::AddDelayFunc(PanelWinSeconds, [self] { self->m_UIChallengeListRoot.OnPlayWin(); });
            // Without a score or a HUD there is no flight to wait for, so the flag is set at once
            // and the window moves out; otherwise both happen at the landing.
            const int score = BattlePassScore();
            TownHud* hud = TownHud::Find();
            if (score <= 0 || !hud) {
                self->hasFlyBattlePass = true;
                self->PlayAnimByTrigger("move_out");
                return;
            }
            const NodeHandle source = self->Find("BattlePassScore");
            hud->PlayFlyEffect(
                TownHud::HudFlyEffect::BattlePassScore, source, self->GetFlyPos(source), score, levelType,
                "BattlePassScore",
                [self, source] {
                    self->hasFlyBattlePass = true;
                    self->PlayAnimByTrigger("move_out");
                    if (source)
                        source->SetActive(false);
                },
                self->m_BattlePassRoot);
        });
    });
}

void UIStageWin::PlayOrderTimer() {
    if (m_orderTimer)
        m_orderTimer->Play();
}

// A sandwich reward comes before the way back to the map if this is such a stage and its reward
// has items; a null or empty reward goes straight to Finish. Pop comes before the reward is shown,
// and the captured pointer keeps this object alive for the Finish that follows.
void UIStageWin::FlyEnd() {
    live::SandwichChallengeManager* sandwich = live::SandwichChallengeManager::Find();
    const GameRewards* rewards = sandwich && sandwich->IsSandWichStage() ? sandwich->GetWinReward() : nullptr;
    if (!rewards || rewards->Items.empty()) {
        Finish();
        return;
    }
    SetChildActive("Body", false);
    SetChildActive("Role", false);
    ui::UIManager::Instance().Pop();
    if (TownHud* hud = TownHud::Find())
        hud->HideAllItem();
    const auto self = std::static_pointer_cast<UIStageWin>(shared_from_this());
    // On the final level Finish runs straight from the reward's callback; on the others the HUD
    // items are hidden once more and Finish waits a further 0.8 seconds.
    if (sandwich->IsFinalLevel()) {
        sandwich->ShowReward(*rewards, true, [self] { self->Finish(); });
        return;
    }
    // The reward window pays the rewards out as they fly; the finish waits for it to close.
    sandwich->ShowReward(*rewards, false, [self] {
        if (TownHud* hud = TownHud::Find())
            hud->HideAllItem();
        Timer::AddDelayFunc(SandwichFinishSeconds, [self] { self->Finish(); });
    });
}

// The pop-up requests are left with AppFlow after BackToMap has been called. The rating prompt and
// the energy lottery are tested independently, so one win can raise both.
void UIStageWin::Finish() {
    m_UIChallengeListRoot.OnBackKey();
    live::StageEventManager::RemoveGameWinMark();
    core::AppFlow::Get().BackToMap();
    if (TownHud* hud = TownHud::Find()) {
        hud->ClearHudResEffects();
        hud->RefreshMenu(false);
    }
    CheckGotoStore(CurStageNum);
    if (live::EnergyLotteryManager* lottery = live::EnergyLotteryManager::Find();
        lottery && lottery->CanShowLotteryUI())
        core::AppFlow::Get().ShowEnergyLotteryInTown();
}

// Asks nothing where showRate is off or the store key is already stored. Ratings up to 4 ask for a
// comment at the stages of CommentStage, a rating of 5 for the store at those of GotoStoreStage,
// where the last stage listed passes true: with 20, 40 and 60, that is 60. Contains looks for the
// exact stage, so a win between two listed stages raises nothing.
void UIStageWin::CheckGotoStore(int stage) {
    if (!GameEnviroment::Instance().showRate || DB::HasKey(core::keys::UICommentHasGoToStore))
        return;
    const FirebaseConfig& config = FirebaseConfig::Instance();
    core::AppFlow& flow = core::AppFlow::Get();
    const int rating = DB::GetInt(core::keys::UICommentSubmitStar);
    if (rating <= 4) {
        if (Contains(config.CommentStage, stage))
            flow.AskForCommentInTown();
    } else if (rating == 5 && Contains(config.GotoStoreStage, stage)) {
        flow.AskForStoreRatingInTown(!config.GotoStoreStage.empty() && config.GotoStoreStage.back() == stage);
    }
}

UIGameRewardSkip::UIGameRewardSkip(Action action)
    : UI("UIGameRewardSkip", HudState::NotChange, ShowType::Normal), action(std::move(action)) {
    Analytics::ShowSkipReward();
    SetButttonEvent("SkipButotn", [this] {
        Invoke(this->action);
        ui::UIManager::Instance().Pop();
        SetButtonsEnable(false);
        Analytics::TapSkipReward();
    });
}

UITips_ADS::UITips_ADS() : UI("UITips_ADS", HudState::NotChange, ShowType::Tips) {
    m_text = Find<Label>("Text");
    if (const NodeHandle body = Find("Body"))
        m_tween = body->Get<Tweener>();
}

// Can be called again while the notice shows: the old timer is dropped, the tween rewinds and the
// 3 seconds start over. The timer is moved on by OnUpdate, so the notice hides itself just as long
// as it is being updated.
void UITips_ADS::ShowTips(const std::string& text) {
    if (m_text)
        m_text->SetText(text);
    m_uiObject->SetActive(false);
    m_uiObject->SetActive(true);
    m_timer.NotifyDestroy();
    Show();
    if (m_tween) {
        m_tween->ResetToBeginning();
        m_tween->PlayForward();
    }
    m_timer = PrivateTimer(NoticeShownSeconds, Bind([this] { Hide(); }));
}

void UITips_ADS::OnUpdate() {
    m_timer.Update();
}

} // namespace levelui
