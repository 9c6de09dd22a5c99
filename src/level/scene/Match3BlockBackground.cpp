/*
 * Draws the playing field's floor and its border from small sprites under this component's node.
 * Refresh visits the used cells and a margin of one cell around them, splits each cell into four
 * quarters and asks QuarterSprite which picture, if any, belongs in each; it then lays a second
 * sprite over alternate playable cells. The created nodes are remembered in two lists, so that
 * DestroyPieces can remove them before a rebuild or on release. Init has to come first, since
 * Refresh does nothing until it knows the block area.
 */
#include "level/scene/Match3BlockBackground.h"

#include "board/data/StageData.h"
#include "content/GameBundleManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Atlas.h"
#include "level/scene/Match3LayerDepth.h"

#include <fmt/format.h>

namespace level {

using namespace engine;

REGISTER_COMPONENT(Match3BlockBackground);

namespace {

const std::string ZoneAtlas(Match3BlockBackground::ZoneAtlasName);
// The zone's art is drawn at this many units a cell quarter's sprite unit.
constexpr float ZoneArtScale = 90;

// Which neighbours of a cell are playable.
struct Around {
    Around(const board::StageData& stage, int i, int j) {
        // Cells off the grid count as not playable, and the range is checked before GridData is
        // read. This lets Refresh ask about column -1 or row BoardSize.
        const auto playable = [&stage](int x, int y) {
            return x >= 0 && x < board::BoardSize && y >= 0 && y < board::BoardSize && stage.GridData(x, y) != 0;
        };
        self = playable(i, j);
        L = playable(i - 1, j);
        R = playable(i + 1, j);
        T = playable(i, j - 1);
        B = playable(i, j + 1);
        LT = playable(i - 1, j - 1);
        RT = playable(i + 1, j - 1);
        LB = playable(i - 1, j + 1);
        RB = playable(i + 1, j + 1);
    }

    bool self, L, R, T, B, LT, RT, LB, RB;
};

bool Is(int m, int n, int wantM, int wantN) {
    return m == wantM && n == wantN;
}

} // namespace

// m is 0 for the left half and 1 for the right, n is 0 for the upper half and 1 for the lower. For
// a cell that is not playable, the answer rests on the three neighbours the quarter touches: for
// (0, 0) these are L, T and LT. The tests look at further neighbours only to tell their cases
// apart, so a change to one branch can push a quarter into a later one.
std::string_view Match3BlockBackground::QuarterSprite(const board::StageData& stage, int i, int j, int m, int n) {
    const Around a(stage, i, j);
    if (a.self)
        return "ZoneFill0";

    // Straight lines.
    if (n == 1 && !a.L && !a.R && a.B && a.LB && a.RB)
        return "ZoneLineTop";
    if (n == 0 && !a.L && !a.R && a.T && a.LT && a.RT)
        return "ZoneLineBottom";
    if (m == 1 && a.R && !a.T && !a.B && a.RT && a.RB)
        return "ZoneLineLeft";
    if (m == 0 && a.L && !a.T && !a.B && a.LT && a.LB)
        return "ZoneLineRight";

    // Inner corners, each where both its neighbours are playable.
    if (a.L && a.T) {
        if (Is(m, n, 0, 0))
            return "ZoneInnerLT";
        // The quarter beside an inner corner carries the straight edge on, provided the diagonal
        // cell continues it. With L and T playable but neither R nor RT, quarter (1, 0) falls
        // through to the last block and becomes ZoneOuterRBL instead.
        if (Is(m, n, 1, 0) && a.RT && !a.R)
            return "ZoneLineBottom";
        if (Is(m, n, 0, 1) && a.LB && !a.B)
            return "ZoneLineRight";
    }
    if (a.L && a.B) {
        if (Is(m, n, 0, 1))
            return "ZoneInnerLB";
        if (Is(m, n, 1, 1) && a.RB && !a.R)
            return "ZoneLineTop";
        if (Is(m, n, 0, 0) && a.LT && !a.T)
            return "ZoneLineRight";
    }
    if (a.R && a.T) {
        if (Is(m, n, 1, 0))
            return "ZoneInnerRT";
        if (Is(m, n, 0, 0) && a.LT && !a.L)
            return "ZoneLineBottom";
        if (Is(m, n, 1, 1) && a.RB && !a.B)
            return "ZoneLineLeft";
    }
    if (a.R && a.B) {
        if (Is(m, n, 1, 1))
            return "ZoneInnerRB";
        if (Is(m, n, 0, 1) && a.LB && !a.L)
            return "ZoneLineTop";
        if (Is(m, n, 1, 0) && a.RT && !a.T)
            return "ZoneLineLeft";
    }

    // Outer corners.
    if (Is(m, n, 1, 1) && !a.B && !a.R && a.RB)
        return "ZoneOuterLT";
    // Only the diagonal neighbour is playable here. The sprite is named for the corner of the zone
    // it rounds off, not for the quarter: the upper right quarter touches the lower left corner of
    // the cell at RT.
    if (Is(m, n, 1, 0) && !a.T && !a.R && a.RT)
        return "ZoneOuterLB";
    if (Is(m, n, 0, 1) && !a.L && !a.B && a.LB)
        return "ZoneOuterRT";
    if (Is(m, n, 0, 0) && !a.L && !a.T && a.LT)
        return "ZoneOuterRB";

    // Borders beside a single neighbour.
    if (n == 1 && !a.L && a.B && !a.LB) {
        // The zone's edge ends at this quarter. If B is the only playable neighbour, the lower
        // left quarter gets ZoneOuterLTR here, the lower right one reaches ZoneOuterRTL further
        // down, and the upper two stay empty.
        if (m == 0)
            return "ZoneOuterLTR";
        if (!a.R && a.RB)
            return "ZoneLineTop";
    }
    if (m == 1 && a.R && !a.T && !a.RT) {
        if (n == 0)
            return "ZoneOuterLTB";
        if (!a.B && a.RB)
            return "ZoneLineLeft";
    }
    if (n == 0 && !a.L && a.T && !a.LT) {
        if (m == 0)
            return "ZoneOuterLBR";
        if (!a.R && a.RT)
            return "ZoneLineBottom";
    }
    if (m == 1 && a.R && !a.B && !a.RB) {
        if (n == 1)
            return "ZoneOuterLBT";
        if (!a.T && a.RT)
            return "ZoneLineLeft";
    }
    if (n == 1 && !a.R && a.B && !a.RB) {
        if (m == 1)
            return "ZoneOuterRTL";
        if (!a.L && a.LB)
            return "ZoneLineTop";
    }
    if (m == 0 && a.L && !a.T && !a.LT) {
        if (n == 0)
            return "ZoneOuterRTB";
        if (!a.B && a.LB)
            return "ZoneLineRight";
    }
    if (m == 0 && a.L && !a.B && !a.LB) {
        if (n == 1)
            return "ZoneOuterRBT";
        if (!a.T && a.LT)
            return "ZoneLineRight";
    }
    if (n == 0 && !a.R && a.T && !a.RT) {
        if (m == 1)
            return "ZoneOuterRBL";
        if (!a.L && a.LT)
            return "ZoneLineBottom";
    }
    // Reached exactly when none of the three neighbours that the quarter touches is playable;
    // Refresh then creates no node for it.
    return {};
}

void Match3BlockBackground::Init(const BlockAreaGame& blockArea) {
    // Only the address is kept, so the block area must outlive every later Refresh.
    m_blockArea = &blockArea;
    m_isReleased = false;
    m_atlas = content::GameBundleManager::LoadAtlas(ZoneAtlas);
    Refresh();
}

void Match3BlockBackground::Refresh() {
    if (!m_blockArea)
        return;
    const BlockAreaGame& area = *m_blockArea;
    // The stage is fetched anew on each refresh. If there is none, the return below comes before
    // DestroyPieces, so the pieces already drawn stay.
    m_stageData = area.stageData.get();
    if (!m_stageData)
        return;
    const board::StageData& stage = *m_stageData;
    m_grids = stage.GridData;
    DestroyPieces();

    Match3Atlas& atlas = Match3Atlas::Instance();
    const float w = area.CurBlockWidth;
    const float h = area.CurBlockHeight;
    const Vec3 scale{area.BlockScaleX * ZoneArtScale, area.BlockScaleY * ZoneArtScale, 0};
    const NodeHandle self = GetNode();
    // New objects start on the default layer, which the board's camera does not draw.
    const int layer = Owner().Layer();
    // The border is drawn in the unplayable cells next to the zone, so the loops go one cell
    // beyond the used area on each side: columns 0 to 8 are visited as -1 to 9.
    for (int i = area.BlockXStart - 1; i <= area.BlockXEnd + 1; ++i) {
        for (int j = area.BlockYStart - 1; j <= area.BlockYEnd + 1; ++j) {
            for (int m = 0; m < 2; ++m) {
                for (int n = 0; n < 2; ++n) {
                    const std::string_view sprite = QuarterSprite(stage, i, j, m, n);
                    if (sprite.empty())
                        continue;
                    const NodeHandle quarter = Node::Create(fmt::format("ZoneGrid({0},{1},{2},{3})", i, j, m, n), self);
                    quarter->SetLayer(layer);
                    // The quarters' centres lie a quarter of a cell from the cell's centre. With
                    // cells of 100 by 100 and Pos at zero, cell (0, 0) has x at 25 and 75, and y
                    // at -25 and -75, since y is turned upward for the layer.
                    const float x = area.GetXPosF(i) - w / 4 + static_cast<float>(m) * w / 2;
                    const float y = h / 4 - area.GetYPosF(j) - static_cast<float>(n) * h / 2;
                    quarter->SetLocalPosition({x, y, 0});
                    quarter->SetLocalScale(scale);
                    const Handle<SpriteRenderer> renderer = quarter->Add<SpriteRenderer>();
                    renderer->SetSprite(atlas.GetSprite(ZoneAtlas, std::string(sprite)));
                    renderer->SetSortingOrder(Match3LayerDepth::GameZone);
                    m_gridAngles.push_back(quarter);
                }
            }
            // Every other playable cell is a shade darker.
            const bool playable =
                i >= 0 && i < board::BoardSize && j >= 0 && j < board::BoardSize && stage.GridData(i, j) != 0;
            // Cells whose column and row are both even or both odd are skipped, which makes a
            // chequered pattern: (0, 0) and (1, 1) stay plain, (1, 0) and (0, 1) get the extra
            // sprite.
            if (!playable || (i % 2 == 0) == (j % 2 == 0))
                continue;
            const NodeHandle grid = Node::Create("Grid", self);
            grid->SetLayer(layer);
            grid->SetLocalPosition(area.GetPos(i, j));
            grid->SetLocalScale({scale.x, scale.y, 1});
            const Handle<SpriteRenderer> renderer = grid->Add<SpriteRenderer>();
            renderer->SetSprite(atlas.GetSprite(ZoneAtlas, "GameZoneGrid"));
            renderer->SetSortingOrder(Match3LayerDepth::GameZoneGrid);
            m_gridAddSprites.push_back(grid);
        }
    }
}

void Match3BlockBackground::DestroyPieces() {
    for (const NodeHandle& piece : m_gridAngles) {
        if (piece)
            piece->Destroy();
    }
    for (const NodeHandle& piece : m_gridAddSprites) {
        if (piece)
            piece->Destroy();
    }
    // Emptying the lists lets Refresh fill them afresh and makes a second call harmless.
    m_gridAngles.clear();
    m_gridAddSprites.clear();
}

void Match3BlockBackground::Release() {
    // The flag pairs one unload with the load in Init, so a repeated Release does not unload the
    // atlas again.
    if (m_isReleased)
        return;
    m_isReleased = true;
    DestroyPieces();
    m_atlas = nullptr;
    content::GameBundleManager::UnLoadAtlas(ZoneAtlas);
}

} // namespace level
