#pragma once

#include "core/base/ComponentSingleton.h"

namespace ads_analytics {

// Starts the social network's app events, and tells it each time the game comes to the front.
class FacebookMono : public core::MBSingleton<FacebookMono> {
public:
    void Init();

private:
    void OnApplicationPause(bool paused) override;
};

} // namespace ads_analytics
