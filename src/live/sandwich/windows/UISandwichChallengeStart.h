#pragma once

#include "ui/windows/UI.h"

namespace live {

// The sandwich run's start window: the run's twelve levels, the time left, and the way into the next level.
class UISandwichChallengeStart : public ui::UI {
public:
    UISandwichChallengeStart();

    void OnUpdate() override;
    void OnBackKey() override;
    void Play();
};

} // namespace live
