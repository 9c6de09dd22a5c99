#pragma once

#include "engine/render/Camera.h"

namespace engine {

// A box in its object's space that queries can find. Fields: center, size.
class Collider : public Component {
public:
    Vec3 Center() const { return m_center; }
    void SetCenter(Vec3 center) { m_center = center; }
    Vec3 Size() const { return m_size; }
    void SetSize(Vec3 size) { m_size = size; }

    // Whether it covers a world point as a camera sees it, whatever the z.
    bool Covers(Vec2 point) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 m_center{0};
    Vec3 m_size{1};
};

// Found by rays.
class BoxCollider final : public Collider {};

// Found by points.
class BoxCollider2D final : public Collider {};

// Queries on the live colliders.
class Colliders {
public:
    // Of those that cover the point, the one with the smallest z. Null on a miss.
    static Handle<BoxCollider2D> AtPoint(Vec2 point, uint32_t layerMask = Camera::AllLayers);
    // All that a camera's ray meets within the distance, the nearest first.
    static std::vector<Handle<BoxCollider>> AlongRay(const Ray& ray, float distance,
                                                     uint32_t layerMask = Camera::AllLayers);
};

} // namespace engine
