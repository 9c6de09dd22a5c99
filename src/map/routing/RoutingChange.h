#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <vector>

namespace map {

// Closes and opens tiles when its object starts, and can undo that when it goes.
class RoutingChange : public engine::Component {
public:
    void DoRoutingChange() const;

    void Describe(engine::Fields& fields) override;

    std::vector<engine::Vec2> disableRouting;
    std::vector<engine::Vec2> enableRouting;
    bool restoreChangeDestroy = false;

private:
    void Start() override { DoRoutingChange(); }
    void OnDestroy() override;
};

} // namespace map
