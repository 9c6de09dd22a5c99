#pragma once

#include "account/windows/PopupWindow.h"
#include "core/text/SystemLanguage.h"

namespace engine {
class SpriteAtlas;
}

namespace account {

// Lists the languages on offer, each under its own name.
class UIChangeLanguage : public PopupWindow {
public:
    UIChangeLanguage();

private:
    void AddList();
    static void OnChangeLanguageBtn(core::SystemLanguage language);
    static void OnChangeLanguage();

    std::shared_ptr<engine::SpriteAtlas> atlas;
    engine::NodeHandle m_mark;
};

} // namespace account
