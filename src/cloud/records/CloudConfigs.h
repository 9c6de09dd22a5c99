#pragma once

#include "cloud/records/ServerRecords.h"
#include "engine/util/Event.h"
#include "engine/util/OrderedMap.h"

#include <memory>
#include <optional>

namespace cloud {

class CloudObject;

// One set of configuration files on the server, for a range of client versions. Make it with std::make_shared.
class CloudConfigs : public std::enable_shared_from_this<CloudConfigs> {
public:
    CloudConfigs() = default;
    explicit CloudConfigs(std::shared_ptr<CloudObject> data);

    // Reads the object's attributes.
    void Refresh();
    // Fills ConfigFiles. Calls back only on success.
    void DownLoadBody(engine::Action callback);

    bool IsFor(int clientVersion) const {
        return ConfigGameMinVersion <= clientVersion && clientVersion <= ConfigGameMaxVersion;
    }

    int ConfigVersion = 0;
    int ConfigGameMinVersion = 0;
    int ConfigGameMaxVersion = 0;
    // Empty for the base set. A set that has none at all is never chosen.
    std::optional<std::string> ChannelName;
    std::vector<ConfigFileItem> ConfigFiles;

private:
    std::shared_ptr<CloudObject> m_data;
};

// The downloaded files in use, which stand before the built-in ones of the same name.
struct CloudConfig {
    // Where the set is kept between runs.

    // The stored form: packed JSON. Unpack throws on anything else.
    std::string Pack() const;
    static CloudConfig Unpack(std::string_view packed);

    engine::OrderedMap<std::string, std::string> LocalMap;
};

} // namespace cloud
