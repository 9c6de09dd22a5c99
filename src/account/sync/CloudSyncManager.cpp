/*
 * Copies progress between the player's record, the local store and the cloud user, driven by a
 * table that ties each cloud key to a record member and a stored key. SetSyncLocalObject fills the
 * table and must run before the transfers, which otherwise have no fields to walk. The V1 methods
 * copy each field one way without comparing; the V2 methods choose field by field from the tag's
 * mode and need both a local and a server user. Values travel as a variant, and visiting it
 * selects the matching typed read or write.
 */
#include "account/sync/CloudSyncManager.h"

#include "account/StoredKeys.h"
#include "account/login/CloudLoginManager.h"
#include "cloud/records/CloudGameUser.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"

namespace account {

using core::DB;
using core::LocalUser;

namespace {

template <class T>
T ReadCloud(const cloud::CloudUser& user, const std::string& key) {
    // Brings the value back to the member's own type, the counterpart of WriteCloud, which sends
    // floats up as doubles.
    if constexpr (std::is_same_v<T, float>)
        return static_cast<float>(user.Get<float>(key));
    else
        return user.Get<T>(key);
}

void WriteCloud(cloud::CloudUser& user, const std::string& key, const CloudSyncManager::Value& value) {
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            // Widening loses nothing: 0.1f sent as a double and narrowed again on reading is the
            // same float.
            if constexpr (std::is_same_v<T, float>)
                user.Set(key, static_cast<double>(held));
            else
                user.Set(key, held);
        },
        value);
}

// The member is a variant of pointers to members. The lambda states its return type because
// std::visit needs the same one from every alternative.
CloudSyncManager::Value ReadField(const LocalUser& record, const core::LocalUser::Member& member) {
    return std::visit([&](auto pointer) -> CloudSyncManager::Value { return record.*pointer; }, member);
}

void StoreValue(const CloudSyncManager::SyncTag& tag, const CloudSyncManager::Value& value) {
    // A tag without a stored key cannot be saved; SetSyncLocalObject gives each tag the key of its
    // field.
    const core::StoredKey& key = engine::Require(tag.Stored);
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            // Whatever is not int, int64_t or float ends in SetString, so a new alternative in
            // Value needs its own branch unless it is a text.
            if constexpr (std::is_same_v<T, int>)
                DB::SetInt(key, held);
            else if constexpr (std::is_same_v<T, int64_t>)
                DB::SetLong(key, held);
            else if constexpr (std::is_same_v<T, float>)
                DB::SetFloat(key, held);
            else
                DB::SetString(key, held);
        },
        value);
}

} // namespace

// Sorts the higher Order first: 5 against 2 gives -1, 2 against 5 gives 1. A key missing from the
// map compares as equal to anything.
int CloudSyncManager::FlagOrderComparer::Compare(const std::string& x, const std::string& y) const {
    if (!syncTagMap.contains(x) || !syncTagMap.contains(y))
        return 0;
    const int left = syncTagMap.at(x).Order;
    const int right = syncTagMap.at(y).Order;
    return left < right ? 1 : right < left ? -1 : 0;
}

void CloudSyncManager::SetSyncLocalObject(LocalUser& record) {
    // Only the address is kept, so the record must outlive its use here.
    m_localUser = &record;
    for (const LocalUser::Field& field : LocalUser::CloudFields()) {
        const std::string key(field.cloud->name);
        SyncTag tag{.Key = key, .CacheField = field.member, .Stored = field.cloud};
        // A repeated call replaces the whole tag, so modes set on the old one fall back to their
        // defaults.
        if (m_cloudSyncFlagMap.contains(key))
            m_cloudSyncFlagMap.at(key) = std::move(tag);
        else
            m_cloudSyncFlagMap.emplace(key, std::move(tag));
    }
}

std::vector<std::string> CloudSyncManager::GetSyncKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : m_cloudSyncFlagMap)
        keys.push_back(entry.first);
    return keys;
}

// Returns an empty map until a record has been set.
engine::OrderedMap<std::string, CloudSyncManager::Value> CloudSyncManager::GetNeedSyncData() const {
    engine::OrderedMap<std::string, Value> values;
    if (!m_localUser)
        return values;
    for (const auto& [key, tag] : m_cloudSyncFlagMap)
        values.emplace(key, ReadField(*m_localUser, tag.CacheField));
    return values;
}

// Reads LocalUser::Current(), not the record given to SetSyncLocalObject, and overwrites the cloud
// value even if it was better. The login manager must have a current user, which is dereferenced
// unchecked.
void CloudSyncManager::SyncDataToCloud_V1() {
    cloud::CloudGameUser& user = *CloudLoginManager::Instance().CurrentUser();
    const LocalUser& record = LocalUser::Current();
    for (const auto& [key, tag] : m_cloudSyncFlagMap)
        WriteCloud(user, key, ReadField(record, tag.CacheField));
}

void CloudSyncManager::SyncDataToClient_V1(const engine::Action& completion) {
    const cloud::CloudGameUser& user = *CloudLoginManager::Instance().CurrentUser();
    // The values land in a fresh server record, so the player's own stays untouched and the two
    // can still be compared before a merge.
    LocalUser& server = LocalUser::NewServer();
    for (const auto& entry : m_cloudSyncFlagMap) {
        const auto& [key, tag] = entry;
        std::visit(
            [&, &key = entry.first](auto pointer) {
                using T = std::decay_t<decltype(server.*pointer)>;
                server.*pointer = ReadCloud<T>(user, key);
            },
            tag.CacheField);
    }
    // Runs inside this call, once every field has been read.
    engine::Invoke(completion);
}

// The cloud wins without comparison: device 12 and cloud 7 leaves 7. Without a set record it works
// on the current one.
void CloudSyncManager::CoverWithServerData() {
    const cloud::CloudGameUser& user = *CloudLoginManager::Instance().CurrentUser();
    LocalUser& record = m_localUser ? *m_localUser : LocalUser::Current();
    for (const auto& entry : m_cloudSyncFlagMap) {
        const auto& [key, tag] = entry;
        std::visit(
            [&, &key = entry.first](auto pointer) {
                using T = std::decay_t<decltype(record.*pointer)>;
                const T value = ReadCloud<T>(user, key);
                // Texts go only to the store: the record keeps its own until it loads again.
                if constexpr (!std::is_same_v<T, std::string>)
                    record.*pointer = value;
                // Saved along with the record, so the next load finds the same value.
                StoreValue(tag, value);
            },
            tag.CacheField);
    }
}

void CloudSyncManager::AddCustomerSyncMethod(const std::string& key, KeyAction toClient, KeyAction toServer) {
    // Both maps are checked before either changes, so a refused key is never left half registered.
    if (m_customerSyncToClientMap.contains(key) || m_customerSyncToServerMap.contains(key))
        throw std::logic_error("The sync of " + key + " has its actions already");
    m_customerSyncToClientMap.emplace(key, std::move(toClient));
    m_customerSyncToServerMap.emplace(key, std::move(toServer));
}

void CloudSyncManager::SyncDataToCloud_V2() {
    // Called before the users are checked, so it runs even when there is nothing to merge.
    OnSyncDataToCloud();
    if (!m_localUser || !m_serverUser)
        return;
    for (const auto& entry : m_cloudSyncFlagMap)
        MergeToCloud(entry.second);
}

// Writes only to the server user; the local record is read and left alone. The type held by the
// local value decides how the cloud's is read.
void CloudSyncManager::MergeToCloud(const SyncTag& tag) {
    const Value local = ReadField(*m_localUser, tag.CacheField);
    std::visit(
        [&](const auto& mine) {
            using T = std::decay_t<decltype(mine)>;
            const T theirs = ReadCloud<T>(*m_serverUser, tag.Key);
            // For a text the better and the lower are both nothing, so those two branches read alike there.
            switch (tag.ToServer) {
            // NOLINTNEXTLINE(bugprone-branch-clone)
            case SyncMode::UseBetter:
                // With 12 here and 9 in the cloud, 12 is written; UseLower would write 9.
                if constexpr (!std::is_same_v<T, std::string>)
                    WriteCloud(*m_serverUser, tag.Key, std::max(mine, theirs));
                break;
            case SyncMode::UseLower:
                if constexpr (!std::is_same_v<T, std::string>)
                    WriteCloud(*m_serverUser, tag.Key, std::min(mine, theirs));
                break;
            case SyncMode::UseClient:
                // Replaces the cloud's value even when that one is higher.
                WriteCloud(*m_serverUser, tag.Key, mine);
                break;
            case SyncMode::Customer:
                // The action receives only the key and must do the transfer itself. A field in
                // this mode without an action is skipped.
                if (const auto found = m_customerSyncToServerMap.find(tag.Key);
                    found != m_customerSyncToServerMap.end())
                    engine::Invoke(found->second, tag.Key);
                break;
            // The remaining modes, UseServer and Mix among them, leave the cloud's value as it is.
            default:
                break;
            }
        },
        local);
}

void CloudSyncManager::SyncDataToClient_V2(const engine::Action& completion) {
    OnSyncDataToClient();
    // Read before the next line sets it, or the first sync could not be told from later ones. It
    // is set even when a missing user skips the merge.
    const bool hasSyncedBefore = DB::GetInt(keys::CloudSync_FirstInstall) != 0;
    DB::SetInt(keys::CloudSync_FirstInstall, 1);
    if (m_localUser && m_serverUser) {
        for (const auto& entry : m_cloudSyncFlagMap) {
            // Caught for each field, so one that fails is logged and the rest still merge. The
            // completion runs either way.
            try {
                MergeToClient(entry.second, hasSyncedBefore);
            } catch (const std::exception& error) {
                core::GameDebug::LogError("CloudSyncManager", "自动同步错误，请检查LocalUser中的配置 " + entry.first +
                                                                  "err:" + error.what());
            }
        }
    }
    engine::Invoke(completion);
}

// The mirror of MergeToCloud: changes go to the record and the store, and the server user is only
// read.
void CloudSyncManager::MergeToClient(const SyncTag& tag, bool hasSyncedBefore) {
    std::visit(
        [&](auto pointer) {
            using T = std::decay_t<decltype(m_localUser->*pointer)>;
            T& mine = m_localUser->*pointer;
            const T theirs = ReadCloud<T>(*m_serverUser, tag.Key);
            // Since mine is a reference into the record, this updates record and store together,
            // texts included.
            const auto take = [&](T value) {
                mine = value;
                StoreValue(tag, value);
            };
            // For a text the better and the lower are both nothing, so those two branches read alike there.
            switch (tag.ToClient) {
            // NOLINTNEXTLINE(bugprone-branch-clone)
            case SyncMode::UseBetter:
                if constexpr (!std::is_same_v<T, std::string>)
                    take(std::max(mine, theirs));
                break;
            case SyncMode::UseLower:
                if constexpr (!std::is_same_v<T, std::string>)
                    take(std::min(mine, theirs));
                break;
            case SyncMode::UseServer:
                // Takes the cloud's value even when the device's is better.
                take(theirs);
                break;
            case SyncMode::Customer:
                if (const auto found = m_customerSyncToClientMap.find(tag.Key);
                    found != m_customerSyncToClientMap.end())
                    engine::Invoke(found->second, tag.Key);
                break;
            case SyncMode::Mix:
                if constexpr (!std::is_same_v<T, std::string>) {
                    // The stored change is the device's own difference from the cloud, read as a
                    // whole number even for a float field.
                    const auto change = static_cast<T>(DB::GetInt(core::keys::Change.With(tag.Key)));
                    // Matters only on the first sync. With mine 15 and theirs 10, a change of 5
                    // accounts for the difference and 15 stays; a change of 0 does not, and 10 is
                    // taken.
                    if (!hasSyncedBefore && mine != theirs + change)
                        take(theirs);
                    // Cleared whether or not the cloud's value was taken, so the same change is
                    // not counted twice.
                    DB::DeleteKey(core::keys::Change.With(tag.Key));
                    DB::SetInt(keys::Mix.With(tag.Key), 1);
                }
                break;
            // The remaining modes, UseClient among them, keep the device's value.
            default:
                break;
            }
        },
        tag.CacheField);
}

} // namespace account
