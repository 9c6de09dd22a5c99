/*
 * Registers the emblem component, whose behaviour comes from `ChallengeEmblem`.
 */
#include "live/order/windows/UIOrder_Reward.h"

namespace live {

REGISTER_COMPONENT(UIOrder_Reward);

} // namespace live
