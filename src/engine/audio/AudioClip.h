#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/BundleFile.h"

namespace engine {

// A sound effect or a piece of music, as the bytes of an Ogg Vorbis file. They are decoded only when heard, or about to
// be; what the clip says of itself, its length and whether it is meant to loop, is read from the file's headers.
class AudioClip : public Asset {
public:
    static constexpr std::string_view Kind = "sound";
    // The file's comment that marks music which loops; anything else plays once.
    static constexpr std::string_view LoopComment = "loop";

    explicit AudioClip(std::string bytes, float seconds = 0, bool loops = false)
        : AudioClip(KeptBytes(std::move(bytes)), seconds, loops) {}
    AudioClip(KeptBytes bytes, float seconds, bool loops)
        : m_bytes(std::move(bytes)), m_seconds(seconds), m_loops(loops) {}

    // A clip of a mapped bundle keeps its bytes where they lie in the file.
    static std::shared_ptr<AudioClip> Decode(const AssetData& data);

    std::string_view Bytes() const { return m_bytes.View(); }
    // Once the bytes have been decoded, for a sound that is kept decoded: they are read from the file again if needed.
    void LetPagesGo() const { m_bytes.LetPagesGo(); }
    // Once through; zero when the file does not say.
    float Seconds() const { return m_seconds; }
    bool Loops() const { return m_loops; }

private:
    KeptBytes m_bytes;
    float m_seconds = 0;
    bool m_loops = false;
};

} // namespace engine
