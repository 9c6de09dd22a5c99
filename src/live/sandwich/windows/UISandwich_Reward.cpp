/*
 * Registers the emblem for layouts; its behaviour is inherited from ChallengeEmblem.
 */
#include "live/sandwich/windows/UISandwich_Reward.h"

namespace live {

REGISTER_COMPONENT(UISandwich_Reward);

} // namespace live
