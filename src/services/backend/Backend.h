#pragma once

#include "engine/net/Http.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace services {

struct BackendOptions {
    // Where it keeps accounts and objects. Made when it is missing.
    std::filesystem::path dataFolder;
    // The objects that the operator publishes. Empty for none.
    std::filesystem::path seedFile;
    // What to offer as the bundle and download server: the server/ folder of a packed tree. Empty for nothing.
    std::filesystem::path contentFolder;
    // How long a client may take to send a whole request; a slower one is cut off.
    std::chrono::milliseconds requestTime{10'000};
    // Zero takes the port of the last run while that is free, and any other when not.
    int port = 0;
    // The cost of hashing a new password.
    int passwordRounds = 100'000;

    // With the seed and the content that ship in a package folder.
    static BackendOptions Shipped(const std::filesystem::path& package, const std::filesystem::path& dataFolder) {
        return {dataFolder, package / "backend-seed.json", package / "server"};
    }

    // As the game runs it inside its own process: shipped, with its data in the profile, publishing the seed that the
    // setting BackendSeed names when one is set, and hashing new passwords as BackendPasswordRounds says.
    static BackendOptions InGame(const std::filesystem::path& package, const std::filesystem::path& profile);
};

// A way for the backend to misbehave on purpose.
struct BackendFault {
    enum class Kind {
        // Answers with `status` and `body` instead of doing the work.
        Answer,
        // Does the work, and cuts the connection halfway through the reply's body.
        Truncate,
        // Says nothing until the faults are cleared or the backend stops.
        Silence,
        // Waits like Silence, then does the work and answers: a slow server.
        Late,
    };

    static constexpr int Always = -1;

    Kind kind = Kind::Answer;
    // It strikes requests whose method and path, as in "POST /api/oauth2/token", contain this.
    std::string match;
    int status = 500;
    std::string body;
    int times = 1;
};

// The stand-in for the hosted services: accounts, buckets and server code in both header dialects, the content
// server, real-name verification and the social provider's pictures. It listens on loopback, on threads of its own,
// for as long as the object lives, and tells the time by the engine's wall clock. See docs/backend.md.
class Backend {
public:
    // Throws, with a line fit for the user, when the folder, the seed or the port cannot be had.
    explicit Backend(const BackendOptions& options);
    ~Backend();

    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Such as "http://127.0.0.1:40123", without a closing slash.
    const std::string& Url() const;

    // Of several that match a request, the earliest strikes.
    void AddFault(BackendFault fault);
    void ClearFaults();

    // From now on every request is kept for TakeRequests, with its path and query in place of an address.
    void RecordRequests();
    std::vector<engine::HttpRequest> TakeRequests();

private:
    class Server;

    std::unique_ptr<Server> m_server;
};

} // namespace services
