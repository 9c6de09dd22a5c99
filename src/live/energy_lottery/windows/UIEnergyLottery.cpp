/*
 * Runs the wheel window, from the state of its buttons to the stop on the prize. A spin is decided
 * before it is seen: StartLottery reads the id of the next prize, PlanTurn works out the angles
 * and times that end on its slot, and OnUpdate only plays that plan frame by frame. EndWheel then
 * opens the prize window and gives it the action that counts the spin, so the manager's place in
 * the sequence stays put until the reward is handled. The buttons are redrawn on showing, when a
 * video wait ends, or on a request through ForceRefresh.
 */
#include "live/energy_lottery/windows/UIEnergyLottery.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "core/text/Localization.h"
#include "engine/platform/Time.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/util/Numbers.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/energy_lottery/windows/UIEnergyLotteryRewardOpen.h"
#include "live/store/RewardItemLabel.h"
#include "ui/TutorialGate.h"
#include "ui/windows/UIManager.h"

#include <fmt/format.h>

#include <cmath>

namespace live {

using namespace engine;
using ads_analytics::Analytics;
using ads_analytics::GameADS;
using core::Localization;
using core::Timer;
using core::Util;

namespace {

// Seconds for which the buttons stay off after a video is asked for.
constexpr float VideoButtonLock = 3;
// Seconds between the wheel's stop and the prize window.
constexpr float RewardDelay = 1;

// Set by the reward window, read by the wheel window on its next frame.
struct RefreshRequest {
    bool isNeddForceRefresh = false;
};

EnergyLotteryManager& Lottery() {
    return EnergyLotteryManager::Instance();
}

bool IsTutorialRunning() {
    return ui::TutorialGate::Get().HasFtue();
}

// A wheel short of prizes would stop on a slot that gives nothing.
bool HasAllPrizes() {
    return static_cast<int>(Lottery().GetAllRewards().size()) >= UIEnergyLottery::RewardCount;
}

} // namespace

// The slots are built once here, whereas the buttons depend on the manager's state and are set on
// each showing by Refresh.
UIEnergyLottery::UIEnergyLottery() : UI(Name, HudState::Hide) {
    SetScale();
    AlignBottom();
    atlas = LoadUIAtlas("UIProps");
    atlasEnergyLottery = LoadUIAtlas("UIEnergyLottery");
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    SetButttonEvent("EnergyBtn", [this] { OnLotteryNormal(); });
    SetButttonEvent("ADSBtn", [this] { OnVideo(); });
    SetButttonEvent("FreeBtn", [this] { OnLotteryFree(); });

    SetChildActive("FTUEImage", false);
    // Decided once, at construction: a tutorial that starts later does not get this button wired.
    if (IsTutorialRunning())
        SetButttonEvent("EnergyHasTimes", [this] { OnEnergyHasTimes(); });
    InitReward();
    // The mask goes up when a spin starts and comes down when its prize window opens.
    SetChildActive("Mask", false);
    // Building the window uses up the day's pop-up, even when the player opened it by hand. From
    // then on only an energy spin makes it pop up again.
    Lottery().SetEveryDayShow();
}

void UIEnergyLottery::ForceRefresh() {
    // Leaves a mark instead of calling the window, so the caller needs no pointer to it. Several
    // requests before the next frame end in a single refresh.
    Singletons::Get<RefreshRequest>().isNeddForceRefresh = true;
}

void UIEnergyLottery::InitReward() {
    const std::vector<core::GameRewards>& rewards = Lottery().GetAllRewards();
    // The slots are laid out for exactly this many prizes, so any other number leaves the wheel
    // bare.
    if (static_cast<int>(rewards.size()) != RewardCount) {
        core::Debug::LogError("能量转盘配置错误！！");
        return;
    }
    Node& slotTemplate = Child("template");
    Node& items = Child("Items");
    for (int i = 0; i < RewardCount; ++i) {
        const NodeHandle slot = slotTemplate.Clone(&items);
        slot->SetName(fmt::format("Slot{}", i + 1));
        slot->SetActive(true);
        // The first slot stands one interval from zero, the second two, and so on. PlanTurn counts
        // on this layout, so the two must change together.
        slot->SetLocalAngles(Vec3(0, 0, -RewardAngelInterval * static_cast<float>(1 + i)));
        RefreshItem(slot, rewards[i]);
    }
    slotTemplate.SetActive(false);
}

void UIEnergyLottery::RefreshItem(const NodeHandle& slot, const core::GameRewards& rewards) {
    // A lone reward shows its own picture in mode1. Several rewards, and also an empty bundle,
    // show the shared "Props" picture in mode2.
    const bool single = rewards.Items.size() == 1;
    const NodeHandle one = slot->FindDeep("mode1");
    const NodeHandle many = slot->FindDeep("mode2");
    if (one)
        one->SetActive(single);
    if (many)
        many->SetActive(!single);
    if (single && one) {
        ShowRewardItem(one, rewards.Items.front(), atlas);
    } else if (!single && many) {
        if (const Handle<Image> picture = many->GetInChildren<Image>(Inactive::Include)) {
            picture->SetSprite(atlasEnergyLottery ? atlasEnergyLottery->Find("Props") : nullptr);
            picture->SetNativeSize();
        }
    }
}

void UIEnergyLottery::OnShow() {
    UI::OnShow();
    Refresh();
}

void UIEnergyLottery::Refresh() {
    EnergyLotteryManager& lottery = Lottery();
    // Handled first because GetNormalUseEnergy logs an error when no spin is left.
    if (lottery.GetNormalTimesLeft() == 0) {
        SetChildActive("EnergyDisable", true);
        SetChildActive("EnergyNoTimes", true);
        SetChildActive("EnergyEnable", false);
        SetChildActive("EnergyHasTimes", false);
        SetChildText("EnergyDisableText", Localization::Get("UIEnergyLottery_EnergyNoTimes"));
    } else {
        SetChildActive("EnergyHasTimes", true);
        SetChildActive("EnergyNoTimes", false);
        const int energy = lottery.GetCurrentEnergy();
        const int cost = lottery.GetNormalUseEnergy();
        // The need is a total for the day, so reaching it exactly is enough. With 30 of 50 the
        // disabled panel shows, and the text reads "30 / 50" with the 30 in the disabled colour.
        const bool enough = energy >= cost;
        SetChildActive("EnergyEnable", enough);
        SetChildActive("EnergyDisable", !enough);
        if (!enough)
            SetChildText("EnergyDisableText", Localization::Get("UIEnergyLottery_EnergyNoEnergy"));
        SetChildText("NormalTimes",
                     fmt::format("<color={}>{}</color> / {}", enough ? COLOR_ENABLE : COLOR_DISABLE, energy, cost));
    }

    const int videosLeft = lottery.GetADSTimesLeft();
    SetChildActive("ADSHasTimes", videosLeft > 0);
    SetChildActive("ADSNoTimes", videosLeft == 0);
    if (videosLeft > 0) {
        SetChildText("ADSTimes", Localization::GetReplace("UIEnergyLottery_ADSTimes", {ToText(videosLeft)}));
        SetChildText("ADSTextEnable", Localization::Get("UIEnergyLottery_ADSStart"));
        // Chooses between the two looks at this moment only. OnUpdate writes the countdown and
        // calls here again when the wait is over.
        const bool ready = lottery.GetADSLeftSecond() <= 0;
        SetChildActive("ADSEnable", ready);
        SetChildActive("ADSDisable", !ready);
    }
    // Hides the whole button, whereas the switches above only choose its look.
    SetChildActive("ADSBtnRoot", checkShowADSButton());
}

bool UIEnergyLottery::checkShowADSButton() {
    if (IsTutorialRunning())
        return false;
    EnergyLotteryManager& lottery = Lottery();
    // Without spins, or while the cooldown runs, the panel shows its disabled look.
    if (lottery.GetADSTimesLeft() == 0 || lottery.GetADSLeftSecond() > 0)
        return true;
    // Reached only when a spin is ready. The button then disappears if no video can be played, so
    // the player is not offered one in vain.
    return GameADS::HasADS() && GameADS::CanShowPlayVideoButton();
}

bool UIEnergyLottery::checkVideo() {
    if (GameADS::HasADS() && GameADS::CanShowPlayVideoButton()) {
        // The check also reports to analytics, so it belongs to a tap. Refresh uses
        // checkShowADSButton, which asks the same two questions without a report.
        Analytics::ADSAction(ads_analytics::ADSType::EnergyLottery, ads_analytics::ADSAction::ShowButton);
        return true;
    }
    core::Debug::Log(fmt::format("ADS Check: {0}, {1}", "UIEnergyLottery",
                                 GameADS::HasADS() ? "SDK不满足显示广告条件" : "没有开启广告"));
    return false;
}

void UIEnergyLottery::Refuse(const std::string& tip) {
    // The tip is a localization key without placeholders. A hint with a time in it, as for the
    // video wait, is built by its caller.
    Util::PlaySound("UIDisable");
    ui::UIManager::Instance().ShowTips(Localization::Get(tip), false);
}

void UIEnergyLottery::OnLotteryNormal() {
    // Checked before the spin is asked for, so a short prize list gives the sound alone and no
    // misleading hint about energy.
    if (!HasAllPrizes()) {
        Util::PlaySound("UIDisable");
        return;
    }
    if (Lottery().CanLotteryNormal()) {
        StartLottery(LotteryType::Normal);
        return;
    }
    // The spins are looked at first: with none left, more energy would not help, and the hint
    // should not suggest it.
    Refuse(Lottery().GetNormalTimesLeft() == 0 ? "UIEnergyLottery_Hint_Energy_NoTimes"
                                               : "UIEnergyLottery_Hint_Energy_NoEnergy");
}

void UIEnergyLottery::OnVideo() {
    if (!HasAllPrizes()) {
        Util::PlaySound("UIDisable");
        return;
    }
    EnergyLotteryManager& lottery = Lottery();
    // This covers the spins left and the wait; whether an ad is at hand is asked separately, so
    // that each refusal has its own hint.
    if (lottery.CanLotteryADS()) {
        if (!checkVideo()) {
            Refuse("UIEnergyLottery_Hint_ADS_NotLoad");
            return;
        }
        // Both outcomes lead to a video spin, through onAfterVideo or onVideoError.
        GameADS::ShowVideo(Bind([this] { onAfterVideo(); }), Bind([this] { onVideoError(); }));
        core::Debug::Log(fmt::format("ADS Check: {0}, {1}", "UIEnergyLottery", "播放广告"));
        SetButtonsEnable(false);
        // The timer alone turns the buttons back on, so they do not stay locked if neither
        // callback comes.
        Timer::AddDelayFunc(VideoButtonLock, Bind([this] { SetButtonsEnable(true); }));
        return;
    }
    if (lottery.GetADSTimesLeft() == 0) {
        Refuse("UIEnergyLottery_Hint_ADS_NoTimes");
        return;
    }
    // Read afresh, so the wait may have run out since the check above. In that case nothing is
    // shown, and the next tap can succeed.
    const int wait = lottery.GetADSLeftSecond();
    if (wait > 0) {
        Util::PlaySound("UIDisable");
        ui::UIManager::Instance().ShowTips(
            Localization::GetReplace("UIEnergyLottery_Hint_ADS_CD", {Util::GetTimeStrHMS(wait)}), false);
    }
}

void UIEnergyLottery::OnLotteryFree() {
    StartLottery(LotteryType::Free);
}

void UIEnergyLottery::OnLotteryADS() {
    StartLottery(LotteryType::ADS);
}

void UIEnergyLottery::onAfterVideo() {
    StartLottery(LotteryType::ADS);
}

void UIEnergyLottery::onVideoError() {
    // A video that fails after it has started still gives the spin.
    core::Debug::LogError("播放视频失败，但还是奖励道具！");
    StartLottery(LotteryType::ADS);
}

UIEnergyLottery::Turn UIEnergyLottery::PlanTurn(int k, float speed, float acceleration, float turns) {
    Turn turn;
    // Say an interval of 45, 8 prizes, a start of 1, 5 turns and prize 3: 1800 - 45 * 11 = 1305.
    // Slot 3 hangs at -135, and the wheel turned by -1305 brings it to -1440, four full circles,
    // so it stops at zero. Each higher id ends one interval earlier.
    turn.endAngle = 360 * turns - RewardAngelInterval * static_cast<float>(k + RewardCount + RewardStart - 1);
    // The speed must be positive and the acceleration negative and not zero. A speed of 600 with
    // -200 stops in 3 seconds over 1800 - 900 = 900 degrees.
    const float brakeTime = std::fabs(speed / acceleration);
    const float brakeDistance = speed * brakeTime + acceleration * brakeTime * brakeTime / 2;
    // The braking is laid backwards from the end. An end of 1305 with 900 degrees of braking
    // cruises to 405, brakes at 0.675 s and stops at 3.675 s. The turns must leave more than the
    // braking distance, or this angle falls below zero.
    turn.cruiseAngle = turn.endAngle - brakeDistance;
    turn.brakeStart = turn.cruiseAngle / speed;
    turn.end = turn.brakeStart + brakeTime;
    return turn;
}

void UIEnergyLottery::StartLottery(LotteryType type) {
    if (!HasAllPrizes()) {
        Util::PlaySound("UIDisable");
        return;
    }
    Util::PlaySound("UIEnergyLotteryPlay");
    Util::PlaySound("UIEnergyLotterySpin");
    // Drops the callbacks of the video, so that one video does not lead to a second spin.
    GameADS::ClearVideoCB();
    m_LotteryType = type;
    SetChildActive("Mask", true);

    const core::FirebaseConfig& config = core::FirebaseConfig::Instance();
    startSpeed = config.EnergyLotteryStartSpeed;
    a = config.EnergyLotteryAccelerate;
    // The state of the previous spin is cleared in full, because OnUpdate adds to the time and the
    // angle.
    m_curTime = 0;
    m_curSpeed = startSpeed;
    m_curRotate = 0;
    m_isRotating = true;
    // Fixes the prize before the wheel moves. Reading the id does not count the spin, so EndWheel
    // finds the same prize later.
    m_rewardIndex = Lottery().GetRewardsID();
    const Turn turn = PlanTurn(m_rewardIndex, startSpeed, a, config.EnergyLotteryRotateTurns);
    m_endRotate = turn.endAngle;
    m_accelerateRotate = turn.cruiseAngle;
    m_beginAccelerateTime = turn.brakeStart;
    m_endTime = turn.end;
    PlayAnimByTrigger("play");
}

void UIEnergyLottery::SetWheelAngle(float angle) {
    if (const NodeHandle wheel = Find("WheelBase"))
        wheel->SetLocalAngles(Vec3(0, 0, -angle));
}

void UIEnergyLottery::OnUpdate() {
    UI::OnUpdate();
    if (m_isRotating) {
        const float dt = Time::Delta();
        // The closing frame sets the planned angle outright. The frame before may have run a
        // little past the end of the braking, and this puts the wheel exactly on its slot.
        if (m_curTime > m_endTime) {
            m_isRotating = false;
            m_curRotate = m_endRotate;
            SetWheelAngle(m_curRotate);
            EndWheel();
        } else {
            if (m_curTime > m_beginAccelerateTime) {
                // The time is advanced only after the angle is set, so dt is added here to get the
                // position at the end of this frame.
                const float u = m_curTime + dt - m_beginAccelerateTime;
                // Worked out from the time since braking began, not summed per frame, so the frame
                // rate does not change the path. With a cruise angle of 405, a speed of 600 and
                // -200, one second of braking gives 405 + 600 - 100 = 905.
                m_curRotate = m_accelerateRotate + startSpeed * u + a * u * u / 2;
            } else if (m_curTime + dt > m_beginAccelerateTime) {
                // The frame that crosses into braking takes the planned angle, which drops any
                // error the summed steps below have gathered.
                m_curRotate = m_accelerateRotate;
            } else {
                m_curRotate += m_curSpeed * dt;
            }
            m_curTime += dt;
            SetWheelAngle(m_curRotate);
        }
    }

    // The video wait is followed only while the wheel rests, so the buttons are not redrawn for it
    // in the middle of a spin.
    if (!m_isRotating && Lottery().GetADSTimesLeft() > 0) {
        const int wait = Lottery().GetADSLeftSecond();
        if (wait > 0) {
            // Remembers that a wait was seen. When it ends, the branch below refreshes once and
            // clears the mark, instead of refreshing on every frame without a wait.
            isADSNeedRefresh = true;
            SetTimer(wait);
        } else if (std::exchange(isADSNeedRefresh, false)) {
            Refresh();
        }
    }

    // Reads and clears the request in one step, so it is served once. It is looked at during a
    // spin as well.
    if (std::exchange(Singletons::Get<RefreshRequest>().isNeddForceRefresh, false))
        Refresh();
}

void UIEnergyLottery::SetTimer(int seconds) {
    SetChildText("ADSTextDisable", Util::GetTimeStrHMS(seconds));
}

void UIEnergyLottery::EndWheel() {
    PlayAnimByTrigger("quit_play");
    // Copied now, so the delayed action keeps the kind of this spin whatever the member holds by
    // then.
    const LotteryType type = m_LotteryType;
    Timer::AddDelayFunc(RewardDelay, Bind([this, type] {
                            SetChildActive("Mask", false);
                            // The spin is counted by the reward window, even should this one be gone by then.
                            const auto count = [type] {
                                // Only the kind is captured and the manager is fetched by itself,
                                // so counting needs nothing from this window.
                                EnergyLotteryManager& lottery = EnergyLotteryManager::Instance();
                                if (type == LotteryType::Normal)
                                    lottery.GetRewardNormal();
                                else if (type == LotteryType::ADS)
                                    lottery.GetRewardADS();
                                else
                                    lottery.GetRewardFree();
                            };
                            const auto prize =
                                std::make_shared<UIEnergyLotteryRewardOpen>(0, Lottery().GetReward(), count);
                            // Kept only as a weak reference: OnBackKey can see whether the prize
                            // is still open without keeping it alive.
                            m_prize = prize;
                            ui::UIManager::Instance().ShowUI(prize);
                        }));
}

void UIEnergyLottery::OnEnergyHasTimes() {
    SetChildActive("FTUEImage", false);
}

void UIEnergyLottery::OnBackKey() {
    // The prize is collected first: closing the wheel under it would leave the town's HUD hidden once it has flown.
    if (const std::shared_ptr<ui::UI> prize = m_prize.lock(); prize && !prize->IsReleased())
        return;
    // The callbacks go before the window does, so a video that ends later does not start a spin on
    // a closed wheel.
    GameADS::ClearVideoCB();
    ui::UIManager::Instance().Pop();
}

} // namespace live
