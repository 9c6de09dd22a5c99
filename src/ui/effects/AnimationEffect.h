#pragma once

#include "ui/effects/EffectBase.h"

namespace engine {
class ClipPlayer;
}

namespace ui {

// An effect that plays the default clip of its object. It is over when the clip is.
class AnimationEffect : public EffectBase {
public:
    AnimationEffect& SetClip(const std::string& name);

    bool CanRecovery() const override;
    float GetDuration() const override;
    // A clip keeps its length.
    void SetDuration(float) override {}

private:
    void InitData() override;
    void PlayEffect() override;
    void StopEffect() override;

    bool HasPlayer() const;

    engine::Handle<engine::ClipPlayer> m_animation;
};

} // namespace ui
