#pragma once

#include "cloud/objects/CloudQuery.h"
#include "cloud/rest/CloudRequest.h"
#include "engine/util/Event.h"

namespace cloud {

class CloudObject;
class CloudUser;

using CloudObjects = std::vector<std::shared_ptr<CloudObject>>;

// The backend has no address for a Group bucket, so every request of one fails.
NAMED_ENUM(BucketScope, Application, Group, User);
NAMED_ENUM(BucketOpt, Add, Edit, Query, Delete);

// A handle on a named collection of objects. It is a plain value: requests and objects take their own copy.
// It keeps the token that it was made with, so make a new one for each use.
class CloudBucket {
public:
    // The list is empty after a failure.
    using QueryCallback = std::function<void(const CloudObjects&, const CloudRequestState&)>;

    explicit CloudBucket(std::string name, BucketScope scope = BucketScope::Application);

    template <class Record>
    using RecordsCallback = std::function<void(std::vector<Record>, const CloudObjects&, const CloudRequestState&)>;

    // A reply that cannot be read is logged, and then only `onUnreadable` is called.
    void Query(const CloudQuery& query, QueryCallback callback, engine::Action onUnreadable = nullptr) const;
    // Reads the results as records too. Defined with the record readers, in records/RecordFields.h.
    template <class Record>
    void Query(const CloudQuery& query, RecordsCallback<Record> callback) const;
    // The count is zero after a failure.
    void Count(const CloudQuery& query, std::function<void(int, const CloudRequestState&)> callback) const;
    void Delete(std::function<void(const CloudBucket&, const CloudRequestState&)> callback) const;

    // It is not saved yet.
    std::shared_ptr<CloudObject> CreateNewObj() const;

    std::string CreateUrl(BucketOpt opt) const;
    // The address of something inside the bucket.
    std::string UrlOf(std::string_view path) const;
    // Whether its objects may hold tokens or real names.
    Secrecy ContentSecrecy() const;

    HeadParameters HeadPars;
    std::string Name;
    // Only a User bucket has one.
    std::shared_ptr<CloudUser> BelongUser;
    BucketScope Scope;

private:
    CloudRequest QueryRequest(const CloudFields& body) const;
    CloudObjects ReadResults(const CloudRequestState& state) const;
};

inline constexpr const char* FileServerBucketName = "FileServerBucket";
inline constexpr const char* ShareDataBucketName = "GameUserShareData";

} // namespace cloud
