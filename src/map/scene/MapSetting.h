#pragma once

#include "engine/assets/Asset.h"
#include "engine/util/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class FieldReader;
class Fields;
} // namespace engine

namespace map {

// The asset that says how far into the story each map scene serves.
class MapSetting : public engine::Asset {
public:
    static constexpr std::string_view Kind = "mapsetting";
    static constexpr std::string_view ConfigPath = "Config/Map/MapSetting";

    struct MultiMapData {
        void Describe(engine::Fields& fields);

        std::string m_mapScenes;
        int m_MaxChapter = 0;
        int m_MaxMajorProgress = 0;
    };

    // Throws when the asset is missing.
    static const MapSetting& Instance();

    static std::shared_ptr<MapSetting> Decode(const engine::AssetData& data);
    static std::shared_ptr<MapSetting> FromJson(const engine::Json& json, engine::FieldReader& reader);

    std::vector<MultiMapData> mapData;
};

} // namespace map
