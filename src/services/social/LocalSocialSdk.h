#pragma once

#include "account/social/SocialSdk.h"

namespace services {

// The social network, played locally: a login always goes through, for the one local account that the settings
// name, and the profile and friends are answered here. Only the portrait comes from the cloud backend.
class LocalSocialSdk : public account::SocialSdk {
public:
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback done) override;
    bool IsLoggedIn() override { return m_token.has_value(); }
    void LogOut() override { m_token.reset(); }
    std::optional<AccessToken> CurrentAccessToken() override { return m_token; }
    void GraphGet(const std::string& path, GraphCallback done) override;

private:
    std::optional<AccessToken> m_token;
    int m_issued = 0;
};

} // namespace services
