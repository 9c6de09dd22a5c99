#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/OrderedMap.h"

#include <string>
#include <string_view>

namespace content {

struct BundleInfo {
    std::string bundleName;
    uint64_t fileSize = 0;
    bool isInPackage = false;
};

// When one part is wanted.
struct BundleGroupInfo {
    int silentDownloadStage = 0;
    int forceDownloadStage = 0;
    int forceDownloadChapter = 0;
    bool isInPackage = false;
};

// Maps that keep the order in which the packer stored them.
using BundleGroupInfoDictionary = engine::OrderedMap<std::string, BundleGroupInfo>;
// The bundle names of one group.
using BundleStorage = std::vector<std::string>;
using BundleGroupDictionary = engine::OrderedMap<std::string, BundleStorage>;
using BundleInfoDictionary = engine::OrderedMap<std::string, BundleInfo>;

// The numbered parts that the bundles are grouped in, as the packer wrote them into the built-in resources. Each part
// has a group "loadable_part<N>" and may have a group "res_part<N>", whose assets are not found by short name.
class BundleStructure : public core::SingletonClass<BundleStructure> {
public:
    static constexpr std::string_view Res_part = "res_part";
    static constexpr std::string_view Loadable_part = "loadable_part";

    BundleStructure();

    // Null when there is no such group.
    const BundleStorage* GetBundlesByGroup(const std::string& group) const;
    std::vector<std::string> GetAllBundles() const;

    // The number of load-able groups in a row; -1 for ten or more.
    int GetMaxPart() const;
    int GetPartCount() const { return static_cast<int>(m_BundleGroupInfo.size()); }
    const BundleInfo* GetBundleInfo(const std::string& bundleName) const;
    const BundleGroupInfo* GetBundleGroupInfo(int part) const;
    // Complains when the groups and the parts do not agree.
    void CheckAvailable() const;

    int Version = 0;
    BundleGroupInfoDictionary m_BundleGroupInfo;
    BundleGroupDictionary m_BundleGroups;
    BundleInfoDictionary m_BundleInfos;
};

} // namespace content
