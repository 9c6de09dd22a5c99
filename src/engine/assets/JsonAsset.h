#pragma once

#include "engine/scene/Fields.h"
#include "engine/util/JsonParse.h"

#include <nlohmann/json.hpp>

namespace engine {

// Decode, for a class of asset that is stored as the JSON which its FromJson takes.
template <class T>
std::shared_ptr<T> DecodeJsonAsset(const AssetData& data) {
    FieldReader reader(AssetResolver::Current());
    std::shared_ptr<T> asset = T::FromJson(ParseJson(data.bytes), reader);
    asset->SetName(data.name);
    return asset;
}

} // namespace engine
