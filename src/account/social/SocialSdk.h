#pragma once

#include "core/Ports.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace account {

// The social network's own library, as the social login uses it. The application wires the one it has; unwired, no
// login ever completes.
class SocialSdk : public core::Port<SocialSdk> {
public:
    struct AccessToken {
        std::string text;
        std::string userId;
    };

    struct LoginResult {
        bool cancelled = false;
        // Empty unless it failed.
        std::string error;
    };

    struct GraphResult {
        std::string error;
        std::string rawText;
        std::shared_ptr<engine::Texture> picture;
    };

    using LoginCallback = std::function<void(const LoginResult&)>;
    using GraphCallback = std::function<void(const GraphResult&)>;

    // The callback comes later, never inside the call.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/, LoginCallback /*done*/) {}
    virtual bool IsLoggedIn() { return false; }
    virtual void LogOut() {}
    virtual std::optional<AccessToken> CurrentAccessToken() { return std::nullopt; }
    // A path below the graph's address, with its query.
    virtual void GraphGet(const std::string& /*path*/, GraphCallback done) { done({.error = "no social network"}); }
};

} // namespace account
