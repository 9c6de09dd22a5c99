/*
 * Loads the walkable tiles, detail patterns and areas of a map from text, and answers route
 * requests on them. Loading fills the main area first and then lets the other areas copy their
 * rectangles from it. A request picks the innermost area that holds both ends, or the main one,
 * and packs a snapshot of its grid into a RouteSearch, whose Run needs no area any more. Changes
 * during play go to the main area and to every other one, since each has its own grids.
 * Conversions between grid and scene positions and the list of held positions are kept here too.
 */
#include "map/routing/MapRoutingManager.h"

#include "core/config/ConfigOperator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/util/Log.h"
#include "engine/util/Strings.h"
#include "map/characters/RoleController3D.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MultiMapManager.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace map {

using namespace engine;

namespace {

// Larger bounds than this are a damaged file, not a map.
constexpr long long MaxTiles = 2048LL * 2048LL;

// The views point into the text, which has to outlive them. Empty text gives one empty line, and a
// final line break gives an empty last line.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// "x y": an optional minus and digits, one blank, the same again.
std::optional<Cell> ParseTile(std::string_view line) {
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos || blank == 0 || blank + 1 >= line.size())
        return std::nullopt;
    Cell cell;
    const std::string_view xs = line.substr(0, blank);
    const std::string_view ys = line.substr(blank + 1);
    const auto x = std::from_chars(xs.data(), xs.data() + xs.size(), cell.x);
    const auto y = std::from_chars(ys.data(), ys.data() + ys.size(), cell.y);
    // Both numbers must use up their whole part: "12 -3" reads as 12 and -3, while "12 3 " fails
    // on the trailing blank, and so does a number too large for an int.
    if (x.ec != std::errc() || x.ptr != xs.data() + xs.size() || y.ec != std::errc() || y.ptr != ys.data() + ys.size())
        return std::nullopt;
    return cell;
}

void LogBadLine(std::string_view line) {
    Log::Error("寻路数据解析错误{}", line);
}

bool IsWhole(float value) {
    return std::floor(value) == value;
}

// A text that does not load counts as empty.
std::string TextOf(const std::string& path) {
    const auto asset = Resources::Load<TextAsset>(path);
    return asset ? asset->Text() : std::string();
}

// Gives at least one word, if an empty one, so the caller can read words[0] unchecked. Two blanks
// in a row give an empty word, which ToInt refuses.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start <= line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string_view::npos)
            end = line.size();
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::optional<int> ToInt(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

RoutingResult RouteSearch::Run() const {
    RoutingResult result;
    if (!grid)
        return result;
    const Cell start = from;
    const Cell end = to;
    for (const Cell& cell : MapRouting::Routing(roleName, *grid, start, end)) {
        // Cells count from the area's corner, so it is added back: with corner (10, 20), tile cell
        // (2, 3) becomes (12, 23).
        result.list.push_back(isDetail
                                  ? AreaData::DividedToPoint(corner, cell)
                                  : Vec2(static_cast<float>(corner.x + cell.x), static_cast<float>(corner.y + cell.y)));
    }
    return result;
}

// Loading

void MapRoutingManager::LoadData() {
    const MultiMapManager* maps = MultiMapManager::Find();
    LoadData(maps ? maps->GetCurrentMapIndex() : 0);
}

void MapRoutingManager::LoadData(int mapIndex) {
    const std::string index = std::to_string(mapIndex);
    // Three of the texts are chosen by the map's index; the one that lists the areas is the same
    // for every map.
    LoadData(RoutingTexts{TextOf("Map/Routing/area" + index), TextOf("Map/Routing/area_routing" + index),
                          TextOf("Map/Routing/area_detail" + index), TextOf("Map/Routing/areas")});
}

void MapRoutingManager::LoadData(const RoutingTexts& texts) {
    // Ends the life of every area, so pointers from GetMapArea or GetIfInSameArea must not be kept
    // across a load.
    m_areas.clear();
    m_areaMain = AreaData();

    core::ConfigOperator info;
    info.Read(texts.info, true);
    TileRect bounds{info.GetIntValue("left"), info.GetIntValue("right"), info.GetIntValue("top"),
                    info.GetIntValue("bottom")};
    // Multiplied as long long, because the product of two large sides would overflow an int before
    // the limit could catch it.
    const long long tiles = static_cast<long long>(bounds.right - bounds.left + 1) * (bounds.bottom - bounds.top + 1);
    if (bounds.right < bounds.left || bounds.bottom < bounds.top || tiles > MaxTiles) {
        Log::Error("寻路数据解析错误{} {} {} {}", bounds.left, bounds.right, bounds.top, bounds.bottom);
        // Right below left makes a grid without cells, so every tile that follows is reported and
        // ignored.
        bounds = {0, -1, 0, -1};
    }
    m_areaMain.Resize(bounds);

    for (const std::string_view line : LinesOf(texts.data)) {
        if (line.empty())
            continue;
        const std::optional<Cell> tile = ParseTile(line);
        // A tile beyond the bounds is as damaged as a line that does not read.
        if (tile && m_areaMain.InArea(tile->x, tile->y))
            m_areaMain.MarkWalkable(tile->x, tile->y);
        else
            LogBadLine(line);
    }

    const std::vector<std::string_view> detailLines = LinesOf(texts.detail);
    for (size_t i = 0; i < detailLines.size(); ++i) {
        if (detailLines[i].empty())
            continue;
        const std::optional<Cell> tile = ParseTile(detailLines[i]);
        const std::string_view pattern = i + 1 < detailLines.size() ? detailLines[i + 1] : std::string_view();
        // A record is two lines, the tile and its pattern. The pattern is skipped even when its
        // tile is bad, or it would be read as the next tile.
        ++i;
        if (!tile || !m_areaMain.InArea(tile->x, tile->y)) {
            LogBadLine(detailLines[i - 1]);
            continue;
        }
        DetailPattern cells;
        // Cells beyond the end of a short or absent pattern stay open, and characters beyond 25
        // are ignored. Within the pattern, anything but '1' closes a cell.
        cells.fill(true);
        for (size_t k = 0; k < cells.size() && k < pattern.size(); ++k)
            cells[k] = pattern[k] == '1';
        m_areaMain.StoreDetail(tile->x, tile->y, cells);
    }
    // Has to come before the areas are filled, though they copy tiles and patterns and build
    // detail grids of their own.
    m_areaMain.BuildRoutingMap();

    // The area that was started last: a top-level index, and a sub-area index or -1.
    std::pair<int, int> current{-1, -1};
    for (const std::string_view line : LinesOf(texts.areas)) {
        const std::vector<std::string_view> words = Words(line);
        if (words[0] == "area") {
            m_areas.emplace_back();
            // Held as indices, because a later emplace_back may move the areas in memory.
            current = {static_cast<int>(m_areas.size()) - 1, -1};
        } else if (words[0] == "subarea") {
            // The word after "subarea" is the index of a top-level area that has already been
            // started, counted from 0.
            const std::optional<int> parent = words.size() >= 2 ? ToInt(words[1]) : std::nullopt;
            if (!parent || *parent < 0 || *parent >= static_cast<int>(m_areas.size())) {
                LogBadLine(line);
                continue;
            }
            std::vector<AreaData>& subs = m_areas[static_cast<size_t>(*parent)].subAreas;
            subs.emplace_back();
            current = {*parent, static_cast<int>(subs.size()) - 1};
        } else if (words[0] == "rect") {
            std::optional<int> value[4];
            for (size_t k = 0; k < 4; ++k)
                value[k] = k + 1 < words.size() ? ToInt(words[k + 1]) : std::nullopt;
            if (current.first < 0 || !value[0] || !value[1] || !value[2] || !value[3]) {
                LogBadLine(line);
                continue;
            }
            AreaData& top = m_areas[static_cast<size_t>(current.first)];
            AreaData& area = current.second < 0 ? top : top.subAreas[static_cast<size_t>(current.second)];
            // The order is left, right, top, bottom: "rect 2 8 1 5" covers x from 2 to 8 and y
            // from 1 to 5.
            area.AddRect({*value[0], *value[1], *value[2], *value[3]});
        }
    }
    // Waits for the last line, since rectangles can be added to an area up to then.
    for (AreaData& area : m_areas)
        area.InitFrom(m_areaMain);
}

const AreaData* MapRoutingManager::GetMapArea(int index) const {
    if (index < 0 || index >= static_cast<int>(m_areas.size()))
        return nullptr;
    return &m_areas[static_cast<size_t>(index)];
}

// Where areas overlap, the first in loading order wins.
const AreaData* MapRoutingManager::GetIfInSameArea(Vec2 p1, Vec2 p2) const {
    for (const AreaData& area : m_areas) {
        if (const AreaData* found = area.AreaHolding(p1, p2))
            return found;
    }
    return nullptr;
}

// Routes

namespace {

RouteSearch SearchOn(const std::string& roleName, const AreaData& area, Vec2 p1, Vec2 p2, bool forceDetailMap) {
    RouteSearch search;
    search.roleName = roleName;
    search.corner = {area.left, area.top};
    // The tile grid is smaller but knows no patterns, so it serves only if both ends lie on whole
    // coordinates. One end at 7.2 sends the entire search to the detail grid.
    if (!forceDetailMap && IsWhole(p1.x) && IsWhole(p1.y) && IsWhole(p2.x) && IsWhole(p2.y)) {
        search.grid = area.TileSnapshot();
        search.from = Cell(static_cast<int>(p1.x), static_cast<int>(p1.y)) - search.corner;
        search.to = Cell(static_cast<int>(p2.x), static_cast<int>(p2.y)) - search.corner;
    } else {
        search.isDetail = true;
        search.grid = area.DetailSnapshot();
        // Ends outside the area give cells outside the grid, for which Routing returns no route.
        search.from = area.TranslatePointToDivided(p1);
        search.to = area.TranslatePointToDivided(p2);
    }
    return search;
}

} // namespace

RouteSearch MapRoutingManager::PrepareSearch(const std::string& roleName, Vec2 p1, Vec2 p2, bool forceDetailMap) const {
    const AreaData* area = GetIfInSameArea(p1, p2);
    // Ends that no single area holds together are searched for on the whole map.
    return SearchOn(roleName, area ? *area : m_areaMain, p1, p2, forceDetailMap);
}

RoutingResult MapRoutingManager::FindPath(const std::string& roleName, Vec2 p1, Vec2 p2, bool forceDetailMap) const {
    return PrepareSearch(roleName, p1, p2, forceDetailMap).Run();
}

// Goes to the main area even where a smaller one would hold both ends.
RoutingResult MapRoutingManager::FindPathMainTest(const std::string& roleName, Vec2 p1, Vec2 p2,
                                                  bool forceDetailMap) const {
    return SearchOn(roleName, m_areaMain, p1, p2, forceDetailMap).Run();
}

// Coordinates

Vec3 MapRoutingManager::GetGridTransformPos(Vec2 point) {
    const Vec2 scene = point.x * xvec + point.y * yvec + offsetPoiont;
    return {scene, 0};
}

// Solves GetGridTransformPos for the point. With kx and ky as the slopes of the two axes, v - u *
// ky drops the y part and leaves x * xvec.x * (kx - ky). For xvec (2, 1), yvec (-2, 1) and no
// offset, the scene position (-2, 3) gives x = (3 - 1) / 1 / 2 = 1 and y = (3 + 1) / -1 / -2 = 2.
// Neither axis may be vertical, and their slopes must differ.
Vec2 MapRoutingManager::GetGridPos(Vec3 scenePosition) {
    const float u = scenePosition.x - offsetPoiont.x;
    const float v = scenePosition.y - offsetPoiont.y;
    const float kx = xvec.y / xvec.x;
    const float ky = yvec.y / yvec.x;
    return {(v - u * ky) / (kx - ky) / xvec.x, (v - u * kx) / (ky - kx) / yvec.x};
}

// Snaps to the middle of the nearest detail cell, so by steps of 0.2, whether or not that cell is
// walkable.
Vec2 MapRoutingManager::TrimPosition(Vec2 point) const {
    return m_areaMain.TranslateDividedToPoint(m_areaMain.TranslatePointToDivided(point));
}

// The point where y = a1 * x + b1 meets y = a2 * x. For 1, 2 and 2 that is x = 2 / (2 - 1) = 2 and
// y = 4. Equal slopes divide by zero.
Vec2 MapRoutingManager::GetInsect(float a1, float b1, float a2) {
    const float x = b1 / (a2 - a1);
    return {x, x * a2};
}

// Changes

void MapRoutingManager::ChangeRouting(int x, int y, bool walkable) {
    m_areaMain.ChangeRouting(x, y, walkable);
    // The areas are copies, so without this their searches would still see the old tile. Each area
    // ignores tiles outside its rectangles.
    for (AreaData& area : m_areas)
        area.ChangeRouting(x, y, walkable);
}

void MapRoutingManager::ChangeRoutingEdit(int x, int y, bool walkable) {
    // Grows first, because ChangeRouting ignores a tile outside the bounds. The other areas are
    // left as they are.
    m_areaMain.GrowToInclude(x, y);
    m_areaMain.ChangeRouting(x, y, walkable);
}

// Writes the info, data and detail texts in the form that LoadData reads; the areas text stays
// unset. Patterns are written in array order, so they come back cell for cell.
RoutingTexts MapRoutingManager::GetAreaDataString() const {
    RoutingTexts texts;
    // Starts inside out, so that the first walkable tile sets all four bounds. Without any such
    // tile the bounds stay that way, and LoadData takes them for an empty map.
    TileRect used{99999, -99999, 99999, -99999};
    for (int x = m_areaMain.left; x <= m_areaMain.right; ++x) {
        for (int y = m_areaMain.top; y <= m_areaMain.bottom; ++y) {
            if (m_areaMain.IsWalkable(x, y)) {
                texts.data += fmt::format("{} {}\n", x, y);
                used = {std::min(used.left, x), std::max(used.right, x), std::min(used.top, y),
                        std::max(used.bottom, y)};
            }
            if (const std::optional<DetailPattern> pattern = m_areaMain.Detail(x, y)) {
                texts.detail += fmt::format("{} {}\n", x, y);
                for (const bool open : *pattern)
                    texts.detail += open ? '1' : '0';
                texts.detail += '\n';
            }
        }
    }
    texts.info = fmt::format("left {}\nright {}\ntop {}\nbottom {}", used.left, used.right, used.top, used.bottom);
    return texts;
}

// Held positions

void MapRoutingManager::RemoveLockPosition(Vec2 point) {
    // Compares with a tolerance, as the coordinates are floats. Only the first match goes, so a
    // position held twice needs two calls.
    const auto found = std::find_if(lockPositions.begin(), lockPositions.end(), [&](Vec2 held) {
        return std::abs(held.x - point.x) < 0.01f && std::abs(held.y - point.y) < 0.01f;
    });
    if (found != lockPositions.end())
        lockPositions.erase(found);
}

bool MapRoutingManager::CheckRolesInDisableList(const std::vector<Vec2>& list) const {
    // Within half a tile on both axes, the limit itself excluded: 0.4 apart is near, 0.5 is not.
    const auto near = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f; };
    for (const Handle<RoleController3D>& role : MapGlobal::Instance().roleList) {
        if (!role)
            continue;
        for (const Vec2& point : list) {
            if (role->InPosition(point))
                return true;
            for (const Vec2& held : lockPositions) {
                if (near(held, point))
                    return true;
            }
        }
    }
    return false;
}

} // namespace map
