/*
 * Stores a message for another player as a record of the shared bucket that belongs to the
 * receiver, where that player's public data refresh picks it up. Repeatable kinds are saved at
 * once. For the other kinds a query for earlier messages runs first and the save happens in its
 * reply, so the call returns before it is known whether anything will be sent.
 */
#include "cloud/rest/CloudInitializing.h"
#include "cloud/store/FriendRequest.h"
#include "cloud/store/StoreSupport.h"

namespace cloud {

using namespace engine;

namespace {

// Kinds that may be sent again and again: they skip the search for an earlier message.
constexpr KiiMsgType RepeatableKinds[] = {KiiMsgType::AskHeart, KiiMsgType::SendAskHeart, KiiMsgType::SendGiftHeart,
                                          KiiMsgType::AskReduceRiddleTime};

std::shared_ptr<CloudMessageData> NewMessage(const CloudGameUser& sender, const std::string& targetUserId,
                                             KiiMsgType kind, const std::string& payload) {
    auto message = NewRecordFor<CloudMessageData>(targetUserId);
    message->SetMsgData(payload);
    message->SetFromUserId(sender.UserId());
    message->SetMsgType(kind);
    message->SetDisplayName(sender.DisplayName());
    message->SetHeadUrl(sender.HeadUrl());
    return message;
}

CloudQuery EarlierMessages() {
    if (CloudInitializing::Instance().ServerType == CloudServerType::Kii)
        return CloudQuery(OfKind(ShareDataType::Message));
    return CloudQuery(CloudClause::And({OwnedBy(Me()->UserId()), OfKind(ShareDataType::Message)}));
}

bool HoldsMessage(const CloudObjects& objects, const std::string& senderId, KiiMsgType kind) {
    return std::any_of(objects.begin(), objects.end(), [&](const std::shared_ptr<CloudObject>& object) {
        CloudMessageData message;
        message.LoadFromJObject(object->Fields());
        return message.FromUserId() == senderId && message.MsgType() == kind;
    });
}

} // namespace

void CloudStore::UploadGameMessage(const std::string& targetUserId, KiiMsgType kind, Action onSuccess, Action onError,
                                   const std::string& payload) {
    UploadGameMessage(CurrentUser(), targetUserId, kind, std::move(onSuccess), std::move(onError), payload);
}

void CloudStore::UploadGameMessage(const User& from, const std::string& targetUserId, KiiMsgType kind, Action onSuccess,
                                   Action onError, const std::string& payload) {
    // Comes before Require, so that a logged-out caller gets a quiet return, with neither callback
    // run, instead of an exception.
    if (!IsLoggedIn() || !ValidateUserId(targetUserId))
        return;
    const CloudObject::Callback onSaved = OnSaved(std::move(onSuccess), std::move(onError));
    Require(from);
    if (Contains(RepeatableKinds, kind))
        return NewMessage(*from, targetUserId, kind, payload)->Save(onSaved);

    // Captures copies, since the reply can come after the caller's strings are gone. When an
    // earlier message is found, neither callback runs.
    const auto sendUnlessSent = [=](const CloudObjects& earlier) {
        if (HoldsMessage(earlier, from->UserId(), kind))
            return;
        // A friend request carries a payload made from the sender; the caller's text is dropped.
        const std::string text = kind == KiiMsgType::SendFriendRequest ? FriendRequest::PayloadOf(*from) : payload;
        NewMessage(*Me(), targetUserId, kind, text)->Save(onSaved);
    };
    CloudBucket(ShareDataBucketName).Query(EarlierMessages(), OnResults(sendUnlessSent));
}

} // namespace cloud
