/*
 * Looks up other players, offers nominated strangers, sends and accepts friend requests, and keeps
 * the current player's friend list in step with the server. A friendship consists of two records,
 * one for each side, which are written in separate steps. Server work is asynchronous, so the
 * in-memory Friends list changes only when a save or a sync has been answered. Players fetched on
 * the way are kept in m_otherUserMap by user id, and both GetOtherUserInfo methods search it
 * before they ask the server.
 */
#include "cloud/records/RecordFields.h"
#include "cloud/rest/CloudServerCodeEntry.h"
#include "cloud/store/FriendRequest.h"
#include "cloud/store/StoreSupport.h"
#include "core/base/Debug.h"
#include "core/helpers/TypeExtend.h"
#include "core/text/Localization.h"

namespace cloud {

using namespace engine;
using namespace core;

namespace {

using Friend = std::shared_ptr<CloudFriendData>;
using FriendList = std::vector<Friend>;
using Nominations = std::vector<CloudFriendNomination>;

constexpr int MostGameFriends = 20;
constexpr int NominationPage = 10;

// Only records with an empty SocialPlateformId count towards the limit, so 19 of those plus any
// number of others is not yet full, while 20 is.
bool IsFull(const FriendList& friends) {
    const auto isGameFriend = [](const Friend& record) { return record->SocialPlateformId().empty(); };
    return std::count_if(friends.begin(), friends.end(), isGameFriend) >= MostGameFriends;
}

bool Lists(const FriendList& friends, const std::string& userId) {
    return FindBy(friends, &CloudFriendData::FriendUserId, userId) != nullptr;
}

// Keeps the first record for each friend id. Repeated records would otherwise count more than once
// in IsFull.
FriendList DistinctFriends(const CloudObjects& objects) {
    FriendList friends;
    for (const std::shared_ptr<CloudObject>& object : objects) {
        const auto record = std::make_shared<CloudFriendData>();
        record->LoadFromCloudObject(object, true);
        if (!Lists(friends, record->FriendUserId()))
            friends.push_back(record);
    }
    return friends;
}

Friend NewOwnFriendRecord() {
    Friend record = Me()->CreatePublicData<CloudFriendData>();
    Require(record);
    return record;
}

// Does not set the star total, which is a separate field from the per-stage stars. The last login
// is a parameter because it is the server time for the current player and the login time for
// others.
void Describe(CloudFriendData& record, const CloudGameUser& player, DateTime lastLogin) {
    record.SetAvailabeStage(player.AvailabeStage());
    record.SetDisplayName(player.DisplayName());
    record.SetFriendUserId(player.UserId());
    record.SetHeadUrl(player.HeadUrl());
    record.SetScores(player.Scores());
    record.SetStars(player.Stars());
    record.SetLastLoginTime(lastLogin);
}

// The record joins the list only after the server has saved it, so a failed save leaves no friend
// that exists in memory alone. The user is captured at the start, and the record goes to that user
// even if another one is current when the reply comes.
void SaveNewFriend(const Friend& record, const Action& onSuccess, const Action& onError) {
    const Action add = [user = Me(), record, onSuccess] {
        user->Friends.push_back(record);
        Invoke(onSuccess);
    };
    record->Save(OnSaved(add, onError));
}

void AddRequester(const std::string& userId, const FriendRequest& request, const Action& onSuccess,
                  const Action& onError) {
    // Accepting somebody who is already a friend counts as success and writes no second record.
    if (CloudStore::GetFriend(userId))
        return Invoke(onSuccess);
    const Friend record = NewOwnFriendRecord();
    record->SetAvailabeStage(request.stage);
    record->SetDisplayName(request.displayName);
    record->SetFriendUserId(userId);
    record->SetHeadUrl(request.headUrl);
    record->SetScores(request.scores);
    record->SetTotalStars(request.totalStars);
    record->SetLastLoginTime(Me()->ServerTime());
    SaveNewFriend(record, onSuccess, onError);
}

// The counterpart of AddRequester: the current player's own details go into a record made for the
// other user, so that the friendship can be seen from that side too.
void JoinFriendsOf(const std::string& userId) {
    const Friend record = NewRecordFor<CloudFriendData>(userId);
    Describe(*record, *Me(), Me()->ServerTime());
    record->SetTotalStars(TypeExtend::Sum(Me()->Stars()));
    record->Save();
}

// Brings the stored copy of a friend up to date with freshly loaded data. Players who are not
// friends are ignored, so callers need not check first.
void UpdateFriendRecord(const CloudGameUser& player) {
    const Friend record = CloudStore::GetFriend(player.UserId());
    if (!record)
        return;
    Describe(*record, player, player.LoginTime());
    record->SetTotalStars(TypeExtend::Sum(player.Stars()));
    const Action log = [name = record->DisplayName()] { Debug::LogFormat("[kiicloud] friend {} sync to new!", name); };
    record->Save(OnSaved(log, nullptr));
}

// Drops the current player, existing friends and repeated ids, keeping the order. From A, B, A and
// a friend C, it returns A and B. The result can be empty even when the page was not.
Nominations Strangers(const Nominations& nominations) {
    Nominations strangers;
    for (const CloudFriendNomination& nomination : nominations) {
        const std::string& id = nomination.UserId;
        if (id != Me()->UserId() && !CloudStore::GetFriend(id) &&
            !FindBy(strangers, &CloudFriendNomination::UserId, id))
            strangers.push_back(nomination);
    }
    return strangers;
}

} // namespace

// Null when the user id is not in the current player's list, which callers use as the test for
// friendship.
Friend CloudStore::GetFriend(const std::string& userId) {
    const User user = Me();
    const Friend* record = FindBy(user->Friends, &CloudFriendData::FriendUserId, userId);
    return record ? *record : nullptr;
}

void CloudStore::SyncFriendsDatas() {
    const User user = CurrentUser();
    if (!user || !IsLoggedIn() || user->Friends.empty())
        return;
    Debug::Log("[kiiclou] sync friend data on first login everyday!");
    std::vector<CloudValue> ids;
    for (const Friend& record : user->Friends) {
        // Records without an id are left out, and a repeated id is sent once.
        if (const std::string id = record->FriendUserId(); !id.empty() && !Contains(ids, CloudValue(id)))
            ids.emplace_back(id);
    }
    if (ids.empty())
        return;

    CloudFields parameters;
    parameters.SetValues("ids", ids);
    // The captured user receives the new list, whoever is logged in when the reply arrives.
    // Without a reply the old list stays.
    CloudServerCodeEntry().Execute("syncfriends", parameters, [user](const std::optional<CloudFields>& reply, auto&) {
        if (!reply)
            return;
        const CloudFields returned = reply->Object("returnedValue");
        returned.Require("friends");
        FriendList friends;
        for (const CloudFields& document : returned.Objects("friends"))
            Require(friends.emplace_back(user->CreatePublicData<CloudFriendData>())).LoadFromJObject(document);
        SortDescending(friends, &CloudFriendData::AvailabeStage);
        // The old list is replaced in one step, after every returned document has been read, so it
        // never holds a half-read result.
        user->Friends = std::move(friends);
    });
}

// Only asks the server. The in-memory Friends list is not touched here, and the callback runs only
// if a reply came.
void CloudStore::DeleteFriend(const std::string& targetUserId, Action callback) {
    const CloudFields parameters = {{"id", targetUserId}};
    CloudServerCodeEntry().Execute("del_friend", parameters, [callback](const auto& reply, const auto&) {
        if (reply)
            Invoke(callback);
    });
}

void CloudStore::FetchOtherUser(const std::shared_ptr<CloudUser>& wanted, Callback<const User&> callback,
                                Action onError) {
    wanted->Refresh(
        [this, callback, onError](const std::shared_ptr<CloudUser>& fetched, const CloudRequestState& state) {
            if (!state.ResponseSuccess)
                return Invoke(onError);
            const auto player = std::make_shared<CloudGameUser>();
            player->LoadFrom(*fetched);
            // An entry already in the map is kept, while the callback still receives the player
            // just fetched.
            m_otherUserMap.emplace(player->UserId(), player);
            Invoke(callback, player);
        });
}

// With whole set, the caller needs a player whose PublicData is loaded. A cached player without it
// is dropped and fetched again; without whole, any cached player will do.
void CloudStore::GetOtherUserInfo(const std::string& userId, bool whole, Callback<const User&> callback) {
    if (const auto cached = m_otherUserMap.find(userId); cached != m_otherUserMap.end()) {
        if (!whole || cached->second->PublicData)
            return Invoke(callback, User(cached->second));
        m_otherUserMap.erase(cached);
    }
    const Callback<const User&> loadPublicData = [this, callback](const User& player) {
        const Action onLoaded = [this, player, callback] {
            // Assignment, unlike the emplace in FetchOtherUser, makes the map hold the very object
            // whose public data was loaded, even if another fetch stored its own first.
            m_otherUserMap[player->UserId()] = player;
            UpdateFriendRecord(*player);
            Invoke(callback, player);
        };
        RefreshPublicData(player, onLoaded, nullptr);
    };
    const auto wanted = std::make_shared<CloudUser>();
    wanted->SetUserId(userId);
    FetchOtherUser(wanted, whole ? loadPublicData : callback, nullptr);
}

void CloudStore::GetOtherUserInfo(int numberId, Callback<const User&> callback, Action onError) {
    // A number that is not positive names no account, and would form no address.
    if (numberId <= 0)
        return Invoke(onError);
    // The map is keyed by user id, so a number has to be searched for entry by entry.
    for (const auto& [id, player] : m_otherUserMap) {
        if (player->NumberId() == numberId)
            return Invoke(callback, User(player));
    }
    const auto wanted = std::make_shared<CloudUser>();
    wanted->SetNumberId(numberId);
    FetchOtherUser(wanted, std::move(callback), std::move(onError));
}

// Names a separate bucket for each server day: the fifth day of 2024 gives
// "GameFriendNomination20245". Server time is used so that players with different device clocks
// share one bucket.
std::string CloudStore::NominationBucketName() {
    const DateTime now = Me()->ServerTime();
    return fmt::format("GameFriendNomination{}{}", now.Year(), now.DayOfYear());
}

void CloudStore::GetNominationFriends(Callback<const Nominations&> onSuccess, Action onError) {
    const auto onPage = [onSuccess, onError](const Nominations& page, const auto&, const CloudRequestState& state) {
        if (!state.ResponseSuccess)
            return;
        // A page holding nobody but the player and existing friends is reported through onError,
        // just like an empty one.
        if (const Nominations strangers = Strangers(page); strangers.empty())
            Invoke(onError);
        else
            Invoke(onSuccess, strangers);
    };
    const CloudBucket bucket(NominationBucketName());
    // The count comes first because the page offset depends on it. Ten nominations or fewer fit on
    // one page and start at 0; with more, the seed picks the offset, so players do not all see the
    // newest ten.
    bucket.Count({}, [this, bucket, onPage, onError](int count, const CloudRequestState& state) {
        if (!state.ResponseSuccess)
            return Invoke(onError);
        const int lastOffset = count - NominationPage + 1;
        const int offset = count > NominationPage ? m_seed.Range(0, lastOffset + 1) : 0;
        bucket.Query<CloudFriendNomination>(CloudQuery().SortByDesc("_created").SetPage(NominationPage, offset),
                                            onPage);
    });
}

void CloudStore::AgreeToBeFriend(const std::string& userId, const std::vector<std::string>& fields, Action onSuccess,
                                 Action onError) {
    if (!ValidateUserId(userId))
        return;
    // Giving up removes the nomination for the given id and still reports success to the caller.
    const auto giveUpOn = [onSuccess](const std::string& fullUserId) {
        LoginSession::Get().RemoveFriendsNomination(fullUserId);
        Invoke(onSuccess);
    };
    const std::string myId = Me()->UserId();
    // The list in memory is checked first, which spares a query when it is already full.
    if (IsFull(Me()->Friends))
        return giveUpOn(myId);

    const auto accept = [=](const CloudObjects& objects) {
        const FriendList known = DistinctFriends(objects);
        if (IsFull(known))
            return giveUpOn(userId);
        if (fields.empty())
            return Invoke(onSuccess);
        // The fields are checked before anything is written, so a malformed request leaves no
        // record on either side.
        const std::optional<FriendRequest> request = FriendRequest::FromFields(fields);
        if (!request)
            return Invoke(onError);
        AddRequester(userId, *request, onSuccess, onError);
        if (!Lists(known, myId))
            JoinFriendsOf(userId);
    };
    const CloudQuery query(CloudClause::And({OwnedBy(myId), OfKind(ShareDataType::Friend)}));
    CloudBucket(ShareDataBucketName).Query(query, OnResults(accept, onError));
}

// Refreshes the current player first, since AskForFriendship decides from that player's Friends
// and Messages. A failed refresh, lookup or request ends in the same localized message.
void CloudStore::SendAddGameFriendRequest(int numberId, Action onSuccess, Callback<const std::string&> onError) {
    const Action fail = [onError] { Invoke(onError, Localization::Get("AddFriendMsg6")); };
    const auto ask = [this, onSuccess, fail](const User& player) { AskForFriendship(player, onSuccess, fail); };
    RefreshPublicData(
        Me(), [this, numberId, ask, fail] { GetOtherUserInfo(numberId, ask, fail); }, fail);
}

// Tries the cheaper answers before sending anything. An existing friend is an error, and a request
// already received from that player is read instead of being crossed by a new one.
void CloudStore::AskForFriendship(const User& player, const Action& onSuccess, const Action& onError) {
    if (GetFriend(player->UserId()))
        return Invoke(onError);
    const User me = Me();
    for (const std::shared_ptr<CloudMessageData>& message : me->Messages) {
        if (message->MsgType() == KiiMsgType::SendFriendRequest && message->FromUserId() == player->UserId())
            return message->Read(onSuccess, nullptr);
    }
    // If the other player already lists the current one, no request is needed and only the current
    // player's own record has to be added.
    if (!Lists(player->Friends, me->UserId()))
        return UploadGameMessage(player->UserId(), KiiMsgType::SendFriendRequest, onSuccess, onError, "");
    const Friend record = NewOwnFriendRecord();
    Describe(*record, *player, player->LoginTime());
    SaveNewFriend(record, onSuccess, onError);
}

} // namespace cloud
