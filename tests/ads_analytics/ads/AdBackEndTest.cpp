/*
 * Checks ad loading, the debug overlay and the ad-free period without a real ad service. NoFill
 * stands in for the mediation service and answers each load with a failure through the main-thread
 * queue, so nothing moves unless Step runs that queue after a frame. The retry test works only
 * from the times at which loads were asked for. The other tests steer the ad classes through
 * stored keys and a virtual clock.
 */
#include "ads_analytics/GameADS.h"
#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/ads/AdsAdapter.h"
#include "ads_analytics/ads/MAX_Android.h"
#include "ads_analytics/ads/TestAdsAdapter.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/ThreadManager.h"
#include "engine/platform/Time.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/OverlayText.h"
#include "support/EngineTest.h"

namespace ads_analytics {
namespace {

using core::DB;
using engine::DateTime;

// A mediation service without fill: it starts at once and every load fails on the next frame. The times of the
// loads are written down.
class NoFill : public AdMediationSdk {
public:
    void OnInitialized(InitHandler handler) override { m_onInit = std::move(handler); }
    void Initialize() override {
        // The handler is looked up when the queued action runs, not when it is queued, and the
        // caller of Initialize has returned by then.
        core::ThreadManager::RunInMainThread([this] { engine::Invoke(m_onInit, ConsentDialogState::DoesNotApply); });
    }
    void Subscribe(AdFormat format, AdEvent event, AdHandler handler) override {
        // Handlers for other events are dropped, so a load can end only in failure here.
        if (event == AdEvent::LoadFailed)
            m_onFailed[static_cast<size_t>(format)] = std::move(handler);
    }
    void Load(AdFormat format, const std::string& unitId) override {
        loads[static_cast<size_t>(format)].push_back(engine::Time::Now());
        // The unit id is captured by copy, since the reference may no longer be valid when the
        // action runs. The service itself must outlive the action, which the fixture's shared
        // pointer ensures.
        core::ThreadManager::RunInMainThread(
            [this, format, unitId] { engine::Invoke(m_onFailed[static_cast<size_t>(format)], unitId, "no fill"); });
    }

    // The index is the value of AdFormat; position 1 is the interstitial.
    std::array<std::vector<float>, 2> loads;

private:
    InitHandler m_onInit;
    std::array<AdHandler, 2> m_onFailed;
};

class AdBackEndTest : public test::EngineTest {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            core::ThreadManager::Update();
        }
    }

    // The waits between the loads of one format.
    std::vector<int> Waits(AdFormat format) const {
        const std::vector<float>& loads = service->loads[static_cast<size_t>(format)];
        std::vector<int> waits;
        // Starts at the second load, so n loads give n - 1 waits and none or one gives an empty
        // list. Rounding to whole seconds hides the frame or so that a failure takes to arrive.
        for (size_t i = 1; i < loads.size(); ++i)
            waits.push_back(static_cast<int>(std::lround(loads[i] - loads[i - 1])));
        return waits;
    }

    std::shared_ptr<NoFill> service = std::make_shared<NoFill>();
};

TEST_F(AdBackEndTest, FailedLoadsAreRetriedAfterEverLongerWaits) {
    AdMediationSdk::Wire(service);
    engine::Node::Create("GlobalObject")->Add<MAX_Android>()->Init();
    // Until the interstitial has failed eight times in a row and been asked again.
    for (int frames = 0; frames < 60 * 600 && service->loads[1].size() < 9; ++frames)
        Step();
    std::vector<int> rewarded = Waits(AdFormat::Rewarded);
    // Rewarded waits stop growing at 64 s, so this format has loaded more often by now, and only
    // its first eight waits are compared. The interstitial goes on doubling up to 256.
    rewarded.resize(8);
    EXPECT_THAT(rewarded, testing::ElementsAre(2, 4, 8, 16, 32, 64, 64, 64));
    EXPECT_THAT(Waits(AdFormat::Interstitial), testing::ElementsAre(2, 4, 8, 16, 32, 64, 128, 256));
}

TEST_F(AdBackEndTest, WithoutABackEndQueriesAnswerNoAndDebugModeIsOnlyStored) {
    EXPECT_FALSE(GameADS::HasADS());
    EXPECT_FALSE(GameADS::CanPlayVideo());
    EXPECT_FALSE(GameADS::CanPlayInsert());
    int calls = 0;
    GameADS::ShowVideo([&calls] { ++calls; }, [&calls] { ++calls; });
    GameADS::ShowInterstitialAd([&calls] { ++calls; });
    Step(3);
    // Without a back end neither the success nor the failure callback is run, so a caller cannot
    // count on being answered.
    EXPECT_EQ(calls, 0);
    GameADS::SetOpenDebug(true);
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::ADS_ShowDebug), 1);
    EXPECT_FALSE(GameADS::IsOpenDebug());
    GameADS::SetOpenDebug(false);
    // Switching off removes the key instead of storing 0.
    EXPECT_FALSE(DB::HasKey(ads_analytics::keys::ADS_ShowDebug));
}

TEST_F(AdBackEndTest, TheDebugOverlayShowsTheLoadCounts) {
    // Stored before the component and the facade start, so that the overlay is there from the
    // beginning.
    DB::SetInt(ads_analytics::keys::ADS_ShowDebug, 1);
    engine::Node::Create("GlobalObject")->Add<MAX_Android>();
    GameADS::Init();
    Step(2);
    std::vector<std::string> lines;
    for (const engine::OverlayText::Line& line : engine::OverlayText::Lines())
        lines.push_back(line.text);
    EXPECT_THAT(lines,
                testing::ElementsAre("<color=red>ADS Debug</color>", "<color=red>当前激励视频ID：0</color>",
                                     "<color=red>当前插屏视频ID：0</color>", "<color=red>当前视频装载状态：</color>",
                                     "<color=red>当前视频播放状态：</color>"));
    EXPECT_EQ(engine::OverlayText::Lines().back().position, engine::Vec2(20, 180));
}

TEST_F(AdBackEndTest, AnAdFreePeriodHoldsForFortyEightHoursFromItsStart) {
    const DateTime now(2026, 3, 2, 12, 0, 0);
    engine::WallClock::SetVirtual(now, {});
    const struct {
        double hoursAgo;
        // The end is exclusive: 47.9 hours still hold, exactly 48 do not. A start one hour in the
        // future, written as -1, does not hold either.
        bool held;
    } cases[] = {{47.9, true}, {48.0, false}, {-1, false}, {1, true}};
    for (const auto& entry : cases) {
        DB::SetLong(ads_analytics::keys::RemoveADbyAD, (now - engine::TimeSpan::FromHours(entry.hoursAgo)).Ticks());
        AdsAdapter adapter;
        EXPECT_EQ(adapter.IsRemoveAdByAds(), entry.held) << entry.hoursAgo;
        // The period bought by watching ads answers this query like a purchase, though none is
        // stored here.
        EXPECT_EQ(adapter.HasBuyRemoveAds(), entry.held) << entry.hoursAgo;
        // The test adapter knows no ad-free period.
        EXPECT_FALSE(TestAdsAdapter().HasBuyRemoveAds());
    }
}

} // namespace
} // namespace ads_analytics
