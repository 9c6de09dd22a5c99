/*
 * Gives a blast its shock wave on the board's camera and passes the blur and shake of large blasts
 * on to Match3CameraEffect. The wave is a single filter with a start time, so a new blast restarts
 * it. Update has to run each frame, because it alone ends a wave whose time is up.
 */
#include "level/effects/Match3BombCameraEffect.h"

#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/config/CustomConfig.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "level/effects/Match3CameraEffect.h"
#include "level/scene/Match3Root.h"
#include "ui/widgets/ShockWaveCameraFilter.h"

namespace level {

using namespace engine;

namespace {

// A start time from this value up means a running wave; 0 means idle.
constexpr float Running = 0.1f;

// Times in seconds for the blur to swell and to fade, then the strength and speed of the shake.
struct Blast {
    float focusStart;
    float focusEnd;
    float shake;
    float shakeSpeed;
};

// Only the two largest blasts blur and shake the board.
std::optional<Blast> BlastOf(int range) {
    if (range == 4)
        return Blast{0.25f, 0.5f, 0.06f, 6};
    if (range == 3)
        return Blast{0.15f, 0.4f, 0.04f, 4};
    return std::nullopt;
}

constexpr float FocusIntensity = 0.13f;
constexpr float ShakeTime = 0.6f;

} // namespace

Match3BombCameraEffect::Match3BombCameraEffect(const Match3Root& root, Match3CameraEffect& cameraEffect)
    : m_camera(Require(root.match3Camera).GetNode()), m_cameraEffect(cameraEffect) {}

// The camera is the next level's too: the wave must not run on into it.
Match3BombCameraEffect::~Match3BombCameraEffect() {
    Clear();
}

// The wave comes first and does not depend on `isShowTime`, which holds back only the blur and the
// shake. Range 3, for example, swells for 0.15 s, fades for 0.4 s and shakes with strength 0.04;
// range 2 gets the wave alone.
void Match3BombCameraEffect::BombEffect(int range, Vec3 pos, bool isShowTime) {
    AddShockWavesEffect(pos + core::CustomConfig::GameAreaOffset(), range);
    if (isShowTime)
        return;
    const std::optional<Blast> blast = BlastOf(range);
    if (!blast)
        return;
    // Here y is negative downward, while the blur counts y down from the top, hence the changed
    // sign.
    m_cameraEffect.AddFocusEffect(static_cast<int>(pos.x), -static_cast<int>(pos.y), blast->focusStart, blast->focusEnd,
                                  FocusIntensity, 0);
    m_cameraEffect.AddShakeCameraEffect(blast->shake, blast->shake, blast->shakeSpeed, ShakeTime);
}

void Match3BombCameraEffect::AddShockWavesEffect(Vec3 pos, int stage) {
    // A blast without its row of settings makes no wave, rather than stopping the level.
    const std::vector<std::vector<float>>& rows = core::CustomConfig::Instance().BombEffectParam;
    // The sign is tested before the cast, since a negative stage would become a huge index. Three
    // values are needed below.
    if (stage < 0 || stage >= static_cast<int>(rows.size()) || rows[static_cast<size_t>(stage)].size() < 3) {
        core::Debug::LogWarning(fmt::format("BombEffectParam has no row {}", stage));
        return;
    }
    const std::vector<float>& row = rows[static_cast<size_t>(stage)];
    // One wave filter on the camera, whichever level added it.
    if (!m_shockWavesComponent.effect)
        m_shockWavesComponent.effect = m_camera->GetOrAdd<ui::ShockWaveCameraFilter>();
    m_shockWavesComponent.effect->SetEnabled(true);
    const auto width = static_cast<float>(Screen::Width());
    // The whole half, as the board's root takes it.
    const int wholeHalfHeight = Screen::Height() / 2;
    const auto halfHeight = static_cast<float>(wholeHalfHeight);
    // Both axes are divided by the width, with the middle of the screen at 0.5. On a 1000 by 2000
    // screen, y = -1000 gives 0.5 and y = -500 gives 1.
    m_shockWavesComponent.effect->PosX = pos.x / width;
    m_shockWavesComponent.effect->PosY = 0.5f - (-pos.y - halfHeight) / width;
    m_shockWavesComponent.effect->TimeX = 0;
    m_shockWavesComponent.effect->Speed = row.at(0);
    m_shockWavesComponent.effect->param1 = row.at(1);
    m_shockWavesComponent.effect->param2 = row.at(2);
    const float now = core::Timer::GetSysTimeSinceStartUp();
    // A start in the first tenth of a second would read as idle in Update, so it is moved up to
    // 0.2.
    m_shockWavesComponent.startTime = now < Running ? 0.2f : now;
}

void Match3BombCameraEffect::Update() {
    if (m_shockWavesComponent.startTime < Running || !m_shockWavesComponent.effect)
        return;
    if (core::Timer::GetSysTimeSinceStartUp() - m_shockWavesComponent.startTime > ShockWaveTime) {
        m_shockWavesComponent.startTime = 0;
        m_shockWavesComponent.effect->SetEnabled(false);
    }
}

// Can be called at any time, also before the first wave. The filter stays on the camera, where
// GetOrAdd finds it again.
void Match3BombCameraEffect::Clear() {
    m_shockWavesComponent.startTime = 0;
    if (m_shockWavesComponent.effect)
        m_shockWavesComponent.effect->SetEnabled(false);
}

} // namespace level
