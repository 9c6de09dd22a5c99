#pragma once

#include "level/layers/Match3Layer.h"

namespace level {

// The ice under the pieces, of every kind but the inner layer of strong ice.
class Match3IceLayer : public Match3Layer {
public:
    void Init(Match3Game& game, const std::string& atlasName = {}) override;
    void RefreshAll() override { RefreshEveryCell(); }
    void RefreshElem(int x, int y) override;
    // A fresh sprite for the cell's element.
    engine::Handle<engine::SpriteRenderer> CreateIce(int x, int y);
    // Ice under a cover stays where it is.
    void SetHighLight(int x, int y) override;
    void HideHighLight(int x, int y) override;

private:
    bool IsUnderCover(int x, int y) const;
};

} // namespace level
