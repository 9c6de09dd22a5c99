#include "mapwindows/UINoMoreStar.h"

#include "core/AppPorts.h"
#include "core/player/LocalUser.h"
#include "ui/hud/TownHud.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/windows/UIManager.h"

namespace mapwindows {

using namespace ui;

using ui::UIManager;

UINoMoreStar::UINoMoreStar() : UI("UINoMoreStar", HudState::ShowRes) {
    AlignBottom("RoleOffset");
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    SetButttonEvent("PlayBtn", [this] { OnPlay(); });
}

void UINoMoreStar::OnBackKey() {
    UIManager::Instance().Pop();
}

void UINoMoreStar::OnPlay() {
    // Past the last level there is no level to send the player to, and no heart to spend on one.
    if (core::LocalUser::Current().AreAllStagesCleared()) {
        UIMessageBox::ShowConfirm("MissionComplete", nullptr, "MissionCompleteTitle");
        return;
    }
    SetCloseTrigger("move_out_play");
    ui::TownHud::Instance().HideAllItem();
    core::AppFlow::Get().OpenStageInfo();
}

} // namespace mapwindows
