#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/util/Json.h"
#include "engine/util/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class FieldReader;
class Fields;
} // namespace engine

namespace map {

class MapRenderUnit;

// Records that the map scenes carry for the tools that build them. The game reads none of their data; the scenes
// only have to load with them.

// A map object that the tools can take as the root of what they edit.
class IMapObjectRoot {
public:
    virtual ~IMapObjectRoot() = default;
    virtual engine::NodeHandle GetTransform() const = 0;
};

// Two slots for the tools: the root being edited and the unit being sorted.
struct EditorMapGloabal {
    IMapObjectRoot* root = nullptr;
    engine::Handle<MapRenderUnit> renderUnit;
};

// The footprint of a map object.
class MapObjectRect : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // The tools draw the footprints only while this is on.
    static inline bool showObjectRect = false;

    engine::Vec2 size{0};
    engine::Vec2 center{0};
};

// A note on a scene object.
class ObjectDescribe : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::string desc;
};

// One corner of a hand-built mesh of the terrain, where its object stands.
class MapTerrainBuilderVertex : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    int gizmosSize = 100;
};

// A mesh of the terrain, of triangles over its vertices.
class MapTerrainBuilder : public engine::Component {
public:
    struct Triangle {
        void Describe(engine::Fields& fields);

        int p1 = 0;
        int p2 = 0;
        int p3 = 0;
    };

    struct Rect {
        void Describe(engine::Fields& fields);

        int p1 = 0;
        int p2 = 0;
        int p3 = 0;
        int p4 = 0;
    };

    // Zero for an index outside the list.
    engine::Vec3 GetPosition(int index) const;
    void DeleteHighLightTriangle();
    void RemoveUnuseVertex();
    // A triangle that used it keeps the index, which then names the next vertex.
    void RemoveVertex(int index);

    void Describe(engine::Fields& fields) override;

    std::string path;
    std::vector<engine::Handle<MapTerrainBuilderVertex>> vertex;
    std::vector<Triangle> triangle;
    int highLightTriangle = -1;
};

// The cells and bounds of the streamed objects, as the tools worked them out.
class MapDynamicLoadConfigObjectBound : public engine::Asset {
public:
    static constexpr std::string_view Kind = "mapobjectbounds";

    struct BoundInfo {
        void Describe(engine::Fields& fields);

        std::string path;
        engine::Vec2 center{0};
        engine::Vec2 size{0};
        bool isCustomSize = false;
    };

    struct GridManagedObject {
        void Describe(engine::Fields& fields);

        std::string path;
        std::vector<engine::Vec2Int> gridList;
    };

    static std::shared_ptr<MapDynamicLoadConfigObjectBound> Decode(const engine::AssetData& data);
    static std::shared_ptr<MapDynamicLoadConfigObjectBound> FromJson(const engine::Json& json,
                                                                     engine::FieldReader& reader);

    std::vector<BoundInfo> boundInfo;
    std::vector<GridManagedObject> gridManagedObjects;
};

} // namespace map
