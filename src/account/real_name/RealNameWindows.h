#pragma once

#include "account/windows/PopupWindow.h"

namespace account {

// Asks for the legal name and the ID card number, and has them verified.
class UIAntiIndulgenceInput : public PopupWindow {
public:
    UIAntiIndulgenceInput();

private:
    void OnShow() override { FocusSoon("NameTxt"); }
    void OnOk();
};

// A message whose button leads to the registration.
class UIAntiIndulgencePrompt : public PopupWindow {
public:
    UIAntiIndulgencePrompt(const std::string& str, const std::string& btnStr);
};

// Shows what registering brings.
class UIAntiIndulgenceShowReward : public PopupWindow {
public:
    UIAntiIndulgenceShowReward();
};

} // namespace account
