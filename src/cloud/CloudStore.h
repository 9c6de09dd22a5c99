#pragma once

#include "cloud/records/ChallengeRecords.h"
#include "cloud/records/CloudConfigs.h"
#include "cloud/records/CloudGameUser.h"
#include "cloud/records/GameInfo.h"
#include "core/base/SingletonClass.h"
#include "engine/scene/Routine.h"
#include "engine/util/Random.h"

#include <map>

namespace cloud {

// Everything that the game does with its backend beyond logging in: the game information, backups, configuration
// downloads, reward codes, friends, comments and challenges. The bodies are in store/, a file for each topic.
// Main thread only. Every callback may be null.
class CloudStore : public core::Manager<CloudStore> {
public:
    static constexpr const char* DuplicateError = "重复的单例:CloudStore";

    template <class... Args>
    using Callback = std::function<void(Args...)>;
    using Action = engine::Action;
    using User = std::shared_ptr<CloudGameUser>;
    using ConfigSets = std::vector<std::shared_ptr<CloudConfigs>>;
    using RewardCallback = Callback<RewardState, const std::optional<CloudReward>&>;
    using Comments = std::vector<CloudCommentData>;
    using LevelBoard = std::vector<CloudLevelData>;
    using Rooms = std::vector<CloudRoom>;

    // Packs a level or a number of stars above a score.
    static constexpr int ChallengeLevelScore = 10'000'000;

    CloudStore();

    // Whether the cached notices and activities have been read; false too before the store is made.
    static bool isInitFinished() { return Find() && Find()->m_isInitFinished; }
    // The login's, at this moment.
    static User CurrentUser();

    // Once a fixed step. After the run's first login it restores a backup or writes the day's.
    void Update();

    // Game information. The callbacks run only when it has arrived; the configuration check follows.

    void QueryGameInfomation(Callback<const GameInfo&> callback);
    // Also hands the version list to the update notice.
    void GetGameInformation(Action callback);
    void SetGameNotices(const std::vector<NoticeItem>& serverNotices);
    static void SetGameActivites(const std::vector<ActivityItem>& activities);

    // Backups.

    // Calls back when no backup is restored.
    void RollBack(const Action& callback);
    // One for each client version, written at most once a day.
    void BackupUserData();

    // Configuration sets. The callbacks run only on success.

    // Newest first.
    void GetGameVersionConfig(Callback<const ConfigSets&> callback);
    void TryToDownloadConfig(Action callback);
    void DownloadConfig(const std::shared_ptr<CloudConfigs>& set, Action callback);
    // A downloaded set is put in place by DownloadConfig itself.
    void OnDownloadConfigSuccess(const std::shared_ptr<CloudConfigs>&, const Action&) {}
    void SaveDownloadedConfig(const CloudConfigs& set) const;

    // Reward codes and upkeep.

    // Only records the use; granting the reward is up to the caller. When the codes cannot be fetched, it gives no
    // answer.
    void OpenRewardCode(const std::string& code, RewardCallback callback);
    void OpenRewardCodeCallBack(const std::string& typedCode, const RewardCallback& callback);
    void SaveAdsSource(const std::string& source);
    bool CheckUserQuality() const;
    void ClearLocalProgress();

    // Public data and messages.

    // Whether the text has the form of a user id in the dialect in use.
    static bool ValidateUserId(const std::string& id);
    // Fills the user's lists, a record a frame.
    void RefreshPublicData(const User& user, Action onSuccess, Action onError);
    static void ReduceMessageData(CloudGameUser& user);
    // Nobody is called back without a login, for a bad id, or when a once-only kind has been sent before.
    void UploadGameMessage(const User& from, const std::string& targetUserId, KiiMsgType kind, Action onSuccess,
                           Action onError, const std::string& payload);
    void UploadGameMessage(const std::string& targetUserId, KiiMsgType kind, Action onSuccess, Action onError,
                           const std::string& payload);

    // Friends.

    static std::shared_ptr<CloudFriendData> GetFriend(const std::string& userId);
    void SyncFriendsDatas();
    void DeleteFriend(const std::string& targetUserId, Action callback);
    // With `whole`, the player's public data too. A failure does not call back.
    void GetOtherUserInfo(const std::string& userId, bool whole, Callback<const User&> callback);
    void GetOtherUserInfo(int numberId, Callback<const User&> callback, Action onError);
    void GetNominationFriends(Callback<const std::vector<CloudFriendNomination>&> onSuccess, Action onError);
    // The bucket of the players who are proposed on the current user's server day.
    static std::string NominationBucketName();
    // `fields` are those of the request's payload, or none.
    void AgreeToBeFriend(const std::string& userId, const std::vector<std::string>& fields, Action onSuccess,
                         Action onError);
    void SendAddGameFriendRequest(int numberId, Action onSuccess, Callback<const std::string&> onError);

    // Comments.

    // The count is -1 when a stage's counter could not be made.
    void GetStageCommentCount(int stage, Callback<int> callback, Action onError);
    void UploadStageComment(const std::string& text, int stage, Callback<const Comments&> callback,
                            Action errorCallback);
    void SentimentComment(int stage, const std::string& commentId);
    void GetAllStageComment(int stage, Callback<const Comments&> callback, Action onError);
    void GetStageComment(int stage, int target, Callback<const Comments&> callback, Action onError);
    // The player's own, then the four best liked, then the rest from the newest on.
    static Comments SortStageComment(Comments comments);
    void UploadChallangeComment(const std::string& text, int roomId, int rank, int score, Action callback,
                                Action onError);
    void GetChallangeComments(int roomId, Callback<const Comments&> callback);

    // Level boards: the twenty best results of a level. An empty tag is "Stage".

    // The callback runs only when the board had to be fetched or was full.
    void UploadLevelData(int level, int score, int stars, const std::string& tag, Action callback);
    void GetLevelScoreData(int level, const std::string& tag, Callback<const LevelBoard&> onSuccess, Action onError);

    // Challenges.

    // Asks the player whether to try again when it fails.
    void UploadChallengeData(int score, int level);
    void GetChallengeLevelScoreRankList(int level, int minScore, bool clear);
    void UploadMonthChallengeData();
    void GetChallengeWeekRank(Action onSuccess, Action onError);
    void QueryChallengeRooms(Callback<const Rooms&> onSuccess, Action onError);
    void ChangeChallengeRoom(int roomId, Action suc, Action failed);
    // Joins the emptiest open room.
    void AutoJoinRoom(Rooms rooms, Action suc, Action failed);
    void AutoJoinRoom(Action suc, Action failed);

    // Never null. Each query puts a new object here.
    std::shared_ptr<GameInfo> GameInformation = std::make_shared<GameInfo>();
    CloudConfig ServerConfig;
    std::vector<NoticeItem> LocalNotice;
    std::vector<ActivityItem> LocalActivitys;
    std::vector<CloudChallenge> CurrLevelChallengeRankList;
    std::vector<CloudChallengeMonthData> ChallengeWeekList;
    int ChallengeWeekRank = 0;
    int ChallengeWeekCount = 0;

private:
    enum class RollbackState { NotStarted, RunningOrRestored, BackedUp };

    void Init();
    void RestoreBackup(CloudBackUpData& backup, int version);
    void ApplyConfig(const CloudConfigs& set);
    void RecordCodeUse(const CloudReward& reward, const RewardCallback& callback);

    engine::Routine RefreshPublicDataQuerySuccess(CloudObjects objects, bool succeeded, User user, Action onSuccess,
                                                  Action onError);
    void FetchOtherUser(const std::shared_ptr<CloudUser>& wanted, Callback<const User&> callback, Action onError);
    void AskForFriendship(const User& player, const Action& onSuccess, const Action& onError);

    void CreateStageComment(CloudObjects objects, int stage, Callback<const Comments&> callback);
    void AddOwnComments(int stage, Callback<const Comments&> callback);
    Comments FirstComments(int stage);

    RollbackState m_rollbackState = RollbackState::NotStarted;
    bool m_isInitFinished = false;
    // No operation uses it.
    std::optional<CloudBucket> m_GameBugBucket;
    // A code is in flight for as long as the handler of its save lives.
    std::map<std::string, std::weak_ptr<CloudUserUseCode>> m_codesInFlight;

    std::map<std::string, User> m_otherUserMap;
    engine::Random m_seed{engine::Random::NewSeed()};

    std::map<int, std::shared_ptr<CloudObject>> m_stageCommentCounts;
    std::map<int, Comments> m_stageCommentMap;
    int m_currentStage = 0;
    int m_pageNum = 0;
    int m_targetNum = 0;

    std::map<int, LevelBoard> m_levelScoresMap;
};

} // namespace cloud
