/*
 * Reloads what the shared bucket holds for a user and spreads it over the typed lists of that user
 * object. The query's reply starts a routine that clears the lists, adds one record per frame,
 * trims the messages and then sorts. Until onSuccess runs, other code can therefore see lists that
 * are half filled or unsorted. Records come partly from other players, so each is added under its
 * own guard.
 */
#include "cloud/rest/CloudInitializing.h"
#include "cloud/rest/CloudLog.h"
#include "cloud/store/StoreSupport.h"
#include "engine/util/Strings.h"

namespace cloud {

using namespace engine;

namespace {

using Message = std::shared_ptr<CloudMessageData>;

constexpr size_t MostFriends = 50;
constexpr int UntrimmedMessages = 20;

struct TrimRule {
    KiiMsgType kind;
    // Beyond this many, only the newest `kept` stay.
    int limit;
    // Smaller than `limit` in each rule. Trim relies on that: it cuts the list at this index,
    // which must not lie beyond its end.
    int kept;
};

constexpr TrimRule TrimRules[] = {
    {KiiMsgType::SendFriendRequest, 10, 9},  {KiiMsgType::AskHeart, 10, 9},
    {KiiMsgType::SendGiftHeart, 15, 14},     {KiiMsgType::AskUnLockHelp, 3, 2},
    {KiiMsgType::AskReduceRiddleTime, 3, 2},
};

template <class Record>
std::shared_ptr<Record> RecordFrom(const CloudGameUser& user, const std::shared_ptr<CloudObject>& object) {
    auto record = user.CreatePublicData<Record>();
    Require(record).LoadFromCloudObject(object, false);
    return record;
}

// Other players write messages and friend records. Reading their sort keys here makes a malformed one fail alone,
// instead of failing the sort and with it every login.
void AddMessage(CloudGameUser& user, const Message& message) {
    message->MsgType();
    message->CreateTime();
    message->ModifyTime();
    user.Messages.push_back(message);
}

void AddFriend(CloudGameUser& user, const std::shared_ptr<CloudFriendData>& record) {
    record->AvailabeStage();
    const std::string id = record->FriendUserId();
    // The first record of a friend wins and later ones with the same id are dropped. Ids that fail
    // the check are not compared, so several of those can stay.
    if (CloudStore::ValidateUserId(id) && FindBy(user.Friends, &CloudFriendData::FriendUserId, id))
        return;
    if (record->Has("Invite")) {
        record->EnterMode = KiiFriendEnterMode::Invite;
        record->IsNew = record->Get<std::string>("Invite") == "1";
    }
    user.Friends.push_back(record);
}

void AddRecord(CloudGameUser& user, const std::shared_ptr<CloudObject>& object) {
    switch (static_cast<ShareDataType>(object->Get<int>(ShareRecord::KindKey))) {
    case ShareDataType::Message:
        return AddMessage(user, RecordFrom<CloudMessageData>(user, object));
    case ShareDataType::Friend:
        return AddFriend(user, RecordFrom<CloudFriendData>(user, object));
    case ShareDataType::UseCode:
        return user.UseCodes.push_back(RecordFrom<CloudUserUseCode>(user, object));
    case ShareDataType::BackUp:
        return user.BackUpDatas.push_back(RecordFrom<CloudBackUpData>(user, object));
    case ShareDataType::Invite:
        return user.Invites.push_back(RecordFrom<CloudInviteData>(user, object));
    // Loaded into the object the user already has, not into a list, which is why ClearLists leaves
    // it alone.
    case ShareDataType::PublicData:
        return Require(user.PublicData).LoadFromCloudObject(object, true);
    default:
        return;
    }
}

void ClearLists(CloudGameUser& user) {
    user.Messages.clear();
    user.Friends.clear();
    user.UseCodes.clear();
    user.Invites.clear();
    user.BackUpDatas.clear();
}

void OrderLists(CloudGameUser& user) {
    std::erase_if(user.Messages, [](const Message& message) {
        return message->MsgType() <= KiiMsgType::None || message->MsgType() >= KiiMsgType::MAX;
    });
    // Groups the messages by kind, highest kind first, with the last modified at the head of each
    // group.
    SortDescending(user.Messages,
                   [](const Message& message) { return std::pair(message->MsgType(), message->ModifyTime()); });
    SortDescending(user.Friends, &CloudFriendData::AvailabeStage);
    // Cuts after the sort, so the friends with the highest stages stay. The minimum keeps resize
    // from padding a shorter list with null records.
    user.Friends.resize(std::min(user.Friends.size(), MostFriends));
}

// Works on a copy, so that the user's own list keeps its order. With 12 AskHeart messages the
// limit of 10 is passed: the 9 newest stay and 3 are deleted. With 30 friends, 40 friend requests
// are left alone and the 41st sets off the trimming.
void Trim(CloudGameUser& user, const TrimRule& rule) {
    std::vector<Message> messages = user.Messages;
    std::erase_if(messages, [&](const Message& message) { return message->MsgType() != rule.kind; });
    // Each friend may have left a request behind.
    const int allowance = rule.kind == KiiMsgType::SendFriendRequest ? Count(user.Friends) : 0;
    if (Count(messages) - allowance <= rule.limit)
        return;
    SortDescending(messages, &CloudMessageData::CreateTime);
    for (const Message& message : std::span(messages).subspan(rule.kept)) {
        RemoveFirst(user.Messages, message);
        message->Delete();
    }
}

} // namespace

// An id has a dash exactly when the server is Kii: "ab-12" is valid there and invalid elsewhere,
// "12345" the other way round.
bool CloudStore::ValidateUserId(const std::string& id) {
    return !id.empty() && HasText(id, "-") == (CloudInitializing::Instance().ServerType == CloudServerType::Kii);
}

void CloudStore::RefreshPublicData(const User& user, Action onSuccess, Action onError) {
    const CloudBucket bucket(ShareDataBucketName);
    Require(user).SetShareDataBucket(bucket);
    const auto onReply = [this, user, onSuccess, onError](const CloudObjects& objects, const CloudRequestState& state) {
        Routines::Start(RefreshPublicDataQuerySuccess(objects, state.ResponseSuccess, user, onSuccess, onError));
    };
    bucket.Query(CloudQuery(OwnedBy(user->UserId())), onReply, onError);
}

// Takes its parameters by value because it runs on over several frames, long after the reply's own
// objects may be gone.
Routine CloudStore::RefreshPublicDataQuerySuccess(CloudObjects objects, bool succeeded, User user, Action onSuccess,
                                                  Action onError) {
    co_await NextFrame();
    // An empty answer returns before the lists are cleared, so the user keeps the earlier ones.
    if (objects.empty()) {
        Invoke(succeeded ? onSuccess : onError);
        co_return;
    }
    ClearLists(*user);
    for (const std::shared_ptr<CloudObject>& object : objects) {
        if (object->Get<std::string>(ShareRecord::KindKey).empty()) {
            object->Delete();
            continue;
        }
        CloudLog::Attempt([&] { AddRecord(*user, object); });
        co_await NextFrame();
    }
    // Runs before OrderLists, so the allowance for friend requests counts all friends and not just
    // those left after the cut.
    ReduceMessageData(*user);
    OrderLists(*user);
    co_await NextFrame();
    core::Debug::LogFormat("[kiicloud] get user public data! numberid= {} count = {}", user->NumberId(),
                           objects.size());
    Invoke(onSuccess);
}

// The total decides first: 20 messages are left alone even if all are of one kind; from 21 on,
// each rule looks at its own kind.
void CloudStore::ReduceMessageData(CloudGameUser& user) {
    if (Count(user.Messages) <= UntrimmedMessages)
        return;
    for (const TrimRule& rule : TrimRules)
        Trim(user, rule);
}

} // namespace cloud
