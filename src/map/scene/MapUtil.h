#pragma once

#include "engine/util/Handle.h"
#include "engine/util/Math.h"

#include <string>
#include <string_view>

namespace map {

// Small helpers for map objects and their drawing order.
class MapUtil {
public:
    // The copy has the original's world position and local scale.
    static engine::NodeHandle CopyObject(engine::NodeHandle copyObj, engine::NodeHandle parent);
    static engine::NodeHandle NewObject(engine::NodeHandle parent, std::string name);
    // Puts an object at its parent's origin, unturned and at scale one.
    static void ResetPlacement(engine::Node& node);

    // Lower on the map draws in front.
    static int GetDepthByTransform(const engine::Node& node, float offsetY);
    static int GetDepthByPosition(engine::Vec3 pos);

    // Skips whatever is not in the alphabet.
    static std::string Base64ToByteArray(std::string_view text);
};

} // namespace map
