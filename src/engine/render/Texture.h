#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"

#include <memory>

namespace engine {

class GlDevice;
class KeptBytes;
class PicturePreparer;
class PreparedPicture;
struct GlTexture;

// A picture to draw with. Its pixels are decoded and uploaded when it is first drawn, so a run without a screen never
// touches them; a game with a window starts decoding them on other threads as soon as it is loaded. Texture
// coordinates run from (0, 0) at the top left to (1, 1).
class Texture : public Asset, public std::enable_shared_from_this<Texture> {
public:
    static constexpr std::string_view Kind = "texture";

    // From a PNG, JPEG or GIF file. Only the header is checked; pass pictures from outside through Bitmap::Decode.
    // `smaller` are the bands of its smaller copies as the packer stores them beside a page (PackSmallerCopies): read
    // only when a draw first shrinks the picture. A picture without them is decoded with its smaller copies.
    static std::shared_ptr<Texture> Decode(const AssetData& data, std::span<const AssetData> smaller = {});
    // The same, but in a window its decoding waits until it is asked for ahead or a frame draws it, for a picture that
    // many a scene that loads it never draws.
    static std::shared_ptr<Texture> DecodeWhenNeeded(const AssetData& data, std::span<const AssetData> smaller = {});
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
    // One byte a pixel, all zero, to be filled by Write: for glyphs. It samples as white with that alpha, so that all
    // four channels hold the value, and has no mipmaps.
    static std::shared_ptr<Texture> CreateCoverage(Vec2Int size);

    ~Texture() override;

    Vec2Int Size() const { return m_size; }
    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }

    // Replaces a block of a coverage texture, the top row first. Throws when it does not fit.
    void Write(Vec2Int topLeft, Vec2Int size, std::span<const uint8_t> coverage);

    virtual Bitmap ReadPixels() const;
    // Its pixels never change: a picture that was decoded or given.
    bool IsPicture() const { return m_format == Format::Encoded || m_format == Format::Pixels; }
    // No other texture of this run has had it, so what was drawn with a freed texture is told apart from what is
    // drawn with one made later at the same address.
    uint64_t Serial() const { return m_serial; }

protected:
    enum class Format { Encoded, Pixels, Coverage, Target };

    Texture(Format format, Vec2Int size);

private:
    friend class GlDevice;
    friend class PicturePreparer;

    Format m_format;
    Vec2Int m_size;
    uint64_t m_serial;
    // Shared with a thread that decodes it.
    std::shared_ptr<const KeptBytes> m_encoded;
    // The stored bands of its smaller copies; none when it came without them.
    std::vector<std::shared_ptr<const KeptBytes>> m_smallerEncoded;
    mutable std::shared_ptr<PreparedPicture> m_prepared;
    // Decoded and uploaded with its smaller copies: it has been drawn smaller than its size, or is expected to be, or
    // has no copies stored beside it, which a draw that shrinks it would have to decode it again for.
    mutable bool m_drawnSmaller = false;
    // Zeroed by the allocator rather than written: a glyph page's rows stay out of memory until glyphs are written on
    // them, as the page fills from the top.
    struct Zeroed {
        using value_type = uint8_t;
        template <typename>
        struct rebind {
            using other = Zeroed;
        };
        uint8_t* allocate(size_t count);
        void deallocate(uint8_t* bytes, size_t) noexcept;
        void construct(uint8_t*) noexcept {}
        void construct(uint8_t* at, uint8_t value) noexcept { *at = value; }
        bool operator==(const Zeroed&) const = default;
    };
    std::vector<uint8_t, Zeroed> m_pixels;
    // The rows written since the last upload: the first, and one past the last.
    mutable Vec2Int m_changedRows{0};
    mutable std::shared_ptr<GlTexture> m_uploaded;
};

} // namespace engine
