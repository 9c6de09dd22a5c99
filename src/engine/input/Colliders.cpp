/*
 * Answers point and ray queries by walking the set of enabled colliders, which a collider joins in
 * OnEnable and leaves in OnDisable. Both queries go through Covering, which filters by layer, flat
 * coverage and type, then sorts by world z. AtPoint takes the front of that list, while AlongRay
 * goes on to drop the boxes outside its depth range. Of the ray only the origin is read, and depth
 * is measured along world z.
 */
#include "engine/input/Colliders.h"

#include "engine/scene/Fields.h"
#include "engine/scene/LiveSet.h"
#include "engine/scene/Node.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(BoxCollider2D);

namespace {

float WorldZ(const Collider& collider) {
    return collider.Owner().TransformPoint(collider.Center()).z;
}

// The nearest first.
template <class T>
std::vector<Handle<T>> Covering(Vec2 point, uint32_t layerMask) {
    std::vector<Handle<T>> hits;
    for (const Handle<Collider>& collider : LiveSet<Collider>::All()) {
        // The shift binds tighter than the &, so this tests one bit of the mask: 0b101 lets layers
        // 0 and 2 through.
        if ((layerMask >> collider->Owner().Layer() & 1) != 0 && collider->Covers(point) && collider.As<T>())
            hits.push_back(collider.As<T>());
    }
    // Being stable, the sort leaves colliders of equal z in the order of the live set.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return WorldZ(*a) < WorldZ(*b); });
    return hits;
}

} // namespace

bool Collider::Covers(Vec2 point) const {
    const Matrix& toWorld = Owner().LocalToWorld();
    const glm::mat2 axes{Vec2(toWorld[0]), Vec2(toWorld[1])};
    // An object scaled to nothing on an axis, or turned edge-on, has no inverse and covers
    // nothing.
    if (glm::determinant(axes) == 0)
        return false;
    // Subtracting the world centre removes the translation, so only the 2x2 part needs inverting.
    // At scale 2, a point 3 units from the centre is 1.5 in local units, inside a box of size 4.
    const Vec2 local = glm::inverse(axes) * (point - Vec2(Owner().TransformPoint(m_center)));
    return std::abs(local.x) <= std::abs(m_size.x) / 2 && std::abs(local.y) <= std::abs(m_size.y) / 2;
}

void Collider::Describe(Fields& fields) {
    fields("center", m_center);
    fields("size", m_size);
}

void Collider::OnEnable() {
    LiveSet<Collider>::Add(this);
}

void Collider::OnDisable() {
    LiveSet<Collider>::Remove(this);
}

Handle<BoxCollider2D> Colliders::AtPoint(Vec2 point, uint32_t layerMask) {
    const std::vector<Handle<BoxCollider2D>> hits = Covering<BoxCollider2D>(point, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Handle<BoxCollider>> Colliders::AlongRay(const Ray& ray, float distance, uint32_t layerMask) {
    std::vector<Handle<BoxCollider>> hits = Covering<BoxCollider>(ray.origin, layerMask);
    std::erase_if(hits, [&](const Handle<BoxCollider>& box) {
        const float ahead = WorldZ(*box) - ray.origin.z;
        const float halfDepth = std::abs(box->Size().z * box->Owner().WorldScale().z) / 2;
        // Keeps a box whose depth overlaps 0 to distance. One 5 ahead with a half depth of 1
        // starts at 4, so a distance of 4 still meets it.
        return ahead + halfDepth < 0 || ahead - halfDepth > distance;
    });
    return hits;
}

} // namespace engine
