/*
 * Builds three small popups by tying their named buttons to the static Pop or QuitGame.
 */
#include "account/windows/NoticeWindows.h"

#include "core/config/GameEnviroment.h"

namespace account {

UIComplaint::UIComplaint() : PopupWindow("UIComplaint") {
    SetButttonEvent("CancleBtn", Pop);
    SetButttonEvent("SubmitBtn", Pop);
}

UIOpenIDFA::UIOpenIDFA() : PopupWindow("UIOpenIDFA") {
    SetButttonEvent("Close", Pop);
    const bool pellun = core::GameEnviroment::Instance().Channel == core::GameEnviroment::GameChannel::IOSPellun;
    // The two pictures get opposite values, so one of them shows on any channel, whatever the
    // layout had set.
    SetChildActive("Image_Pellun", pellun);
    SetChildActive("Image_OB", !pellun);
}

UIQuitConfirm::UIQuitConfirm() : PopupWindow("UIQuitConfirm") {
    SetButttonEvent("ConfirmBtn", QuitGame);
    SetButttonEvent("CancelBtn", Pop);
}

} // namespace account
