#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetTypes.h"
#include "engine/util/Numbers.h"

namespace engine {

REGISTER_ASSET(AudioClip);

std::shared_ptr<AudioClip> AudioClip::Decode(const AssetData& data) {
    if (!data.bytes.starts_with("OggS"))
        throw FormatError("not an Ogg file");
    auto clip = std::make_shared<AudioClip>(data.bytes);
    clip->SetName(data.name);
    return clip;
}

} // namespace engine
