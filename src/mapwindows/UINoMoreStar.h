#pragma once

#include "ui/windows/UI.h"

namespace mapwindows {

// Tells a player who cannot afford a mission where stars come from, and sends them to the next level.
class UINoMoreStar : public ui::UI {
public:
    UINoMoreStar();

    void OnBackKey() override;

private:
    void OnPlay();
};

} // namespace mapwindows
