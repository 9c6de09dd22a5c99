#pragma once

#include "engine/scene/Fields.h"

#include <nlohmann/json.hpp>

namespace engine {

// Decode, for a class of asset that is stored as the JSON which its FromJson takes.
template <class T>
std::shared_ptr<T> DecodeJsonAsset(const AssetData& data) {
    FieldReader reader(AssetResolver::Current());
    std::shared_ptr<T> asset = T::FromJson(Json::parse(data.bytes), reader);
    asset->SetName(data.name);
    return asset;
}

} // namespace engine
