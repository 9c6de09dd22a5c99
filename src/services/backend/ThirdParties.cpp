/*
 * Plays two outside servers: the check of an ID number and the portrait of a social account.
 * AnswerForThirdParty picks the answer by method and path, and what it cannot place ends in a
 * thrown Refused. Answers are computed from the call alone.
 */
#include "services/backend/ThirdParties.h"

#include "engine/render/Bitmap.h"
#include "engine/util/Strings.h"

#include <nlohmann/json.hpp>

#include <numeric>

namespace services {

using namespace engine;

namespace {

constexpr int PictureSize = 100;
constexpr std::array<uint32_t, 6> Backdrops = {0x2FA7A0FF, 0xE8806BFF, 0xE9B04AFF, 0x7FB85AFF, 0x5B9BDCFF, 0xA37ED1FF};
constexpr Color FigureColor = Color::FromRgba(0xFFF6E3FF);

// The last character of an ID number is a weighted sum of the others, modulo 11.
bool HasValidCheckDigit(const std::string& number) {
    constexpr size_t Length = 18;
    constexpr int Modulus = 11;
    // A non-digit may stand only in the last place. With digits alone the search gives npos, which
    // passes too.
    if (number.size() != Length || number.find_first_not_of("0123456789") < Length - 1)
        return false;
    int sum = 0;
    // Doubling on each turn weights the first digit by 2^17 and the seventeenth by 2. Sixteen
    // zeros and a 1 give (0 + 1) * 2 = 2, so the last character must be X.
    for (size_t i = 0; i < Length - 1; ++i)
        sum = (sum + number[i] - '0') * 2 % Modulus;
    return ToUpper(number).back() == "10X98765432"[sum];
}

Reply Verify(const Call& call) {
    for (const char* field : {"username", "idNum", "uid", "bizname"}) {
        if (call.FormField(field).empty())
            throw Refused(Status::BadRequest, fmt::format("\"{}\" is missing.", field));
    }
    // A wrong number is still an ordinary reply, told apart by its codes; only a missing field is
    // refused.
    if (HasValidCheckDigit(call.FormField("idNum")))
        return Reply::Of({{"errcode", "0"}, {"status", "0"}, {"msg", "OK"}});
    return Reply::Of({{"errcode", "2001"}, {"status", "2"}, {"msg", "身份证号码校验失败"}});
}

// How much of a pixel lies in a disc, which gives it a smooth edge.
float Coverage(Vec2 point, Vec2 centre, float radius) {
    // Falls from 1 to 0 across one pixel at the rim: with radius 19, a distance of 18.5 gives 1,
    // 19 gives 0.5 and 19.5 gives 0.
    return std::clamp(radius - glm::distance(point, centre) + 0.5f, 0.0f, 1.0f);
}

// A head and shoulders, on a colour that goes with the id.
Bitmap DrawPortrait(const std::string& userId) {
    const Color backdrop =
        Color::FromRgba(Backdrops[std::accumulate(userId.begin(), userId.end(), 0u) % Backdrops.size()]);
    Bitmap picture({PictureSize, PictureSize}, backdrop);
    for (int y = 0; y < PictureSize; ++y) {
        for (int x = 0; x < PictureSize; ++x) {
            const Vec2 point(x + 0.5f, y + 0.5f);
            // The second disc is centred on the bottom edge, so only its upper half shows, as the
            // shoulders.
            const float figure = std::max(Coverage(point, {50, 39}, 19), Coverage(point, {50, 100}, 37));
            picture.SetPixel(x, y,
                             {std::lerp(backdrop.r, FigureColor.r, figure),
                              std::lerp(backdrop.g, FigureColor.g, figure),
                              std::lerp(backdrop.b, FigureColor.b, figure)});
        }
    }
    return picture;
}

Reply AnswerForSocialProvider(const Call& call) {
    if (!call.Matches(HttpMethod::Get, "social/*/*/picture") || call.Parameter("access_token").empty())
        throw Refused(Status::BadRequest, "An access token is required.");
    return {.body = DrawPortrait(call.Path()[2]).EncodePng(), .contentType = "image/png"};
}

} // namespace

Reply AnswerForThirdParty(const Call& call) {
    if (call.Matches(HttpMethod::Post, "authentication"))
        return Verify(call);
    if (call.Matches(HttpMethod::Post, "userLogInOut"))
        return {};
    if (!call.Path().empty() && call.Path()[0] == "social")
        return AnswerForSocialProvider(call);
    throw Refused(Status::NotFound, "There is no such path.");
}

} // namespace services
