#pragma once

#include "ui/windows/UI.h"

namespace live {

// The feast's start window: the three plates of the streak, the current one marked and lit, the time left in the
// week, and the way into the next level.
class UIFeastChallengeStart : public ui::UI {
public:
    UIFeastChallengeStart();

    void OnUpdate() override;
    void OnShowEffectEnd() override;
    void OnBackKey() override;
    void Play();

    // The plate of the current streak, from 0; -1 for none.
    int SelectedID() const { return selectedID; }

protected:
    void OnShow() override;

private:
    void HideSelectEffect();

    int selectedID = -1;
};

} // namespace live
