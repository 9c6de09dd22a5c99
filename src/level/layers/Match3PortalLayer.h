#pragma once

#include "level/layers/Match3Layer.h"

namespace level {

// Marks both ends of each visible portal.
class Match3PortalLayer : public Match3Layer {
public:
    void RefreshAll() override;

protected:
    std::unique_ptr<LayerElem> DoCreateLayerElem() override;
};

} // namespace level
