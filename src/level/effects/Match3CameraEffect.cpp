/*
 * Runs four kinds of filter on the board's camera: twirls and ripples, of which several can run at
 * once, and one blur and one shake, which restart when asked for again. Each Add method enables a
 * filter through Start, which stamps its start time; Update then works out each filter's state
 * from the time elapsed and disables it at the end. Finished twirls and ripples go back to idle
 * lists, so the camera gains a new filter only when none is free. A start time of 0 marks an entry
 * as stopped.
 */
#include "level/effects/Match3CameraEffect.h"

#include "core/base/Timer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "level/scene/Match3Root.h"

namespace level {

using namespace engine;

namespace {

// A start time above this means running, 0 idle; a start at the very beginning is moved up to stay above it.
constexpr float Running = 0.1f;
constexpr float EarlyStart = 0.2f;

// A start at 0.05 s is recorded as 0.2, one at 3 s as it is.
float StartTime() {
    const float now = core::Timer::GetSysTimeSinceStartUp();
    return now < Running ? EarlyStart : now;
}

float Now() {
    return core::Timer::GetSysTimeSinceStartUp();
}

float Width() {
    return static_cast<float>(Screen::Width());
}

// Whole-number division: a height of 1001 gives 500.
int HalfHeight() {
    return Screen::Height() / 2;
}

// Hands back at most one stopped entry a frame.
template <class Entry>
void ReleaseOne(std::vector<Entry>& running, std::vector<Entry>& idle) {
    // Returning right after the erase means no index is used once the entries have shifted.
    // Further stopped entries are already disabled and can wait for later frames.
    for (size_t i = 0; i < running.size(); ++i) {
        if (running[i].startTime < Running) {
            idle.push_back(running[i]);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

} // namespace

// Adopted filters go straight to the idle lists, and Clear then disables them. The blur may be
// missing from the camera; Start adds it when first needed.
Match3CameraEffect::Match3CameraEffect(const Match3Root& root) : m_camera(Require(root.match3Camera).GetNode()) {
    // The camera outlives the level: the filters that an earlier level added wait here, switched off, to be reused.
    for (const Handle<TwirlFilter>& twirl : m_camera->GetAll<TwirlFilter>())
        m_freeSphereComponents.push_back({twirl, 0});
    for (const Handle<RippleFilter>& wave : m_camera->GetAll<RippleFilter>())
        m_freeShockWavesComponents.push_back({wave, 0});
    m_focusEffect.effect = m_camera->Get<RadialBlurFilter>();
    Clear();
}

// Reuses the last idle entry and adds a filter to the camera only if that entry has none. The
// reference returned is to the filter, not to the list's entry, so it does not depend on the list
// staying in place.
template <class Filter>
Filter& Match3CameraEffect::Start(std::vector<CustomCameraEffect<Filter>>& idle,
                                  std::vector<CustomCameraEffect<Filter>>& running) {
    CustomCameraEffect<Filter> entry;
    if (!idle.empty()) {
        entry = idle.back();
        idle.pop_back();
    }
    if (!entry.effect)
        entry.effect = m_camera->Add<Filter>();
    entry.effect->SetEnabled(true);
    entry.startTime = StartTime();
    running.push_back(entry);
    return *running.back().effect;
}

// For the filters that exist once: starting again while running simply resets the clock.
template <class Filter>
Filter& Match3CameraEffect::Start(CustomCameraEffect<Filter>& entry) {
    if (!entry.effect)
        entry.effect = m_camera->Add<Filter>();
    entry.startTime = StartTime();
    entry.effect->SetEnabled(true);
    return *entry.effect;
}

void Match3CameraEffect::AddShpereEffect(float xPos, float yPos) {
    TwirlFilter& twirl = Start(m_freeSphereComponents, m_sphereComponents);
    twirl.radius = Vec2(ShpereSize);
    twirl.angle = 180;
    const auto height = static_cast<float>(Screen::Height());
    // Unlike the ripple and the blur, the twirl measures y against the height. With a height of
    // 2000, y = -500 gives 0.5 - (500 - 1000) / 2000 = 0.75.
    twirl.center = {xPos / Width(), 0.5f - (-yPos - static_cast<float>(HalfHeight())) / height};
}

void Match3CameraEffect::AddShockWavesEffect(int xPos, int yPos, float speed) {
    RippleFilter& wave = Start(m_freeShockWavesComponents, m_shockWavesComponents);
    // Here y is positive downward and both axes are divided by the width. On a 1000 by 2000 screen
    // the point (250, 500) becomes (0.25, 1).
    wave.center = {static_cast<float>(xPos) / Width(), static_cast<float>(HalfHeight() - yPos) / Width() + 0.5f};
    wave.speed = speed;
    wave.time = 0;
}

void Match3CameraEffect::AddFocusEffect(int xPos, int yPos, float startDuration, float endDuration, float intensity,
                                        float delay) {
    RadialBlurFilter& focus = Start(m_focusEffect);
    // The filter is enabled at once, so it must start at zero to show no blur during the delay.
    focus.intensity = 0;
    focus.center = {static_cast<float>(xPos) / Width(), static_cast<float>(HalfHeight() - yPos) / Width() + 0.5f};
    m_focusStartDuration = startDuration;
    m_focusEndDuration = endDuration;
    m_focusIntensity = intensity;
    m_focusDelay = delay;
}

// The values are kept because UpdateShake scales them down from their full size each frame, rather
// than shrinking what the filter holds.
void Match3CameraEffect::AddShakeCameraEffect(float xShake, float yShake, float shakeSpeed, float shakeTime) {
    m_xShake = xShake;
    m_yShake = yShake;
    m_shakeSpeed = shakeSpeed;
    m_shakeTime = shakeTime;
    // The board camera's template carries the shake.
    if (!m_shakeCameraEffect.effect)
        m_shakeCameraEffect.effect = m_camera->GetOrAdd<ShakeFilter>();
    ShakeFilter& shake = Start(m_shakeCameraEffect);
    shake.speed = shakeSpeed;
    shake.amplitude = {m_xShake, m_yShake};
}

// Reads the clock once, so all filters are moved on to the same moment.
void Match3CameraEffect::Update() {
    const float now = Now();
    for (auto& twirl : m_sphereComponents) {
        if (twirl.startTime < Running)
            continue;
        const float t = now - twirl.startTime;
        if (t > ShpereTime) {
            // Only marked as stopped here; moving it to the idle list inside this loop would
            // change the list being walked.
            twirl.startTime = 0;
            twirl.effect->SetEnabled(false);
            continue;
        }
        const float share = t / ShpereTime;
        // Radius and angle shrink evenly to nothing: after 0.225 s, half the time, the radius is
        // 0.05 and the angle 90.
        twirl.effect->radius = Vec2(ShpereSize - share * ShpereSize);
        twirl.effect->angle = 180 - share * 180;
    }
    ReleaseOne(m_sphereComponents, m_freeSphereComponents);

    for (auto& wave : m_shockWavesComponents) {
        if (wave.startTime >= Running && now - wave.startTime > ShockWaveTime) {
            wave.startTime = 0;
            wave.effect->SetEnabled(false);
        }
    }
    ReleaseOne(m_shockWavesComponents, m_freeShockWavesComponents);

    if (m_focusEffect.startTime >= Running)
        UpdateFocus(now - m_focusEffect.startTime);
    if (m_shakeCameraEffect.startTime >= Running)
        UpdateShake(now - m_shakeCameraEffect.startTime);
}

// After the delay the blur rises evenly to its full intensity, then falls evenly to zero. With
// 0.25 s up, 0.5 s down, intensity 0.13 and no delay, it is 0.065 at 0.125 s, 0.13 at 0.25 s and
// 0.065 again at 0.5 s.
void Match3CameraEffect::UpdateFocus(float t) {
    const float end = m_focusEndDuration + m_focusStartDuration + m_focusDelay;
    if (t > end) {
        m_focusEffect.effect->SetEnabled(false);
        m_focusEffect.startTime = 0;
        return;
    }
    if (t < m_focusDelay)
        return;
    m_focusEffect.effect->intensity = t < m_focusStartDuration + m_focusDelay
                                          ? (t - m_focusDelay) * m_focusIntensity / m_focusStartDuration
                                          : (end - t) * m_focusIntensity / m_focusEndDuration;
}

void Match3CameraEffect::UpdateShake(float t) {
    if (t > m_shakeTime) {
        m_shakeCameraEffect.effect->SetEnabled(false);
        m_shakeCameraEffect.startTime = 0;
        return;
    }
    const float left = 1 - t / m_shakeTime;
    m_shakeCameraEffect.effect->speed = m_shakeSpeed * left;
    m_shakeCameraEffect.effect->amplitude = engine::Vec2(m_xShake, m_yShake) * left;
}

// Entries in the running lists stay there with a start time of 0, and Update moves them to the
// idle lists one a frame.
void Match3CameraEffect::Clear() {
    // The filters stay on the camera for the next level; only their work stops.
    const auto stop = [](auto& entries) {
        for (auto& entry : entries) {
            if (entry.effect)
                entry.effect->SetEnabled(false);
            entry.startTime = 0;
        }
    };
    stop(m_sphereComponents);
    stop(m_freeSphereComponents);
    stop(m_shockWavesComponents);
    stop(m_freeShockWavesComponents);
    if (m_focusEffect.effect)
        m_focusEffect.effect->SetEnabled(false);
    if (m_shakeCameraEffect.effect)
        m_shakeCameraEffect.effect->SetEnabled(false);
    // Without this, Update would go on working the blur and the shake although their filters are
    // off.
    m_focusEffect.startTime = m_shakeCameraEffect.startTime = 0;
}

} // namespace level
