#include "content/bundles/BundleVersions.h"

#include "content/bundles/BundleLog.h"
#include "engine/storage/Preferences.h"
#include "engine/util/Json.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

#include <nlohmann/json.hpp>

namespace content {

using namespace engine;

bool BundleVersion::Load() {
    if (!Preferences::Has(*m_key))
        return false;
    values.clear();
    try {
        for (const Json& item : Json::parse(Preferences::GetString(*m_key)).value("values", Json::array()))
            values.push_back({item.value("bundle", ""), item.value("hash128", ""), item.value("url", "")});
        return true;
    } catch (const Json::exception& error) {
        LogBundleError(std::string(m_key->name) + " " + error.what());
        values.clear();
        return false;
    }
}

void BundleVersion::Store() const {
    Json items = Json::array();
    for (const BundleVersionItem& item : values)
        items.push_back({{"bundle", item.bundle}, {"hash128", item.hash128}, {"url", item.url}});
    Preferences::SetString(*m_key, Json{{"values", items}}.dump());
}

void BundleVersion::DeleteStored() const {
    Preferences::Delete(*m_key);
}

BundleVersionItem* BundleVersion::Find(const std::string& bundle) {
    const auto found =
        std::find_if(values.begin(), values.end(), [&](const auto& item) { return item.bundle == bundle; });
    return found == values.end() ? nullptr : &*found;
}

void BundleVersion::RemoveHash(const std::string& hash) {
    std::erase_if(values, [removed = hash](const BundleVersionItem& item) { return item.hash128 == removed; });
}

namespace {

// The server's numbers are versions: a fraction or a number beyond an int is a malformed offer, not one to round.
int Version(const Json& json, const char* key) {
    if (!json.contains(key))
        return 0;
    const Json& value = json.at(key);
    const bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= INT32_MAX
                                                 : value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
                                                       value.get<int64_t>() <= INT32_MAX;
    if (!fits)
        throw FormatError(fmt::format("{} is not a version number", key));
    return value.get<int>();
}

} // namespace

std::optional<BundleUpgradeConfig> BundleUpgradeConfig::Parse(const std::string& text) {
    const Json json = IsBlank(text) ? Json() : Json::parse(text);
    if (json.is_null())
        return std::nullopt;
    const std::vector<std::string> none;
    return BundleUpgradeConfig{Version(json, "upgradeVersion"), Version(json, "minVersion"),
                               Version(json, "maxVersion"), json.value("upgradeBundles", none),
                               json.value("forceBundles", none)};
}

std::string BundleVersions::UpgradeAddress(int version, std::string_view file) const {
    return fmt::format("{}version_{}/{}", m_upgradeUrl, version, file);
}

} // namespace content
