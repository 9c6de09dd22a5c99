#pragma once

#include "engine/assets/Asset.h"

// Lets authors write a class of asset as NAME.<its Kind>.jsonnet, and templates refer to it by name. It goes in the
// class's source file, inside its namespace. The asset build runs Decode to check each one.
#define REGISTER_ASSET(Type)                                                                                           \
    [[maybe_unused]] static const bool registeredAsset##Type =                                                         \
        ::engine::AssetTypes::Register(Type::Kind, &::engine::AssetTypes::DecodeAs<Type>)

namespace engine {

// The classes of asset that can be loaded when only their kind is known.
class AssetTypes {
public:
    using Decoder = std::shared_ptr<Asset> (*)(const AssetData&);

    template <class T>
    static std::shared_ptr<Asset> DecodeAs(const AssetData& data) {
        return T::Decode(data);
    }

    static bool Register(std::string_view kind, Decoder decoder);
    // Null for an unknown kind.
    static Decoder Find(std::string_view kind);
};

} // namespace engine
