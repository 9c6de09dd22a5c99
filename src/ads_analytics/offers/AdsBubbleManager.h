#pragma once

#include "ads_analytics/ADSType.h"
#include "core/base/SingletonClass.h"
#include "core/base/StoredKey.h"
#include "engine/util/Random.h"

#include <functional>
#include <string_view>

namespace board {
class StageDataRuntime;
}

namespace ads_analytics {

// The rules of the bubble that may float up when a colour-eater goes off: who sees it, and which reward its video
// gives. An attempt at a level sees one at most.
class AdsBubbleManager : public core::SingletonClass<AdsBubbleManager> {
public:
    // In the order of the weights in AdsBubbleRandomWeight.
    NAMED_MEMBER_ENUM(RewardType, Step1, Step2, EatAColor, Bomb2, Bomb3, Bomb4, Plane);

    // True when a bubble is to be shown now.
    bool AddBubble(board::StageDataRuntime& stageData, int leftStep);
    // Plays the video. The handler hears of the reward after it has been put on the board, and not at all when the
    // level has ended by then.
    void UseBubble(std::function<void(RewardType)> handler);
    bool UseCountDown() const;
    void NewDay();

    RewardType GetRandomReward();

private:
    bool checkADUserAvailable(const board::StageDataRuntime& stageData, int leftStep) const;
    bool checkVideo(const board::StageDataRuntime& stageData, int leftStep) const;
    void onAfterVideo();
    // Puts the reward on the board of the running level. False when no level runs any more.
    static bool UseBubble(RewardType reward);
    // The placement is that of the kind of level being played, whatever the caller names.
    static void AnalyticsADSAction(ADSType type, ADSAction action, std::string_view param = {});
    static const core::StoredKey& GetFailInCurrentLevel();

    std::function<void(RewardType)> callback;
    engine::Random random{engine::Random::NewSeed()};
};

} // namespace ads_analytics
