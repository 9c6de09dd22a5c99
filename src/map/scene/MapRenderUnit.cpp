/*
 * Turns a unit's layer and depth into the sorting orders of the renderers beneath it, and can put
 * a tree of objects back into its first pose. The layer gives a base value, the depth is added to
 * it, and the sum is stamped down the tree until a nested unit takes over with its own values.
 */
#include "map/scene/MapRenderUnit.h"

#include "buildings/groups/BuildingMark.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "map/clutter/JungleMark.h"
#include "map/scene/StaticObjectRoot.h"

#include <array>

namespace map {

using namespace engine;

REGISTER_COMPONENT(MapRenderUnit);
REGISTER_COMPONENT(MapRenderUnitImage);
REGISTER_COMPONENT(MapRenderUnitTransformRecover);

namespace {

bool IsAnchor(const Node& node) {
    return node.Get<buildings::BuildingMark>() || node.Get<JungleMark>() || node.Get<StaticObjectRoot>();
}

} // namespace

float MapRenderUnit::GetDepth(DepthLayer depthLayer, float depth) {
    return depth + static_cast<float>(layerDepthValue.at(static_cast<size_t>(ToInt(depthLayer))));
}

// A unit marked staticDepth keeps the depth from its fields, whatever callers pass.
void MapRenderUnit::SetDepth(float value) {
    if (!staticDepth)
        depth = value;
}

void MapRenderUnit::ResetDepth() {
    const NodeHandle parent = Owner().Parent();
    ResetDepth(parent ? GetParentOffset(parent) : 0);
}

float MapRenderUnit::GetParentOffset(NodeHandle node) const {
    float offset = 0;
    for (Node* at = node.Get(); at; at = at->Parent().Get()) {
        offset += at->LocalPosition().y;
        // The anchor's own y is already in the sum when the walk stops: a node at y 3 under a mark
        // at y 10 gives 13, wherever the mark itself stands.
        if (!at->Parent() || IsAnchor(*at))
            break;
    }
    return offset;
}

void MapRenderUnit::RefreshSpriteRendererDepth() {
    const int layerIndex = ToInt(depthLayer);
    if (layerIndex < 0 || layerIndex >= static_cast<int>(layerDepthValue.size()))
        return;
    // Only Max, index 9, lies above 8. A Same unit there leaves its renderers' orders as they are,
    // while a FrontBack unit is still stamped.
    if (internalSortType == InternalSortType::Same && layerIndex > 8)
        return;
    // The fraction of the depth is cut off: Ground with depth 12.7 gives -32500 + 12 = -32488.
    int order = layerDepthValue[static_cast<size_t>(layerIndex)] + static_cast<int>(depth);
    Stamp(Owner(), order, internalSortType == InternalSortType::FrontBack ? 1 : 0);
}

// The order is passed by reference so that it runs on through siblings and their children: with
// step 1, three sprites starting at 12 get 12, 13 and 14, parents before children.
void MapRenderUnit::Stamp(const Node& node, int& order, int step) const {
    if (&node != &Owner()) {
        // The test leaves out the owner, which would otherwise find itself here and recurse
        // without end.
        if (const Handle<MapRenderUnit> nested = node.Get<MapRenderUnit>()) {
            nested->RefreshSpriteRendererDepth();
            return;
        }
    }
    if (const Handle<Renderer> renderer = node.Get<Renderer>()) {
        renderer->SetSortingOrder(order);
        order += step;
    }
    for (Node* child : node.ChildSpan())
        Stamp(*child, order, step);
}

void MapRenderUnit::Describe(Fields& fields) {
    fields("layer", layer);
    fields("depthLayer", depthLayer);
    fields("internalSortType", internalSortType);
    fields("depth", depth);
    fields("staticDepth", staticDepth);
    fields("depthOffset", depthOffset);
}

void MapRenderUnitImage::Describe(Fields& fields) {
    MapRenderUnit::Describe(fields);
    fields("depthPoint", depthPoint);
}

MapRenderUnitTransformRecover::NodeInfo::NodeInfo(const Node& node)
    : position(node.LocalPosition()), scale(node.LocalScale()), rotate(node.LocalAngles()) {
    for (const Node* c : node.ChildSpan())
        child.emplace_back(*c);
}

void MapRenderUnitTransformRecover::NodeInfo::Restore(Node& node) const {
    node.SetLocalPosition(position);
    node.SetLocalScale(scale);
    node.SetLocalAngles(rotate);
    // The smaller count guards both ways, so children removed since the snapshot are not looked up
    // either.
    const size_t count = std::min(static_cast<size_t>(node.ChildCount()), child.size());
    for (size_t i = 0; i < count; ++i)
        child[i].Restore(*node.Child(static_cast<int>(i)));
}

void MapRenderUnitTransformRecover::Awake() {
    _nodeInfo.emplace(Owner());
}

void MapRenderUnitTransformRecover::ResetTransform() {
    if (_nodeInfo)
        _nodeInfo->Restore(Owner());
}

} // namespace map
