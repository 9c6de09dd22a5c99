#pragma once

#include "engine/util/Enum.h"

#include <array>
#include <functional>

namespace board {

NAMED_ENUM(TDirection, EDir_Up, EDir_Right, EDir_Down, EDir_Left, EDir_UpRight, EDir_DownRight, EDir_LeftDown,
           EDir_LeftUp, None);

// The order in which the rules visit a cell's neighbours.
constexpr std::array<TDirection, 4> StraightDirections{TDirection::EDir_Up, TDirection::EDir_Right,
                                                       TDirection::EDir_Down, TDirection::EDir_Left};
constexpr std::array<TDirection, 4> DiagonalDirections{TDirection::EDir_UpRight, TDirection::EDir_DownRight,
                                                       TDirection::EDir_LeftDown, TDirection::EDir_LeftUp};

// A cell of the board: column x from the left, row y from the top. Level files pack it into x + 100 * y.
struct Position {
    static const Position UnAvailablePos;
    // The step of each TDirection.
    static const std::array<Position, 8> direction;

    constexpr Position() = default;
    constexpr Position(int column, int row) : x(column), y(row) {}
    constexpr explicit Position(int packed) : x(packed % 100), y(packed / 100) {}

    constexpr void Set(int column, int row) { *this = {column, row}; }
    constexpr void FromInt(int packed) { *this = Position(packed); }
    constexpr int ToInt() const { return x + 100 * y; }

    constexpr void MakeItUnAvailable() { x = -999999; }
    // Says only that the position was not marked unavailable; it may still lie off the board.
    constexpr bool IsAvailable() const { return x >= -99998; }

    // Moves this position and returns it. Throws for TDirection::None.
    Position GoOneStep(TDirection dir);

    // The square of the distance.
    static constexpr int GetSqrtDistance(Position a, Position b) {
        return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    }

    float Distance(Position other) const;

    constexpr Position operator+(Position other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Position&) const = default;

    int x = 0;
    int y = 0;
};

inline constexpr Position Position::UnAvailablePos{-999999, -999999};
inline constexpr std::array<Position, 8> Position::direction{
    {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};

} // namespace board

template <>
struct std::hash<board::Position> {
    size_t operator()(board::Position p) const { return static_cast<size_t>(p.x) * 8191 + static_cast<size_t>(p.y); }
};
