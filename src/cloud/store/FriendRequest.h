#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cloud {

class CloudGameUser;

// What a friend request tells about its sender. It travels as five fields joined by "&".
struct FriendRequest {
    static std::string PayloadOf(const CloudGameUser& sender);
    // The fields come from another player; nothing when they are not what they should be.
    static std::optional<FriendRequest> FromFields(const std::vector<std::string>& fields);

    std::string displayName;
    int stage = 0;
    int totalStars = 0;
    std::string headUrl;
    std::vector<int> scores;
};

} // namespace cloud
