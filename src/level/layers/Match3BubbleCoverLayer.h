#pragma once

#include "level/layers/Match3Layer.h"

namespace engine {
class Template;
}

namespace level {

// The foam over the pieces, and the things that hide in it.
class Match3BubbleCoverLayer : public Match3Layer {
public:
    // How a hidden thing reacts in RefreshCollect.
    static constexpr int StayStill = 0;
    static constexpr int Dive = 1;
    static constexpr int Bob = 2;

    void Init(Match3Game& game, const std::string& atlasName = {}) override;

    void Refresh(int x, int y, bool init);
    // The last layer of a cover counts towards the targets when it goes.
    void RefreshBubble(int x, int y);
    void RefreshCollect(int x, int y, bool init, int animType);
    void RefreshDepth(int x, int y);
    int GetBubbleDepth(int x, int y) const;
    // A piece falls through the cell.
    void DropGrid(int x, int y);

    void SetTransparentEditor(int x, int y, bool transparent);
    // Forgets the templates.
    void ReleaseRes();

private:
    using Prefab = std::shared_ptr<engine::Template>;

    void PopCover(int x, int y);

    Prefab m_cover1;
    Prefab m_cover2;
    Prefab m_collect;
    engine::Vec2 m_scale{1, 1};

protected:
    std::unique_ptr<LayerElem> DoCreateLayerElem() override;
};

} // namespace level
