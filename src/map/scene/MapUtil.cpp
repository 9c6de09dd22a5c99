/*
 * Creates and places map objects, derives drawing depth from their height on the map, and decodes
 * Base64 text.
 */
#include "map/scene/MapUtil.h"

#include "engine/scene/Node.h"

#include <array>

namespace map {

using namespace engine;

NodeHandle MapUtil::CopyObject(NodeHandle copyObj, NodeHandle parent) {
    const NodeHandle copy = copyObj->Clone(parent);
    copy->SetPosition(copyObj->Position());
    copy->SetLocalScale(copyObj->LocalScale());
    return copy;
}

NodeHandle MapUtil::NewObject(NodeHandle parent, std::string name) {
    // The parent is set first, so the reset values are relative to it.
    const NodeHandle node = Node::Create(std::move(name), parent);
    ResetPlacement(*node);
    return node;
}

void MapUtil::ResetPlacement(Node& node) {
    node.SetLocalPosition(Vec3(0));
    node.SetLocalAngles(Vec3(0));
    node.SetLocalScale(Vec3(1));
}

int MapUtil::GetDepthByTransform(const Node& node, float offsetY) {
    return -static_cast<int>(node.LocalPosition().y + offsetY);
}

int MapUtil::GetDepthByPosition(Vec3 pos) {
    return -static_cast<int>(pos.y);
}

std::string MapUtil::Base64ToByteArray(std::string_view text) {
    static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        if (c == '=')
            break;
        const size_t value = Alphabet.find(c);
        if (value == std::string_view::npos)
            continue;
        bits = bits << 6 | static_cast<uint32_t>(value);
        count += 6;
        // Each character adds six bits, and a byte leaves once eight are waiting. "TW" is 19 and
        // 22, which makes 1238 in twelve bits; shifted right by 4 that is 77, the letter M, and
        // four bits wait for the next character. Bits left over at the end are dropped.
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<char>(bits >> count & 0xFF));
        }
    }
    return bytes;
}

} // namespace map
