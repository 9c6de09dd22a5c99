/*
 * Builds the tiles for a region of cells and rebuilds them when the region changes. A cell inside
 * gets one centre tile; a cell outside gets up to four quarter tiles, each chosen by which
 * neighbours on that corner lie inside. The map is held by reference, so a change to it shows only
 * after a Refresh, and both the map and the block area must outlive this object. Each tile is
 * stored with its cell, which is how single cells are released, rebuilt or raised.
 */
#include "level/scene/AutoEdgeAreaBoard.h"

#include "board/model/GameUtil.h"
#include "content/GameBundleManager.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "level/scene/BlockAreaGame.h"

namespace level {

using namespace engine;
using board::Position;
using board::TDirection;

namespace {

constexpr int TileOrder = -9791;
constexpr int RaisedBase = 17000;
constexpr int RestingBase = -9700;
// The art is drawn for a cell of this size.
constexpr float ArtCell = 90;

using Names = std::array<const char*, 8>;
// These tables are indexed by the code from GetCornerSpriteNameId: 4 for the neighbour
// anticlockwise of the corner, 2 for the diagonal one, 1 for the clockwise one. Entries 5 and 7
// are the same because once both side neighbours are inside, the diagonal makes no difference.
// Entry 0 is a placeholder, since no tile is made for it.
constexpr Names SpriteNameLeftUp{"None",    "TopLeft",      "OuterLeftTop", "Top",
                                 "LeftTop", "InnerLeftTop", "Left",         "InnerLeftTop"};
constexpr Names SpriteNameUpRight{"None",     "RightTop",      "OuterRightTop", "Right",
                                  "TopRight", "InnerRightTop", "Top",           "InnerRightTop"};
constexpr Names SpriteNameDownRight{"None",   "BottomRight",     "OuterRightBottom",
                                    "Bottom", "RightBottom",     "InnerRightBottom",
                                    "Right",  "InnerRightBottom"};
constexpr Names SpriteNameLeftDown{"None",       "LeftBottom",      "OuterLeftBottom", "Left",
                                   "BottomLeft", "InnerLeftBottom", "Bottom",          "InnerLeftBottom"};

const Names& NamesFor(TDirection corner) {
    switch (corner) {
    case TDirection::EDir_UpRight:
        return SpriteNameUpRight;
    case TDirection::EDir_DownRight:
        return SpriteNameDownRight;
    case TDirection::EDir_LeftDown:
        return SpriteNameLeftDown;
    default:
        return SpriteNameLeftUp;
    }
}

constexpr std::array Corners{TDirection::EDir_UpRight, TDirection::EDir_DownRight, TDirection::EDir_LeftDown,
                             TDirection::EDir_LeftUp};

std::string CenterName(const std::string& block, Position cell) {
    return block + fmt::format("({0},{1})", cell.x, cell.y);
}

std::string CornerName(const std::string& block, Position cell) {
    return block + fmt::format("Corner({0},{1})", cell.x, cell.y);
}

} // namespace

AutoEdgeAreaBoard::AutoEdgeAreaBoard(const BlockAreaGame& blockArea, const board::Grid<int>& map, NodeHandle objParent,
                                     std::string blockName)
    : m_blockArea(blockArea), m_map(map), m_objParent(objParent), m_blockName(std::move(blockName)) {
    // The parameter has been moved from by now, so the member is read instead. The atlas must be
    // loaded before Refresh, because MakeTile looks its sprites up there.
    m_atlas = content::GameBundleManager::LoadAtlas("Match3Atlas_" + m_blockName);
    Refresh();
}

bool AutoEdgeAreaBoard::Map(int x, int y) const {
    return x >= 0 && x < board::BoardSize && y >= 0 && y < board::BoardSize && m_map(x, y) != 0;
}

void AutoEdgeAreaBoard::Refresh() {
    Release();
    // The range goes one cell beyond the grid on every side, since a region that touches the edge
    // has its border on cells off the grid.
    for (int x = -1; x <= board::BoardSize; ++x) {
        for (int y = -1; y <= board::BoardSize; ++y)
            CalGrid({x, y});
    }
}

void AutoEdgeAreaBoard::Refresh(int x, int y) {
    // A cell's corner tiles depend on its direct neighbours, so a change at (x, y) can alter the
    // border on all eight cells around it. Each cell is released before it is built again, or its
    // tiles would be doubled. Rebuilt centres start at TileOrder, so a highlight has to be set
    // again.
    for (int cx = x - 1; cx <= x + 1; ++cx) {
        for (int cy = y - 1; cy <= y + 1; ++cy) {
            Release(cx, cy);
            CalGrid({cx, cy});
        }
    }
}

void AutoEdgeAreaBoard::Release() {
    for (const Tile& tile : m_obj) {
        if (tile.node)
            tile.node->Destroy();
    }
    m_obj.clear();
}

void AutoEdgeAreaBoard::Release(int x, int y) {
    // The predicate also destroys the node. That works because erase_if applies it exactly once to
    // each element.
    std::erase_if(m_obj, [x, y](const Tile& tile) {
        if (tile.cell != Position(x, y))
            return false;
        if (tile.node)
            tile.node->Destroy();
        return true;
    });
}

void AutoEdgeAreaBoard::CalGrid(Position cell) {
    if (Map(cell)) {
        CreateCenterObject(cell);
        return;
    }
    for (const TDirection corner : Corners)
        CreateCornerObject(cell, corner);
}

int AutoEdgeAreaBoard::GetCornerSpriteNameId(Position cell, TDirection corner) const {
    using board::GameUtil;
    const bool a = Map(GameUtil::GoTo(cell, GameUtil::Anticlockwise(corner)));
    const bool d = Map(GameUtil::GoTo(cell, corner));
    const bool c = Map(GameUtil::GoTo(cell, GameUtil::Clockwise(corner)));
    // With the anticlockwise and diagonal neighbours inside and the clockwise one outside, this is
    // 4 + 2 + 0 = 6, a straight edge: "Top" for the up-right corner.
    return 4 * a + 2 * d + c;
}

NodeHandle AutoEdgeAreaBoard::MakeTile(const std::string& name, const std::string& sprite) {
    const NodeHandle tile = Node::Create(name, m_objParent);
    if (m_objParent)
        tile->SetLayer(m_objParent->Layer());
    const Handle<SpriteRenderer> renderer = tile->Add<SpriteRenderer>();
    renderer->SetSprite(m_atlas ? m_atlas->Find(sprite) : nullptr);
    renderer->SetSortingOrder(TileOrder);
    return tile;
}

// The centre of that quarter of the cell.
engine::Vec3 AutoEdgeAreaBoard::CalQuarterPos(Position cell, TDirection corner) const {
    const float w = m_blockArea.CurBlockWidth;
    const float h = m_blockArea.CurBlockHeight;
    const float cx = m_blockArea.GetXPosF(cell.x);
    const float cy = m_blockArea.GetYPosF(cell.y);
    const bool right = corner == TDirection::EDir_UpRight || corner == TDirection::EDir_DownRight;
    const bool down = corner == TDirection::EDir_DownRight || corner == TDirection::EDir_LeftDown;
    // The block area's y grows downwards and the scene's grows upwards, hence the minus sign. For
    // a cell centred at (100, 200) and 80 wide and high, the up-right quarter lies at (120, -180).
    return {cx + (right ? w : -w) / 4, -(cy + (down ? h : -h) / 4), 0};
}

void AutoEdgeAreaBoard::CreateCornerObject(Position cell, TDirection corner) {
    const int code = GetCornerSpriteNameId(cell, corner);
    if (code == 0)
        return;
    const NodeHandle tile =
        MakeTile(CornerName(m_blockName, cell), m_blockName + "_" + NamesFor(corner).at(static_cast<size_t>(code)));
    tile->SetLocalPosition(CalQuarterPos(cell, corner));
    tile->SetLocalScale({m_blockArea.BlockScaleX * ArtCell, m_blockArea.BlockScaleY * ArtCell, 1});
    m_obj.push_back({cell, false, tile});
}

void AutoEdgeAreaBoard::CreateCenterObject(Position cell) {
    const NodeHandle tile = MakeTile(CenterName(m_blockName, cell), m_blockName + "_Center");
    tile->SetLocalPosition(m_blockArea.GetPos(cell));
    tile->SetLocalScale({m_blockArea.BlockScaleX * ArtCell, m_blockArea.BlockScaleY * ArtCell, 1});
    m_obj.push_back({cell, true, tile});
}

// Affects centre tiles only; a cell outside the region has none, so the call then does nothing.
void AutoEdgeAreaBoard::SetCenterOrder(Position cell, int baseOrder) {
    for (const Tile& tile : m_obj) {
        if (!tile.isCenter || tile.cell != cell || !tile.node)
            continue;
        // Twenty per row keeps lower rows in front of upper ones while x stays below 20. Cell
        // (3,2) gets 43 + 17000 = 17043 when raised and 43 - 9700 = -9657 at rest.
        if (const Handle<SpriteRenderer> renderer = tile.node->Get<SpriteRenderer>())
            renderer->SetSortingOrder(cell.x + 20 * cell.y + baseOrder);
    }
}

void AutoEdgeAreaBoard::SetHighLight(int x, int y) {
    SetCenterOrder({x, y}, RaisedBase);
}

void AutoEdgeAreaBoard::HideHighLight(int x, int y) {
    SetCenterOrder({x, y}, RestingBase);
}

} // namespace level
