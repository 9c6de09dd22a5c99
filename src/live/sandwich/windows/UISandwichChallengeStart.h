#pragma once

#include "live/common/windows/ChallengeStartWindow.h"

namespace live {

// The sandwich run's start window: the run's twelve levels, the time left, and the way into the next level.
class UISandwichChallengeStart : public ChallengeStartWindow {
public:
    UISandwichChallengeStart() : ChallengeStartWindow("UISandwichChallengeStart") {}

protected:
    std::string LeftTimeText() const override;
    void GoOn() override;
};

} // namespace live
