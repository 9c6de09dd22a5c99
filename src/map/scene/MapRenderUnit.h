#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Enum.h"
#include "engine/util/Math.h"

#include <array>
#include <optional>
#include <vector>

namespace map {

NAMED_ENUM(MapUnitLayer, Sort, NotSort, GroundBack, Ground, GroundTop, Grass, BuildingShadow, RoleShadow,
           TerrainEffect);

// Marks a tree of sprites as one unit of drawing, with a layer and a depth in it, and can stamp the resulting order
// onto them. Scene objects sort around 0 and the ground layers far below.
class MapRenderUnit : public engine::Component {
public:
    NAMED_MEMBER_ENUM(DepthLayer, SceneObject, Terrain, GroundBack, Ground, Grass, GroundEffect, GroundTop,
                      BuildingShadow, RoleShadow, Max);
    // One order for all of the unit's sprites, or consecutive ones in tree order.
    NAMED_MEMBER_ENUM(InternalSortType, Same, FrontBack);

    // By DepthLayer: scene objects sort around 0, the ground layers at the bottom in steps of 100, Max at the top.
    static constexpr std::array<int, 10> layerDepthValue{0,      -32700, -32600, -32500, -32400,
                                                         -32300, -32200, -32100, -32000, 32000};

    static float GetDepth(DepthLayer depthLayer, float depth);

    void SetDepth(float value);
    void ResetDepth();
    virtual void ResetDepth(float /*parentOffset*/) {}
    // The sum of the local y from the node up to its mark.
    virtual float GetParentOffset(engine::NodeHandle node) const;
    // A nested unit stamps itself.
    void RefreshSpriteRendererDepth();

    void Describe(engine::Fields& fields) override;

    MapUnitLayer layer = MapUnitLayer::Sort;
    DepthLayer depthLayer = DepthLayer::SceneObject;
    InternalSortType internalSortType = InternalSortType::Same;
    float depth = 0;
    bool staticDepth = false;
    int depthOffset = 0;

private:
    void Stamp(const engine::Node& node, int& order, int step) const;
};

// A unit with the point from which its depth is measured.
class MapRenderUnitImage : public MapRenderUnit {
public:
    NAMED_MEMBER_ENUM(DepthPoint, Bottom, Center, Top);

    void Describe(engine::Fields& fields) override;

    DepthPoint depthPoint = DepthPoint::Bottom;
};

// A unit that remembers how its objects stood when it woke, so that what an animation did to them can be undone.
// An override of Awake must call this one.
class MapRenderUnitTransformRecover : public MapRenderUnit {
public:
    // Children are matched by index; those added since are left alone.
    void ResetTransform();

protected:
    void Awake() override;

private:
    struct NodeInfo {
        explicit NodeInfo(const engine::Node& node);
        void Restore(engine::Node& node) const;

        engine::Vec3 position;
        engine::Vec3 scale;
        engine::Vec3 rotate;
        std::vector<NodeInfo> child;
    };

    std::optional<NodeInfo> _nodeInfo;
};

} // namespace map
