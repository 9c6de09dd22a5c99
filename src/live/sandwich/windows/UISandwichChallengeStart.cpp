/*
 * Supplies the two parts in which the sandwich run's start window differs from the shared one: the
 * countdown, read from the manager at each call, and the step onward, which opens the pre-level
 * window.
 */
#include "live/sandwich/windows/UISandwichChallengeStart.h"

#include "core/helpers/Util.h"
#include "live/common/windows/WindowSupport.h"
#include "live/sandwich/SandwichChallengeManager.h"

namespace live {

std::string UISandwichChallengeStart::LeftTimeText() const {
    return core::Util::GetTimeStrDH_Or_HMS(SandwichChallengeManager::Instance().GetLeftTime());
}

void UISandwichChallengeStart::GoOn() {
    OpenStageInfo();
}

} // namespace live
