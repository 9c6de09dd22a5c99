#pragma once

#include "ui/windows/UI.h"

#include <string>

namespace live {

// The start window of a challenge's round: "LeftTime" counts down, "CloseBtn" and the back key close it, and "OKBtn"
// closes it and leads on into the round.
class ChallengeStartWindow : public ui::UI {
public:
    void OnUpdate() override;
    void OnBackKey() override;
    void Play();

protected:
    explicit ChallengeStartWindow(std::string name);

    virtual std::string LeftTimeText() const = 0;
    // Whichever way the window closes.
    virtual void OnClosing() {}
    virtual void GoOn() = 0;
};

} // namespace live
