#include "engine/render/backend/FilterPasses.h"

#include "engine/render/Camera.h"
#include "engine/render/Shaders.h"
#include "engine/render/backend/GlDevice.h"

namespace engine {

namespace {

// A second: a filter that stops, as when its window closes, leaves targets of up to the window's size behind.
constexpr int IdleFramesBeforeRelease = 60;
// How many pixels to each side the blur shader reaches at a stride of one.
constexpr float BlurKernelReach = 4;
constexpr int SmallestBlurHeight = 16;

} // namespace

std::shared_ptr<RenderTexture> ScratchTextures::Borrow(Vec2Int size) {
    for (Slot& slot : m_slots) {
        if (slot.texture.use_count() == 1 && slot.texture->Size() == size) {
            slot.idleFrames = 0;
            return slot.texture;
        }
    }
    // A new one is wanted, as when a blur grows stronger and shrinks its picture further: those that sat out the last
    // frame were left by its weaker passes, and are not kept a second beside it.
    std::erase_if(m_slots, [](const Slot& slot) { return slot.texture.use_count() == 1 && slot.idleFrames > 1; });
    return m_slots.emplace_back(Slot{RenderTexture::Create(size)}).texture;
}

int64_t ScratchTextures::Pixels() const {
    int64_t pixels = 0;
    for (const Slot& slot : m_slots)
        pixels += static_cast<int64_t>(slot.texture->Width()) * slot.texture->Height();
    return pixels;
}

void ScratchTextures::Age() {
    for (Slot& slot : m_slots)
        ++slot.idleFrames;
    std::erase_if(m_slots, [](const Slot& slot) { return slot.idleFrames > IdleFramesBeforeRelease; });
}

void ScratchTextures::ReleaseIdle() {
    std::erase_if(m_slots, [](const Slot& slot) { return slot.texture.use_count() == 1; });
}

FilterPasses::FilterPasses(GlDevice& device, ScratchTextures& scratch, std::shared_ptr<RenderTexture> picture)
    : m_device(device), m_scratch(scratch), m_picture(std::move(picture)), m_size(m_picture->Size()) {}

void FilterPasses::Draw(const Material& material) {
    const Shader* shader = Shaders::Find(material.ShaderName());
    if (!shader || shader->use != Shader::Use::Filter)
        throw std::invalid_argument(material.ShaderName() + " is not a shader for filters");
    Flush();
    m_heldBack = material;
}

void FilterPasses::DrawWithin(const Material& material, std::span<const Rect> within) {
    if (!within.empty())
        Draw(material);
}

// The picture is halved until the kernel spans the radius, and stays small: the next pass enlarges it for nothing.
void FilterPasses::Blur(float radius) {
    Flush();
    const auto reach = [&] { return radius * static_cast<float>(m_picture->Height()); };
    do {
        Pass(Material(Shaders::Copy), glm::max(m_picture->Size() / 2, 1));
    } while (reach() > BlurKernelReach && m_picture->Height() > SmallestBlurHeight);

    const Vec2 stride = reach() / BlurKernelReach / Vec2(m_picture->Size());
    Material blur(Shaders::Blur);
    for (const Vec2& direction : {Vec2(1, 0), Vec2(0, 1)}) {
        blur.SetVector("stride", Vec4(stride * direction, 0, 0));
        Pass(blur, m_picture->Size());
    }
}

int FilterPasses::Finish(const RenderTexture* destination) {
    // Started from its destination: with nothing drawn it is left as it is, and a pass held back goes through a
    // picture of its own, as a texture cannot be drawn on while it is read.
    if (m_picture.get() == destination) {
        if (!m_heldBack)
            return m_passes;
        Flush();
    }
    m_device.SetTarget(destination);
    m_device.DrawFilter(*m_picture, m_heldBack.value_or(Material(Shaders::Copy)));
    return m_passes + 1;
}

void FilterPasses::Flush() {
    if (const std::optional<Material> material = std::exchange(m_heldBack, std::nullopt))
        Pass(*material, m_size);
}

void FilterPasses::Pass(const Material& material, Vec2Int size) {
    std::shared_ptr<RenderTexture> result = m_scratch.Borrow(size);
    m_device.SetTarget(result.get());
    m_device.DrawFilter(*m_picture, material);
    m_picture = std::move(result);
    ++m_passes;
}

FilterInPlace::FilterInPlace(GlDevice& device, ScratchTextures& scratch, const RenderTexture& picture)
    : m_device(device), m_scratch(scratch), m_picture(picture) {}

void FilterInPlace::Draw(const Material& material) {
    const Rect all{0, 0, 1, 1};
    DrawWithin(material, std::span(&all, 1));
}

void FilterInPlace::DrawWithin(const Material& material, std::span<const Rect> within) {
    const Shader* shader = Shaders::Find(material.ShaderName());
    if (!shader || shader->use != Shader::Use::Filter)
        throw std::invalid_argument(material.ShaderName() + " is not a shader for filters");
    m_device.SetTarget(&m_picture);
    const std::vector<PixelBox> boxes = m_device.PixelBoxes(within);
    if (boxes.empty())
        return;
    // Only what lies within the boxes is read, so only that is copied; the rest of the copy is never looked at.
    const std::shared_ptr<RenderTexture> aside = m_scratch.Borrow(m_picture.Size());
    m_device.SetTarget(aside.get());
    m_device.CopyWithin(m_picture, boxes);
    m_device.SetTarget(&m_picture);
    m_device.DrawFilterWithin(*aside, material, boxes);
    m_calls += 1 + static_cast<int>(boxes.size());
}

// As a chain of passes from a copy of the picture that ends on it.
void FilterInPlace::Blur(float radius) {
    const std::shared_ptr<RenderTexture> copy = m_scratch.Borrow(m_picture.Size());
    m_device.SetTarget(copy.get());
    m_device.DrawFilter(m_picture, Material(Shaders::Copy));
    FilterPasses passes(m_device, m_scratch, copy);
    passes.Blur(radius);
    m_calls += 1 + passes.Finish(&m_picture);
}

} // namespace engine
