#include "services/backend/BucketRules.h"

#include "engine/util/Checked.h"
#include "services/backend/Call.h"

namespace services {

using namespace engine;

namespace {

// Only the seed and server code write to these.
constexpr std::array<std::string_view, 5> OperatorBuckets = {"GameInfoBucket", "NewGameVersionConfigs",
                                                             "FileServerBucket", "GameChallenge", "GameChallengeRooms"};

// The players keep these tables among themselves: a better score takes over the last row of a board.
constexpr std::array<std::string_view, 3> CommonBuckets = {"NewGameLevel", "ChallengeWeekRank", "StageCommentCount"};

constexpr std::array<std::string_view, 2> CommentBuckets = {"StageComment", "ChallengeComment"};

bool IsCommon(const BucketName& bucket) {
    return Contains(CommonBuckets, bucket.name) || bucket.name.starts_with("GameFriendNomination");
}

bool ChangesOnlyLikes(const StoredObject& object, const Json& changes) {
    for (const auto& change : changes.items()) {
        if (change.key() != "Sentiment" && change.value() != Member(object.fields, change.key()))
            return false;
    }
    return true;
}

} // namespace

bool IsOfKind(const Json& fields, ShareKind kind) {
    return Member(fields, "DataType") == ToInt(kind);
}

// A message or a friendship can be given to somebody else; a backup or a used code would alter their game.
bool MayCreate(const Account& caller, const BucketName& bucket, std::string_view owner, const Json& fields) {
    if (!bucket.scope.empty())
        return owner == caller.id;
    if (Contains(OperatorBuckets, bucket.name))
        return false;
    return owner == caller.id || bucket.name != ShareDataBucket.name || IsOfKind(fields, ShareKind::Message) ||
           IsOfKind(fields, ShareKind::Friend);
}

bool MayRead(const Account& caller, const StoredObject& object) {
    return object.owner == caller.id || object.bucket.name != ShareDataBucket.name ||
           !(IsOfKind(object.fields, ShareKind::Backup) || IsOfKind(object.fields, ShareKind::UsedCode));
}

bool MayChange(const Account& caller, const StoredObject& object, const Json& changes) {
    return MayDelete(caller, object) ||
           (Contains(CommentBuckets, object.bucket.name) && ChangesOnlyLikes(object, changes));
}

bool MayDelete(const Account& caller, const StoredObject& object) {
    if (object.bucket.scope.empty() && Contains(OperatorBuckets, object.bucket.name))
        return false;
    return object.owner == caller.id || IsCommon(object.bucket);
}

} // namespace services
