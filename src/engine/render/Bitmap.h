#pragma once

#include "engine/util/Math.h"

#include <memory>
#include <optional>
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
    // Its pixels are left as the memory had them, for a picture that is written whole at once: threads that write
    // parts of it then each take the memory of their own part, rather than wait for all of it to be cleared first.
    static Bitmap ForOverwrite(Vec2Int size);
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
    // time, and a tall one is stored in bands of rows that each decode on their own (StoredBands). Any PNG decoder
    // reads it. Throws for a picture without pixels.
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

// A picture that EncodeStoredPng stored in bands of rows: each band decodes on its own, so that the bands of a large
// page can be decoded side by side. The bands and their checks are read first; DecodeBand may then run on several
// threads at once, each band once, and Check after all of them.
class StoredBands {
public:
    // Empty for any other file, which Bitmap::Decode reads whole.
    static std::optional<StoredBands> Find(std::string_view file);

    Vec2Int Size() const { return m_size; }
    size_t Count() const { return m_bands.size(); }
    // Each band's rows but the last's.
    int BandRows() const { return m_bandRows; }
    // Writes the band's rows into the picture (of the stored size) and gives them, from the first to before the last.
    // Throws when the band is damaged.
    std::pair<int, int> DecodeBand(size_t band, Bitmap& picture);
    // Throws unless the bands decoded make the picture that was stored.
    void Check() const;

private:
    Vec2Int m_size{0};
    int m_bandRows = 0;
    // Each band's chunk from its type on, and the check of it.
    std::vector<std::string_view> m_bands;
    std::vector<uint32_t> m_bandChecks;
    // Of the whole, as the last band ends.
    uint32_t m_checksum = 0;
    // Each band's own, written by its decoding.
    std::vector<uint32_t> m_bandChecksums;
};

} // namespace engine
