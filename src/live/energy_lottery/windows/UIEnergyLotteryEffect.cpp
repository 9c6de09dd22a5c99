#include "live/energy_lottery/windows/UIEnergyLotteryEffect.h"

#include "board/data/StageDataRuntime.h"
#include "core/base/Timer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "ui/numbers/NumberDrawerUGUI.h"

namespace live {

namespace {

constexpr float HideDelay = 1;

} // namespace

UIEnergyLotteryEffect::UIEnergyLotteryEffect() : UI(Name, HudState::NotChange) {
    Num = &Child<ui::NumberDrawerUGUI>("Num");
    // Its pulse draws its pictures smaller than packed: they come with their smaller copies, rather than have the first
    // pulse, in the middle of a cascade, make them from the picture in the context.
    for (const engine::Handle<engine::Image>& image :
         GetNode()->GetAllInChildren<engine::Image>(engine::Inactive::Include)) {
        if (const std::shared_ptr<engine::Sprite>& sprite = image->GetSprite(); sprite && sprite->GetTexture())
            engine::Graphics::PrepareAhead(*sprite->GetTexture(), true);
    }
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
