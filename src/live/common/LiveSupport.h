#pragma once
#include "core/base/StoredKey.h"

#include <string_view>

// What the live features share about the player's session and the level being played.
namespace live {

// Logged in to the cloud.
bool IsLoggedIn();

// The key under which the failures of the current level are counted: a consecutive-pass level counts apart.
const core::StoredKey& FailInCurrentLevelKey();
int FailuresInCurrentLevel();

// A level of the consecutive pass or of the order challenge is being entered or played.
bool IsChallengeLevel();

// Sends the player record to the cloud, logging in first when needed; nobody waits for the answer.
void UploadPlayerRecord();

} // namespace live
