/*
 * Reads sets of configuration files from the server and packs the files in use for storage. A
 * set's attributes are copied at construction, while its file list needs a separate DownLoadBody.
 * The downloaded body and the stored form are both gzipped JSON.
 */
#include "cloud/records/CloudConfigs.h"

#include "cloud/records/RecordFields.h"
#include "core/helpers/ZipHelper.h"
#include "engine/util/Checked.h"

namespace cloud {

using namespace engine;
using core::ZipHelper;

CloudConfigs::CloudConfigs(std::shared_ptr<CloudObject> data) : m_data(std::move(data)) {
    Refresh();
}

void CloudConfigs::Refresh() {
    const CloudObject& data = Require(m_data);
    ConfigVersion = data.Get<int>("ConfigVersion");
    ConfigGameMinVersion = data.Get<int>("ConfigGameMinVersion");
    ConfigGameMaxVersion = data.Get<int>("ConfigGameMaxVersion");
    // Read as an optional so that a missing channel stays distinct from an empty one, which marks
    // the base set.
    ChannelName = data.Get<std::optional<std::string>>("ChannelName");
}

void CloudConfigs::DownLoadBody(Action callback) {
    // The captured shared_ptr keeps this set alive until the reply arrives.
    Require(m_data).Body().DownLoadText(
        [self = shared_from_this(), callback](const auto& owner, const std::string& packed, const auto&) {
            if (!owner)
                return;
            const CloudFields body = CloudFields::Parse(ZipHelper::GZipDecompressString(packed));
            body.Require("ConfigFiles");
            ReadMember(body, "ConfigFiles", self->ConfigFiles);
            Invoke(callback);
        });
}

std::string CloudConfig::Pack() const {
    // Each file becomes one field: a LocalMap entry a.txt with text x is stored as {"a.txt":"x"}
    // before compression.
    CloudFields files;
    for (const auto& [name, text] : LocalMap)
        files.Set(name, text);
    return ZipHelper::GZipCompressString(files.ToJson());
}

CloudConfig CloudConfig::Unpack(std::string_view packed) {
    const CloudFields files = CloudFields::Parse(ZipHelper::GZipDecompressString(packed));
    CloudConfig config;
    for (const std::string& name : files.Keys())
        config.LocalMap.emplace(name, files.Get<std::string>(name));
    return config;
}

} // namespace cloud
