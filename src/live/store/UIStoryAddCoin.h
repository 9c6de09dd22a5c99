#pragma once

#include "engine/util/Event.h"
#include "live/StoredKeys.h"
#include "ui/windows/UI.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace live {

// The one-time coin gift of a story. The coins fly to the HUD; the gift counts as handed out from the moment they are
// credited, so that it is never given twice.
class UIStoryAddCoin : public ui::UI {
public:
    static constexpr const char* Name = "UIStoryAddCoin";

    // The stored mark of a story's gift.
    static core::KeyName GiftKey(const std::string& key) { return keys::FSMAddCoin_.With(key); }

    UIStoryAddCoin(int coin, std::string key, engine::Action cb);

private:
    void OnGet();

    int m_coinNum = 0;
    std::string m_key;
    engine::Action m_cb;
    engine::Handle<engine::Button> m_getBtn;
    engine::Handle<engine::Label> m_goldTxt;
    engine::NodeHandle m_coinTransform;
    engine::NodeHandle m_coinFrom;
    bool m_isEffect = false;
};

} // namespace live
