#pragma once

#include "engine/util/Math.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A picture in memory: four bytes a pixel (red, green, blue, alpha; not premultiplied), the top row first.
class Bitmap {
public:
    static constexpr int BytesPerPixel = 4;
    static constexpr int LongestSide = 8192;

    Bitmap() = default;
    explicit Bitmap(Vec2Int size, Color fill = Color::Clear());
    // Throws unless the bytes fit the size exactly.
    Bitmap(Vec2Int size, std::vector<uint8_t> bytes);
    // A copy holds pixels of its own.
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept = default;
    Bitmap& operator=(Bitmap&& other) noexcept = default;
    ~Bitmap() = default;

    // Takes PNG, JPEG or the first frame of a GIF. Throws on anything else, and on a side above LongestSide.
    static Bitmap Decode(std::string_view encoded);
    // Call on one thread before Decode runs on several: the image library sets itself up on first use, unlocked.
    static void PrepareDecoding();
    // What the header of such a file claims, without decoding it.
    static std::optional<Vec2Int> PeekSize(std::string_view encoded);

    std::string EncodePng() const;
    // The same pixels, for a picture that is stored once and decoded at every start: its rows are left unfiltered,
    // which pictures of flat colours and clear space, as the game's are, store about as small and decode in half the
    // time. Throws for a picture without pixels.
    std::string EncodeStoredPng() const;
    std::string EncodeJpeg(int quality = 75) const;

    Vec2Int Size() const { return m_size; }
    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    std::span<const uint8_t> Bytes() const { return m_kept ? m_keptBytes : std::span<const uint8_t>(m_bytes); }
    std::span<uint8_t> Bytes() { return m_kept ? m_keptBytes : std::span<uint8_t>(m_bytes); }

    // From the top left. Both throw outside the picture.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

private:
    size_t Offset(int x, int y) const;

    Vec2Int m_size{0};
    std::vector<uint8_t> m_bytes;
    // A decoded picture keeps the image library's pixels rather than copy them: an atlas page would otherwise be held
    // twice for a while, once by each, on every thread that decodes one.
    std::shared_ptr<void> m_kept;
    std::span<uint8_t> m_keptBytes;
};

} // namespace engine
