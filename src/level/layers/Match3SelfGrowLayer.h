#pragma once

#include "level/layers/IMatch3TransporterMoveLayer.h"
#include "level/layers/Match3Layer.h"

namespace engine {
class Template;
}

namespace level {

// The cream that spreads over pieces. Its views stand among them, so the layer may be added to any object.
class Match3SelfGrowLayer : public Match3Layer, public IMatch3TransporterMoveLayer {
public:
    void RefreshAll() override { RefreshEveryCell(); }
    void RefreshElem(int x, int y) override;

    void Create(int x, int y, bool createAnim);
    void ResetDepth(int x, int y);
    void PlayAnim(int x, int y, std::string_view anim);

    void UpdatePositionTransporter(int x, int y, engine::Vec3 pos) override;
    void UpdateScaleTransporter(int x, int y, engine::Vec3 scale) override;
    void MoveBlock(const Conveyors& transporter) override;
    void Reset(Position cell);

private:
    engine::NodeHandle ViewAt(int x, int y) const;

    std::shared_ptr<engine::Template> m_template;

protected:
    std::unique_ptr<LayerElem> DoCreateLayerElem() override;
};

} // namespace level
