#pragma once

#include "cloud/CloudStore.h"
#include "cloud/LoginSession.h"
#include "core/config/GameEnviroment.h"

#include <algorithm>

// What the topics of CloudStore share.
namespace cloud {

inline bool IsLoggedIn() {
    return LoginSession::Get().IsLoginSuccess();
}

// The current user; throws when there is none.
inline CloudStore::User Me() {
    CloudStore::User user = CloudStore::CurrentUser();
    engine::Require(user);
    return user;
}

inline int ClientVersion() {
    return core::GameEnviroment::Instance().clientVersionNumber;
}

// Highest first; equal ones keep their order.
template <class List, class Key>
void SortDescending(List& list, Key key) {
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& a, const auto& b) { return std::invoke(key, b) < std::invoke(key, a); });
}

// The first element whose member or property has that value, or null.
template <class List, class Key, class Value>
auto* FindBy(List& list, Key key, const Value& value) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& element) { return std::invoke(key, element) == value; });
    return found == list.end() ? nullptr : &*found;
}

inline CloudObject::Callback OnSaved(engine::Action onSuccess, engine::Action onError) {
    return [onSuccess, onError](const auto&, const CloudRequestState& state) {
        engine::Invoke(state.ResponseSuccess ? onSuccess : onError);
    };
}

inline CloudBucket::QueryCallback OnResults(std::function<void(const CloudObjects&)> onSuccess,
                                            engine::Action onError = nullptr) {
    return [onSuccess, onError](const CloudObjects& objects, const CloudRequestState& state) {
        if (state.ResponseSuccess)
            onSuccess(objects);
        else
            engine::Invoke(onError);
    };
}

inline std::shared_ptr<CloudObject> NewObject(const std::string& bucket, const CloudFields& fields) {
    std::shared_ptr<CloudObject> object = CloudBucket(bucket).CreateNewObj();
    object->LoadFromJObject(fields);
    return object;
}

// An unsaved record of the shared bucket that will belong to somebody else.
template <class Record>
std::shared_ptr<Record> NewRecordFor(const std::string& owner) {
    auto record = std::make_shared<Record>();
    record->LoadFromCloudObject(CloudBucket(ShareDataBucketName).CreateNewObj(), true);
    record->SetOwner(owner);
    return record;
}

inline CloudClause OwnedBy(const std::string& userId) {
    return CloudClause::Equals("_owner", userId);
}

inline CloudClause OfKind(ShareDataType kind) {
    return CloudClause::Equals(ShareRecord::KindKey, engine::ToInt(kind));
}

} // namespace cloud
