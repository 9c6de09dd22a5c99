#pragma once

#include "engine/util/Handle.h"
#include "ui/windows/UI.h"

namespace board {
class StageDataRuntime;
}

namespace ui {
class NumberDrawerUGUI;
}

namespace live {

// The counter of lottery energy that a level has collected, shown over the board while the energy flies to it.
class UIEnergyLotteryEffect : public ui::UI {
public:
    static constexpr const char* Name = "UIEnergyLotteryEffect";

    UIEnergyLotteryEffect();

    // Binds the level's data and shows 0.
    void ShowEffect(board::StageDataRuntime* runtimeStageData);
    // The level has collected that much more energy.
    void SetCount(int count);
    // One unit has arrived; the counter hides a second later.
    void ShowAdd();

    int ShownCount() const { return showCount; }

private:
    board::StageDataRuntime* runtimeStageData = nullptr;
    int showCount = 0;
    engine::Handle<ui::NumberDrawerUGUI> Num;
};

} // namespace live
