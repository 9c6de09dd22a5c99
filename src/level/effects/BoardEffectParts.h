#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Material;
class SpriteAtlas;
class SpriteRenderer;
} // namespace engine

namespace level {

// Feeds an animated value into its sprite's own copy of its material.
class BlockBoxEffect : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    float rate = 0;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Handle<engine::SpriteRenderer> m_sprite;
    std::shared_ptr<engine::Material> m_spriteMaterial;
};

// Flips through four sprites at a steady rate, by switching which of four children shows.
class FramedSprite : public engine::Component {
public:
    static constexpr int FrameCount = 4;

    // The frames are the atlas's sprites `prefix` + 1 to 4.
    void Init(const engine::SpriteAtlas& atlas, const std::string& prefix, int order, bool flipX);
    // Its owner calls this each frame.
    void OnUpdate();
    // Any other index shows the first frame.
    void SetFrame(int frame);
    void SetDepth(int order);

    float frameRate = 50;
    int curFrame = 0;
    float time = 0;

private:
    std::array<engine::Handle<engine::SpriteRenderer>, FrameCount> m_sprites;
};

} // namespace level
