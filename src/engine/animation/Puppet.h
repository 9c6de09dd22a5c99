#pragma once

#include "engine/animation/Pose.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

// A flat cut-out character that stands in for a solid one. Its object may be turned about the vertical like any
// model; the body under it keeps facing the camera and takes on the facing nearest to that yaw. All facings share one
// skeleton, so one set of clips moves them all.
//
//     {"type": "Puppet", "body": "Body", "camera": "/Camera3D",
//      "facings": [{"yaw": 135, "show": ["Face"]}, {"yaw": 225, "show": ["Face"], "mirror": true},
//                  {"yaw": 0, "show": ["Nape"], "pose": {"tracks": {"Arm:SpriteRenderer.order": [[0, -1]]}}}]}
class Puppet : public Component {
public:
    struct Facing {
        void Describe(Fields& fields);

        float yaw = 0;
        bool mirror = false;
        // Hidden in every facing that does not list them too.
        std::vector<NodeHandle> show;
        // Held at its first frame while this facing lasts.
        std::shared_ptr<Clip> pose;
    };

    void Describe(Fields& fields) override;

    // Follows the yaw now, and not only at the end of the frame.
    void Face();
    // -1 until one is chosen.
    int FacingIndex() const { return m_facing; }

private:
    void LateUpdate() override;
    int NearestFacing(float yaw) const;
    void Show(const Facing& facing);

    NodeHandle m_body;
    // Without one the body stays upright in the world.
    NodeHandle m_camera;
    std::vector<Facing> m_facings;

    Pose m_pose;
    Pose::Binding m_binding;
    int m_facing = -1;
    uint32_t m_seenPlacement = 0;
};

} // namespace engine
