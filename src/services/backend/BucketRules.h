#pragma once

#include "services/backend/Store.h"

// Who may do what with an object. An object is its owner's to change and anybody's to read, unless its bucket says
// otherwise here.
namespace services {

inline const BucketName ShareDataBucket{"GameUserShareData"};
inline const BucketName FileServerBucket{"FileServerBucket"};
inline const BucketName ChallengeBucket{"GameChallenge"};
inline const BucketName RoomBucket{"GameChallengeRooms"};

// The "DataType" of a shared record.
enum class ShareKind { Message = 1, Friend = 2, UsedCode = 3, Backup = 4 };

bool IsOfKind(const engine::Json& fields, ShareKind kind);

// The rights of one player, some of which depend on what else is stored.
class BucketRules {
public:
    BucketRules(Store& store, const Account& caller) : m_store(store), m_caller(caller) {}

    bool MayCreate(const BucketName& bucket, std::string_view owner, const engine::Json& fields);
    bool MayRead(const StoredObject& object) const;
    bool MayChange(const StoredObject& object, const engine::Json& changes);
    bool MayDelete(const StoredObject& object);
    // The attached bytes, and their publication.
    bool MayWriteBody(const StoredObject& object) const;

private:
    bool MayChangeRow(const StoredObject& row, const engine::Json& merged) const;
    bool MayChangeCount(const StoredObject& count, const engine::Json& merged);
    bool MayChangeComment(const StoredObject& comment, const engine::Json& changes, const engine::Json& merged) const;
    int64_t CommentsOn(const engine::Json& stage);
    bool HasCountBefore(const StoredObject& count);
    bool HasFullFriendList();

    Store& m_store;
    const Account& m_caller;
};

} // namespace services
