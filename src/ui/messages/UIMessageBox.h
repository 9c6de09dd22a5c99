#pragma once

#include "ui/messages/MessageBoxBase.h"

namespace ui {

// The game's dialog for notices and questions.
class UIMessageBox : public MessageBoxBase, public MessageBoxOpeners<UIMessageBox> {
public:
    UIMessageBox(const std::string& msg, engine::Action leftFunc, engine::Action rightFunc, ButtonMode mode,
                 const std::string& title);

    void SetCanPopByBackKey(bool can) { m_CanPopByBackKey = can; }
    // For a question that must get an answer: Back then runs this instead of just closing the box.
    void SetBackAction(engine::Action action) { m_backAction = std::move(action); }

    void OnBackKey() override;

private:
    bool m_CanPopByBackKey = true;
    engine::Action m_backAction;
};

// The same, dressed to offer a rewarded video.
class UIMessageBox_ADS : public MessageBoxBase, public MessageBoxOpeners<UIMessageBox_ADS> {
public:
    UIMessageBox_ADS(const std::string& msg, engine::Action leftFunc, engine::Action rightFunc, ButtonMode mode,
                     const std::string& title);

    void OnBackKey() override;
};

} // namespace ui
