#pragma once

#include "ads_analytics/offers/AdsBubbleManager.h"
#include "engine/util/Random.h"
#include "level/stage/Match3UI.h"

namespace engine {
class Animator;
class PositionTweener;
class RawImage;
} // namespace engine

namespace levelui {

// The dock at the top right to which the ad bubble flies, and from which its rewards leave.
class UIAdsBubbleRoot : public level::Match3UI {
public:
    explicit UIAdsBubbleRoot(engine::NodeHandle parent);

    engine::Vec3 GetPos() const;
    engine::NodeHandle GetTransform() const { return m_offset; }
    void PlayCloseAnim();

private:
    engine::NodeHandle m_offset;
};

// The bubble that a colour bomb may bring up: it flies to its dock, cycles the rewards it might give, and for a
// rewarded video grants one of them to the board.
class UIAdsBubble : public level::Match3UI {
public:
    using RewardType = ads_analytics::AdsBubbleManager::RewardType;
    static constexpr int RewardCount = 7;
    static constexpr int CycleFrames = 15;

    explicit UIAdsBubble(engine::NodeHandle parent);

    // Flies from a screen point to the dock.
    void ShowEffect(std::shared_ptr<UIAdsBubbleRoot> root, engine::Vec3 fromScreenPos);
    void OnClick();
    void Play(RewardType type);
    void Pause();
    void ResetIdle();
    void OnUpdate() override;

    bool IsClickable() const { return canClick; }
    int LastIndex() const { return lastIndex; }

private:
    void ShowIcon(int index);

    engine::NodeHandle Offset;
    engine::Handle<engine::PositionTweener> tp;
    engine::Handle<engine::RawImage> image;
    engine::Handle<engine::Animator> anim;
    engine::Random random_{engine::Random::NewSeed()};
    int lastIndex = -1;
    int frameCount = 0;
    float passTime = 0;
    bool canClick = false;
    bool hasClick = false;
    bool m_flying = false;
};

} // namespace levelui
