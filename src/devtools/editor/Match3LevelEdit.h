#pragma once

#include "engine/scene/Component.h"

namespace devtools {

// Placed in an editor scene, it opens the game straight on one level.
class Match3LevelEdit : public engine::Component {
public:
    // The level that the game enters in edit mode, for the whole run; 0 for none.
    static int testLevel();
    static void SetTestLevel(int level);

    void Describe(engine::Fields& fields) override;

    int level = 0;

private:
    void Start() override;
};

} // namespace devtools
