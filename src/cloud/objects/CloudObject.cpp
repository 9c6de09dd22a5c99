/*
 * Saves, refreshes and deletes one object of a bucket, and keeps its local fields in step with the
 * replies. Requests are built by MakeRequest from the bucket's address and the object's id, and an
 * empty id is what marks an object as new. Replies are merged through TakeFromServer, which in the
 * change-only dialect also records what the server holds, so that the next Save can send just the
 * differences.
 */
#include "cloud/objects/CloudObject.h"

#include "engine/util/Checked.h"
#include "engine/util/Codec.h"
#include "engine/util/Numbers.h"

#include <fmt/format.h>

namespace cloud {

using namespace engine;

CloudServerType CloudObject::Dialect() const {
    return BelongBucket ? BelongBucket->HeadPars.ServerType : CloudServerType::None;
}

// The field counts milliseconds: 1000 stands for one second after the epoch.
DateTime CloudObject::SystemTime(const std::string& key) const {
    return m_defaultTime + TimeSpan::FromMilliseconds(static_cast<double>(Get<int64_t>(key)));
}

std::string CloudObject::Url() const {
    return fmt::format("kiicloud://buckets/{}/objects/{}", Require(BelongBucket).Name, Id());
}

// The object must already be held by a shared_ptr, or shared_from_this throws.
CloudObjectBody CloudObject::Body() {
    return CloudObjectBody(m_bodyOwner ? m_bodyOwner : shared_from_this());
}

void CloudObject::LoadFromJson(const CloudFields& document, const CloudBucket& bucket) {
    BelongBucket = bucket;
    TakeFromServer(document);
}

void CloudObject::LoadFromCloudObject(const std::shared_ptr<CloudObject>& other, bool coverHead) {
    m_clientdata.Merge(Require(other).m_clientdata);
    // The notes on the server's values must follow the copied fields, or the next Save would
    // compare them with this object's older notes.
    if (other->SendsOnlyChanges()) {
        for (const std::string& key : other->m_clientdata.Keys())
            m_serverdata.CopyMember(key, other->m_serverdata);
    }
    if (coverHead)
        BelongBucket = other->BelongBucket;
    // Body() looks through a borrowed body: if the other object shares a third one's, the third
    // becomes the owner here. A pointer to this object itself is stored as null, since it would
    // keep the object alive forever.
    const std::shared_ptr<CloudObject> bodyOwner = other->Body().BelongObject();
    m_bodyOwner = bodyOwner.get() == this ? nullptr : bodyOwner;
}

// With id "42" and suffix "/body" the path is "objects/42/body"; an unsaved object gives
// "objects", the address for creating one.
CloudRequest CloudObject::MakeRequest(HttpMethod method, IServerHead::Setter setHead, std::string_view suffix,
                                      std::string body) const {
    const CloudBucket& bucket = Require(BelongBucket);
    const std::string path = Id().empty() ? "objects" : "objects/" + PercentEncode(Id());
    return {method, bucket.UrlOf(path + std::string(suffix)), setHead, bucket.HeadPars, std::move(body)};
}

CloudRequest CloudObject::SaveRequest(const CloudFields& body) const {
    CloudRequest request = MakeRequest(HttpMethod::Post, &IServerHead::SetUpdateObjectHead, {}, body.ToJson());
    // Both kinds of save are sent as POST; this header makes the server treat it as a partial
    // update of an existing object.
    if (!Id().empty())
        request.SetHeader("X-HTTP-Method-Override", "PATCH");
    return request;
}

CloudFields CloudObject::ReadReply(const CloudRequestState& state) const {
    return ParseReply(state, Require(BelongBucket).ContentSecrecy());
}

// The reply to a creation names its members differently from the stored fields, so they are
// renamed here. The id is required because an object without one would be created again by the
// next Save.
CloudFields CloudObject::IdentityFrom(const CloudRequestState& state, bool withModified) const {
    const CloudFields reply = ReadReply(state);
    reply.Require("objectID");
    CloudFields identity = {{"_id", reply.Get<std::string>("objectID")},
                            {"_created", ToText(reply.Get<int64_t>("createdAt"))}};
    if (withModified)
        identity.Set("_modified", ToText(reply.Get<int64_t>("modifiedAt")));
    return identity;
}

void CloudObject::Save(Callback callback) {
    const bool isNew = Id().empty();
    CloudFields sent = m_clientdata;
    if (SendsOnlyChanges()) {
        // If the server holds gold 3 and name "a", and the object has gold 5 and name "a", only
        // gold is sent.
        sent = m_clientdata.ChangedFrom(m_serverdata);
        if (CoverIdWithUserId && isNew)
            sent.Set("coverid", 1);
        sent.Remove({"_id", "_modified", "_created", "_version"});
        if (sent.IsEmpty())
            return Invoke(callback, shared_from_this(), CloudRequestState());
    }
    SaveRequest(sent).Send([self = shared_from_this(), isNew, sent, callback](const CloudRequestState& state) {
        if (!state.IsFinishedSuccess())
            return Invoke(callback, nullptr, state);
        const CloudFields answer = isNew ? self->IdentityFrom(state, self->SendsOnlyChanges()) : self->ReadReply(state);
        // Notes the copy that was sent, not the present fields, so a field changed while the
        // request was under way still counts as changed. The answer is merged afterwards, so its
        // values win.
        self->NoteOnServer(sent);
        self->TakeFromServer(answer);
        Invoke(callback, self, state);
    });
}

void CloudObject::Save(const CloudFields& value,
                       std::function<void(const std::optional<CloudFields>&, const CloudRequestState&)> callback) {
    const bool isNew = Id().empty();
    SaveRequest(value).Send([self = shared_from_this(), isNew, value, callback](const CloudRequestState& state) {
        if (!state.IsFinishedSuccess())
            return Invoke(callback, std::nullopt, state);
        // The value itself is not merged into the object's fields, only the new identity or the
        // server's reply.
        self->TakeFromServer(isNew ? self->IdentityFrom(state, true) : self->ReadReply(state));
        Invoke(callback, value, state);
    });
}

void CloudObject::Refresh(Callback callback) {
    MakeRequest(HttpMethod::Get, &IServerHead::SetUpdateObjectHead)
        .Send([self = shared_from_this(), callback](const CloudRequestState& state) {
            if (!state.IsFinishedSuccess())
                return Invoke(callback, nullptr, state);
            self->TakeFromServer(self->ReadReply(state));
            Invoke(callback, self, state);
        });
}

void CloudObject::Delete(Callback callback) {
    MakeRequest(HttpMethod::Delete, &IServerHead::SetDeleteHead)
        .Send([self = shared_from_this(), callback](const CloudRequestState& state) { Invoke(callback, self, state); });
}

} // namespace cloud
