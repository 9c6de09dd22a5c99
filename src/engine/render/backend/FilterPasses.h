#pragma once

#include "engine/render/CameraFilters.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class GlDevice;

// Render textures for work in progress. One is free again when its borrower drops it.
class ScratchTextures {
public:
    std::shared_ptr<RenderTexture> Borrow(Vec2Int size);
    // Of all those kept, borrowed or not.
    int64_t Pixels() const;
    // Once a frame: releases those that have not been wanted for a while.
    void Age();
    // Releases at once those that nobody has borrowed, as for a change of scene, when the next scene's pictures are
    // about to come in.
    void ReleaseIdle();

private:
    struct Slot {
        std::shared_ptr<RenderTexture> texture;
        int idleFrames = 0;
    };

    std::vector<Slot> m_slots;
};

// Runs a camera's filters. Each pass is held back until the next is known, so that the last one can draw straight to
// the destination: every pass over the whole screen is dear on a software rasteriser.
class FilterPasses final : public FilterChain {
public:
    FilterPasses(GlDevice& device, ScratchTextures& scratch, std::shared_ptr<RenderTexture> picture);

    Vec2Int Size() const override { return m_size; }
    void Draw(const Material& material) override;
    // The picture is drawn again whole all the same.
    void DrawWithin(const Material& material, std::span<const Rect> within) override;
    void Blur(float radius) override;

    // Null for the window, which may also be the picture that the chain started from. Returns the number of passes
    // drawn in all.
    int Finish(const RenderTexture* destination);

private:
    void Flush();
    void Pass(const Material& material, Vec2Int size);

    GlDevice& m_device;
    ScratchTextures& m_scratch;
    std::shared_ptr<RenderTexture> m_picture;
    Vec2Int m_size;
    std::optional<Material> m_heldBack;
    int m_passes = 0;
};

// Runs filters that change only part of a picture on the target that their camera drew on, in place: what each reads
// is copied aside, and it draws back only there. A software rasteriser pays for every pixel of a pass over all of the
// picture, and a ring is a fraction of it.
class FilterInPlace final : public FilterChain {
public:
    FilterInPlace(GlDevice& device, ScratchTextures& scratch, const RenderTexture& picture);

    Vec2Int Size() const override { return m_picture.Size(); }
    // Over all of the picture.
    void Draw(const Material& material) override;
    void DrawWithin(const Material& material, std::span<const Rect> within) override;
    void Blur(float radius) override;

    // The draw calls made.
    int Calls() const { return m_calls; }

private:
    GlDevice& m_device;
    ScratchTextures& m_scratch;
    const RenderTexture& m_picture;
    int m_calls = 0;
};

} // namespace engine
