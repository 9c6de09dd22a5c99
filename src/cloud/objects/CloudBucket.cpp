/*
 * Builds the requests for one bucket and turns the replies into objects. Query and Count send
 * their JSON body through QueryRequest, while Delete makes a request without a body. The handlers
 * capture copies instead of this, so they do not depend on the bucket's lifetime.
 */
#include "cloud/objects/CloudBucket.h"

#include "cloud/objects/CloudObject.h"
#include "cloud/rest/CloudInitializing.h"
#include "cloud/rest/CloudLog.h"
#include "engine/util/Codec.h"

namespace cloud {

using namespace engine;

CloudBucket::CloudBucket(std::string name, BucketScope scope)
    : HeadPars(CloudInitializing::Instance().Parameters()), Name(std::move(name)), Scope(scope) {}

// A bucket "x" with path "query" gives "users/me/buckets/x/query" in user scope and
// "buckets/x/query" in application scope. Group scope has no address and gives an empty string.
std::string CloudBucket::UrlOf(std::string_view path) const {
    if (Scope == BucketScope::Group)
        return {};
    const char* owner = Scope == BucketScope::User ? "users/me/" : "";
    return AppAddress(HeadPars, fmt::format("{}buckets/{}/{}", owner, PercentEncode(Name), path));
}

std::string CloudBucket::CreateUrl(BucketOpt opt) const {
    // Only the deletion of an application bucket on a Kii server addresses the bucket itself;
    // other deletions end in "query", as queries do.
    const bool namesBucketItself = opt == BucketOpt::Delete && Scope == BucketScope::Application &&
                                   CloudInitializing::Instance().ServerType == CloudServerType::Kii;
    return UrlOf(namesBucketItself ? "" : "query");
}

Secrecy CloudBucket::ContentSecrecy() const {
    return Name == FileServerBucketName || Name == ShareDataBucketName ? Secrecy::Secret : Secrecy::Public;
}

CloudRequest CloudBucket::QueryRequest(const CloudFields& body) const {
    return {HttpMethod::Post, CreateUrl(BucketOpt::Query), &IServerHead::SetQueryHead, HeadPars, body.ToJson()};
}

void CloudBucket::Query(const CloudQuery& query, QueryCallback callback, Action onUnreadable) const {
    QueryRequest(query.toJson()).Send([bucket = *this, callback, onUnreadable](const CloudRequestState& state) {
        CloudObjects objects;
        // A failed request skips the parsing and still reaches the callback, with an empty list,
        // so the callback must look at the state. Only a successful reply that cannot be read goes
        // to onUnreadable instead.
        if (!state.IsFinishedSuccess() || CloudLog::Attempt([&] { objects = bucket.ReadResults(state); }))
            Invoke(callback, objects, state);
        else
            Invoke(onUnreadable);
    });
}

CloudObjects CloudBucket::ReadResults(const CloudRequestState& state) const {
    const CloudFields reply = ParseReply(state, ContentSecrecy());
    reply.Require("results");
    CloudObjects objects;
    for (const CloudFields& document : reply.Objects("results"))
        objects.emplace_back(CreateNewObj())->LoadFromJson(document, *this);
    return objects;
}

void CloudBucket::Count(const CloudQuery& query, std::function<void(int, const CloudRequestState&)> callback) const {
    CloudFields body = query.toJson();
    // The aggregation belongs inside bucketQuery, so that part is taken out, extended and put
    // back.
    CloudFields bucketQuery = body.Object("bucketQuery");
    const CloudFields aggregation = {{"type", "COUNT"}, {"putAggregationInto", "count_field"}};
    bucketQuery.SetObjects("aggregations", {aggregation});
    body.SetObject("bucketQuery", bucketQuery);

    QueryRequest(body).Send([callback](const CloudRequestState& state) {
        // Zero also stands for a failed request; only the state tells it from an empty result.
        if (!state.IsFinishedSuccess())
            return Invoke(callback, 0, state);
        // The count comes back under the name given in putAggregationInto, so the two spellings
        // must match.
        const CloudFields aggregations = CloudFields::Parse(state.DataText).Object("aggregations");
        aggregations.Require("count_field");
        Invoke(callback, aggregations.Get<int>("count_field"), state);
    });
}

void CloudBucket::Delete(std::function<void(const CloudBucket&, const CloudRequestState&)> callback) const {
    // The callback runs after a failure too.
    CloudRequest(HttpMethod::Delete, CreateUrl(BucketOpt::Delete), &IServerHead::SetQueryHead, HeadPars)
        .Send([bucket = *this, callback](const CloudRequestState& state) { Invoke(callback, bucket, state); });
}

std::shared_ptr<CloudObject> CloudBucket::CreateNewObj() const {
    return std::make_shared<CloudObject>(*this);
}

} // namespace cloud
