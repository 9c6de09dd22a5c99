#pragma once

#include "account/windows/PopupWindow.h"
#include "core/text/SystemLanguage.h"

namespace account {

// Lists the languages on offer, each under its own name.
class UIChangeLanguage : public PopupWindow {
public:
    UIChangeLanguage();

private:
    void AddList();
    static void OnChangeLanguageBtn(core::SystemLanguage language);
    static void OnChangeLanguage();
};

} // namespace account
