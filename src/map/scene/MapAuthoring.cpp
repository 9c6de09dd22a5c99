/*
 * Registers the authoring records with the engine, names their stored fields, and holds the few
 * edits that the terrain builder offers. Triangles refer to vertices by position in the vertex
 * list, so taking a vertex out means renumbering the corners behind it. The bounds asset takes a
 * separate path: Decode parses the bytes, FromJson fills a plain holder through the field reader,
 * and the lists are then moved into the new asset.
 */
#include "map/scene/MapAuthoring.h"

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

#include <nlohmann/json.hpp>

#include <set>

namespace map {

using namespace engine;

REGISTER_COMPONENT(MapObjectRect);
REGISTER_COMPONENT(ObjectDescribe);
REGISTER_COMPONENT(MapTerrainBuilderVertex);
REGISTER_COMPONENT(MapTerrainBuilder);
REGISTER_ASSET(MapDynamicLoadConfigObjectBound);

void MapObjectRect::Describe(Fields& fields) {
    fields("size", size);
    fields("center", center);
}

void ObjectDescribe::Describe(Fields& fields) {
    fields("desc", desc);
}

void MapTerrainBuilderVertex::Describe(Fields& fields) {
    fields("gizmosSize", gizmosSize);
}

void MapTerrainBuilder::Triangle::Describe(Fields& fields) {
    fields("p1", p1);
    fields("p2", p2);
    fields("p3", p3);
}

void MapTerrainBuilder::Rect::Describe(Fields& fields) {
    fields("p1", p1);
    fields("p2", p2);
    fields("p3", p3);
    fields("p4", p4);
}

void MapTerrainBuilder::Describe(Fields& fields) {
    fields("path", path);
    fields("vertex", vertex);
    fields("triangle", triangle);
    fields("highLightTriangle", highLightTriangle);
}

// An empty slot, or one whose vertex object is gone, also gives zero, so a zero result does not
// prove that the vertex stands at the origin.
Vec3 MapTerrainBuilder::GetPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(vertex.size()) || !vertex[static_cast<size_t>(index)])
        return Vec3(0);
    return vertex[static_cast<size_t>(index)]->Owner().Position();
}

// The highlight index itself is not changed: after erasing triangle 2 of 5 it still says 2, which
// is now the former triangle 3. The default of -1 erases nothing.
void MapTerrainBuilder::DeleteHighLightTriangle() {
    if (highLightTriangle >= 0 && highLightTriangle < static_cast<int>(triangle.size()))
        triangle.erase(triangle.begin() + highLightTriangle);
}

void MapTerrainBuilder::RemoveVertex(int index) {
    if (index < 0 || index >= static_cast<int>(vertex.size()))
        return;
    // Corners above the index move down by one to follow their vertices: with vertex 1 removed, a
    // triangle (0, 2, 4) becomes (0, 1, 3).
    for (Triangle& t : triangle) {
        for (int* corner : {&t.p1, &t.p2, &t.p3}) {
            if (*corner > index)
                --*corner;
        }
    }
    // The handle is tested because a slot may be empty; the slot is erased either way, to match
    // the corners already renumbered.
    if (const Handle<MapTerrainBuilderVertex> removed = vertex[static_cast<size_t>(index)])
        removed->Owner().Destroy();
    vertex.erase(vertex.begin() + index);
}

void MapTerrainBuilder::RemoveUnuseVertex() {
    // Holds the indices from before the removals. With five vertices and one triangle (0, 2, 4),
    // vertex 3 goes first and gives (0, 2, 3), then vertex 1 gives (0, 1, 2); the set still
    // answers rightly for each index yet to be visited.
    std::set<int> used;
    for (const Triangle& t : triangle)
        used.insert({t.p1, t.p2, t.p3});
    // From the highest, so that the lower indices stay as they are.
    for (int index = static_cast<int>(vertex.size()) - 1; index >= 0; --index) {
        if (!used.contains(index))
            RemoveVertex(index);
    }
}

void MapDynamicLoadConfigObjectBound::BoundInfo::Describe(Fields& fields) {
    fields("path", path);
    fields("center", center);
    fields("size", size);
    fields("isCustomSize", isCustomSize);
}

void MapDynamicLoadConfigObjectBound::GridManagedObject::Describe(Fields& fields) {
    fields("path", path);
    fields("gridList", gridList);
}

namespace {

// Has just the two described lists, so that ReadValue can fill it before the asset is made.
struct Authored {
    void Describe(Fields& fields) {
        fields("boundInfo", boundInfo);
        fields("gridManagedObjects", gridManagedObjects);
    }

    std::vector<MapDynamicLoadConfigObjectBound::BoundInfo> boundInfo;
    std::vector<MapDynamicLoadConfigObjectBound::GridManagedObject> gridManagedObjects;
};

} // namespace

std::shared_ptr<MapDynamicLoadConfigObjectBound> MapDynamicLoadConfigObjectBound::Decode(const AssetData& data) {
    FieldReader reader(AssetResolver::Current());
    std::shared_ptr<MapDynamicLoadConfigObjectBound> bounds = FromJson(Json::parse(data.bytes), reader);
    // Only this path names the asset; one made directly through FromJson gets no name here.
    bounds->SetName(data.name);
    return bounds;
}

std::shared_ptr<MapDynamicLoadConfigObjectBound> MapDynamicLoadConfigObjectBound::FromJson(const Json& json,
                                                                                           FieldReader& reader) {
    Authored authored;
    ReadValue(authored, json, reader);
    auto bounds = std::make_shared<MapDynamicLoadConfigObjectBound>();
    bounds->boundInfo = std::move(authored.boundInfo);
    bounds->gridManagedObjects = std::move(authored.gridManagedObjects);
    return bounds;
}

} // namespace map
