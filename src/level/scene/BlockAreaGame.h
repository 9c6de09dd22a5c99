#pragma once

#include "board/model/Area.h"
#include "board/rules/BlockArea.h"
#include "engine/util/Handle.h"
#include "engine/util/Math.h"

namespace level {

class Match3Root;

// Where the cells are. Drawing space has the screen's units, from its top-left corner and with y downward; the layers
// use the same numbers with y negated. The used part of the grid is centred, and shrunk if it would not fit.
class BlockAreaGame : public board::BlockArea {
public:
    using Position = board::Position;

    // The widgets beside the board keep their size on screens at least this wide, and shrink on narrower ones.
    static constexpr float WidgetsFullSizeFrom = 1440;
    // How far they reach in from the left and the right edge at full size, with a little air.
    static constexpr float LeftWidgets = 370;
    static constexpr float RightWidgets = 305;
    // The scale of the widgets beside the board.
    static float WidgetScale();

    BlockAreaGame(std::shared_ptr<board::StageData> stage, engine::Handle<Match3Root> root);

    // Fits the board to the screen, and readies the root for it.
    void Init();

    // The centre of a cell in drawing space.
    float GetXPosF(int x) const { return Pos.x + CurBlockWidth * static_cast<float>(x) + CurBlockWidth / 2; }
    float GetYPosF(int y) const { return Pos.y + CurBlockHeight * static_cast<float>(y) + CurBlockHeight / 2; }
    float GetXPosF(Position p) const { return GetXPosF(p.x); }
    float GetYPosF(Position p) const { return GetYPosF(p.y); }
    int GetXPos(int x) const { return static_cast<int>(GetXPosF(x)); }
    int GetYPos(int y) const { return static_cast<int>(GetYPosF(y)); }
    int GetXPos(Position p) const { return GetXPos(p.x); }
    int GetYPos(Position p) const { return GetYPos(p.y); }

    // The centre of a cell in every layer.
    engine::Vec3 GetPos(int i, int j) const { return {GetXPosF(i), -GetYPosF(j), 0}; }
    engine::Vec3 GetPos(Position p) const { return GetPos(p.x, p.y); }
    // The scale of art that was drawn for the nominal cell.
    engine::Vec3 CellScale() const { return {BlockScaleX, BlockScaleY, 1}; }

    // GetPos, shifted as the camera shifts the board on the screen.
    // A cell's centre with the board's configured offset, before y is turned upward.
    float _GetBlockWorldPosX(int x) const;
    float _GetBlockWorldPosY(int y) const;
    engine::Vec3 GetBlockWorldPos(int x, int y) const;
    engine::Vec3 GetBlockWorldPos(Position p) const { return GetBlockWorldPos(p.x, p.y); }
    engine::Vec3 GetBlockWorldPosCenter() const;

    // One shared object, which the next call moves away.
    engine::NodeHandle GetBlockTransformTemp(int x, int y) const;
    engine::NodeHandle GetBlockTransformTemp(Position p) const { return GetBlockTransformTemp(p.x, p.y); }

    // From the screen's bottom left.
    engine::Vec3 GetBlockScreenPosition(int x, int y) const { return GetBlockScreenPosition(x, y, x, y); }
    engine::Vec3 GetBlockScreenPosition(Position p) const { return GetBlockScreenPosition(p.x, p.y); }
    engine::Vec3 GetBlockScreenPosition(const board::Area& area) const;
    engine::Vec3 GetBlockScreenPosition(int x1, int y1, int x2, int y2) const;

    // The cell may lie outside the used area. Off the grid it is the unavailable position.
    Position TranslateTouch(engine::Vec2 screenPoint) const;
    Position TranslateTouch(engine::Vec2 screenPoint, int& ox, int& oy) const;
    Position GetBlockSetByTouch(int x, int y) const;

    float BlockScaleX = 1;
    float BlockScaleY = 1;
    // The top-left corner of cell (0, 0) in drawing space.
    engine::Vec2 Pos{0};
    engine::Handle<Match3Root> match3Root;
};

} // namespace level
