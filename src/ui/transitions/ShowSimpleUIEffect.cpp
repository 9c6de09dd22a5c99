#include "ui/transitions/ShowSimpleUIEffect.h"

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"

namespace ui {

using namespace engine;

namespace {

constexpr const char* IdleClip = "IdelAnim";

} // namespace

REGISTER_COMPONENT(ShowSimpleUIEffect);

void ShowSimpleUIEffect::PlayShow() {
    UseCurves(true);
    PlayAll(true);
}

void ShowSimpleUIEffect::PlayHide(Action completion) {
    const Handle<Tweener> leader = mTweenPos ? Handle<Tweener>(mTweenPos) : mTweenScale;
    if (!leader || !Owner().IsActiveInHierarchy()) {
        Invoke(completion);
        return;
    }
    leader->SetOnFinished(std::move(completion));
    UseCurves(false);
    PlayAll(false);
}

void ShowSimpleUIEffect::CancelHide() {
    for (const Handle<Tweener>& tweener : mTweenList) {
        if (tweener)
            tweener->Finished.Clear();
    }
}

void ShowSimpleUIEffect::RemoveTweener() {
    if (mTweenScale)
        Owner().SetLocalScale(m_baseScale);
    for (const Handle<Tweener>& tweener : {Handle<Tweener>(mTweenPos), Handle<Tweener>(mTweenScale)}) {
        if (tweener) {
            tweener->SetEnabled(false);
            tweener->Destroy();
            RemoveFirst(mTweenList, tweener);
        }
    }
    mTweenPos = nullptr;
    mTweenScale = nullptr;
    m_bCreated = false;
}

void ShowSimpleUIEffect::AddEffectTo(Node& node) {
    if (!mTweenAlpha || &mTweenAlpha->Owner() != &node) {
        const Curve curve = mTweenAlpha ? mTweenAlpha->curve : Curve();
        mTweenAlpha = AlphaTweener::Begin(node, 0, endAlpah);
        mTweenAlpha->curve = curve;
    }
    mTweenAlpha->SetValue(startAlpah);
    mTweenAlpha->from = startAlpah;
    mTweenAlpha->to = endAlpah;
    mTweenAlpha->SetFactor(0);
    Enlist(*mTweenAlpha);
}

bool ShowSimpleUIEffect::IsPlaying() const {
    return std::ranges::any_of(mTweenList, [](const Handle<Tweener>& tweener) { return tweener && tweener->IsLive(); });
}

void ShowSimpleUIEffect::CreateEffect() {
    if (std::exchange(m_bCreated, true))
        return;
    if (bTweenPos)
        CreateSlide();
    if (bTweenScale)
        CreateGrowth();
    if (bTweenAlpha) {
        if (!Owner().Get<Graphic>())
            Owner().GetOrAdd<CanvasGroup>();
        AddEffectTo(Owner());
    }
    if (IdleAnim)
        CreateIdle();
}

void ShowSimpleUIEffect::ResetToBeginning() {
    if (mTweenPos)
        mTweenPos->ResetToBeginning();
    if (mTweenScale)
        mTweenScale->ResetToBeginning();
}

void ShowSimpleUIEffect::Describe(Fields& fields) {
    UIEffectPlayer::Describe(fields);
    fields("bTweenAlpha", bTweenAlpha);
    fields("bTweenScale", bTweenScale);
    fields("bTweenPos", bTweenPos);
    fields("bResetWhenShow", bResetWhenShow);
    fields("bReverseYWhenHide", bReverseYWhenHide);
    fields("from", from);
    fields("to", to);
    fields("duration", duration);
    fields("startAlpah", startAlpah);
    fields("endAlpah", endAlpah);
    fields("startScale", startScale);
    fields("endScale", endScale);
    fields("IdleAnim", IdleAnim);
    fields("forwardPositionAnimationCurve", forwardPositionAnimationCurve);
    fields("backwardPositionAnimationCurve", backwardPositionAnimationCurve);
    fields("forwardScaleAnimationCurve", forwardScaleAnimationCurve);
    fields("backwardScaleAnimationCurve", backwardScaleAnimationCurve);
}

void ShowSimpleUIEffect::DoShowEffect() {
    if (mTweenPos && bReverseYWhenHide)
        mTweenPos->from.y = m_fromY;
    PlayShow();
    for (const Handle<Tweener>& tweener : mTweenList) {
        if (tweener && bResetWhenShow)
            tweener->Restart();
    }
    StopIdle();
}

void ShowSimpleUIEffect::DoHideEffect() {
    if (mTweenPos && bReverseYWhenHide)
        mTweenPos->from.y = -m_fromY;
    UseCurves(false);
    PlayAll(false);
    StopIdle();
}

void ShowSimpleUIEffect::DoIdleEffect() {
    if (IdleAnim && m_animation)
        m_animation->Restart(IdleClip);
}

void ShowSimpleUIEffect::CreateSlide() {
    mTweenPos = Owner().Add<PositionTweener>();
    mTweenPos->to = Owner().LocalPosition();
    mTweenPos->from = mTweenPos->to - Vec3(to - from, 0);
    m_fromY = mTweenPos->from.y;
    Enlist(*mTweenPos);
}

void ShowSimpleUIEffect::CreateGrowth() {
    m_baseScale = Owner().LocalScale();
    mTweenScale = Owner().Add<ScaleTweener>();
    mTweenScale->from = m_baseScale * startScale;
    mTweenScale->to = m_baseScale * endScale;
    Owner().SetLocalScale(mTweenScale->from);
    Enlist(*mTweenScale);
}

void ShowSimpleUIEffect::CreateIdle() {
    m_animation = Owner().Get<ClipPlayer>();
    if (m_animation)
        return;
    m_animation = Owner().Add<ClipPlayer>();
    m_animation->SetAutoPlay(false);
    m_animation->AddClip(IdleClip, IdleAnim);
}

void ShowSimpleUIEffect::Enlist(Tweener& tweener) {
    tweener.duration = duration;
    tweener.SetEnabled(false);
    if (!Contains(mTweenList, Handle(&tweener)))
        mTweenList.emplace_back(&tweener);
}

void ShowSimpleUIEffect::UseCurves(bool forward) {
    if (mTweenPos)
        mTweenPos->curve = forward ? forwardPositionAnimationCurve : backwardPositionAnimationCurve;
    if (mTweenScale)
        mTweenScale->curve = forward ? forwardScaleAnimationCurve : backwardScaleAnimationCurve;
}

void ShowSimpleUIEffect::PlayAll(bool forward) {
    for (const Handle<Tweener>& tweener : mTweenList) {
        if (tweener)
            tweener->Play(forward);
    }
}

void ShowSimpleUIEffect::StopIdle() {
    if (IdleAnim && m_animation)
        m_animation->Stop();
}

} // namespace ui
