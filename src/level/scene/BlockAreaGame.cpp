/*
 * Sizes and places the board on the screen, and converts between cells, scene positions and
 * touches. Init settles the cell size and Pos, and the conversions read them, so it has to run
 * first. Pos and the touch code count y downwards, while the scene positions returned here have it
 * negated. The screen position and the temporary transform also need the root, whereas touch
 * lookup manages without it.
 */
#include "level/scene/BlockAreaGame.h"

#include "board/model/GameUtil.h"
#include "core/config/CustomConfig.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/AnchoredRect.h"
#include "level/scene/Match3Root.h"

#include <algorithm>
#include <cmath>

namespace level {

using namespace engine;
using board::GameUtil;
using core::CustomConfig;

namespace {

// The board may take no more of the screen's height.
constexpr float MaxBoardHeight = 1000;

} // namespace

float BlockAreaGame::WidgetScale() {
    return std::min(1.0f, static_cast<float>(Screen::Width()) / WidgetsFullSizeFrom);
}

BlockAreaGame::BlockAreaGame(std::shared_ptr<board::StageData> stage, Handle<Match3Root> root)
    : BlockArea(std::move(stage)), match3Root(root) {}

void BlockAreaGame::Init() {
    InitAreaStartEnd();

    const float nominalWidth = GameUtil::BlockWidth();
    const float nominalHeight = GameUtil::BlockHeight();
    float w = nominalWidth;
    float h = nominalHeight;
    // Both limits only ever shrink the cell and keep its proportions. For 12 rows of 100 the
    // height is 1200, so h becomes 83.3 and w falls by the same ratio. The width check below
    // starts from this reduced size, so it cannot break the height limit again.
    if (h * static_cast<float>(BlockAreaHeight) > MaxBoardHeight) {
        h = MaxBoardHeight / static_cast<float>(BlockAreaHeight);
        w = h * nominalWidth / nominalHeight;
    }
    // Between the widgets at the sides: on a narrow screen the board gives up size before they do, and leaves the
    // middle when one side needs more room than the other.
    // The widgets swap sides where the screen reads from the right.
    const bool mirrored = AnchoredRect::RightToLeft();
    const auto width = static_cast<float>(Screen::Width());
    const float left = (mirrored ? RightWidgets : LeftWidgets) * WidgetScale();
    const float right = (mirrored ? LeftWidgets : RightWidgets) * WidgetScale();
    const float room = width - left - right;
    if (w * static_cast<float>(BlockAreaWidth) > room) {
        w = room / static_cast<float>(BlockAreaWidth);
        h = w * nominalHeight / nominalWidth;
    }
    CurBlockWidth = w;
    CurBlockHeight = h;
    BlockScaleX = w / nominalWidth;
    BlockScaleY = h / nominalHeight;

    const float boardWidth = w * static_cast<float>(BlockAreaWidth);
    // The board stays centred unless that would push it under a side's widgets. On a width of 1000
    // with 300 taken at the left, 100 at the right and a board 500 wide, the middle may lie from
    // 550 to 650, so it moves from 500 to 550.
    const float middle = std::clamp(width / 2, left + boardWidth / 2, width - right - boardWidth / 2);
    // Pos belongs to column 0 and row 0 of the whole grid, not to the first cell in use. If the
    // used area starts at column 2 and cells are 80 wide, Pos.x lies 160 to the left of the
    // visible board.
    Pos.x = middle - boardWidth / 2 - w * static_cast<float>(BlockXStart);
    Pos.y = (static_cast<float>(Screen::Height()) - h * static_cast<float>(BlockAreaHeight)) / 2 -
            h * static_cast<float>(BlockYStart);

    // The root comes last, when the cell size and Pos are already final.
    if (match3Root) {
        match3Root->Owner().SetActive(true);
        match3Root->Init();
    }
}

float BlockAreaGame::_GetBlockWorldPosX(int x) const {
    return GetXPosF(x) + CustomConfig::GameAreaOffset().x;
}

float BlockAreaGame::_GetBlockWorldPosY(int y) const {
    return GetYPosF(y) + CustomConfig::GameAreaOffset().y;
}

Vec3 BlockAreaGame::GetBlockWorldPos(int x, int y) const {
    return {_GetBlockWorldPosX(x), -_GetBlockWorldPosY(y), 0};
}

Vec3 BlockAreaGame::GetBlockWorldPosCenter() const {
    const Vec3 offset = CustomConfig::GameAreaOffset();
    return {Pos.x + CurBlockWidth * static_cast<float>(BlockAreaWidth) / 2 + offset.x,
            -Pos.y - CurBlockHeight * static_cast<float>(BlockAreaHeight) / 2 - offset.y, 0};
}

// There is a single shared node, moved by each call. Read its position before asking for another
// cell, as GetBlockScreenPosition does.
NodeHandle BlockAreaGame::GetBlockTransformTemp(int x, int y) const {
    const NodeHandle temp = Require(match3Root).blockPositionTemp;
    Require(temp).SetLocalPosition(GetPos(x, y));
    return temp;
}

Vec3 BlockAreaGame::GetBlockScreenPosition(const board::Area& area) const {
    // The far corner is inclusive, hence the minus one: a 2 by 2 area at (2,3) runs to (3,4).
    return GetBlockScreenPosition(area.pos.x, area.pos.y, area.pos.x + area.width - 1, area.pos.y + area.height - 1);
}

Vec3 BlockAreaGame::GetBlockScreenPosition(int x1, int y1, int x2, int y2) const {
    const Vec3 first = GetBlockTransformTemp(x1, y1)->Position();
    const Vec3 second = GetBlockTransformTemp(x2, y2)->Position();
    return Require(Require(match3Root).match3Camera).WorldToScreen((first + second) * 0.5f);
}

board::Position BlockAreaGame::TranslateTouch(Vec2 screenPoint) const {
    int ox = 0;
    int oy = 0;
    return TranslateTouch(screenPoint, ox, oy);
}

board::Position BlockAreaGame::TranslateTouch(Vec2 screenPoint, int& ox, int& oy) const {
    // Touches come in the screen's own units, which are as high as the design screen.
    const int designHeight = Screen::Height();
    const int screenHeight = Screen::Height();
    ox = designHeight * static_cast<int>(screenPoint.x) / screenHeight;
    // Flips y, which is measured from the bottom in the touch and from the top in the board: on a
    // screen 1000 high, 300 becomes 700.
    oy = designHeight * static_cast<int>(static_cast<float>(screenHeight) - screenPoint.y) / screenHeight;
    return GetBlockSetByTouch(ox, oy);
}

board::Position BlockAreaGame::GetBlockSetByTouch(int x, int y) const {
    int cameraShift = 0;
    if (match3Root && match3Root->match3Camera)
        cameraShift = static_cast<int>(match3Root->match3Camera->Owner().LocalPosition().x);
    const float lx = static_cast<float>(x + cameraShift);
    const float fy = static_cast<float>(y);
    const float w = CurBlockWidth;
    const float h = CurBlockHeight;
    const float span = static_cast<float>(board::BoardSize);
    // The whole grid is tested rather than the used area, so a touch can give a cell outside that
    // area.
    if (lx < Pos.x || fy < Pos.y || lx > Pos.x + span * w || fy > Pos.y + span * h)
        return Position::UnAvailablePos;

    const int cx = static_cast<int>((lx - Pos.x) / w);
    const int cy = static_cast<int>((fy - Pos.y) / h);
    // A touch exactly on the bottom edge passes the test above but divides out to row BoardSize,
    // so it is turned away here. On the right edge the loop below skips the column that is too
    // high and settles on the last one.
    if (cy < 0 || cy >= board::BoardSize)
        return Position::UnAvailablePos;

    Position best = Position::UnAvailablePos;
    float bestDistance = 999999;
    // The row is fixed, so only the horizontal distance decides. With Pos.x 100, w 80 and lx 270,
    // cx is 2; the centres 220, 300 and 380 are 50, 30 and 110 away, and column 2 wins.
    for (int i = cx - 1; i <= cx + 1; ++i) {
        if (i < 0 || i >= board::BoardSize)
            continue;
        const float dx = Pos.x + w * static_cast<float>(i) + w / 2 - lx;
        const float dy = Pos.y + h * static_cast<float>(cy) + h / 2 - fy;
        const float distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = {i, cy};
        }
    }
    return best;
}

} // namespace level
