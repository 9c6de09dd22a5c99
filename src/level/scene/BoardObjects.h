#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace level {

// The scale at which the tiles of the zone, the belts and strong ice fill a nominal cell.
constexpr float TileScale = 90;

// A new object with one sprite, which the same camera draws as its parent.
engine::Handle<engine::SpriteRenderer> CreateSprite(engine::NodeHandle parent, std::string name,
                                                    std::shared_ptr<engine::Sprite> sprite, int order,
                                                    engine::Vec3 position, engine::Vec3 scale);

// An instance of a template from the bundles. Throws when there is none.
engine::NodeHandle CreateFromTemplate(const std::string& name, engine::NodeHandle parent, engine::Vec3 position,
                                      engine::Vec3 scale = engine::Vec3(1));

// Destroys an object, if it is still there, and stops it at once so that it calls nobody in the rest of the frame.
void Discard(engine::NodeHandle node);
void DestroyChildren(const engine::Node& node);

void SetAngle(engine::Node& node, float degrees);
void ScaleParticles(engine::NodeHandle node, float factor);
void SetSpritesAlpha(engine::NodeHandle node, float alpha);
// Moves an order above the tutorial's mask or back, unless it is there already.
void LiftOverMask(engine::Renderer& renderer, bool lifted);

// Renderers that keep their places among themselves as the depth of their cell changes.
class DepthStack {
public:
    using Sprites = std::vector<engine::Handle<engine::SpriteRenderer>>;

    // A null part is left out. For a part that is added twice, the later offset holds.
    void Add(engine::Handle<engine::Renderer> part, int offset);
    // The first at `offset`, and each further one `step` higher.
    void Add(const Sprites& parts, int offset, int step = 0);
    // Each at the order that its template gave it.
    void AddAsAuthored(const Sprites& parts, int offset = 0);

    void SetDepth(int depth) const;

private:
    std::vector<std::pair<engine::Handle<engine::Renderer>, int>> m_parts;
};

// Children before their parents, active or not.
DepthStack::Sprites SpritesUnder(engine::NodeHandle node);

} // namespace level
