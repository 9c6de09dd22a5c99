#pragma once

#include <string>

namespace ads_analytics {

// The way to the game's page in the store.
class AppStoreBinding {
public:
    static void GotoComment(const std::string& url);
};

} // namespace ads_analytics
