/*
 * Keeps two grids for one rectangle of the map: one entry a tile, and five by five detail cells a
 * tile. Bounds and stored patterns use map coordinates, while both grids count from left and top,
 * so the corner is subtracted on the way in. Tiles and patterns are gathered first and
 * BuildRoutingMap then lays out the detail grid; after that, single tiles can be changed in place.
 * Areas nest, and a sub-area holds its own copy of the tiles. Searches get cached copies, which
 * are dropped once a change outdates them and made anew on request.
 */
#include "map/routing/AreaData.h"

#include "engine/util/Log.h"

namespace map {

using namespace engine;

namespace {

int Width(const TileRect& rect) {
    return rect.right - rect.left + 1;
}

int Height(const TileRect& rect) {
    return rect.bottom - rect.top + 1;
}

// A whole part that steps down for negative values, so that every tile spans [w, w + 1).
int WholePart(float value) {
    const int whole = static_cast<int>(value);
    return value < 0 ? whole - 1 : whole;
}

// Rounds to the nearest fifth, with the tile's whole coordinate at its middle cell. An offset of
// 1.25 has whole 1 and tenths 2, so 5 + 1 + 2 = cell 8; 0.95 gives 0 + 5 + 2 = 7, already the
// middle of the next tile. For -2.0 the whole part is -3, but the fraction of 1.0 makes up for it:
// -15 + 5 + 2 = -8.
int ToDivided(float offset) {
    const int whole = WholePart(offset);
    const float fraction = offset - static_cast<float>(whole);
    const int tenths = static_cast<int>(fraction / 0.1f);
    return SetDivide * whole + (tenths + 1) / 2 + SetDivideHalf;
}

// Cell 8 with corner 10 has whole 1 and fifths 3 - 2 = 1, which makes 11.2. Quotient and remainder
// truncate together, so cells below 0 fit as well: -1 gives 0 and -3 fifths, or corner - 0.6.
float FromDivided(int divided, int corner) {
    // The whole cells, and the fifths off the middle of the last one.
    const int whole = divided / SetDivide;
    const int fifths = divided % SetDivide - SetDivideHalf;
    return static_cast<float>(fifths) * 0.2f + static_cast<float>(corner) + static_cast<float>(whole);
}

} // namespace

TileRect TileRect::Including(const TileRect& other) const {
    return {std::min(left, other.left), std::max(right, other.right), std::min(top, other.top),
            std::max(bottom, other.bottom)};
}

void AreaData::Resize(const TileRect& bounds) {
    static_cast<TileRect&>(*this) = bounds;
    originMap = WalkGrid(Width(bounds), Height(bounds));
    routingMap = WalkGrid();
    detail_w = 0;
    detail_h = 0;
    m_detail.clear();
    m_tileSnapshot.reset();
    m_detailSnapshot.reset();
}

void AreaData::GrowToInclude(int x, int y) {
    if (InArea(x, y))
        return;
    const TileRect grown = Including({x, x, y, y});
    // The old tiles are set aside before the bounds move, since their offsets count from the
    // former corner. Patterns need no shift, being keyed by map coordinates.
    WalkGrid old = std::move(originMap);
    const TileRect before = *this;
    static_cast<TileRect&>(*this) = grown;
    originMap = WalkGrid(Width(grown), Height(grown));
    for (int tx = before.left; tx <= before.right; ++tx) {
        for (int ty = before.top; ty <= before.bottom; ++ty)
            originMap.Set({tx - left, ty - top}, old.IsWalkable({tx - before.left, ty - before.top}));
    }
    BuildRoutingMap();
}

void AreaData::AddRect(const TileRect& rect) {
    // The first rectangle replaces the default bounds, which would otherwise pull tile 0,0 into
    // the area.
    static_cast<TileRect&>(*this) = rects.empty() ? rect : Including(rect);
    rects.push_back(rect);
}

void AreaData::InitFrom(const AreaData& main) {
    // Sub-areas go first, so that their rectangles widen these bounds before Resize sizes the
    // grids by them.
    for (AreaData& sub : subAreas) {
        sub.InitFrom(main);
        for (const TileRect& rect : sub.rects)
            AddRect(rect);
    }
    const std::vector<TileRect> own = rects;
    Resize(*this);
    // Tiles within the bounds but in none of the rectangles stay blocked.
    for (const TileRect& rect : own) {
        for (int x = rect.left; x <= rect.right; ++x) {
            for (int y = rect.top; y <= rect.bottom; ++y) {
                if (!InArea(x, y) || !main.InArea(x, y))
                    continue;
                if (main.IsWalkable(x, y))
                    MarkWalkable(x, y);
                if (const std::optional<DetailPattern> pattern = main.Detail(x, y))
                    StoreDetail(x, y, *pattern);
            }
        }
    }
    BuildRoutingMap();
}

void AreaData::MarkWalkable(int x, int y) {
    if (InArea(x, y))
        originMap.Set({x - left, y - top}, true);
}

void AreaData::StoreDetail(int x, int y, const DetailPattern& pattern) {
    if (InArea(x, y))
        m_detail[{x, y}] = pattern;
}

std::optional<DetailPattern> AreaData::Detail(int x, int y) const {
    const auto found = m_detail.find({x, y});
    if (found == m_detail.end() || !InArea(x, y))
        return std::nullopt;
    return found->second;
}

void AreaData::FillTile(int x, int y, const DetailPattern& pattern) {
    const Cell corner{SetDivide * (x - left), SetDivide * (y - top)};
    for (int sx = 0; sx < SetDivide; ++sx) {
        for (int sy = 0; sy < SetDivide; ++sy) {
            const int index = SetDivide * sx + sy;
            routingMap.Set(corner + Cell{sx, sy}, pattern[static_cast<size_t>(index)]);
        }
    }
    m_detailSnapshot.reset();
}

void AreaData::BuildRoutingMap() {
    detail_w = SetDivide * Width(*this);
    detail_h = SetDivide * Height(*this);
    routingMap = WalkGrid(detail_w, detail_h);
    DetailPattern open;
    open.fill(true);
    for (int x = left; x <= right; ++x) {
        for (int y = top; y <= bottom; ++y) {
            // A blocked tile stays closed in the detail grid even if it has a stored pattern.
            if (!IsWalkable(x, y))
                continue;
            const auto found = m_detail.find({x, y});
            FillTile(x, y, found == m_detail.end() ? open : found->second);
        }
    }
    m_tileSnapshot.reset();
    m_detailSnapshot.reset();
}

void AreaData::ChangeRouting(int x, int y, bool walkable) {
    if (!InArea(x, y))
        return;
    // Bounds drawn around several rectangles can span gaps that are not part of the area. An area
    // without rectangles takes every tile in its bounds.
    if (!rects.empty() && std::none_of(rects.begin(), rects.end(), [&](const TileRect& r) { return r.InArea(x, y); }))
        return;
    for (AreaData& sub : subAreas)
        sub.ChangeRouting(x, y, walkable);
    originMap.Set({x - left, y - top}, walkable);
    DetailPattern whole;
    whole.fill(walkable);
    FillTile(x, y, whole);
    m_tileSnapshot.reset();
}

void AreaData::ChangeDetail(int x, int y, const DetailPattern& pattern) {
    if (!InArea(x, y))
        return;
    FillTile(x, y, pattern);
    m_detail[{x, y}] = pattern;
}

bool AreaData::PositionInArea(Vec2 point) const {
    if (point.x + 0.5f < static_cast<float>(left) || point.x - 0.5f > static_cast<float>(right) ||
        point.y + 0.5f < static_cast<float>(top) || point.y - 0.5f > static_cast<float>(bottom))
        return false;
    const Cell cell = TranslatePointToDivided(point);
    // The test above lets through a point exactly half a tile past right, which rounds to cell
    // detail_w, one beyond the grid.
    if (cell.x >= 1 && cell.x < detail_w && cell.y >= 1 && cell.y < detail_h)
        return routingMap.IsWalkable(cell);
    Log::Error("PositionInArea {},{}", point.x, point.y);
    return false;
}

const AreaData* AreaData::AreaHolding(Vec2 p1, Vec2 p2) const {
    if (!PositionInArea(p1) || !PositionInArea(p2))
        return nullptr;
    for (const AreaData& sub : subAreas) {
        if (const AreaData* inner = sub.AreaHolding(p1, p2))
            return inner;
    }
    return this;
}

Cell AreaData::TranslatePointToDivided(Vec2 point) const {
    return {ToDivided(point.x - static_cast<float>(left)), ToDivided(point.y - static_cast<float>(top))};
}

Vec2 AreaData::DividedToPoint(Cell corner, Cell cell) {
    return {FromDivided(cell.x, corner.x), FromDivided(cell.y, corner.y)};
}

// A change only lets go of the pointer, so a search that holds the old copy keeps it alive. The
// cache has no lock, so the copy has to be fetched on the thread that changes the area.
std::shared_ptr<const WalkGrid> AreaData::TileSnapshot() const {
    if (!m_tileSnapshot)
        m_tileSnapshot = std::make_shared<const WalkGrid>(originMap);
    return m_tileSnapshot;
}

std::shared_ptr<const WalkGrid> AreaData::DetailSnapshot() const {
    if (!m_detailSnapshot)
        m_detailSnapshot = std::make_shared<const WalkGrid>(routingMap);
    return m_detailSnapshot;
}

} // namespace map
