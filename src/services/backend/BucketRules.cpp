#include "services/backend/BucketRules.h"

#include "engine/util/Checked.h"
#include "services/backend/Call.h"

#include <set>

namespace services {

using namespace engine;

namespace {

// Only the seed and server code write to these.
constexpr std::array<std::string_view, 5> OperatorBuckets = {"GameInfoBucket", "NewGameVersionConfigs",
                                                             "FileServerBucket", "GameChallenge", "GameChallengeRooms"};

// A board of the best: the field that orders its rows and the fields that say which board a row is on. A better
// score may take over somebody else's row, as the game does with the lowest row of a full board; nothing else of
// another's row is anybody's to change.
struct Ranking {
    std::string_view bucket;
    const char* score;
    std::array<const char*, 2> board;
};
constexpr std::array<Ranking, 2> Rankings = {
    {{"NewGameLevel", "Score", {"Level", "Tag"}}, {"ChallengeWeekRank", "Reputation", {"Week", "Week"}}}};

// How many comments a stage has, in a row of its own that anybody who comments moves on by one.
constexpr std::string_view CountBucket = "StageCommentCount";
constexpr std::string_view StageCommentBucket = "StageComment";

// Their likes, which anybody may add one to.
constexpr std::array<std::string_view, 2> CommentBuckets = {"StageComment", "ChallengeComment"};
constexpr const char* Likes = "Sentiment";

// The day's suggestions of new friends. A player who has as many friends as the game allows takes players out of them.
constexpr std::string_view NominationBuckets = "GameFriendNomination";
constexpr size_t FullFriendList = 20;
constexpr const char* FriendIdField = "Value5";
constexpr const char* SocialIdField = "Value14";

bool IsOperators(const BucketName& bucket) {
    return bucket.scope.empty() && Contains(OperatorBuckets, bucket.name);
}

const Ranking* RankingOf(const BucketName& bucket) {
    if (!bucket.scope.empty())
        return nullptr;
    const auto found = std::ranges::find(Rankings, bucket.name, &Ranking::bucket);
    return found == Rankings.end() ? nullptr : &*found;
}

bool IsIn(const BucketName& bucket, std::string_view name) {
    return bucket.scope.empty() && bucket.name == name;
}

bool IsComments(const BucketName& bucket) {
    return bucket.scope.empty() && Contains(CommentBuckets, bucket.name);
}

bool IsNominations(const BucketName& bucket) {
    return bucket.scope.empty() && bucket.name.starts_with(NominationBuckets);
}

bool IsWholeAtLeastZero(const Json& value) {
    return value.is_number_integer() && value.get<int64_t>() >= 0;
}

int64_t NumberOf(const Json& fields, const std::string& key) {
    const Json& value = Member(fields, key);
    return value.is_number_integer() ? value.get<int64_t>() : 0;
}

Json Merged(const StoredObject& object, const Json& changes) {
    Json merged = object.fields;
    merged.update(changes);
    return merged;
}

// The player whose row it is: one taken over names its new holder, though its owner stays.
std::string Holder(const StoredObject& row) {
    const Json& id = Member(row.fields, "UserId");
    return id.is_string() ? id.get<std::string>() : row.owner;
}

} // namespace

bool IsOfKind(const Json& fields, ShareKind kind) {
    return Member(fields, "DataType") == ToInt(kind);
}

// A message or a friendship can be given to somebody else; a backup or a used code would alter their game, and
// anything else would speak in their name.
bool BucketRules::MayCreate(const BucketName& bucket, std::string_view owner, const Json& fields) {
    if (!bucket.scope.empty())
        return owner == m_caller.id;
    if (IsOperators(bucket))
        return false;
    if (bucket.name == ShareDataBucket.name)
        return owner == m_caller.id || IsOfKind(fields, ShareKind::Message) || IsOfKind(fields, ShareKind::Friend);
    if (owner != m_caller.id)
        return false;
    if (const Ranking* ranking = RankingOf(bucket)) {
        const Json& holder = Member(fields, "UserId");
        return IsWholeAtLeastZero(Member(fields, ranking->score)) && (holder.is_null() || holder == m_caller.id);
    }
    if (IsIn(bucket, CountBucket)) {
        const Json& count = Member(fields, "Count");
        return IsWholeAtLeastZero(count) && count.get<int64_t>() <= CommentsOn(Member(fields, "Stage"));
    }
    if (IsComments(bucket))
        return Member(fields, Likes).is_null() || Member(fields, Likes) == 0;
    return true;
}

bool BucketRules::MayRead(const StoredObject& object) const {
    return object.owner == m_caller.id || object.bucket.name != ShareDataBucket.name ||
           !(IsOfKind(object.fields, ShareKind::Backup) || IsOfKind(object.fields, ShareKind::UsedCode));
}

bool BucketRules::MayChange(const StoredObject& object, const Json& changes) {
    if (IsOperators(object.bucket))
        return false;
    const Json merged = Merged(object, changes);
    if (RankingOf(object.bucket))
        return MayChangeRow(object, merged);
    if (IsIn(object.bucket, CountBucket))
        return MayChangeCount(object, merged);
    if (IsComments(object.bucket))
        return MayChangeComment(object, changes, merged);
    return object.owner == m_caller.id;
}

bool BucketRules::MayDelete(const StoredObject& object) {
    if (IsOperators(object.bucket))
        return false;
    // A row taken over is its new holder's, though its maker still owns it.
    if (RankingOf(object.bucket))
        return Holder(object) == m_caller.id;
    if (object.owner == m_caller.id)
        return true;
    // The game keeps the first count of a stage and deletes any later one that it finds.
    if (IsIn(object.bucket, CountBucket))
        return HasCountBefore(object);
    if (IsNominations(object.bucket))
        return HasFullFriendList();
    return false;
}

bool BucketRules::MayWriteBody(const StoredObject& object) const {
    return !IsOperators(object.bucket) && object.owner == m_caller.id;
}

bool BucketRules::MayChangeRow(const StoredObject& row, const Json& merged) const {
    const Ranking& ranking = *RankingOf(row.bucket);
    const Json& score = Member(merged, ranking.score);
    const Json& holder = Member(merged, "UserId");
    if (!IsWholeAtLeastZero(score))
        return false;
    if (Holder(row) == m_caller.id)
        return holder.is_null() || holder == m_caller.id;
    if (holder != m_caller.id)
        return false;
    for (const char* field : ranking.board) {
        if (Member(merged, field) != Member(row.fields, field))
            return false;
    }
    return score.get<int64_t>() > NumberOf(row.fields, ranking.score);
}

// Anybody who comments on a stage adds one to its count; nobody takes from another's, or counts more than there are.
bool BucketRules::MayChangeCount(const StoredObject& count, const Json& merged) {
    const Json& stage = Member(count.fields, "Stage");
    const Json& now = Member(merged, "Count");
    if (Member(merged, "Stage") != stage || !IsWholeAtLeastZero(now))
        return false;
    const int64_t before = NumberOf(count.fields, "Count");
    return (count.owner == m_caller.id || now.get<int64_t>() >= before) &&
           (now.get<int64_t>() <= before || now.get<int64_t>() <= CommentsOn(stage));
}

// A like is one more at a time, from anybody; the rest of a comment is its writer's.
bool BucketRules::MayChangeComment(const StoredObject& comment, const Json& changes, const Json& merged) const {
    const Json& likes = Member(merged, Likes);
    const int64_t before = NumberOf(comment.fields, Likes);
    if (!likes.is_number_integer() || likes.get<int64_t>() < before || likes.get<int64_t>() > before + 1)
        return false;
    if (comment.owner == m_caller.id)
        return true;
    for (const auto& change : changes.items()) {
        if (change.key() != Likes && change.value() != Member(comment.fields, change.key()))
            return false;
    }
    return true;
}

int64_t BucketRules::CommentsOn(const Json& stage) {
    if (stage.is_null())
        return 0;
    return std::ranges::count_if(m_store.Objects({std::string(StageCommentBucket)}),
                                 [&](const StoredObject& comment) { return Member(comment.fields, "Level") == stage; });
}

bool BucketRules::HasCountBefore(const StoredObject& count) {
    for (const StoredObject& other : m_store.Objects(count.bucket)) {
        if (other.id == count.id)
            return false;
        if (Member(other.fields, "Stage") == Member(count.fields, "Stage"))
            return true;
    }
    return false;
}

// As the game counts them: its own friend records of friends made in the game, one a friend.
bool BucketRules::HasFullFriendList() {
    std::set<std::string> friends;
    for (const StoredObject& record : m_store.Objects(ShareDataBucket)) {
        const Json& id = Member(record.fields, FriendIdField);
        const Json& social = Member(record.fields, SocialIdField);
        if (record.owner == m_caller.id && IsOfKind(record.fields, ShareKind::Friend) && id.is_string() &&
            (social.is_null() || social == ""))
            friends.insert(id.get<std::string>());
    }
    return friends.size() >= FullFriendList;
}

} // namespace services
