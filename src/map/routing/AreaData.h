#pragma once

#include "map/routing/MapRouting.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace map {

// Detail cells along each side of a tile.
constexpr int SetDivide = 5;
constexpr int SetDivideHalf = SetDivide / 2;

// Which detail cells of a tile can be walked on, at 5 * x + y.
using DetailPattern = std::array<bool, SetDivide * SetDivide>;

// Tiles, with all four bounds included.
struct TileRect {
    bool InArea(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    TileRect Including(const TileRect& other) const;

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The walkable tiles and detail cells of the whole map or, so that searches stay small, of some rectangles of it.
class AreaData : public TileRect {
public:
    // Empties the grids.
    void Resize(const TileRect& bounds);
    // Keeps what they hold.
    void GrowToInclude(int x, int y);
    void AddRect(const TileRect& rect);
    // Takes what lies in its own and its sub-areas' rectangles from the main area.
    void InitFrom(const AreaData& main);

    // These two wait for BuildRoutingMap, and ignore a tile outside.
    void MarkWalkable(int x, int y);
    void StoreDetail(int x, int y, const DetailPattern& pattern);
    void BuildRoutingMap();

    // Opens or closes the whole tile, whatever its pattern.
    void ChangeRouting(int x, int y, bool walkable);
    void ChangeDetail(int x, int y, const DetailPattern& pattern);

    bool IsWalkable(int x, int y) const { return originMap.IsWalkable({x - left, y - top}); }
    std::optional<DetailPattern> Detail(int x, int y) const;
    bool PositionInArea(int x, int y) const { return InArea(x, y); }
    // The point's detail cell is walkable.
    bool PositionInArea(engine::Vec2 point) const;
    // The innermost area that holds both points, this one included; null when this one does not.
    const AreaData* AreaHolding(engine::Vec2 p1, engine::Vec2 p2) const;

    // The detail cell nearest to a grid point, and the middle of one.
    Cell TranslatePointToDivided(engine::Vec2 point) const;
    engine::Vec2 TranslateDividedToPoint(Cell cell) const { return DividedToPoint({left, top}, cell); }
    static engine::Vec2 DividedToPoint(Cell corner, Cell cell);

    // Copies that later changes leave alone, for searches on other threads.
    std::shared_ptr<const WalkGrid> TileSnapshot() const;
    std::shared_ptr<const WalkGrid> DetailSnapshot() const;

    std::vector<TileRect> rects;
    std::vector<AreaData> subAreas;
    // The size of the detail grid.
    int detail_w = 0;
    int detail_h = 0;

private:
    void FillTile(int x, int y, const DetailPattern& pattern);

    WalkGrid originMap;
    WalkGrid routingMap;
    std::map<std::pair<int, int>, DetailPattern> m_detail;
    mutable std::shared_ptr<const WalkGrid> m_tileSnapshot;
    mutable std::shared_ptr<const WalkGrid> m_detailSnapshot;
};

} // namespace map
