/*
 * Runs the game's named functions for one caller. Run finds the function in a table and wraps its
 * result for the reply. The functions work on m_caller, a copy of the account, so a change to it
 * lasts only once it is saved. Friend records, challenge results and rooms are objects in the
 * store, which are read a bucket at a time and filtered here. A result passes through the day's
 * entry, then the room's podium, then the caller's own account.
 */
#include "services/backend/ServerCode.h"

#include "engine/platform/WallClock.h"
#include "engine/util/Checked.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "services/backend/BucketRules.h"

namespace services {

using namespace engine;

namespace {

constexpr const char* Done = "1001";
constexpr const char* RoomUnavailable = "1002";
// A packed score is the level times this, plus the score within the level.
constexpr int64_t ScorePerLevel = 10'000'000;
constexpr size_t PodiumSize = 3;

// Where the server keeps the room it counts the player in. The player cannot write it (see AccountApi).
constexpr const char* RoomField = "ChallengeRoomId";

// Holds the account id of the friend; SyncFriends and DeleteFriend match records by it.
constexpr const char* FriendIdField = "Value5";
constexpr const char* FriendTotalStarsField = "Value13";
// Each field of a friend record, and the attribute of the friend's account that it mirrors.
constexpr std::array<std::pair<const char*, const char*>, 5> MirroredFields = {{{"Value6", "displayName"},
                                                                                {"Value7", "AvailabeStage"},
                                                                                {"Value8", "Stars"},
                                                                                {"Value9", "Scores"},
                                                                                {"Value10", "HeadUrl"}}};

void RequireCaller(bool isCaller) {
    if (!isCaller)
        throw Refused(Status::Forbidden, "That is another player's account.");
}

// Only whole numbers count. A missing field, a text or a fraction such as 1.5 reads as 0.
int64_t NumberOrZero(const Json& fields, const std::string& key) {
    const Json& value = Member(fields, key);
    return value.is_number_integer() ? value.get<int64_t>() : 0;
}

// Pairs compare by their first part first, so a higher level beats any score on a lower one: level
// 4 with 10 points outranks level 3 with 9,000,000.
std::pair<int64_t, int64_t> StandingOf(const Json& result) {
    return {NumberOrZero(result, "ChallengeLevel"), NumberOrZero(result, "ChallengeScore")};
}

void Mirror(const Account& player, Json& record) {
    for (const auto& [field, attribute] : MirroredFields) {
        // An attribute the account lacks leaves the record's former value in place. The test is
        // also needed because indexing a constant object by an absent key is undefined.
        if (player.fields.contains(attribute))
            record[field] = player.fields[attribute];
    }
    // Stars is a list of counts as one text, and the total is their sum. "3,x,2" gives 5, since a
    // part that does not parse counts as 0. If Stars is not a text, the old total stays.
    if (const Json& stars = Member(player.fields, "Stars"); stars.is_string()) {
        int64_t total = 0;
        for (const std::string& count : Split(stars.get<std::string>(), ','))
            total += TryParseInt(count).value_or(0);
        record[FriendTotalStarsField] = total;
    }
}

} // namespace

Reply ServerCode::Run(std::string_view name, const Json& parameters) {
    using Function = Json (ServerCode::*)(const Json&);
    static const std::map<std::string_view, Function> functions = {
        {"clear_user", &ServerCode::ClearUserById},
        {"clear_user1", &ServerCode::ClearUserByName},
        {"syncfriends", &ServerCode::SyncFriends},
        {"del_friend", &ServerCode::DeleteFriend},
        {"add_challengeData", &ServerCode::AddChallengeResult},
        {"change_challengeRoom", &ServerCode::ChangeChallengeRoom},
    };
    // Names match exactly, and the table is the whole of what can be called: a new function must
    // be entered there to be reachable.
    const auto found = functions.find(name);
    if (found == functions.end())
        throw Refused(Status::NotFound, "There is no such function.");
    return Reply::Of({{"returnedValue", (this->*found->second)(parameters)}});
}

Json ServerCode::ClearUserById(const Json& parameters) {
    RequireCaller(RequireText(parameters, "userid") == m_caller.id);
    return ClearUser();
}

Json ServerCode::ClearUserByName(const Json& parameters) {
    RequireCaller(RequireText(parameters, "loginName") == m_caller.loginName);
    return ClearUser();
}

// The account itself stays, empty, for the device to fill again, and stays counted in its room.
Json ServerCode::ClearUser() {
    // Building a new object from the fields to keep drops all others, including ones added to
    // accounts later. The room id has to survive because LeaveChallengeRoom finds the room to
    // count down by it.
    Json kept = Json::object();
    for (const char* field : {"displayName", RoomField}) {
        // Without this test, indexing would insert a null for a field the account does not have.
        if (m_caller.fields.contains(field))
            kept[field] = m_caller.fields[field];
    }
    m_caller.fields = kept;
    m_store.Save(m_caller);
    m_store.RemoveObjectsOf(m_caller.id);
    return {{"code", Done}};
}

// Brings the caller's friend records up to date with the friends' accounts and returns those asked
// for. An id without a friend record of the caller's is left out, so this does not reveal other
// accounts.
Json ServerCode::SyncFriends(const Json& parameters) {
    const Json& ids = RequireList(parameters, "ids");
    Json friends = Json::array();
    for (StoredObject& record : FriendRecordsOf(m_caller.id)) {
        const Json id = Member(record.fields, FriendIdField);
        if (!id.is_string() || !Contains(ids, id))
            continue;
        // A friend whose account is gone keeps the last mirrored values, and the record is still
        // returned.
        if (const std::optional<Account> player = m_store.AccountWithId(id.get<std::string>())) {
            Mirror(*player, record.fields);
            // Save raises the version and the modified time in the record itself, so Document must
            // be called after it for the reply to match the store.
            m_store.Save(record);
        }
        friends.push_back(record.Document());
    }
    return {{"friends", friends}};
}

Json ServerCode::DeleteFriend(const Json& parameters) {
    // Friendship is kept as one record on each side, so this runs once for each owner. Nothing
    // found is no error: the reply is the same.
    const auto forget = [this](const std::string& owner, const std::string& friendId) {
        for (const StoredObject& record : FriendRecordsOf(owner)) {
            if (Member(record.fields, FriendIdField) == friendId)
                m_store.Remove(record);
        }
    };
    const std::string other = RequireText(parameters, "id");
    forget(m_caller.id, other);
    forget(other, m_caller.id);
    return {{"code", Done}};
}

// The bucket holds records of other kinds and other owners too, so both are checked. The result is
// a copy; changes to it need a Save.
std::vector<StoredObject> ServerCode::FriendRecordsOf(std::string_view owner) {
    std::vector<StoredObject> records = m_store.Objects(ShareDataBucket);
    std::erase_if(records, [&](const StoredObject& record) {
        return record.owner != owner || !IsOfKind(record.fields, ShareKind::Friend);
    });
    return records;
}

Json ServerCode::AddChallengeResult(const Json& parameters) {
    RequireCaller(RequireText(parameters, "gameuserid") == m_caller.id);
    const int64_t level = RequireNumber(parameters, "challengelevel");
    const int64_t packedScore = RequireNumber(parameters, "challengescore");
    // For level 3 the packed score must lie from 30,000,000 to 40,000,000, both included;
    // 31,234,567 means 1,234,567 points. The level is checked first, which keeps the products far
    // inside 64 bits.
    if (level < 0 || level > std::numeric_limits<int>::max() || packedScore < level * ScorePerLevel ||
        packedScore > (level + 1) * ScorePerLevel)
        throw Refused(Status::BadRequest, "The score does not fit the level.");

    // These attributes go both into the day's entry and into the caller's account. The day is
    // taken from the server's clock in UTC, not from the call.
    const Json attributes = {{"ChallengeLevel", level},
                             {"ChallengeScore", packedScore - level * ScorePerLevel},
                             {"ChallengeDay", WallClock::UtcNow().Date().ToIso8601()}};
    // The call names a room too, but the result goes to the one the player was counted in: another room's podium is
    // not the player's to enter. Nobody who never joined a room is on a podium.
    RequireNumber(parameters, "roomid");
    const Json& room = Member(m_caller.fields, RoomField);
    Json result = {{"UserId", m_caller.id},
                   {"RoomId", room.is_number() ? room : Json(0)},
                   {"ChallengeName", Member(m_caller.fields, "displayName")},
                   {"HeadUrl", Member(m_caller.fields, "HeadUrl")}};
    result.update(attributes);
    // The entry must be written first, because RefreshTopThree ranks what it reads back from the
    // bucket.
    RecordBestResult(result);
    RefreshTopThree(result);
    return UpdateCaller(attributes);
}

// Keeps one entry per player and day. The first result of a day adds it, and later ones replace it
// only if they are at least as good.
void ServerCode::RecordBestResult(const Json& result) {
    for (StoredObject& entry : m_store.Objects(ChallengeBucket)) {
        if (entry.owner != m_caller.id || Member(entry.fields, "ChallengeDay") != result["ChallengeDay"])
            continue;
        // An equal result replaces the entry too, which brings its name, picture and room up to
        // date.
        if (StandingOf(result) >= StandingOf(entry.fields)) {
            entry.fields = result;
            m_store.Save(entry);
        }
        return;
    }
    m_store.AddObject(ChallengeBucket, m_caller.id, result);
}

// Rebuilds the podium from all of the day's entries in the room rather than adjusting the old one,
// so entries of a former day drop out. A player whose room is not found changes no podium.
void ServerCode::RefreshTopThree(const Json& result) {
    std::optional<StoredObject> room = FindRoom(result["RoomId"]);
    if (!room)
        return;
    std::vector<Json> rivals;
    for (const StoredObject& entry : m_store.Objects(ChallengeBucket)) {
        if (Member(entry.fields, "RoomId") == result["RoomId"] &&
            Member(entry.fields, "ChallengeDay") == result["ChallengeDay"])
            rivals.push_back(entry.fields);
    }
    // Players with equal standing stay in the order in which the store returned them.
    std::stable_sort(rivals.begin(), rivals.end(),
                     [](const Json& a, const Json& b) { return StandingOf(a) > StandingOf(b); });
    // With fewer than three rivals the podium is just shorter; resize must not pad it with nulls.
    rivals.resize(std::min(rivals.size(), PodiumSize));
    // The podium is stored as JSON text, not as a list.
    room->fields["Top3User"] = Json(rivals).dump();
    room->fields["ChallengeDay"] = result["ChallengeDay"];
    m_store.Save(*room);
}

Json ServerCode::ChangeChallengeRoom(const Json& parameters) {
    RequireCaller(RequireText(parameters, "gameuserid") == m_caller.id);
    const Json roomId = RequireNumber(parameters, "roomid");
    const Json formerId = Member(m_caller.fields, RoomField);
    // Joining the same room again must not count the player twice, so only a real change touches
    // the counts. A room that is unknown, has State 0 or is full is turned down before anything is
    // written.
    if (roomId != formerId) {
        std::optional<StoredObject> room = FindRoom(roomId);
        if (!room || NumberOrZero(room->fields, "State") == 0 || NumberOrZero(room->fields, "EmptyPosition") <= 0)
            return {{"code", RoomUnavailable}};
        AddMembers(*room, 1);
        // A player who was in no room has no former id, and FindRoom then finds nothing to count
        // down.
        if (std::optional<StoredObject> former = FindRoom(formerId))
            AddMembers(*former, -1);
    }
    return UpdateCaller({{RoomField, roomId}});
}

// The caller's own room field is left as it is, so each further call would count the room down
// once more.
void ServerCode::LeaveChallengeRoom() {
    if (std::optional<StoredObject> room = FindRoom(Member(m_caller.fields, RoomField)))
        AddMembers(*room, -1);
}

std::optional<StoredObject> ServerCode::FindRoom(const Json& roomId) {
    if (!roomId.is_number())
        return std::nullopt;
    for (const StoredObject& room : m_store.Objects(RoomBucket)) {
        if (Member(room.fields, "RoomId") == roomId)
            return room;
    }
    return std::nullopt;
}

// A room holds as many as it was published with places for. Its counts stay within that even where a record and the
// count disagree, as after the operator publishes the rooms afresh.
void ServerCode::AddMembers(StoredObject& room, int count) {
    // The places are the sum of both counts. With 4 members and 1 position free, adding 1 gives 5
    // and 0. With 0 members and 5 free, taking 1 away is clamped and leaves 0 and 5.
    const int64_t members = NumberOrZero(room.fields, "UserCount");
    const int64_t places = std::max<int64_t>(0, members + NumberOrZero(room.fields, "EmptyPosition"));
    const int64_t now = std::clamp<int64_t>(members + count, 0, places);
    room.fields["UserCount"] = now;
    room.fields["EmptyPosition"] = places - now;
    m_store.Save(room);
}

// The reply holds only what changed, because the client loads all of it over what it has.
Json ServerCode::UpdateCaller(const Json& attributes) {
    m_caller.fields.update(attributes);
    m_store.Save(m_caller);
    // The attributes travel as JSON text inside the JSON reply.
    return {{"code", Done}, {"return", {{"_customInfo", attributes.dump()}}}};
}

} // namespace services
