/*
 * Answers social logins and graph requests without a real social network. A login sets m_token, on
 * which GraphGet depends: without it each path gets an error. Most answers are queued through
 * Later, while a portrait is fetched over HTTP and answered from the client's own callback.
 */
#include "services/social/LocalSocialSdk.h"

#include "account/social/SocialLoginAdapter.h"
#include "core/base/ThreadManager.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Settings.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

namespace services {

using namespace engine;

namespace {

// Answers come on a later frame, as from a real network.
void Later(Action action) {
    core::ThreadManager::RunInMainThread(std::move(action));
}

} // namespace

void LocalSocialSdk::LogInWithReadPermissions(const std::vector<std::string>&, LoginCallback done) {
    // The counter makes the token text differ from one login to the next, while the user id stays
    // the same.
    m_token = AccessToken{"local-" + std::to_string(++m_issued) + "-" + Settings::Text("SocialStandInId"),
                          Settings::Text("SocialStandInId")};
    Later([done] { Invoke(done, LoginResult{}); });
}

void LocalSocialSdk::GraphGet(const std::string& path, GraphCallback done) {
    if (!m_token) {
        Later([done] { Invoke(done, GraphResult{.error = "not logged in"}); });
        return;
    }
    const std::string trimmed = path.starts_with('/') ? path.substr(1) : path;
    // The question mark is part of the match, so a bare "me" ends as an unknown path.
    if (trimmed.starts_with("me?")) {
        const nlohmann::json profile = {{"id", m_token->userId}, {"name", Settings::Text("SocialStandInName")}};
        // The text is made now and captured by value, so a logout before the callback runs does
        // not affect it.
        Later([done, text = profile.dump()] { Invoke(done, GraphResult{.rawText = text}); });
        return;
    }
    if (trimmed.starts_with("me/friends")) {
        Later([done] { Invoke(done, GraphResult{.rawText = R"({"data":[]})"}); });
        return;
    }
    if (trimmed.starts_with("me/picture")) {
        const std::string address =
            account::FBLoginAdapter::APIUrl() + m_token->userId + "/picture?access_token=" + m_token->text;
        HttpClient::Send({.url = address}, [done](const HttpRequest&, const HttpResult& result) {
            GraphResult reply;
            // A failed request and a picture that cannot be decoded both become an error text. The
            // callback is invoked outside the try, so what it throws is not mistaken for a bad
            // picture.
            try {
                if (!result.response || !result.response->IsSuccess())
                    throw std::runtime_error("no picture");
                reply.picture = Texture::FromBitmap(Bitmap::Decode(result.response->body));
            } catch (const std::exception& error) {
                reply.error = error.what();
            }
            Invoke(done, reply);
        });
        return;
    }
    Later([done] { Invoke(done, GraphResult{.error = "unknown path"}); });
}

} // namespace services
