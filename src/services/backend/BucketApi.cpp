/*
 * Routes one request inside a bucket to the work on its objects and their bodies. Answer handles
 * what concerns the whole bucket and passes a single object on to AnswerForObject, once
 * FindReadable has fetched it and checked that the caller may read it. BucketRules is asked before
 * the store is changed, and a refusal is thrown as Refused. Objects are shown to clients, and to
 * the query, as DocumentOf builds them.
 */
#include "services/backend/BucketApi.h"

#include "services/backend/BucketRules.h"
#include "services/backend/Query.h"

namespace services {

using namespace engine;

namespace {

// Counts from the start of the whole path, unlike the `from` that the methods below pass along.
constexpr size_t AppIdSegment = 2;

// What a client sends under these names is ignored, so a change cannot move an object to another
// owner. Create reads "_owner" from the full document before it is dropped.
Json WithoutSystemFields(Json document) {
    for (const char* key : {"_id", "_owner", "_created", "_modified", "_version", "coverid"})
        document.erase(key);
    return document;
}

void RequireRight(bool allowed) {
    if (!allowed)
        throw Refused(Status::Forbidden, "That object is not yours.");
}

} // namespace

Reply BucketApi::Answer(size_t from) {
    if (m_call.Matches(HttpMethod::Post, "query", from))
        return Query();
    // Both forms do the same: a document sent along with the query form is not read.
    if (m_call.Matches(HttpMethod::Delete, "", from) || m_call.Matches(HttpMethod::Delete, "query", from))
        return DeleteOwnObjects();
    if (m_call.Matches(HttpMethod::Post, "objects", from))
        return Create();
    const std::vector<std::string>& path = m_call.Path();
    // The size check covers both the "objects" segment and the id after it. For objects/17/body
    // the id is "17", and `from` + 2 points at "body".
    if (path.size() >= from + 2 && path[from] == "objects")
        return AnswerForObject(FindReadable(path[from + 1]), from + 2);
    throw Refused(Status::NotFound, "There is no such path.");
}

// The object is a copy, so what Patch does to it reaches the store only through Save.
Reply BucketApi::AnswerForObject(StoredObject object, size_t from) {
    if (m_call.Matches(HttpMethod::Get, "", from))
        return Reply::Of(DocumentOf(object));
    if (m_call.Matches(HttpMethod::Get, "body", from))
        return Download(object);
    // Patch checks the right itself, because that depends on the changes in the document.
    if (m_call.Matches(HttpMethod::Post, "", from))
        return Patch(object);

    BucketRules rules(m_store, m_caller);
    if (m_call.Matches(HttpMethod::Put, "body", from) || m_call.Matches(HttpMethod::Post, "body/publish", from)) {
        RequireRight(rules.MayWriteBody(object));
        return m_call.Matches(HttpMethod::Put, "body", from) ? Upload(object) : Publish(object);
    }
    // The path is checked before the right, so an unknown path is reported as not found even on
    // somebody else's object.
    if (!m_call.Matches(HttpMethod::Delete, "", from))
        throw Refused(Status::NotFound, "There is no such path.");
    RequireRight(rules.MayDelete(object));
    m_store.Remove(object);
    return {};
}

Reply BucketApi::Query() {
    std::vector<Json> documents;
    for (const StoredObject& object : m_store.Objects(m_bucket)) {
        // Left out before the query runs, so an object that the caller may not read cannot
        // influence the result.
        if (BucketRules(m_store, m_caller).MayRead(object))
            documents.push_back(DocumentOf(object));
    }
    return Reply::Of(RunQuery(m_call.Document(), std::move(documents)));
}

Reply BucketApi::DeleteOwnObjects() {
    for (const StoredObject& object : m_store.Objects(m_bucket)) {
        // Both tests are needed. A ranking row that another player has taken over still has its
        // first owner but is no longer theirs to delete, and MayDelete alone would also allow some
        // objects of other owners.
        if (object.owner == m_caller.id && BucketRules(m_store, m_caller).MayDelete(object))
            m_store.Remove(object);
    }
    return {};
}

Reply BucketApi::Create() {
    const Json document = m_call.Document();
    // Naming another owner is how a message or friend record reaches somebody else. MayCreate
    // refuses that for other kinds of object, and without the field the caller is the owner.
    const std::string owner = document.contains("_owner") ? RequireText(document, "_owner") : m_caller.id;
    RequireRight(BucketRules(m_store, m_caller).MayCreate(m_bucket, owner, WithoutSystemFields(document)));
    const StoredObject object = m_store.AddObject(m_bucket, owner, WithoutSystemFields(document));
    return Reply::Of({{"objectID", object.id}, {"createdAt", object.created}, {"modifiedAt", object.modified}},
                     Status::Created);
}

// The reply repeats no field of the game's: the client would take it over what it has changed since.
Reply BucketApi::Patch(StoredObject& object) {
    if (m_call.Header("X-HTTP-Method-Override") != "PATCH")
        throw Refused(Status::BadRequest, "An object is changed with the PATCH override.");
    const Json changes = WithoutSystemFields(m_call.Document());
    // Has to come before the merge, because the rules compare the stored fields with the changes.
    // One more like takes 4 to 5; with the change already merged, 5 would be compared with 5 and
    // every step would look like none.
    RequireRight(BucketRules(m_store, m_caller).MayChange(object, changes));
    object.fields.update(changes);
    m_store.Save(object);
    return Reply::Of({{"_modified", object.modified}, {"_version", object.version}});
}

Reply BucketApi::Download(const StoredObject& object) {
    const std::optional<ObjectBody> body = m_store.BodyOf(object);
    // Fields and body are stored apart, so an object can exist without a body.
    if (!body)
        throw Refused(Status::NotFound, "The object has no body.");
    return {.body = body->bytes, .contentType = body->contentType};
}

// Whatever a player claims, a body is served as a picture or as plain text, never as a page.
Reply BucketApi::Upload(const StoredObject& object) {
    // "image/png" is stored as "image/jpeg", and "text/html" or a missing type as "text/plain".
    const bool isPicture = m_call.Header("Content-Type").starts_with("image/");
    m_store.SetBody(object, {m_call.Body(), isPicture ? "image/jpeg" : "text/plain"});
    return {};
}

// The game asks for fifty years, so a publication simply lasts as long as its object.
Reply BucketApi::Publish(const StoredObject& object) {
    RequireNumber(m_call.Document(), "expiresAt");
    // The body has to be uploaded before it can be published.
    if (!m_store.BodyOf(object))
        throw Refused(Status::NotFound, "The object has no body.");
    const std::string url = fmt::format("{}/{}/{}", m_call.ServerUrl(), PublishedFolder, m_store.Publish(object));
    return Reply::Of({{"url", url}}, Status::Created);
}

// A missing object is reported as not found and an unreadable one as forbidden. Requests for a
// single object all start here, so the later checks only add to the right to read.
StoredObject BucketApi::FindReadable(std::string_view id) {
    std::optional<StoredObject> object = m_store.ObjectWithId(m_bucket, id);
    if (!object)
        throw Refused(Status::NotFound, "There is no such object.");
    RequireRight(BucketRules(m_store, m_caller).MayRead(*object));
    return std::move(*object);
}

// Where the seed names no other file server, it is this one, and the caller's own token opens it.
Json BucketApi::DocumentOf(const StoredObject& object) const {
    // Other buckets, and file server entries that name their own "Url", are shown just as they are
    // stored.
    if (m_bucket.name != FileServerBucket.name || object.fields.contains("Url"))
        return object.Document();
    Json document = {{"AppId", m_call.Path().at(AppIdSegment)},
                     {"AppKey", "files"},
                     {"Token", m_call.Token()},
                     {"Url", m_call.ServerUrl()}};
    // Stored fields are laid over the defaults, so an entry without "Url" that has its own
    // "AppKey" keeps it, and only what is absent is filled in.
    document.update(object.Document());
    return document;
}

} // namespace services
