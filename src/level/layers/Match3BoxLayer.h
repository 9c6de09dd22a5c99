#pragma once

#include "level/layers/IMatch3TransporterMoveLayer.h"
#include "level/layers/Match3Layer.h"

#include <array>

namespace engine {
class Template;
}

namespace level {

class BlockInstanceBox;

// The boxes. Their views stand among the pieces, so the layer may be added to any object.
class Match3BoxLayer : public Match3Layer, public IMatch3TransporterMoveLayer {
public:
    void Init(Match3Game& game, const std::string& atlasName = {}) override;
    void Init(int x, int y);
    void RefreshAll() override {}
    // Shows the damage done since the last time.
    void RefreshElem(int x, int y) override;

    void UpdatePositionTransporter(int x, int y, engine::Vec3 pos) override;
    void UpdateScaleTransporter(int x, int y, engine::Vec3 scale) override;
    void MoveBlock(const Conveyors& transporter) override;
    void Reset(Position cell);

    void RefreshStateEditor(int x, int y);
    void RefreshEditor(int x, int y);

private:
    void CheckInstance(int x, int y, int color);
    engine::Handle<BlockInstanceBox> BoxAt(int x, int y) const;
    const engine::Template* BoxTemplate(int color);

    std::array<std::shared_ptr<engine::Template>, 7> m_boxTemplates;
    engine::NodeHandle parent;

protected:
    std::unique_ptr<LayerElem> DoCreateLayerElem() override;
};

} // namespace level
