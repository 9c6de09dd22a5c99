/*
 * Loads the game information and keeps the notices and activities that are cached between runs.
 * Init reads the cached lists in the background and raises m_isInitFinished when it is done.
 * QueryGameInfomation fetches the information record, then its body, and only then runs the
 * callback and starts the config download. SetGameNotices merges the server's notices into the
 * cached ones, filtered by date, client version, stage and channel.
 */
#include "cloud/Background.h"
#include "cloud/StoredKeys.h"
#include "cloud/VersionNotice.h"
#include "cloud/records/RecordFields.h"
#include "cloud/store/StoreSupport.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/helpers/ZipHelper.h"
#include "engine/net/ResponseCache.h"

namespace cloud {

using namespace engine;
using namespace core;

namespace {

constexpr int CacheDays = 7;
constexpr uint64_t CacheBytes = 30 << 20;

constexpr std::string_view AllChannels = "全渠道";
// A notice without a level limit of its own is for players from this stage on.
constexpr int FirstStageWithNotices = 22;

template <class Record>
std::vector<Record> Unpack(const std::string& packed) {
    // Assigned only after the text has been unzipped and parsed in full, so a failure in either
    // step leaves the list empty.
    std::vector<Record> records;
    if (!packed.empty())
        CloudLog::Attempt([&] { records = RecordsFromJson<Record>(ZipHelper::GZipDecompressString(packed)); });
    return records;
}

template <class Record>
void StorePacked(const core::StoredKey& key, const std::vector<Record>& records) {
    if (records.empty())
        DB::DeleteKey(key);
    else
        DB::SetString(key, ZipHelper::GZipCompressString(RecordsToJson(records)));
}

DateTime Today() {
    return GlobalVars::TimeNow().Date();
}

// Both end dates are included: a notice from the 10th to the 12th is shown on all three days. The
// rest are ordered by LowVersion, highest first.
std::vector<NoticeItem> CurrentNotices(std::vector<NoticeItem> notices, DateTime today) {
    std::erase_if(notices,
                  [&](const NoticeItem& notice) { return today < notice.StartDate || today > notice.EndDate; });
    SortDescending(notices, &NoticeItem::LowVersion);
    return notices;
}

// A HighVersion of 0 means no upper bound. A LevelLimit of 30 admits stages up to 30, while a
// limit of 0 admits stage 22 but not 21.
bool IsForThisPlayer(const NoticeItem& notice) {
    const int version = ClientVersion();
    if (version < notice.LowVersion || (notice.HighVersion > 0 && version > notice.HighVersion))
        return false;
    const int stage = Me()->AvailabeStage();
    if ((notice.LevelLimit == 0 && stage < FirstStageWithNotices) ||
        (notice.LevelLimit > 0 && stage > notice.LevelLimit))
        return false;
    return notice.ChannelName.empty() || notice.ChannelName == AllChannels ||
           notice.ChannelName == GameEnviroment::Instance().ChannelName;
}

// A notice that returns with a new end date counts as a different one. The tuple holds references,
// so it must not outlive the notice.
auto IdentityOf(const NoticeItem& notice) {
    return std::tie(notice.LowVersion, notice.Name, notice.EndDate);
}

} // namespace

CloudStore::CloudStore() {
    Init();
}

void CloudStore::Init() {
    ResponseCache::Trim(TimeSpan::FromDays(CacheDays), CacheBytes);
    // The stored texts and the date are read before the work starts, so the background step uses
    // only its own copies.
    ParseInBackground(
        [notices = DB::GetString(keys::ServerNotice), activities = DB::GetString(keys::ServerActivitys),
         today = Today()] {
            return std::pair(CurrentNotices(Unpack<NoticeItem>(notices), today), Unpack<ActivityItem>(activities));
        },
        [this](auto cached) {
            if (cached)
                std::tie(LocalNotice, LocalActivitys) = std::move(*cached);
            // Set even when parsing gave nothing, as start-up is finished either way.
            m_isInitFinished = true;
        });
}

CloudStore::User CloudStore::CurrentUser() {
    return LoginSession::Get().CurrentUser();
}

void CloudStore::QueryGameInfomation(Callback<const GameInfo&> callback) {
    const Action onBodyRead = [this, callback] {
        Invoke(callback, *GameInformation);
        TryToDownloadConfig(nullptr);
    };
    // Without game information no config download will start, so it is marked as finished here.
    const Action giveUp = [] { GlobalVars::Instance().DownloadConfigFinished = true; };
    const auto onReply = [this, onBodyRead, giveUp](const CloudObjects& objects, const CloudRequestState&) {
        if (objects.empty())
            return giveUp();
        GameInformation = std::make_shared<GameInfo>(objects.front());
        // The lambda holds its own pointer, which keeps the record alive until its body download
        // has been started, even if GameInformation is replaced.
        GameInformation->InitAsync([info = GameInformation, onBodyRead] { info->DownLoadBody(onBodyRead); });
    };
    CloudBucket("GameInfoBucket").Query({}, onReply, giveUp);
}

void CloudStore::GetGameInformation(Action callback) {
    QueryGameInfomation([callback](const GameInfo& info) {
        VersionNotice::Get().NewVersions(info.Version);
        Invoke(callback);
    });
}

void CloudStore::SetGameNotices(const std::vector<NoticeItem>& serverNotices) {
    for (const NoticeItem& notice : serverNotices) {
        if (notice.EndDate >= Today() && IsForThisPlayer(notice) &&
            !FindBy(LocalNotice, IdentityOf, IdentityOf(notice)))
            LocalNotice.push_back(notice);
    }
    // Stored before the date filter runs: a notice that starts tomorrow stays in storage for a
    // later start-up, while the list in memory keeps only current ones.
    StorePacked(keys::ServerNotice, LocalNotice);
    LocalNotice = CurrentNotices(LocalNotice, Today());
}

// Not the key that start-up reads; stored profiles know both.
void CloudStore::SetGameActivites(const std::vector<ActivityItem>& activities) {
    StorePacked(keys::Activitys, activities);
}

} // namespace cloud
