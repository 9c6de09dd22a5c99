#pragma once

#include "level/layers/Match3Layer.h"

namespace engine {
class Template;
}

namespace level {

// Marks the cells through which fruit leaves the board.
class Match3FruitExistLayer : public Match3Layer {
public:
    void Init(Match3Game& game, const std::string& atlasName = {}) override;

private:
    void CreateFruitExit(const engine::Template& prefab, int x, int y);
};

} // namespace level
