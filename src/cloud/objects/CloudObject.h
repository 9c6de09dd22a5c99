#pragma once

#include "cloud/objects/CloudBucket.h"
#include "cloud/objects/CloudDocument.h"
#include "cloud/objects/CloudObjectBody.h"

namespace cloud {

// One object of a bucket. Make it with CloudBucket::CreateNewObj or std::make_shared: its requests keep it alive.
// A reply that cannot be read is logged and calls nobody back.
class CloudObject : public CloudDocument, public std::enable_shared_from_this<CloudObject> {
public:
    using Callback = std::function<void(const std::shared_ptr<CloudObject>& object, const CloudRequestState&)>;

    // It can make no request until it is given a bucket.
    CloudObject() = default;
    explicit CloudObject(const CloudBucket& bucket) : BelongBucket(bucket) {}

    // Empty until it has been saved.
    std::string Id() const { return Get<std::string>("_id"); }
    std::string Owner() const { return Get<std::string>("_owner"); }
    void SetOwner(const std::string& userId) { Set("_owner", userId); }
    engine::DateTime CreateTime() const { return SystemTime("_created"); }
    engine::DateTime ModifyTime() const { return SystemTime("_modified"); }
    std::string Url() const;
    std::string GetString() const { return ToJson(); }

    CloudObjectBody Body();

    void LoadFromJson(const CloudFields& document, const CloudBucket& bucket);
    // Sets fields that the server is not taken to have.
    void LoadFromJObject(const CloudFields& document) { m_clientdata.Merge(document); }
    // Takes over the other's fields and body, and with `coverHead` its bucket too.
    void LoadFromCloudObject(const std::shared_ptr<CloudObject>& other, bool coverHead);

    // No object is handed back after a failure. When there is nothing to send, the callback has run on return.
    void Save(Callback callback = nullptr);
    // Sends the value instead of the object's own fields, and hands it back on success.
    void Save(const CloudFields& value,
              std::function<void(const std::optional<CloudFields>&, const CloudRequestState&)> callback);
    void Refresh(Callback callback);
    // The object is handed back even after a failure.
    void Delete(Callback callback = nullptr);

    // A request for the object's own address, or for `suffix` below it.
    CloudRequest MakeRequest(engine::HttpMethod method, IServerHead::Setter setHead, std::string_view suffix = {},
                             std::string body = {}) const;

    std::optional<CloudBucket> BelongBucket;
    // Asks an Ombrix server to give a new object its owner's id.
    bool CoverIdWithUserId = false;

private:
    // The system times count from here.
    static inline const engine::DateTime m_defaultTime = engine::DateTime::UnixEpoch();

    CloudServerType Dialect() const override;
    engine::DateTime SystemTime(const std::string& key) const;

    CloudRequest SaveRequest(const CloudFields& body) const;
    CloudFields ReadReply(const CloudRequestState& state) const;
    CloudFields IdentityFrom(const CloudRequestState& state, bool withModified) const;

    // The object whose body this one shares; null while it has its own.
    std::shared_ptr<CloudObject> m_bodyOwner;
};

} // namespace cloud
