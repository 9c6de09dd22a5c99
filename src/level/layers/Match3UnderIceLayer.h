#pragma once

#include "level/layers/Match3Layer.h"

namespace board {
struct UnderIceItemRuntime;
}

namespace level {

// The breads and salmons under the ice. Each is stored at its top-left cell.
class Match3UnderIceLayer : public Match3Layer {
public:
    void Init(Match3Game& game, const std::string& atlasName = {}) override;
    void RefreshAll() override;

    // Null, and zero, where no item is stored. The size is that of the item standing upright.
    engine::NodeHandle GetSpriteTransform(int x, int y) const;
    engine::Vec2 GetSize(int x, int y) const;

private:
    void RefreshUnderIceItemImg(const std::string& objName, const board::UnderIceItemRuntime& item);

protected:
    std::unique_ptr<LayerElem> DoCreateLayerElem() override;
};

} // namespace level
