/*
 * Gives a flat body the camera's angles and dresses it for the facing nearest to the object's yaw.
 * LateUpdate runs Face when no facing is chosen or the placement version has changed; Face calls
 * Show only when the nearest index changes.
 */
#include "engine/animation/Puppet.h"

#include "engine/animation/Clip.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

REGISTER_COMPONENT(Puppet);

void Puppet::Facing::Describe(Fields& fields) {
    fields("yaw", yaw);
    fields("mirror", mirror);
    fields("show", show);
    fields("pose", pose);
}

void Puppet::Describe(Fields& fields) {
    fields("body", m_body);
    fields("camera", m_camera);
    fields("facings", m_facings);
}

void Puppet::Face() {
    if (!m_body || m_facings.empty())
        return;
    m_seenPlacement = Owner().PlacementVersion();
    const Vec3 view = m_camera ? m_camera->Angles() : Vec3(0);
    m_body->SetAngles(view);

    const int nearest = NearestFacing(Owner().Angles().y);
    if (std::exchange(m_facing, nearest) != nearest)
        Show(m_facings[nearest]);
}

void Puppet::LateUpdate() {
    if (m_facing < 0 || m_seenPlacement != Owner().PlacementVersion())
        Face();
}

// Needs a facing in the list, which Face checks first; on a tie the earlier one wins. With yaws
// 135 and 225, a yaw of 200 is 65 and 25 away, giving index 1.
int Puppet::NearestFacing(float yaw) const {
    const auto distance = [yaw](const Facing& facing) { return std::abs(DeltaAngle(yaw, facing.yaw)); };
    return static_cast<int>(std::ranges::min_element(m_facings, {}, distance) - m_facings.begin());
}

void Puppet::Show(const Facing& facing) {
    for (const Facing& other : m_facings) {
        for (const NodeHandle& part : other.show) {
            if (part)
                part->SetActive(Contains(facing.show, part));
        }
    }

    Vec3 scale = m_body->LocalScale();
    // Dropping the sign first makes this repeatable: an x of -2 stays -2 when mirrored and becomes
    // 2 when not.
    scale.x = facing.mirror ? -std::abs(scale.x) : std::abs(scale.x);
    m_body->SetLocalScale(scale);

    m_pose.Release(m_binding, Pose::Leave::AtRest);
    m_binding = m_pose.Bind(facing.pose, *m_body);
    m_binding.Apply(0);
}

} // namespace engine
