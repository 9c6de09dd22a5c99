/*
 * Keeps one cloud backup of the player's data per client version and restores an older one when a
 * roll-back rule asks for it. Update waits for the login and the game information, then starts
 * RollBack. RollBack either restores a backup or calls back, and the callback writes the day's
 * backup. m_rollbackState links these steps and keeps later updates out.
 */
#include "cloud/StoredKeys.h"
#include "cloud/rest/CloudLog.h"
#include "cloud/store/StoreSupport.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/text/Localization.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace cloud {

using namespace engine;
using namespace core;

namespace {

constexpr const char* Restored = "1";

// Of the rules that a save of this version falls under, the one that goes back furthest.
const CloudRollBack* RuleFor(const std::vector<CloudRollBack>& rules, int saveVersion) {
    const CloudRollBack* furthest = nullptr;
    for (const CloudRollBack& rule : rules) {
        // The first comparison is with the save's own version, so rules that do not go below it
        // are passed over. For a save of version 30 and targets 40, 25 and 20, 40 is skipped, 25
        // is taken and 20 replaces it.
        if (rule.ToVersion < (furthest ? furthest->ToVersion : saveVersion))
            furthest = &rule;
    }
    return furthest;
}

std::shared_ptr<CloudBackUpData> BackupToRestore(const CloudGameUser& user, const CloudRollBack& rule) {
    if (!rule.IsOpen && !Contains(Split(rule.DebugAccounts, ','), user.Account()))
        return nullptr;
    for (const std::shared_ptr<CloudBackUpData>& backup : user.BackUpDatas) {
        // The first backup in list order that is old enough decides alone: if it was restored
        // before, the search ends with null and does not go on to the next one.
        if (backup->DataVersion() <= rule.ToVersion)
            return backup->FinishedRollBack() == Restored ? nullptr : backup;
    }
    return nullptr;
}

std::shared_ptr<CloudBackUpData> BackupOfThisVersion(CloudGameUser& user) {
    if (const auto* existing = FindBy(user.BackUpDatas, &CloudBackUpData::DataVersion, ClientVersion()))
        return *existing;
    auto backup = user.CreatePublicData<CloudBackUpData>();
    if (backup) {
        user.BackUpDatas.push_back(backup);
        backup->SetDataVersion(ClientVersion());
        backup->SetFinishedRollBack("");
    }
    return backup;
}

} // namespace

void CloudStore::Update() {
    if (!IsLoggedIn() || m_rollbackState != RollbackState::NotStarted || !GameInformation->HasGetDataFromServer)
        return;
    // A damaged backup is logged and left alone; it must not stop the fixed step.
    CloudLog::Attempt([this] {
        RollBack([this] {
            DB::SetInt(core::keys::RollbackVersion, ClientVersion());
            BackupUserData();
            m_rollbackState = RollbackState::BackedUp;
        });
    });
}

void CloudStore::RollBack(const Action& callback) {
    // Set before the work, so that a throw while parsing the backup does not bring Update back
    // here on the next step.
    m_rollbackState = RollbackState::RunningOrRestored;
    const User user = Me();
    const CloudRollBack* rule =
        RuleFor(GameInformation->RollBacks, TryParseInt(user->Version()).value_or(ClientVersion()));
    if (const auto backup = rule ? BackupToRestore(*user, *rule) : nullptr)
        RestoreBackup(*backup, rule->ToVersion);
    else
        Invoke(callback);
}

void CloudStore::RestoreBackup(CloudBackUpData& backup, int version) {
    // First, so that a damaged backup is neither announced nor marked as restored.
    const CloudFields attributes = CloudFields::Parse(backup.Data());
    MessageBoxes::Get().Tell("UIMessageTitle", Replace(Localization::Get("BackUpAlert"), "{0}", ToText(version)));
    backup.SetFinishedRollBack(Restored);
    backup.Save();
    Me()->LoadFrom(attributes);
    LoginSession::Get().ApplyRestoredBackup();
}

void CloudStore::BackupUserData() {
    const User user = Me();
    const int day = user->ServerTime().DayOfYear();
    if (DB::GetInt(keys::BackDay) == day)
        return;
    // The day is noted before the save is sent, so further calls on the same server day return
    // above even while the save is under way.
    DB::SetInt(keys::BackDay, day);
    if (const auto backup = BackupOfThisVersion(*user)) {
        backup->SetData(user->ToJson());
        backup->Save(OnSaved([] { Debug::Log("[kiicloud] backup data success!"); }, nullptr));
    }
}

} // namespace cloud
