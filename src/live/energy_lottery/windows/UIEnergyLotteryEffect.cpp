#include "live/energy_lottery/windows/UIEnergyLotteryEffect.h"

#include "board/data/StageDataRuntime.h"
#include "core/base/Timer.h"
#include "ui/numbers/NumberDrawerUGUI.h"

namespace live {

namespace {

constexpr float HideDelay = 1;

} // namespace

UIEnergyLotteryEffect::UIEnergyLotteryEffect() : UI(Name, HudState::NotChange) {
    Num = &Child<ui::NumberDrawerUGUI>("Num");
}

void UIEnergyLotteryEffect::ShowEffect(board::StageDataRuntime* stageData) {
    runtimeStageData = stageData;
    showCount = 0;
    Num->SetNumberRapid(0);
    Show();
}

void UIEnergyLotteryEffect::SetCount(int count) {
    if (runtimeStageData)
        runtimeStageData->AddLotteryEnergy(count);
}

void UIEnergyLotteryEffect::ShowAdd() {
    ++showCount;
    if (Num)
        Num->SetNumberRapid(showCount);
    core::Timer::AddDelayFunc(HideDelay, Bind([this] { Hide(); }));
}

} // namespace live
