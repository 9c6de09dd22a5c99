#pragma once

#include "engine/input/Input.h"
#include "engine/util/Handle.h"

namespace dev {

class GameRun;

// The player's hand: real input events, with the frames that they take. Points are in screen units.
class Finger {
public:
    explicit Finger(GameRun& game) : m_game(game) {}

    void Tap(engine::Vec2 point, engine::PointerButton button = engine::PointerButton::Primary);
    void Hold(engine::Vec2 point, float seconds);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 12);
    void Press(engine::Key key);

    // Where a tap would reach the object now; nothing when it is off the screen or something else would get the tap.
    static std::optional<engine::Vec2> PointOf(engine::Node& node);

    // Where to tap the object at the path, once it has come to rest. Throws when it stays out of reach for a moment.
    engine::Vec2 Aim(const std::string& path);

private:
    GameRun& m_game;
};

} // namespace dev
