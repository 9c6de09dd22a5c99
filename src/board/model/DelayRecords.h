#pragma once

#include "board/model/LogicBlock.h"
#include "engine/util/Handle.h"

#include <functional>
#include <memory>

// Work that the rules or level play queue for a later frame.
namespace board {

// The after-effects of an eaten cell: its layers, the things around it and the cream next to it.
struct DelayProceedGrid {
    DelayProceedGrid() = default;
    DelayProceedGrid(Position pos, TBlockColor kind) : x(pos.x), y(pos.y), color(kind) {}
    // A copy that refers to the piece now standing on the cell of another board.
    DelayProceedGrid(const DelayProceedGrid& other, const Match3Logic& logic);

    int x = 0;
    int y = 0;
    TBlockColor color = TBlockColor::None;
    float startTime = 0;
    bool bProcessThingsAround = false;
    bool bProcessSelfGrown = false;
    bool bHitBySpecial = false;
    BlockPtr block;
};

// A plane factory that has fired.
struct DelayPlaneFactory {
    DelayPlaneFactory(Position cell, const LogicBlock& factory) : pos(cell), color(factory.color) {}

    Position pos;
    TBlockColor color;
};

// A plane that a special has hit and that waits for its turn to take off.
struct DelayEatPlane {
    DelayEatPlane(Position cell, BlockPtr plane)
        : pos(cell), color(engine::Require(plane).color), hp(plane->Hp), block(std::move(plane)) {}

    Position pos;
    TBlockColor color;
    int hp;
    BlockPtr block;
};

// The flights of one plane. `Flights` is level play's own type.
template <class Flights>
struct DelayPlaneFlyEffect {
    Flights planeFlys;
    // Called for each landing.
    std::function<void(Position)> cb;
    bool delayed = false;
};

// A piece that the candles turn into a plane.
struct CandleChangePlaneInfo {
    TBlockColor color = TBlockColor::None;
    Position pos;
};

struct DelayNestEffect {
    TBlockColor color = TBlockColor::None;
    Position pos;
    engine::NodeHandle effect;
};

struct DelayNestShoot {
    TBlockColor color = TBlockColor::None;
    Position from;
    Position to;
};

} // namespace board
