/*
 * Turns a node's local position, angles in degrees and scale into a world matrix, and world values
 * back into local ones. The setters store a value and mark the subtree as moved only if it
 * changed; LocalToWorld rebuilds the matrix when it is next asked for, the parent's first. World
 * angles and scale don't come from that matrix but are worked out by walking up the parents.
 */
#include "engine/scene/Node.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {

bool IsFlat(Vec3 angles) {
    return angles.x == 0 && angles.y == 0;
}

// Turns about z first, then x, then y. The flat case writes out the same matrix for z alone,
// column by column as glm stores it.
glm::mat3 Rotation(Vec3 angles) {
    const Vec3 radians = angles * DegreesToRadians;
    if (IsFlat(angles)) {
        const float sine = std::sin(radians.z);
        const float cosine = std::cos(radians.z);
        return {cosine, sine, 0, -sine, cosine, 0, 0, 0, 1};
    }
    return glm::mat3_cast(glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
                          glm::angleAxis(radians.z, Vec3(0, 0, 1)));
}

Vec3 AnglesOf(const glm::mat3& rotation) {
    // For Rotation's order, this element is minus the sine of x. Rounding can push it just past 1,
    // where asin would give NaN, hence the clamp.
    const float sineX = Clamp(-rotation[2][1], -1.0f, 1.0f);
    // Pointing straight up or down, y and z turn about the same axis.
    if (std::abs(sineX) > 0.99999f)
        return Vec3(std::asin(sineX), std::atan2(-rotation[0][2], rotation[0][0]), 0) * RadiansToDegrees;
    return Vec3(std::asin(sineX), std::atan2(rotation[2][0], rotation[2][2]),
                std::atan2(rotation[0][1], rotation[1][1])) *
           RadiansToDegrees;
}

Vec3 Wrapped(Vec3 angles) {
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

} // namespace

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_position, position) != position)
        MarkMoved();
}

void Node::SetLocalAngles(Vec3 angles) {
    if (std::exchange(m_angles, angles) != angles)
        MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_scale, scale) != scale)
        MarkMoved();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Vec3 Node::Angles() const {
    // Turns about the same axis simply add up: 30 above and 45 here give 75. Otherwise the
    // matrices are multiplied, parent first.
    const Vec3 above = m_parent ? m_parent->Angles() : Vec3(0);
    if (above == Vec3(0) || (IsFlat(above) && IsFlat(m_angles)))
        return Wrapped(above + m_angles);
    return Wrapped(AnglesOf(Rotation(above) * Rotation(m_angles)));
}

void Node::SetAngles(Vec3 angles) {
    const Vec3 above = m_parent ? m_parent->Angles() : Vec3(0);
    // The reverse of Angles: a parent at 30 and a wanted 75 store 45. The transpose of a rotation
    // is its inverse.
    if (above == Vec3(0) || (IsFlat(above) && IsFlat(angles)))
        SetLocalAngles(angles - above);
    else
        SetLocalAngles(AnglesOf(glm::transpose(Rotation(above)) * Rotation(angles)));
}

Vec3 Node::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

void Node::SetWorldScale(Vec3 scale) {
    const Vec3 above = m_parent ? m_parent->WorldScale() : Vec3(1);
    // Under a parent scaled by 2, a wanted 3 becomes 1.5. Where the parents' scale is 0 no local
    // value can reach the wanted one, so the axis keeps what it has.
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = above[axis] == 0 ? m_scale[axis] : scale[axis] / above[axis];
    SetLocalScale(scale);
}

const Matrix& Node::LocalToWorld() const {
    if (m_moved) {
        Matrix local = m_angles == Vec3(0) ? Matrix(1) : Matrix(Rotation(m_angles));
        local[0] *= m_scale.x;
        local[1] *= m_scale.y;
        local[2] *= m_scale.z;
        local[3] = Vec4(m_position, 1);
        // Asking the parent brings every ancestor up to date too, so an up-to-date node never sits
        // below a marked one. MarkMoved's early return relies on this.
        m_world = m_parent ? m_parent->LocalToWorld() * local : local;
        m_moved = false;
        ++m_placementVersion;
    }
    return m_world;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    // Level by level, because a matrix with a zero scale has no inverse.
    Vec3 point = (m_parent ? m_parent->InverseTransformPoint(world) : world) - m_position;
    if (m_angles != Vec3(0))
        point = glm::transpose(Rotation(m_angles)) * point;
    // Position, rotation and scale are undone in the reverse of the order in which LocalToWorld
    // applies them. An axis scaled to 0 yields 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = m_scale[axis] == 0 ? 0 : point[axis] / m_scale[axis];
    return point;
}

uint32_t Node::PlacementVersion() const {
    // Counts a pending move first. Several moves between two reads raise the version by one.
    LocalToWorld();
    return m_placementVersion;
}

void Node::MarkMoved() {
    // Everything under a moved object is marked already.
    if (std::exchange(m_moved, true))
        return;
    for (Node* child : m_children)
        child->MarkMoved();
}

} // namespace engine
