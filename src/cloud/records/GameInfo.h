#pragma once

#include "cloud/records/ServerRecords.h"
#include "engine/util/Event.h"

#include <memory>

namespace cloud {

class CloudObject;

// What the server tells every player. It fills in three steps: the server flags when it is made, the version list
// with InitAsync, and the other lists with DownLoadBody. Whatever is missing or unreadable stays empty.
// Make it with std::make_shared.
class GameInfo : public std::enable_shared_from_this<GameInfo> {
public:
    // The placeholder, for as long as the server has not been heard.
    GameInfo() = default;
    explicit GameInfo(std::shared_ptr<CloudObject> data);

    bool IsPlaceholder() const { return m_data == nullptr; }

    // Both parse on a worker, and fill this object and call back on the main thread.
    void InitAsync(engine::Action callback);
    // A failed download does not call back; a body that cannot be read does. Throws for the placeholder.
    void DownLoadBody(engine::Action callback);

    std::vector<GameVersion> Version;
    std::vector<ActivityItem> Activities;
    std::vector<NoticeItem> Notices;
    std::vector<CloudRollBack> RollBacks;
    std::vector<CloudReward> RewardCodes;
    int UserQualityFriendCount = 0;
    int UserQualityStageCount = 0;
    int ADLevel = 0;
    bool HasGetDataFromServer = false;
    std::vector<UserPrice> UserPrices;

private:
    void ReadFlags();
    void ReadBody(std::string packed, engine::Action callback);

    std::shared_ptr<CloudObject> m_data;
};

} // namespace cloud
