#pragma once

#include "ui/windows/UIBase.h"

namespace ui {
class UIEffect;
}

namespace level {

// The base of the widgets beside the board. They are not on the window stack: they live under the anchors of the
// board's root, and stay while the player plays. Make one with std::make_shared.
class Match3UI : public ui::UIBase {
public:
    // Instantiates the template of that name, inactive; throws when there is none.
    Match3UI(std::string name, engine::NodeHandle parent);

    virtual void Show();
    virtual void OnShowEffectEnd() {}
    // Without a close effect this only disables the buttons.
    void Hide();
    void PlayAnimByTrigger(std::string_view trigger);
    void SetCloseTrigger(std::string trigger);
    void Update();
    void Release();

protected:
    // May be null.
    engine::Handle<ui::UIEffect> m_effect;
};

} // namespace level
