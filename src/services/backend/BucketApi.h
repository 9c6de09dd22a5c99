#pragma once

#include "services/backend/Call.h"
#include "services/backend/Store.h"

namespace services {

// Answers one request of a logged-in player about a bucket. A bucket needs no making: an unknown one is empty.
class BucketApi {
public:
    // The first segment of a published address. The game knows its own avatars by finding this in theirs.
    static constexpr std::string_view PublishedFolder = "kii";

    BucketApi(Store& store, const Call& call, const Account& caller, BucketName bucket)
        : m_store(store), m_call(call), m_caller(caller), m_bucket(std::move(bucket)) {}

    // `from` is the first segment of the path after the bucket's name.
    Reply Answer(size_t from);

private:
    Reply AnswerForObject(StoredObject object, size_t from);
    Reply Query();
    Reply DeleteOwnObjects();
    Reply Create();
    Reply Patch(StoredObject& object);
    Reply Download(const StoredObject& object);
    Reply Upload(const StoredObject& object);
    Reply Publish(const StoredObject& object);

    StoredObject FindReadable(std::string_view id);
    engine::Json DocumentOf(const StoredObject& object) const;

    Store& m_store;
    const Call& m_call;
    const Account& m_caller;
    BucketName m_bucket;
};

} // namespace services
