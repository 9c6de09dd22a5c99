#pragma once

#include "ads_analytics/ADSType.h"
#include "ads_analytics/AnalyticsEvents.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace account {
enum class SocialLoginState : int;
}

namespace core {
class DeviceInfo;
enum class PurchasedItem : int;
} // namespace core

namespace ads_analytics {

using Text = std::string_view;
using Item = core::PurchasedItem;

// The steps of an offer of goods.
NAMED_ENUM(GiftBoxAction, Show, TryBuy, BuySuccess, GetReward);

// The one door through which the game reports what happens. Each event goes to the sinks that serve its interface, in
// the order of their registration; before Init there are none, and events are lost. Nothing is caught here.
//
// Most operations come from the list in AnalyticsEvents.h. Those below do something more than pass their values on.
class Analytics {
public:
    // The funnel of a new player.
    NAMED_MEMBER_ENUM(StarterStep, NotOpen, GameInited, ShowLogin, ShowPricacyPolicy, ClickPricacyPolicy, ClickPlayBtn,
                      StartChangeName, Named, FinishStartStory, Stage1Started, Stage1UseStep1, Stage1UseStep2,
                      Stage1UseStep3, Stage1Win, SawMap, Stage2Clicked, Stage2Started, Stage21ChangeMap);

    // Registers the sinks, makes the start-up reports and starts the crash reporter.
    static void Init();

#define ANALYTICS_DECLARE(Name, Parameters, Arguments) static void Name Parameters;
    ANALYTICS_EVENTS(ANALYTICS_EVENTS_OF, ANALYTICS_DECLARE, ANALYTICS_SKIP)
#undef ANALYTICS_DECLARE

    // The funnel only moves forward: a step at or before the furthest one reported is dropped.
    static void InvokeStarterStep(StarterStep step);
    // Reaches the sinks that are ready; the others get it when they call InitComplete.
    static void FirstLaunch();
    template <class Sink>
    static void InitComplete() {
        InitComplete(typeid(Sink));
    }
    static void AnalyticsDeviceInfo(const core::DeviceInfo& deviceInfo);

    static void AddCoin(int coin, Text type, Text id, Text from = {}, Text param = {});
    // These two report the kind of level being played in place of the caller's type.
    static void ConsumeCoins(int coin, Text itemType, Text itemId);
    static void UseItem(Item item, int count, Text type, Text id, std::optional<Text> param = std::nullopt);
    static void TD_BuyItem(Item item, int count, int unitPrice, Text param = {});

    static void LevelStart(int stageNum);
    static void LevelSuccess(int stageNum, int tryTime, int restStep);
    static void LevelFail(int stageNum, int tryTime, Text reason);
    // A tutorial level ended without the booster that it introduces having been used.
    static void FTUEStageUseItem(int stage, bool isWin);

    static void ADSAction(ADSType type, ads_analytics::ADSAction action, Text param = {});
    // A line for the trail that goes with a crash report.
    static void DebugTrace(Text name, Text param = {});

    static void DevSetVersionUpdateFormLowBundleVersion();
    static void DevIfVersionUpdateFromLowBundleVersion();

    // Durations and counts are reported as buckets.
    static void DownloadSilentTime(Text chapter, float second);
    static void DownloadSilentFailed(Text chapter, int times);
    static void DownloadForceTime(Text chapter, float second);
    static void DownloadForceFailed(Text chapter, int times);
    static void DownloadTag(Text tag, int times);
    static std::string FormatDownloadTime(float second);
    static std::string FormatDownloadTimes(int times);
    // The count itself, or "MoreThan10".
    static std::string FormatSmallCount(int count);

    static void NewBundle_StartSilentDownload_Part(int partIndex);
    static void NewBundle_FinishSilentDownload_Part(int partIndex);
    static void NewBundle_UpdateDownloadStart();
    static void NewBundle_UpdateDownloadFinish();
    static void NewBundle_MapDownloadStart(int partIndex);
    static void NewBundle_MapDownloadFinish(int partIndex);
    static void NewBundle_LoginDownloadStart(int partIndex);
    static void NewBundle_LoginDownloadFinish(int partIndex);

private:
    static void InitComplete(const std::type_info& sinkType);
    static void CheckFirstIn();
};

} // namespace ads_analytics
