#pragma once

#include "core/base/SingletonClass.h"
#include "map/routing/AreaData.h"

namespace map {

struct RoutingResult {
    // Kept for the tools; a search leaves them at nothing.
    int circleNum = 0;
    int time = 0;
    bool needOptimize = false;
    // Grid points, the start first; empty when there is no way.
    std::vector<engine::Vec2> list;
};

// A search with all that it needs, so that it can run on any thread while the map changes.
struct RouteSearch {
    RoutingResult Run() const;

    std::string roleName;
    std::shared_ptr<const WalkGrid> grid;
    bool isDetail = false;
    // The tile at the grid's corner.
    Cell corner{0};
    Cell from{0};
    Cell to{0};
};

// The contents of a map's routing files.
struct RoutingTexts {
    std::string info;
    std::string data;
    std::string detail;
    std::string areas;
};

// Owns the walkable grid of the loaded map: where characters may stand, the routes between points, and the targets that
// are held for those on their way. Grid points are floats whose whole values are the middles of the diamond tiles.
class MapRoutingManager : public core::SingletonClass<MapRoutingManager> {
public:
    static constexpr int tilewidth = 100;
    static constexpr int tileheight = 50;

    // Of the current map.
    void LoadData();
    void LoadData(int mapIndex);
    // Malformed lines are logged and skipped.
    void LoadData(const RoutingTexts& texts);

    const AreaData& GetMapAreaMain() const { return m_areaMain; }
    // Null for a bad index.
    const AreaData* GetMapArea(int index) const;
    std::optional<DetailPattern> GetRoutingDetail(int x, int y) const { return m_areaMain.Detail(x, y); }
    // Null when no sub-area holds both.
    const AreaData* GetIfInSameArea(engine::Vec2 p1, engine::Vec2 p2) const;

    // Between whole points the search runs on tiles, unless the detail is forced. These three are for the main thread;
    // a worker runs the search that PrepareSearch gives.
    RouteSearch PrepareSearch(const std::string& roleName, engine::Vec2 p1, engine::Vec2 p2,
                              bool forceDetailMap = false) const;
    RoutingResult FindPath(const std::string& roleName, engine::Vec2 p1, engine::Vec2 p2,
                           bool forceDetailMap = false) const;
    RoutingResult FindPathMainTest(const std::string& roleName, engine::Vec2 p1, engine::Vec2 p2,
                                   bool forceDetailMap = false) const;

    bool PositionInMap(int x, int y) const { return m_areaMain.InArea(x, y); }
    bool IsInRouting(int x, int y) const { return m_areaMain.IsWalkable(x, y); }

    // From the grid to the scene, and back.
    static engine::Vec3 GetGridTransformPos(engine::Vec2 point);
    static engine::Vec2 GetGridPos(engine::Vec3 scenePosition);
    // The middle of the point's detail cell.
    engine::Vec2 TrimPosition(engine::Vec2 point) const;
    // Where the line of that slope through the point meets the y axis.
    static float GetParallel(engine::Vec2 point, float slope) { return point.y - point.x * slope; }
    // Where y = a1 * x + b1 meets y = a2 * x.
    static engine::Vec2 GetInsect(float a1, float b1, float a2);

    void ChangeRouting(int x, int y, bool walkable);

    // For tools. The first grows the map as needed.
    void ChangeRoutingEdit(int x, int y, bool walkable);
    void ChangeRoutingDetailEdit(int x, int y, const DetailPattern& detail) { m_areaMain.ChangeDetail(x, y, detail); }
    RoutingTexts GetAreaDataString() const;

    void LockPosition(engine::Vec2 point) { lockPositions.push_back(point); }
    void RemoveLockPosition(engine::Vec2 point);
    void ClearLockPositions() { lockPositions.clear(); }
    const std::vector<engine::Vec2>& LockPositions() const { return lockPositions; }

    // One grid step in x and in y, and grid point (0, 0), in the scene.
    static inline const engine::Vec2 xvec{50, -25};
    static inline const engine::Vec2 yvec{-50, -25};
    static inline const engine::Vec2 offsetPoiont{0, 25};
    // A character stands on one of the points, or is on its way there.
    bool CheckRolesInDisableList(const std::vector<engine::Vec2>& list) const;

private:
    AreaData m_areaMain;
    std::vector<AreaData> m_areas;
    // Targets held by characters on their way there.
    std::vector<engine::Vec2> lockPositions;
};

} // namespace map
