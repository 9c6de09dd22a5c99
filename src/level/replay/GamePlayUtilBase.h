#pragma once

namespace level {

// What goes along with a level, update by update: the record of the play, or a record that plays it.
class GamePlayUtilBase {
public:
    virtual ~GamePlayUtilBase() = default;

    virtual void Update() { ++frame; }

protected:
    int frame = 0;
};

} // namespace level
