#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Enum.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace levelui {

NAMED_ENUM(HardLevelUIType, Switch_Image = 1, OnlyShowInHard = 2);

// Gives a widget its hard-level look: swaps the sprite of its image for the "hard_" twin, or shows the widget only on
// hard levels. Placed on widgets of window and HUD layouts; the HUD refreshes its own whenever it is redrawn.
//
//     {"type": "UI_ChangeHardUI", "uiType": "OnlyShowInHard", "afterWin": true}
class UI_ChangeHardUI : public engine::Component {
public:
    static constexpr const char* AtlasName = "UIStageInfoHard";

    void Describe(engine::Fields& fields) override;

    // Applies the look of the current level again.
    void Refresh();

    HardLevelUIType type = HardLevelUIType::Switch_Image;
    // Judges the level just won, for widgets shown after a win, when the current level has moved on.
    bool afterWin = false;

protected:
    void Awake() override;

private:
    void SwitchToHard();
    void SwitchToNormal();

    std::shared_ptr<engine::Sprite> saveSprite;
};

} // namespace levelui
