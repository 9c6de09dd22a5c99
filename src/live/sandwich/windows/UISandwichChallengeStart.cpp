#include "live/sandwich/windows/UISandwichChallengeStart.h"

#include "core/helpers/Util.h"
#include "live/common/windows/WindowSupport.h"
#include "live/sandwich/SandwichChallengeManager.h"
#include "ui/windows/UIManager.h"

namespace live {

UISandwichChallengeStart::UISandwichChallengeStart()
    : UI("UISandwichChallengeStart", HudState::Hide, ShowType::Normal) {
    SetScale();
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    SetButttonEvent("OKBtn", [this] { Play(); });
}

void UISandwichChallengeStart::OnUpdate() {
    SetChildText("LeftTime", core::Util::GetTimeStrDH_Or_HMS(SandwichChallengeManager::Instance().GetLeftTime()));
}

void UISandwichChallengeStart::OnBackKey() {
    ui::UIManager::Instance().Pop();
}

void UISandwichChallengeStart::Play() {
    ui::UIManager::Instance().Pop();
    OpenStageInfo();
}

} // namespace live
