/*
 * Shows a snapshot of the lottery energy as text and as a bar, then half a second later picks the
 * animation and one of two particle effects. Awake takes the snapshot and hides the linker, and
 * Start schedules the delayed part. A ShowLinker call in between still decides which effect comes
 * on.
 */
#include "live/energy_lottery/windows/UIEnergyLottery_Progress.h"

#include "core/base/Timer.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "live/energy_lottery/EnergyLotteryManager.h"

#include <fmt/format.h>

namespace live {

using namespace engine;

namespace {

constexpr float PlayDelay = 0.5f;

} // namespace

REGISTER_COMPONENT(UIEnergyLottery_Progress);

void UIEnergyLottery_Progress::Describe(Fields& fields) {
    fields("progress", progress);
    fields("slider", slider);
    fields("anim", anim);
    fields("linker", linker);
    fields("FX_Particles_StageInfo", FX_Particles_StageInfo);
    fields("FX_Particles_StageWin", FX_Particles_StageWin);
}

void UIEnergyLottery_Progress::Awake() {
    if (linker)
        linker->SetActive(false);
    showCurrent = EnergyLotteryManager::Instance().GetCurrentEnergy();
    SetProgress();
}

void UIEnergyLottery_Progress::Start() {
    Play();
}

// Draws the energy cached by Awake but reads the cost afresh, so calling this again does not pick
// up energy gained since.
void UIEnergyLottery_Progress::SetProgress() {
    const int cost = EnergyLotteryManager::Instance().GetNormalUseEnergy();
    if (progress)
        progress->SetText(fmt::format("{}/{}", showCurrent, cost));
    // 30 energy against a cost of 50 sets 0.6. A cost of 0 would divide by zero, so the bar then
    // keeps its value.
    if (slider && cost > 0)
        slider->SetValue(static_cast<float>(showCurrent) / static_cast<float>(cost));
}

void UIEnergyLottery_Progress::Play() {
    // The spin check and isShowLinker are both read when the delay ends, not when Play is called.
    core::Timer::AddDelayFunc(PlayDelay, Bind([this] {
                                  if (anim)
                                      anim->Play(EnergyLotteryManager::Instance().CanLotteryNormal()
                                                     ? "UIEnergyLottery_Progress_Flicker"
                                                     : "UIEnergyLottery_Progress_Idle");
                                  if (FX_Particles_StageInfo)
                                      FX_Particles_StageInfo->SetActive(isShowLinker);
                                  if (FX_Particles_StageWin)
                                      FX_Particles_StageWin->SetActive(!isShowLinker);
                              }));
}

// Has to come after Awake, which would hide the linker again.
void UIEnergyLottery_Progress::ShowLinker() {
    if (linker)
        linker->SetActive(true);
    isShowLinker = true;
}

} // namespace live
