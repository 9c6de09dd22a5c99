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

bool MayCreate(const Account& caller, const BucketName& bucket, std::string_view owner, const engine::Json& fields);
bool MayRead(const Account& caller, const StoredObject& object);
bool MayChange(const Account& caller, const StoredObject& object, const engine::Json& changes);
bool MayDelete(const Account& caller, const StoredObject& object);

} // namespace services
