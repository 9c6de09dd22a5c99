#pragma once

#include "core/base/SingletonClass.h"
#include "core/player/GameRewards.h"

namespace ads_analytics {

// Keeps the coins that an offer wall has credited until the map hands them out in a reward window.
class WallManager : public core::SingletonClass<WallManager> {
public:
    bool HasWallOpen() const;
    bool HasWallCoin() const;
    void AddWallCoin(int coins);

    core::GameRewards GetGameRewards();
    // Takes off what GetGameRewards last offered; coins credited since then stay for the next time.
    void UseWallCoin();

private:
    int m_offered = 0;
};

} // namespace ads_analytics
