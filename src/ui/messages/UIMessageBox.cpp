/*
 * Gives the two kinds of message box their Back behaviour and defines the openers they share. An
 * opener picks the button mode, builds the box and pushes it on the window manager, then returns
 * it to the caller. The variants with captions build the box themselves, since the texts have to
 * be in place before the push.
 */
#include "ui/messages/UIMessageBox.h"

#include "ui/windows/UIManager.h"

namespace ui {

using ui::UIManager;

namespace {

template <class Box>
std::shared_ptr<Box> PushWithCaptions(std::shared_ptr<Box> box, const std::string& left, const std::string& right) {
    box->SetButtonText(left, right);
    UIManager::Instance().Push(box);
    return box;
}

} // namespace

UIMessageBox::UIMessageBox(const std::string& msg, engine::Action leftFunc, engine::Action rightFunc, ButtonMode mode,
                           const std::string& title)
    : MessageBoxBase("UIMessageBox", msg, std::move(leftFunc), std::move(rightFunc), mode, title) {
    // Starts with pictures only; SetButtonText later brings the labels back and hides the
    // pictures.
    ShowButtonLabels(false);
}

// A back action takes precedence over m_CanPopByBackKey and runs even when that is false. Nothing
// is popped in that case, so the action has to close the box itself if it should go.
void UIMessageBox::OnBackKey() {
    if (m_backAction)
        engine::Invoke(m_backAction);
    else if (m_CanPopByBackKey)
        UIManager::Instance().Pop();
}

UIMessageBox_ADS::UIMessageBox_ADS(const std::string& msg, engine::Action leftFunc, engine::Action rightFunc,
                                   ButtonMode mode, const std::string& title)
    : MessageBoxBase("UIMessageBox_ADS", msg, std::move(leftFunc), std::move(rightFunc), mode, title) {}

void UIMessageBox_ADS::OnBackKey() {
    UIManager::Instance().Pop();
}

template <class Box>
std::shared_ptr<Box> MessageBoxOpeners<Box>::ShowConfirm(Text text, Action confirmFunc, Text title) {
    // The confirm action travels as the left one, because that is what the single middle button
    // runs.
    return UIManager::Instance().Push<Box>(text, confirmFunc, nullptr, ButtonMode::JustOK, title);
}

template <class Box>
std::shared_ptr<Box> MessageBoxOpeners<Box>::ShowCancleConfirm(Text text, Action leftFunc, Action rightFunc,
                                                               Text title) {
    return UIManager::Instance().Push<Box>(text, leftFunc, rightFunc, ButtonMode::LeftCancel_RightOK, title);
}

template <class Box>
std::shared_ptr<Box> MessageBoxOpeners<Box>::ShowConfirmCancle(Text text, Action leftFunc, Action rightFunc,
                                                               Text title) {
    // The actions keep their order here; the mode alone makes the buttons trade places.
    return UIManager::Instance().Push<Box>(text, leftFunc, rightFunc, ButtonMode::LeftOk_RightCancle, title);
}

template <class Box>
std::shared_ptr<Box> MessageBoxOpeners<Box>::ShowCancleConfirmText(Text text, Action leftFunc, Action rightFunc,
                                                                   Text leftText, Text rightText, Text title) {
    return PushWithCaptions(std::make_shared<Box>(text, leftFunc, rightFunc, ButtonMode::LeftCancel_RightOK, title),
                            leftText, rightText);
}

template <class Box>
std::shared_ptr<Box> MessageBoxOpeners<Box>::ShowConfirmCancleText(Text text, Action leftFunc, Action rightFunc,
                                                                   Text leftText, Text rightText, Text title) {
    return PushWithCaptions(std::make_shared<Box>(text, leftFunc, rightFunc, ButtonMode::LeftOk_RightCancle, title),
                            leftText, rightText);
}

// The openers' bodies are in this source file, so other files can link only against the boxes
// instantiated here. A new kind of box needs its own line.
template class MessageBoxOpeners<UIMessageBox>;
template class MessageBoxOpeners<UIMessageBox_ADS>;

} // namespace ui
