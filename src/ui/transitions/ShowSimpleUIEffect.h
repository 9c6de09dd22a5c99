#pragma once

#include "engine/tween/Tweeners.h"
#include "ui/transitions/UIEffectPlayer.h"

namespace engine {
class Clip;
class ClipPlayer;
} // namespace engine

namespace ui {

// Slides, grows and fades its object in with tweeners, and plays that backwards to hide it.
class ShowSimpleUIEffect : public UIEffectPlayer {
public:
    void PlayShow();
    void PlayHide(engine::Action completion);
    // Forgets the completion of a hide that is still playing.
    void CancelHide();
    // The next CreateEffect starts again from where the object then is, at its original scale.
    void RemoveTweener();
    void AddEffectTo(engine::Node& node);

    bool IsPlaying() const override;
    void CreateEffect() override;
    void ResetToBeginning() override;
    void SetResetWhenShow() override { bResetWhenShow = true; }

    void Describe(engine::Fields& fields) override;

    bool bTweenAlpha = true;
    bool bTweenScale = true;
    bool bTweenPos = true;
    bool bResetWhenShow = false;
    bool bReverseYWhenHide = false;
    // Only the difference counts: the slide ends where the object is.
    engine::Vec2 from{0};
    engine::Vec2 to{0};
    float duration = 0.2f;
    float startAlpah = 0.2f;
    float endAlpah = 1;
    // Factors of the object's scale.
    engine::Vec3 startScale{0.1f, 0.1f, 1};
    engine::Vec3 endScale{1};
    std::shared_ptr<engine::Clip> IdleAnim;
    engine::Curve forwardPositionAnimationCurve;
    engine::Curve backwardPositionAnimationCurve;
    engine::Curve forwardScaleAnimationCurve;
    engine::Curve backwardScaleAnimationCurve;

protected:
    void DoShowEffect() override;
    void DoHideEffect() override;
    void DoIdleEffect() override;

private:
    void CreateSlide();
    void CreateGrowth();
    void CreateIdle();
    void Enlist(engine::Tweener& tweener);
    void UseCurves(bool forward);
    void PlayAll(bool forward);
    void StopIdle();

    engine::Handle<engine::PositionTweener> mTweenPos;
    engine::Handle<engine::AlphaTweener> mTweenAlpha;
    engine::Handle<engine::ScaleTweener> mTweenScale;
    std::vector<engine::Handle<engine::Tweener>> mTweenList;
    engine::Handle<engine::ClipPlayer> m_animation;
    float m_fromY = 0;
    engine::Vec3 m_baseScale{1};
};

} // namespace ui
