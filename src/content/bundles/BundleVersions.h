#pragma once

#include "content/GameBundleManager.h"
#include "content/StoredKeys.h"
#include "core/base/SingletonClass.h"

namespace content {

struct BundleVersionItem {
    std::string bundle;
    std::string hash128;
    // Empty for the package's own.
    std::string url;
};

// A list of bundle versions, kept as JSON under one key of the preferences.
class BundleVersion {
public:
    explicit BundleVersion(const core::StoredKey& key) : m_key(&key) {}

    // False when nothing is stored, or nothing that can be read.
    bool Load();
    void Store() const;
    void DeleteStored() const;

    BundleVersionItem* Find(const std::string& bundle);
    void RemoveHash(const std::string& hash);

    std::vector<BundleVersionItem> values;

private:
    const core::StoredKey* m_key;
};

// The server's "upgrade_config.json".
struct BundleUpgradeConfig {
    // Nothing for an empty document; throws for a malformed one.
    static std::optional<BundleUpgradeConfig> Parse(const std::string& text);

    int upgradeVersion = 0;
    // The client versions that the offer is for.
    int minVersion = 0;
    int maxVersion = 0;
    std::vector<std::string> upgradeBundles;
    std::vector<std::string> forceBundles;
};

// What GameBundleManager knows of versions: which copy of each bundle is current, and where others are to be had.
struct BundleVersions : core::SingletonClass<BundleVersions> {
    std::string ReleaseAddress(const std::string& bundle) const { return m_releaseUrl + "/" + bundle; }
    std::string UpgradeAddress(int version, std::string_view file) const;

    // As shipped, until a finished upgrade writes its hash here.
    BundleVersion m_localBundleVersions{keys::LocalBundleVersions};
    // Downloaded into the bundle cache.
    BundleVersion m_cacheBundleVersions{keys::ServerBundleVersions};
    // Newer on the server: fetched with the player's consent, and without it.
    BundleVersion m_upgradeBundlesVersions{keys::UpgradeBundleVersions};
    BundleVersion m_forceBundlesVersions{keys::ForceBundleVersions};

    int localBundleVersionNum = 1;
    bool agreeUpgrade = false;
    std::string m_upgradeUrl;
    std::string m_releaseUrl;
    engine::Event<UpgradeResult> onGetUpgradeResult;
};

} // namespace content
