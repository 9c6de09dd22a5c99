/*
 * Answers questions about the session and the current level for the live features. The two
 * challenge managers are looked up with Find, and a manager that is not there counts as not
 * playing a challenge level.
 */
#include "live/common/LiveSupport.h"

#include "board/StoredKeys.h"
#include "cloud/LoginSession.h"
#include "core/base/DB.h"
#include "core/player/LocalUser.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/order/OrderChallengeManager.h"

namespace live {

bool IsLoggedIn() {
    return cloud::LoginSession::Get().IsLoginSuccess();
}

// Readers and writers of the failure count need to take the key from here, or a consecutive-pass
// level would mix its failures with those of the main levels.
const core::StoredKey& FailInCurrentLevelKey() {
    const ConsencutivePassManager* pass = ConsencutivePassManager::Find();
    return pass && pass->isChallengeStage ? board::keys::FailInCurrentLevel_ConsencutivePass
                                          : board::keys::FailInCurrentLevel;
}

int FailuresInCurrentLevel() {
    return core::DB::GetInt(FailInCurrentLevelKey());
}

bool IsChallengeLevel() {
    const ConsencutivePassManager* pass = ConsencutivePassManager::Find();
    const OrderChallengeManager* order = OrderChallengeManager::Find();
    return (pass && pass->isChallengeStage) || (order && order->isChallengeStage);
}

void UploadPlayerRecord() {
    core::LocalUser::UploadUserData(nullptr, nullptr, true);
}

} // namespace live
