/*
 * Loads server-wide lists and flags in stages. The constructor feeds ServerExtend to the
 * ServerFlag singleton, InitAsync parses the version list and then copies flags out of that
 * singleton, and DownLoadBody unpacks the remaining lists. Workers build separate values, which
 * the main thread then moves into the live object.
 */
#include "cloud/records/GameInfo.h"

#include "cloud/Background.h"
#include "cloud/ServerFlag.h"
#include "cloud/records/RecordFields.h"
#include "core/helpers/ZipHelper.h"
#include "engine/util/Numbers.h"

namespace cloud {

using namespace engine;

namespace {

// Uses a second GameInfo purely as a container, so a failure halfway through leaves the live lists
// untouched.
GameInfo ParseBody(const std::string& packed) {
    const CloudFields body = CloudFields::Parse(core::ZipHelper::GZipDecompressString(packed));
    GameInfo parsed;
    ReadMember(body, "RollBacks", parsed.RollBacks);
    ReadMember(body, "RewardCodes", parsed.RewardCodes);
    ReadMember(body, "Activities", parsed.Activities);
    ReadMember(body, "Notices", parsed.Notices);
    ReadMember(body, "UserPrices", parsed.UserPrices);
    return parsed;
}

} // namespace

GameInfo::GameInfo(std::shared_ptr<CloudObject> data) : m_data(std::move(data)) {
    if (Require(m_data).Has("ServerExtend"))
        ServerFlag::Instance().LoadServerFlag(m_data->Get<std::string>("ServerExtend"));
}

void GameInfo::InitAsync(Action callback) {
    // An absent attribute is treated as "[]" and so yields an empty version list.
    const std::string text = Require(m_data).Get<std::optional<std::string>>("NewGameVersion").value_or("[]");
    ParseInBackground([text] { return RecordsFromJson<GameVersion>(text); },
                      [self = shared_from_this(), callback](std::optional<std::vector<GameVersion>> versions) {
                          // Without a value Version keeps its old content, but the flags are still
                          // read and the callback still runs.
                          if (versions)
                              self->Version = std::move(*versions);
                          self->ReadFlags();
                          Invoke(callback);
                      });
}

void GameInfo::ReadFlags() {
    const ServerFlag& flags = ServerFlag::Instance();
    // The flags are assigned one by one. If FriendCount raises a FormatError,
    // UserQualityStageCount is already updated, while UserQualityFriendCount and ADLevel keep
    // their former values.
    try {
        UserQualityStageCount = flags.GetIntFlag("FriendPassStage");
        UserQualityFriendCount = flags.GetIntFlag("FriendCount");
        ADLevel = flags.GetIntFlag("ADLevel");
    } catch (const FormatError&) {
        core::Debug::Log("GameInfo 中有未配置的服务器项!");
    }
}

void GameInfo::DownLoadBody(Action callback) {
    Require(m_data).Body().DownLoadText(
        [self = shared_from_this(), callback](const auto& owner, const std::string& packed, const auto&) {
            // A failed download resets HasGetDataFromServer even after an earlier success, though
            // the lists from that success remain.
            if (owner)
                self->ReadBody(packed, callback);
            else
                self->HasGetDataFromServer = false;
        });
}

void GameInfo::ReadBody(std::string packed, Action callback) {
    // The worker owns the packed text and never touches this object; only the continuation holds
    // self.
    ParseInBackground([packed = std::move(packed)] { return ParseBody(packed); },
                      [self = shared_from_this(), callback](std::optional<GameInfo> parsed) {
                          if (parsed) {
                              self->RollBacks = std::move(parsed->RollBacks);
                              self->RewardCodes = std::move(parsed->RewardCodes);
                              self->Activities = std::move(parsed->Activities);
                              self->Notices = std::move(parsed->Notices);
                              self->UserPrices = std::move(parsed->UserPrices);
                              // Set once all five lists are in place. An unreadable body changes
                              // neither the lists nor this flag.
                              self->HasGetDataFromServer = true;
                          }
                          Invoke(callback);
                      });
}

} // namespace cloud
