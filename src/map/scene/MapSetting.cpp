/*
 * Loads the map settings from their JSON asset on first use and keeps them for later calls. Decode
 * parses the bytes and names the asset, while FromJson fills the entries through the field reader.
 */
#include "map/scene/MapSetting.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/util/Singletons.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace map {

using namespace engine;

REGISTER_ASSET(MapSetting);

namespace {

struct Cache {
    std::shared_ptr<MapSetting> instance;
};

// Gives the reader an object with a Describe to fill, from which the list is then moved into the
// asset.
struct Authored {
    void Describe(Fields& fields) { fields("mapData", mapData); }

    std::vector<MapSetting::MultiMapData> mapData;
};

} // namespace

void MapSetting::MultiMapData::Describe(Fields& fields) {
    fields("m_mapScenes", m_mapScenes);
    fields("m_MaxChapter", m_MaxChapter);
    fields("m_MaxMajorProgress", m_MaxMajorProgress);
}

const MapSetting& MapSetting::Instance() {
    Cache& cache = Singletons::Get<Cache>();
    // Only a successful load is kept, so after a failure the next call tries again.
    if (!cache.instance)
        cache.instance = Resources::Load<MapSetting>(ConfigPath);
    if (!cache.instance)
        throw std::runtime_error("缺少地图设置:" + std::string(ConfigPath));
    return *cache.instance;
}

std::shared_ptr<MapSetting> MapSetting::Decode(const AssetData& data) {
    FieldReader reader(AssetResolver::Current());
    // Malformed JSON throws here, before any setting exists.
    std::shared_ptr<MapSetting> setting = FromJson(Json::parse(data.bytes), reader);
    setting->SetName(data.name);
    return setting;
}

std::shared_ptr<MapSetting> MapSetting::FromJson(const Json& json, FieldReader& reader) {
    Authored authored;
    ReadValue(authored, json, reader);
    auto setting = std::make_shared<MapSetting>();
    setting->mapData = std::move(authored.mapData);
    return setting;
}

} // namespace map
