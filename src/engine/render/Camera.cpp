/*
 * Converts between world and screen points by a half height in world units, and settles which
 * cameras draw and in what order. Enabling a camera puts it in the live set and disabling takes it
 * out, and both All and ForLayer read that set. View and the two conversions measure through
 * ScreenSize, so they count in the target's pixels when there is one and in screen units
 * otherwise.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/LiveSet.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

namespace engine {

REGISTER_COMPONENT(Camera);

namespace {

constexpr int LayerCount = 32;
// Keeps the conversions finite for a camera whose size was set to zero.
constexpr float SmallestSize = 1e-4f;

} // namespace

void Camera::SetTarget(std::shared_ptr<RenderTexture> target) {
    // Tested before the move, which leaves the argument null.
    if (!target)
        m_multisampled.reset();
    m_target = std::move(target);
}

void Camera::SetSamples(int samples) {
    m_samples = std::max(samples, 1);
    if (m_samples == 1)
        m_multisampled.reset();
}

Vec2 Camera::ScreenSize() const {
    return m_target ? Vec2(m_target->Size()) : Screen::Size();
}

Rect Camera::View() const {
    const Vec2 screen = ScreenSize();
    const float size = std::max(m_size, SmallestSize);
    // The width follows the screen's shape: a size of 540 on 1920 by 1080 gives halves of 960 and
    // 540.
    const Vec2 half(size * screen.x / screen.y, size);
    const Vec2 corner = Vec2(Owner().Position()) - half;
    return {corner.x, corner.y, 2 * half.x, 2 * half.y};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 offset = world - Owner().Position();
    const Vec2 half = ScreenSize() / 2.0f;
    return {half + Vec2(offset) * (half.y / std::max(m_size, SmallestSize)), offset.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Vec2 half = ScreenSize() / 2.0f;
    return Owner().Position() + Vec3((Vec2(screen) - half) * (m_size / half.y), screen.z);
}

std::vector<Handle<Camera>> Camera::All() {
    std::vector<Handle<Camera>> cameras = LiveSet<Camera>::All();
    const auto key = [](const Handle<Camera>& camera) {
        // False sorts before true, which puts cameras with a target first. The instance id settles
        // equal depths, whose order std::sort does not keep.
        return std::tuple(!camera->m_target, camera->m_depth, camera.InstanceId());
    };
    std::sort(cameras.begin(), cameras.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    return cameras;
}

Handle<Camera> Camera::ForLayer(int layer) {
    for (const Handle<Camera>& camera : All()) {
        if (!camera->m_target && camera->SeesLayer(layer))
            return camera;
    }
    return nullptr;
}

void Camera::Describe(Fields& fields) {
    fields("size", m_size);
    fields("depth", m_depth);
    fields("layers", m_layers);
    fields("clear", m_clearMode);
    fields("background", m_background);
}

void Camera::Layers::Read(const Json& json, FieldReader& reader) {
    std::vector<int> layers;
    ReadValue(layers, json, reader);
    bits = 0;
    for (const int layer : layers) {
        // Shifting a 32-bit value by a negative count or by 32 and more is undefined.
        if (layer < 0 || layer >= LayerCount)
            throw std::out_of_range(fmt::format("There is no layer {}", layer));
        bits |= 1u << layer;
    }
}

void Camera::OnEnable() {
    LiveSet<Camera>::Add(this);
}

void Camera::OnDisable() {
    LiveSet<Camera>::Remove(this);
}

} // namespace engine
