#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Enum.h"
#include "engine/util/Math.h"

namespace buildings {

NAMED_ENUM(GrowAgile, BaiscAgile);
NAMED_ENUM(ClearAgile, BaiscAgile);
NAMED_ENUM(PressAgile, BaiscAgile, JumpHigher, ShadowAlpha, ShadowOnTable);

// Says which channels of a tween sequence one sprite plays.
class AnimSelector : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr bool NoRotationAgile() { return true; }
    static constexpr bool NoColorAgile() { return true; }

    bool alpha = true;
    bool scale = true;
    bool position = true;
    bool rotation = false;
    bool color = false;

protected:
    void CopySwitches(const AnimSelector& other);
    void PlaySequence(const std::string& name, float delay, engine::Action onStart, engine::Action onComplete);
};

// A sprite that takes part in growing and clearing.
class GrowAnimSelector : public AnimSelector {
public:
    enum class AgileType { Grow, Clear };

    void Describe(engine::Fields& fields) override;

    void Play(AgileType type, float delay, engine::Action onStart, engine::Action callBack);
    void Copy(const GrowAnimSelector& other);

    GrowAgile growAgile = GrowAgile::BaiscAgile;
    ClearAgile clearAgile = ClearAgile::BaiscAgile;
};

// Makes the sprites below it appear one after another, back to front, or go again, front to back.
class GrowAnimMaker : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Without any selector below it, neither callback runs.
    void PlayGrowAgile(float delay, engine::Action onStart, engine::Action onComplete, bool needEndEffect);
    void PlayClearAgile(float delay, engine::Action onStart, engine::Action onComplete, bool needEndEffect);
    // Clips call these two by name.
    void _PlayGrowAgile() { PlayGrowAgile(0, nullptr, nullptr, true); }
    void _PlayClearAgile() { PlayClearAgile(0, nullptr, nullptr, false); }

    void RefreshRTT();
    void PlayEndEffect();

    // Seconds between two sprites.
    float interval = 0.25f;
    engine::Vec2 effectOffset{0};
    engine::Vec2 effectScale{1};

private:
    void OnMessage(const engine::Message& message) override;

    void PlayInTurn(GrowAnimSelector::AgileType type, float delay, engine::Action onStart, engine::Action onComplete,
                    bool needEndEffect);
};

// A sprite that bounces when its object is pressed.
class PressAnimSelector : public AnimSelector {
public:
    void Describe(engine::Fields& fields) override;

    void Play(float delay, engine::Action onStart, engine::Action callBack);
    void Copy(const PressAnimSelector& other);

    // Whether the kind of press has no use for that channel.
    bool NoAlphaAgile() const;
    bool NoScaleAgile() const;
    bool NoPositionAgile() const;

    PressAgile pressAgile = PressAgile::BaiscAgile;
};

// Bounces the sprites below it, at most once a second.
class PressAnimMaker : public engine::Component {
public:
    // Gives the object a maker, and each sprite below it a selector.
    static void AddTo(engine::Node& object);

    void PlayPressAgile(float delay);
    void _PlayPressAgile() { PlayPressAgile(0); }

    bool canPlay = true;

private:
    void OnMessage(const engine::Message& message) override;
};

} // namespace buildings
