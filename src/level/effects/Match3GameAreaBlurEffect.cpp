/*
 * Eases a camera's blur filter towards on or off. BlurGameArea sets the target and switches the
 * filter on, while Update moves the current strength there by the frame's time and derives the
 * filter's iterations and spread from it. The static SetBlur finds the newest instance through one
 * shared weak pointer, so its callers need no reference to a level.
 */
#include "level/effects/Match3GameAreaBlurEffect.h"

#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFilters.h"
#include "engine/scene/Node.h"
#include "engine/util/Singletons.h"
#include "level/scene/Match3Root.h"

namespace level {

using namespace engine;

namespace {

// The level whose board SetBlur blurs.
struct Current {
    // It expires by itself when the instance dies or calls Release, and SetBlur then has nothing
    // to call.
    std::weak_ptr<Match3GameAreaBlurEffect*> blur;
};

constexpr float RiseSpeed = 2;
// Going from full strength to 0 takes this long, while the rise at 2 per second takes half a
// second.
constexpr float FallSeconds = 0.35f;

int IterationsFor(float value) {
    return value < 0.1f ? 1 : value < 0.2f ? 2 : 3;
}

} // namespace

Match3GameAreaBlurEffect::Match3GameAreaBlurEffect(const Match3Root& root) {
    Node& camera = Require(root.match3Camera).Owner();
    m_blurEffect = camera.Get<BlurFilter>();
    if (!m_blurEffect) {
        m_blurEffect = camera.Add<BlurFilter>();
        m_blurEffect->iterations = 1;
    }
    m_blurEffect->SetEnabled(false);
    m_self = std::make_shared<Match3GameAreaBlurEffect*>(this);
    Singletons::Get<Current>().blur = m_self;
}

void Match3GameAreaBlurEffect::SetBlur(bool blurred) {
    if (const std::shared_ptr<Match3GameAreaBlurEffect*> blur = Singletons::Get<Current>().blur.lock())
        (*blur)->BlurGameArea(blurred);
}

void Match3GameAreaBlurEffect::BlurGameArea(bool blurred) {
    if (!m_blurEffect)
        return;
    m_blurEffectTargetVal = blurred ? 1.0f : 0.0f;
    if (blurred) {
        m_blurEffect->iterations = 3;
        m_blurEffect->SetEnabled(true);
    } else {
        // It stays on while the blur fades.
        m_blurEffect->iterations = 1;
    }
}

void Match3GameAreaBlurEffect::Update() {
    // The exact comparison works because both directions end on the very value, clamped to 1 going
    // up and to 0 going down.
    if (!m_blurEffect || m_curBlurEffectVal == m_blurEffectTargetVal)
        return;
    const float dt = Time::Delta();
    if (m_blurEffectTargetVal > m_curBlurEffectVal) {
        m_curBlurEffectVal = std::min(1.0f, m_curBlurEffectVal + RiseSpeed * dt);
    } else {
        m_curBlurEffectVal -= dt / FallSeconds;
        if (m_curBlurEffectVal <= 0) {
            m_curBlurEffectVal = 0;
            m_blurEffect->SetEnabled(false);
        }
    }
    m_blurEffect->iterations = IterationsFor(m_curBlurEffectVal);
    // The spread runs from 0.0625 at strength 0.3 to 0.5 at strength 1; below 0.3 the last one
    // stays.
    if (m_curBlurEffectVal >= 0.3f)
        m_blurEffect->spread = (m_curBlurEffectVal - 0.2f) / 0.8f * 0.5f;
}

void Match3GameAreaBlurEffect::Clear() {
    m_curBlurEffectVal = m_blurEffectTargetVal = 0;
    if (m_blurEffect)
        m_blurEffect->SetEnabled(false);
}

} // namespace level
