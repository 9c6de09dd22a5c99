#pragma once

#include "ui/windows/UI.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace ui {

enum class ButtonMode { LeftOk_RightCancle, LeftCancel_RightOK, JustOK };

// A title, a message, and one button or two. Texts are localization keys or finished texts. The single button closes
// the box and then runs the left action; the actions of a box with two buttons have to close it themselves.
class MessageBoxBase : public ui::UI {
public:
    static constexpr const char* DefaultTitle = "UIMessageTitle";

    void SetTitle(const std::string& title);
    // In place of the tick and the cross.
    void SetButtonText(const std::string& left, const std::string& right);

protected:
    MessageBoxBase(std::string layout, const std::string& msg, engine::Action leftFunc, engine::Action rightFunc,
                   ButtonMode mode, const std::string& title);

    void ShowButtonLabels(bool show);

private:
    void ArrangeButtons(ButtonMode mode);
    void OnMidButton();
    void OnLeftButton() { engine::Invoke(m_left); }
    void OnRightButton() { engine::Invoke(m_right); }

    engine::Handle<engine::Label> m_msgLabel;
    engine::Handle<engine::Label> m_titleLabel;
    engine::Action m_left;
    engine::Action m_right;
    engine::Handle<engine::Button> m_leftBtn;
    engine::Handle<engine::Button> m_midBtn;
    engine::Handle<engine::Button> m_rightBtn;
    // The first label inside each of the two buttons.
    engine::Handle<engine::Label> m_leftTxt;
    engine::Handle<engine::Label> m_rightTxt;
    engine::Handle<engine::Image> m_leftBtnSprite;
    engine::Handle<engine::Image> m_rightBtnSprite;
    // Where the template puts the two buttons.
    engine::Vec3 m_leftBtnPos{0};
    engine::Vec3 m_rightBtnPos{0};
};

// The ways to open a Box.
template <class Box>
class MessageBoxOpeners {
public:
    using Action = engine::Action;
    using Text = const std::string&;

    static std::shared_ptr<Box> ShowConfirm(Text text, Action confirmFunc = nullptr, Text title = Box::DefaultTitle);

    static std::shared_ptr<Box> ShowCancleConfirm(Text text, Action leftFunc, Action rightFunc,
                                                  Text title = Box::DefaultTitle);
    static std::shared_ptr<Box> ShowCancleConfirmText(Text text, Action leftFunc, Action rightFunc, Text leftText,
                                                      Text rightText, Text title = Box::DefaultTitle);

    // The two buttons change places, so that the left action's stands on the right.
    static std::shared_ptr<Box> ShowConfirmCancle(Text text, Action leftFunc, Action rightFunc,
                                                  Text title = Box::DefaultTitle);
    static std::shared_ptr<Box> ShowConfirmCancleText(Text text, Action leftFunc, Action rightFunc, Text leftText,
                                                      Text rightText, Text title = Box::DefaultTitle);
};

} // namespace ui
