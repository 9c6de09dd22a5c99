#pragma once

#include "engine/net/Http.h"
#include "engine/util/DateTime.h"

#include <cstdint>

namespace engine {

// The replies to cacheable requests, kept in the profile. An entry is never trusted on its own: its tag goes to the
// server, which says whether it still holds. The cache is a convenience, so trouble with its files is only a miss.
class ResponseCache {
public:
    struct Entry {
        std::string tag;
        std::string body;
    };

    static bool Accepts(const HttpRequest& request);

    static std::optional<Entry> Find(std::string_view url);
    // Keeps a 200 reply that carries an "ETag"; ignores any other.
    static void Store(std::string_view url, const HttpResponse& response);

    // Deletes the entries that are older than the age, and then the oldest until the rest fit the size.
    static void Trim(TimeSpan maximumAge, uint64_t maximumBytes);
};

} // namespace engine
