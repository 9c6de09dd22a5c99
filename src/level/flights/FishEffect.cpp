/*
 * Flies one large picture in stages that start one another. Start turns it to zero angles while it
 * grows to scaleTo, the end of the turn calls StartMove, and a timer of m_flyTime then calls
 * FlyEnd, which reports and later destroys the object. Angles and scales have to be set before
 * Start, which reads them, and the destination before the turn ends. One flag, shared by all fish,
 * tells whether a move is on.
 */
#include "level/flights/FishEffect.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweeners.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/RawImage.h"
#include "level/flights/FlyEffectManager.h"

namespace level {

REGISTER_COMPONENT(FishEffect);

using namespace engine;

namespace {

struct Waiting {
    // True while a fish is in its move.
    bool flyEffectWait = false;
};

constexpr float LingerSeconds = 2;

// Gives -30 as 330 and 390 as 30; 360 itself stays 360.
float Wrap360(float degrees) {
    while (degrees < 0)
        degrees += 360;
    while (degrees > 360)
        degrees -= 360;
    return degrees;
}

} // namespace

bool FishEffect::FlyEffectWait() {
    return Singletons::Get<Waiting>().flyEffectWait;
}

void FishEffect::SetFlyEffectWait(bool wait) {
    Singletons::Get<Waiting>().flyEffectWait = wait;
}

void FishEffect::Describe(Fields& fields) {
    fields("flyImg", m_flyImg);
    fields("shadowImg", m_shadowImg);
    fields("moveParticle", m_moveParticle);
    fields("anim", m_anim);
    fields("tp", m_tp);
    fields("flyTime", m_flyTime);
    fields("scaleTo", scaleTo);
}

void FishEffect::SetScreenPosition(Vec3 start) {
    Owner().SetLocalPosition(FlyEffectManager::ScreenToEffectPosition(start));
}

void FishEffect::SetSprite(Vec2 size, const Node& sprite, float cellWidth) {
    for (const Handle<RawImage>& picture : {m_flyImg, m_shadowImg}) {
        if (picture)
            picture->Box().SetSize(size);
    }
    Owner().SetLocalAngles(sprite.LocalAngles());
    // The picture ends 2 * cellWidth * k wide. With cells of 100, a width of 100 gives k = 0.75
    // and scaleTo = 1.5, so 150. A width of 400 with an earlier scaleTo of 1 gives k = 1.25 and
    // scaleTo = 0.625, so 250. The earlier scaleTo counts, so a second call can give another
    // result; size.x must not be 0.
    const float k = size.x < 2 * cellWidth ? 0.75f : 1 + 0.25f * scaleTo;
    scaleTo = 2 * cellWidth * k / size.x;
}

void FishEffect::SetSpriteStaue(float cellScale) {
    Owner().SetLocalScale({cellScale, cellScale, 1});
    scaleTo = 1.25f * cellScale;
}

void FishEffect::Start() {
    if (m_tp)
        m_tp->SetEnabled(false);
    RotateAndScale();
}

void FishEffect::RotateAndScale() {
    const Vec3 angles = Owner().LocalAngles();
    const Handle<RotationTweener> turn = Owner().GetOrAdd<RotationTweener>();
    turn->from = {Wrap360(angles.x), Wrap360(angles.y), Wrap360(angles.z)};
    turn->to = Vec3(0);
    // Only the turn leads on to the move; the growth is not waited for.
    turn->SetOnFinished(Bind([this] { StartMove(); }));
    turn->SetEnabled(true);
    turn->ResetToBeginning();
    turn->PlayForward();

    const Handle<ScaleTweener> grow = Owner().GetOrAdd<ScaleTweener>();
    grow->from = Owner().LocalScale();
    grow->to = {scaleTo, scaleTo, 1};
    grow->SetEnabled(true);
    grow->ResetToBeginning();
    grow->PlayForward();
}

void FishEffect::StartMove() {
    if (m_anim)
        m_anim->SetTrigger("next");
    SetFlyEffectWait(true);
    if (m_tp) {
        Node& mover = m_tp->Owner();
        // The mover is put at the destination for a moment to read its local position there, so
        // the start is saved first and restored afterwards.
        const Vec3 start = mover.LocalPosition();
        mover.SetPosition(destPos);
        m_tp->to = mover.LocalPosition();
        mover.SetLocalPosition(start);
        m_tp->from = start;
        m_tp->SetEnabled(true);
        m_tp->ResetToBeginning();
        m_tp->PlayForward();
    }
    if (m_moveParticle)
        m_moveParticle->SetActive(true);
    _timer = core::PrivateTimer(m_flyTime, Bind([this] { FlyEnd(); }));
}

void FishEffect::FlyEnd() {
    // The flag is cleared only below, so FlyEffectWait() is still true inside this callback.
    Invoke(OnFlyEnd);
    _timer = core::PrivateTimer(LingerSeconds, Bind([this] { Owner().Destroy(); }));
    SetFlyEffectWait(false);
}

} // namespace level
