#pragma once

#include "core/base/SingletonClass.h"

#include <vector>

namespace live {

// Chooses the challenges that the strip in the level windows shows: those that the level counts for.
class ChallengeListManager : public core::SingletonClass<ChallengeListManager> {
public:
    enum class ChallengeItem { FeastChallenge, SandwichChallenge, OrderChallenge };

    std::vector<ChallengeItem> GetChallengeList() const;
    // There is a strip to build.
    bool HasChallengeRunning() const { return !UseOld && !GetChallengeList().empty(); }

    // No strip: the pre-level window shows the sandwich panel instead.
    bool UseOld = false;
};

} // namespace live
