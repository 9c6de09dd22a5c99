#pragma once

#include "services/backend/Call.h"

namespace services {

// Answers in place of the real-name verification server and the social provider. Neither remembers anything.
// Refuses every other path.
Reply AnswerForThirdParty(const Call& call);

} // namespace services
