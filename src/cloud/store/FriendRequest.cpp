/*
 * Packs a player's details into one text joined by "&" and rebuilds a request from the split
 * fields; both directions must keep the same order of name, stage, star total, head URL and
 * scores.
 */
#include "cloud/store/FriendRequest.h"

#include "cloud/records/CloudGameUser.h"
#include "core/helpers/StringHelper.h"
#include "core/helpers/TypeExtend.h"
#include "engine/util/Numbers.h"

#include <fmt/format.h>

namespace cloud {

std::string FriendRequest::PayloadOf(const CloudGameUser& sender) {
    // Stars travel as their sum, so 3, 2 and 1 go out as 6.
    return fmt::format("{}&{}&{}&{}&{}", sender.DisplayName(), sender.AvailabeStage(),
                       core::TypeExtend::Sum(sender.Stars()), sender.HeadUrl(),
                       core::StringHelper::TransArrayIntToString(sender.Scores()));
}

std::optional<FriendRequest> FriendRequest::FromFields(const std::vector<std::string>& fields) {
    constexpr size_t FieldCount = 5;
    if (fields.size() != FieldCount)
        return std::nullopt;
    const std::optional<int> stage = engine::TryParseInt(fields[1]);
    const std::optional<int> totalStars = engine::TryParseInt(fields[2]);
    // One unreadable number rejects the whole request instead of leaving a zero in its place.
    if (!stage || !totalStars)
        return std::nullopt;
    return FriendRequest{fields[0], *stage, *totalStars, fields[3], PerStageValues::Parse(fields[4])};
}

} // namespace cloud
