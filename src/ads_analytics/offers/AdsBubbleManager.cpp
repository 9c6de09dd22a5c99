/*
 * Decides whether a bubble is offered during a level, plays its video and puts a randomly drawn
 * reward on the board. AddBubble asks checkVideo, which combines the player's eligibility with a
 * ready video, and then marks the stage data. A tap goes through the public UseBubble to the
 * video, and onAfterVideo counts it, draws the reward, grants it and calls the stored handler. The
 * kind of stage being played selects both the reported placement and the fail counter that is
 * read.
 */
#include "ads_analytics/offers/AdsBubbleManager.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/offers/LevelVideoRewards.h"
#include "ads_analytics/offers/OfferVideo.h"
#include "ads_analytics/reporting/PlayFacts.h"
#include "board/StoredKeys.h"
#include "board/data/StageDataRuntime.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/FirebaseConfig.h"
#include "engine/util/Strings.h"

#include <numeric>

namespace ads_analytics {

using namespace core;
using namespace engine;
using board::TBlockColor;
using RewardType = AdsBubbleManager::RewardType;

namespace {

constexpr int PlaneHitPoints = 5;

ADSType Placement() {
    return PlayFacts::IsConsencutivePassStage() ? ADSType::BubbleInGame_ConsencutivePass : ADSType::BubbleInGame;
}

// False when no level is played.
bool Grant(RewardType reward) {
    LevelVideoRewards& level = LevelVideoRewards::Get();
    switch (reward) {
    case RewardType::Step1:
        return level.RewardVideoAddStep(1);
    case RewardType::Step2:
        return level.RewardVideoAddStep(2);
    case RewardType::EatAColor:
        return level.RewardVideoChangeColor(TBlockColor::EatAColor, 0);
    case RewardType::Bomb2:
        return level.RewardVideoChangeColor(TBlockColor::Bomb2, 0);
    case RewardType::Bomb3:
        return level.RewardVideoChangeColor(TBlockColor::Bomb3, 0);
    case RewardType::Bomb4:
        return level.RewardVideoChangeColor(TBlockColor::Bomb4, 0);
    case RewardType::Plane:
        return level.RewardVideoChangeColor(TBlockColor::Plane, PlaneHitPoints);
    }
    // Every named reward returns from the switch, so only a value outside the enum gets here.
    return false;
}

} // namespace

bool AdsBubbleManager::AddBubble(board::StageDataRuntime& stageData, int leftStep) {
    if (!checkVideo(stageData, leftStep))
        return false;
    // Set only after both checks pass, so an attempt refused for want of a video can still get its
    // bubble at a later call.
    stageData.hasShowAdsBuble = true;
    return true;
}

bool AdsBubbleManager::checkVideo(const board::StageDataRuntime& stageData, int leftStep) const {
    if (!GameADS::HasADS())
        return false;
    const bool eligible = checkADUserAvailable(stageData, leftStep);
    // Nothing remembers this report, so an eligible player without a ready video causes it again
    // at each call.
    if (eligible)
        AnalyticsADSAction(ADSType::BubbleInGame, ADSAction::TryShowButton);
    // Asked in any case, so that a video is loaded by the time the player is eligible.
    const bool ready = GameADS::CanShowPlayVideoButton();
    if (eligible && ready)
        AnalyticsADSAction(ADSType::BubbleInGame, ADSAction::ShowButton);
    return eligible && ready;
}

bool AdsBubbleManager::checkADUserAvailable(const board::StageDataRuntime& stageData, int leftStep) const {
    if (stageData.hasShowAdsBuble)
        return false;
    // Debug mode skips the tests on steps, stage and failures, but not the limit of one bubble
    // above.
    if (GameADS::IsOpenDebug())
        return true;
    const FirebaseConfig& config = FirebaseConfig::Instance();
    // The fail count must equal a listed number; it is not a threshold. With 2 and 4 in
    // AdsBubbleFailTimes, a count of 3 gives no bubble, and an empty list gives none at all.
    return leftStep <= config.AdsBubbleLeftSteps && GlobalVars::Instance().CurStageNum >= config.AdsBubbleUnLockLevel &&
           std::ranges::count(config.AdsBubbleFailTimes, DB::GetInt(GetFailInCurrentLevel())) > 0;
}

void AdsBubbleManager::UseBubble(std::function<void(RewardType)> handler) {
    // Kept in a member because the video ends after this call. A second call before then replaces
    // the first handler.
    callback = std::move(handler);
    AnalyticsADSAction(ADSType::BubbleInGame, ADSAction::ClickButton);
    ShowOfferVideo([this] { onAfterVideo(); });
}

void AdsBubbleManager::onAfterVideo() {
    DB::SetInt(keys::RewardVideoShown, 1);
    // Counted before the grant, so a video whose level has ended still adds to the day's figure.
    CountOfferVideo(Placement(), keys::AdsBubble_ShowToday);
    const RewardType reward = GetRandomReward();
    // The level may have ended while the video played.
    if (UseBubble(reward))
        Invoke(callback, reward);
}

bool AdsBubbleManager::UseBubble(RewardType reward) {
    return Grant(reward);
}

void AdsBubbleManager::AnalyticsADSAction(ADSType /*type*/, ADSAction action, std::string_view param) {
    Analytics::ADSAction(Placement(), action, param);
}

RewardType AdsBubbleManager::GetRandomReward() {
    const std::vector<int>& weights = FirebaseConfig::Instance().AdsBubbleRandomWeight;
    if (weights.size() != EnumValues<RewardType>().size())
        Debug::LogError("AdsBubbleRandomWeight配置错误！");

    // The loop walks the draw through the weights. With weights 3, 0, 2, a draw of 3 is not below
    // 3 and drops to 0, is not below 0, and then is below 2, which selects index 2. A weight of 0
    // is therefore never selected.
    int draw = random.Range(0, std::max(std::accumulate(weights.begin(), weights.end(), 0), 0));
    for (size_t i = 0; i < weights.size(); ++i) {
        if (draw < weights[i])
            return static_cast<RewardType>(i);
        draw -= weights[i];
    }
    // An empty list of weights ends here, so the video still earns one step.
    return RewardType::Step1;
}

bool AdsBubbleManager::UseCountDown() const {
    return ToLower(FirebaseConfig::Instance().AdsBubbleABTest) == "true";
}

void AdsBubbleManager::NewDay() {
    DB::DeleteKey(keys::AdsBubble_ShowToday);
}

const core::StoredKey& AdsBubbleManager::GetFailInCurrentLevel() {
    return PlayFacts::IsConsencutivePassStage() ? board::keys::FailInCurrentLevel_ConsencutivePass
                                                : board::keys::FailInCurrentLevel;
}

} // namespace ads_analytics
