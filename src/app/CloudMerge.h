#pragma once

namespace app {

// Brings the device's player record up to date with the cloud copy that a login downloaded into LocalUser::Server.
// Nothing is simply overwritten: counts take the larger value, balances are rebuilt from what was earned and spent on
// either side, lists are joined and feature rounds take the newer one. Each field that changes is stored at once.
class CloudMerge {
public:
    // True when progress, coins or a feature's round changed; items and building styles do not count.
    static bool SyncDataFromServer();
};

} // namespace app
