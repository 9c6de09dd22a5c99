#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace map {

// Shows the overlay of the chapter on display. The first mask is chapter 1's.
class MapMaskManager : public engine::Component {
public:
    // Null until one has started.
    static engine::Handle<MapMaskManager> Singleton();
    // Does nothing on a map without masks.
    static void UpdateMask();

    void Describe(engine::Fields& fields) override;

    std::vector<engine::NodeHandle> masks;

private:
    void Start() override;
};

} // namespace map
