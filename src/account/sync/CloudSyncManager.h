#pragma once

#include "core/base/SingletonClass.h"
#include "core/player/LocalUser.h"
#include "engine/util/Event.h"
#include "engine/util/OrderedMap.h"

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace cloud {
class CloudUser;
}

namespace account {

// Copies the travelling fields of the player record to and from the attributes of the cloud user. It merges nothing:
// the game downloads into LocalUser::Server, which LocalUser::SyncDataFromServer then weighs against the device's copy.
class CloudSyncManager : public core::Manager<CloudSyncManager> {
public:
    // Which side wins in the mode-driven copies. Mix keeps a local change that the cloud has not seen.
    enum class SyncMode { UseBetter, UseLower, UseServer, UseClient, Customer, Mix };

    struct SyncTag {
        std::string Key;
        core::LocalUser::Member CacheField;
        // The entry of the cloud key, under which the copies also store.
        const core::StoredKey* Stored = nullptr;
        SyncMode ToServer = SyncMode::UseBetter;
        SyncMode ToClient = SyncMode::UseBetter;
        int Order = 0;
    };

    using TagMap = engine::OrderedMap<std::string, SyncTag>;
    using Value = std::variant<int, int64_t, float, std::string>;
    using KeyAction = std::function<void(const std::string& key)>;

    static constexpr const char* DuplicateError = "重复的单例:CloudSyncManager";

    // Sorts keys with the higher Order first.
    struct FlagOrderComparer {
        int Compare(const std::string& x, const std::string& y) const;

        const TagMap& syncTagMap;
    };

    // Registers the record's fields, in place of earlier tags with the same keys.
    void SetSyncLocalObject(core::LocalUser& record);
    void SetSyncServerObject(std::shared_ptr<cloud::CloudUser> user) { m_serverUser = std::move(user); }
    std::vector<std::string> GetSyncKeys() const;
    engine::OrderedMap<std::string, Value> GetNeedSyncData() const;

    // From the device's record into the current cloud user. Nothing is sent.
    void SyncDataToCloud_V1();
    // From the current cloud user into a new LocalUser::Server.
    void SyncDataToClient_V1(const engine::Action& completion);
    // After a restored backup. Values are stored under their cloud keys, and texts only there.
    void CoverWithServerData();

    // The mode-driven copies, between the registered record and the server object.

    SyncTag& Tag(const std::string& key) { return m_cloudSyncFlagMap.at(key); }
    // Throws for a key that has its actions already.
    void AddCustomerSyncMethod(const std::string& key, KeyAction toClient, KeyAction toServer);
    // The element count of an integer-array field, for the copies that merge element by element.
    void AddArraySize(const std::string& key, int size) { m_arraySizeMap[key] = size; }
    void SyncDataToCloud_V2();
    void SyncDataToClient_V2(const engine::Action& completion);

    engine::Event<> OnSyncDataToClient;
    engine::Event<> OnSyncDataToCloud;

private:
    void MergeToCloud(const SyncTag& tag);
    void MergeToClient(const SyncTag& tag, bool hasSyncedBefore);

    TagMap m_cloudSyncFlagMap;
    std::map<std::string, KeyAction> m_customerSyncToClientMap;
    std::map<std::string, KeyAction> m_customerSyncToServerMap;
    std::map<std::string, int> m_arraySizeMap;
    core::LocalUser* m_localUser = nullptr;
    std::shared_ptr<cloud::CloudUser> m_serverUser;
};

// Meant to bring in the player's data from a social network. No network offers any, so both do nothing, and call
// nobody back.
class CloudSocialLoginManager {
public:
    static void ImportSocialDatas(const engine::Action& /*callback*/) {}
    static void ImportSocialDatas(const engine::Action& /*callback*/, int /*platform*/) {}
};

} // namespace account
