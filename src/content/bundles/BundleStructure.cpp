#include "content/bundles/BundleStructure.h"

#include "content/Ports.h"
#include "core/base/Debug.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/util/Json.h"

#include <nlohmann/json.hpp>

namespace content {

using namespace engine;

namespace {

constexpr int TooManyParts = 10;

template <class Value>
const Value* Lookup(const OrderedMap<std::string, Value>& map, const std::string& key) {
    return map.contains(key) ? &map.at(key) : nullptr;
}

} // namespace

BundleStructure::BundleStructure() {
    const std::shared_ptr<TextAsset> asset = Resources::Load<TextAsset>("BundleStructure");
    if (!asset) {
        core::Debug::LogError("The built-in resources have no BundleStructure");
        return;
    }
    const Json json = Json::parse(asset->Text());
    Version = json.value("Version", 0);
    for (const auto& [part, info] : json.at("m_BundleGroupInfo").items()) {
        m_BundleGroupInfo[part] = {info.value("silentDownloadStage", 0), info.value("forceDownloadStage", 0),
                                   info.value("forceDownloadChapter", 0), info.value("isInPackage", false)};
    }
    for (const auto& [group, bundles] : json.at("m_BundleGroups").items())
        m_BundleGroups[group] = bundles.get<std::vector<std::string>>();
    for (const auto& [name, info] : json.at("m_BundleInfos").items())
        m_BundleInfos[name] = {name, info.value("fileSize", uint64_t{0}), info.value("isInPackage", false)};
}

const std::vector<std::string>* BundleStructure::GetBundlesByGroup(const std::string& group) const {
    return Lookup(m_BundleGroups, group);
}

std::vector<std::string> BundleStructure::GetAllBundles() const {
    std::vector<std::string> all;
    for (const auto& [group, bundles] : m_BundleGroups)
        all.insert(all.end(), bundles.begin(), bundles.end());
    return all;
}

int BundleStructure::GetMaxPart() const {
    for (int part = 0; part < TooManyParts; ++part) {
        if (!m_BundleGroups.contains(fmt::format("{}{}", Loadable_part, part)))
            return part;
    }
    core::Debug::LogError("Bundle分组错误！");
    return -1;
}

const BundleInfo* BundleStructure::GetBundleInfo(const std::string& bundleName) const {
    return Lookup(m_BundleInfos, bundleName);
}

const BundleGroupInfo* BundleStructure::GetBundleGroupInfo(int part) const {
    return Lookup(m_BundleGroupInfo, std::to_string(part));
}

void BundleStructure::CheckAvailable() const {
    if (GetMaxPart() == GetPartCount())
        return;
    DeliveryScreens::Get().ShowTips("Bundle分组信息不匹配：请检查BundleGroupInfoes配置");
    core::Debug::LogError("BundleGroupInfoes not match!");
}

} // namespace content
