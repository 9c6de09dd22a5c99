#pragma once

#include "board/model/Grid.h"
#include "board/model/LogicBlock.h"

#include <array>
#include <memory>

namespace board {
class StageData;
}

namespace engine {
class Template;
}

namespace level {

class Match3EffectManager;
class Match3Game;

// Makes the effects that a level is likely to need before play starts, so that the first matches load nothing.
class GameEffect {
public:
    explicit GameEffect(Match3Game& game) : m_logic(game) {}

    void InitRes(Match3EffectManager& effects, const board::Grid<board::BlockPtr>& blocks,
                 const board::StageData& stage);
    // For a colour from 1 to 6; otherwise null.
    std::shared_ptr<engine::Template> GetPlaneFactoryFlyPrefab(int color);
    // Ends what flies across the screen.
    void Clear();

private:
    Match3Game& m_logic;
    std::array<std::shared_ptr<engine::Template>, board::PlainColorCount> planeFactoryFlyPrefab;
};

} // namespace level
