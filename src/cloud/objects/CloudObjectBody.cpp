/*
 * Transfers the data attached to an object through the "/body" address below the object's own.
 * Requests are made by the owner's MakeRequest, and each transfer holds its own reference to the
 * owner, so the CloudObjectBody may be gone before the reply arrives. Images take the same path as
 * text, with decoding added on download and a different head on upload.
 */
#include "cloud/objects/CloudObjectBody.h"

#include "cloud/objects/CloudObject.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Texture.h"

namespace cloud {

using namespace engine;

namespace {

constexpr int PublishedYears = 50;

DateTime AddYears(DateTime date, int years) {
    // 29 February may not come round in that year.
    const int day = date.Month() == 2 ? std::min(date.Day(), 28) : date.Day();
    // From 29 February 2024, 50 years on is 28 February 2074; the time of day is added back
    // because the constructor takes only the date.
    return DateTime(date.Year() + years, date.Month(), day) + date.TimeOfDay();
}

} // namespace

void CloudObjectBody::DownLoadText(TextCallback callback) const {
    m_owner->MakeRequest(HttpMethod::Get, &IServerHead::SetDownLoadHead, "/body")
        .Send([owner = m_owner, callback](const CloudRequestState& state) {
            if (state.IsFinishedSuccess())
                Invoke(callback, owner, state.DataText, state);
            else
                Invoke(callback, nullptr, std::string(), state);
        });
}

void CloudObjectBody::DownLoadImg(ImageCallback callback) const {
    // A null owner is how DownLoadText reports failure, so the bytes are decoded only when there
    // is one.
    DownLoadText([callback](const Owner& owner, const std::string& bytes, const CloudRequestState& state) {
        Invoke(callback, owner, owner ? Texture::FromBitmap(Bitmap::Decode(bytes)) : nullptr, state);
    });
}

void CloudObjectBody::UploadImgBody(std::string bytes, UploadCallback callback) const {
    Upload(&IServerHead::SetUploadLoadImgHead, std::move(bytes), std::move(callback));
}

void CloudObjectBody::UploadTextBody(std::string text, UploadCallback callback) const {
    Upload(&IServerHead::SetUploadLoadTextHead, std::move(text), std::move(callback));
}

void CloudObjectBody::Upload(IServerHead::Setter setHead, std::string bytes, UploadCallback callback) const {
    m_owner->MakeRequest(HttpMethod::Put, setHead, "/body", std::move(bytes))
        .Send([owner = m_owner, callback](const CloudRequestState& state) {
            Invoke(callback, state.IsFinishedSuccess() ? owner : nullptr, state);
        });
}

void CloudObjectBody::Publish(std::function<void(const std::optional<std::string>&)> callback) const {
    // The server has always been sent ticks of local time here, not milliseconds.
    const CloudFields body = {{"expiresAt", AddYears(WallClock::Now(), PublishedYears).Ticks()}};
    m_owner->MakeRequest(HttpMethod::Post, &IServerHead::SetPublishHead, "/body/publish", body.ToJson())
        .Send([callback](const CloudRequestState& state) {
            // The callback gets no request state, so a caller cannot tell why there is no address.
            if (state.IsFinishedSuccess())
                Invoke(callback, ParseReply(state, Secrecy::Public).Get<std::optional<std::string>>("url"));
            else
                Invoke(callback, std::nullopt);
        });
}

} // namespace cloud
