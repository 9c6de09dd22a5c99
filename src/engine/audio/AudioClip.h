#pragma once

#include "engine/assets/Asset.h"

namespace engine {

// A sound effect or a piece of music, as the bytes of an Ogg Vorbis file. They are decoded only when heard.
class AudioClip : public Asset {
public:
    static constexpr std::string_view Kind = "sound";

    explicit AudioClip(std::string bytes) : m_bytes(std::move(bytes)) {}

    static std::shared_ptr<AudioClip> Decode(const AssetData& data);

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

} // namespace engine
