#pragma once

#include "cloud/rest/ServerHeads.h"
#include "core/base/SingletonClass.h"

namespace cloud {

struct CloudRequestState;

// The one backend that the game talks to, as the settings name it, and the access token of the current login.
// Start-up makes it before any other cloud object, once ServerUrl holds the address of a backend.
class CloudInitializing : public core::Manager<CloudInitializing> {
public:
    static constexpr const char* DuplicateError = "重复的单例:CloudInitializing";
    // Where the login keeps the token between runs.

    CloudInitializing();

    void Init();
    // Empty for a site that the dialect does not have.
    std::string GetUrlByServerType(CloudServerType type) const;
    HeadParameters Parameters() const { return {Token, AppID, AppKey, ServerType, Url}; }

    // Warns of a request that did not finish.
    void Log(const CloudRequestState& state) const;

    std::string AppID;
    std::string AppKey;
    std::string Site;
    std::string Url;
    std::string Token;
    bool IsDebug = false;
    CloudServerType ServerType = CloudServerType::None;

private:
    void RestoreToken();
};

} // namespace cloud
