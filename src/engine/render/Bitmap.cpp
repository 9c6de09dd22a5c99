#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <zlib.h>

#include <cstring>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Checked(SDL_Surface* surface) {
    if (!surface)
        throw std::runtime_error(fmt::format("Bad picture: {}", SDL_GetError()));
    return {surface, &SDL_FreeSurface};
}

size_t ByteCount(Vec2Int size) {
    if (size.x < 0 || size.y < 0 || size.x > Bitmap::LongestSide || size.y > Bitmap::LongestSide)
        throw std::invalid_argument(fmt::format("A picture cannot be {} by {} pixels", size.x, size.y));
    return static_cast<size_t>(size.x) * size.y * Bitmap::BytesPerPixel;
}

int ByteAt(std::string_view bytes, size_t offset) {
    return offset < bytes.size() ? static_cast<uint8_t>(bytes[offset]) : 0;
}

int BigEndian16(std::string_view bytes, size_t offset) {
    return ByteAt(bytes, offset) << 8 | ByteAt(bytes, offset + 1);
}

int LittleEndian16(std::string_view bytes, size_t offset) {
    return ByteAt(bytes, offset + 1) << 8 | ByteAt(bytes, offset);
}

Vec2Int PngSize(std::string_view file) {
    constexpr size_t WidthAt = 16;
    constexpr size_t HeightAt = 20;
    const auto side = [file](size_t at) { return BigEndian16(file, at) == 0 ? BigEndian16(file, at + 2) : 0; };
    return {side(WidthAt), side(HeightAt)};
}

Vec2Int JpegSize(std::string_view file) {
    constexpr int MarkerStart = 0xFF;
    constexpr int BaselineFrame = 0xC0;
    constexpr int ProgressiveFrame = 0xC2;
    for (size_t at = 2; ByteAt(file, at) == MarkerStart;) {
        const int marker = ByteAt(file, at + 1);
        if (marker >= BaselineFrame && marker <= ProgressiveFrame)
            return {BigEndian16(file, at + 7), BigEndian16(file, at + 5)};
        at += marker == MarkerStart ? 1 : 2 + BigEndian16(file, at + 2);
    }
    return Vec2Int(0);
}

void PutBigEndian32(std::string& file, uint32_t value) {
    for (const int shift : {24, 16, 8, 0})
        file += static_cast<char>(value >> shift & 0xFF);
}

void PutChunk(std::string& file, std::string_view type, std::string_view data) {
    PutBigEndian32(file, static_cast<uint32_t>(data.size()));
    const size_t start = file.size();
    file.append(type).append(data);
    PutBigEndian32(file, crc32(0, reinterpret_cast<const Bytef*>(file.data() + start), file.size() - start));
}

template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
    auto* pixels = const_cast<uint8_t*>(bitmap.Bytes().data());
    const Surface surface = Checked(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, bitmap.Width(), bitmap.Height(), 32, bitmap.Width() * Bitmap::BytesPerPixel, SDL_PIXELFORMAT_RGBA32));

    std::string file;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &file;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    sink.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    if (save(surface.get(), &sink) != 0)
        throw std::runtime_error(fmt::format("Cannot encode a picture: {}", SDL_GetError()));
    return file;
}

} // namespace

Bitmap::Bitmap(Vec2Int size, Color fill) : m_size(size), m_bytes(ByteCount(size)) {
    if (m_bytes.empty() || fill == Color::Clear())
        return;
    SetPixel(0, 0, fill);
    for (size_t i = BytesPerPixel; i < m_bytes.size(); ++i)
        m_bytes[i] = m_bytes[i - BytesPerPixel];
}

Bitmap::Bitmap(Vec2Int size, std::vector<uint8_t> bytes) : m_size(size), m_bytes(std::move(bytes)) {
    if (m_bytes.size() != ByteCount(size))
        throw std::invalid_argument("The pixels do not fit the picture's size");
}

Bitmap::Bitmap(const Bitmap& other) : m_size(other.m_size), m_bytes(other.Bytes().begin(), other.Bytes().end()) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other)
        *this = Bitmap(other);
    return *this;
}

std::optional<Vec2Int> Bitmap::PeekSize(std::string_view encoded) {
    Vec2Int size(0);
    if (encoded.starts_with("\x89PNG"))
        size = PngSize(encoded);
    else if (encoded.starts_with("\xFF\xD8"))
        size = JpegSize(encoded);
    else if (encoded.starts_with("GIF8"))
        size = {LittleEndian16(encoded, 6), LittleEndian16(encoded, 8)};
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

Bitmap Bitmap::Decode(std::string_view encoded) {
    const std::optional<Vec2Int> claimed = PeekSize(encoded);
    if (!claimed || claimed->x > LongestSide || claimed->y > LongestSide)
        throw std::runtime_error("Bad picture: not a PNG, JPEG or GIF of a usable size");

    Surface loaded = Checked(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1));
    // A picture with alpha usually comes in this layout already, and is kept as the library decoded it: no pass over
    // its pixels, and no second copy of them.
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        Surface converted = Checked(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        loaded = std::move(converted);
    }
    const Vec2Int size{loaded->w, loaded->h};
    const size_t rowBytes = static_cast<size_t>(size.x) * BytesPerPixel;
    Bitmap bitmap;
    bitmap.m_size = size;
    if (loaded->pitch == static_cast<int>(rowBytes)) {
        bitmap.m_keptBytes = std::span(static_cast<uint8_t*>(loaded->pixels), ByteCount(size));
        bitmap.m_kept = std::shared_ptr<void>(
            loaded.release(), [](void* surface) { SDL_FreeSurface(static_cast<SDL_Surface*>(surface)); });
        return bitmap;
    }
    bitmap.m_bytes.reserve(ByteCount(size));
    for (int y = 0; y < size.y; ++y) {
        const auto* row = static_cast<const uint8_t*>(loaded->pixels) + static_cast<ptrdiff_t>(y) * loaded->pitch;
        bitmap.m_bytes.insert(bitmap.m_bytes.end(), row, row + rowBytes);
    }
    return bitmap;
}

void Bitmap::PrepareDecoding() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Bitmap::EncodeStoredPng() const {
    if (m_size.x <= 0 || m_size.y <= 0)
        throw std::runtime_error("Cannot encode a picture without pixels");
    const size_t rowBytes = static_cast<size_t>(m_size.x) * BytesPerPixel;
    // Each row after the byte that names its filter: none.
    std::string rows(static_cast<size_t>(m_size.y) * (rowBytes + 1), '\0');
    const std::span<const uint8_t> pixels = Bytes();
    for (size_t y = 0; y < static_cast<size_t>(m_size.y); ++y)
        std::memcpy(rows.data() + y * (rowBytes + 1) + 1, pixels.data() + y * rowBytes, rowBytes);
    uLongf compressedSize = compressBound(rows.size());
    std::string compressed(compressedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &compressedSize,
                  reinterpret_cast<const Bytef*>(rows.data()), rows.size(), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("Cannot encode a picture: zlib failed");
    compressed.resize(compressedSize);

    std::string header;
    PutBigEndian32(header, static_cast<uint32_t>(m_size.x));
    PutBigEndian32(header, static_cast<uint32_t>(m_size.y));
    // Eight bits a channel with alpha, deflated, filtered by row, not interlaced.
    header.append({8, 6, 0, 0, 0});
    std::string file = "\x89PNG\r\n\x1a\n";
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", compressed);
    PutChunk(file, "IEND", {});
    return file;
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(
        *this, [quality](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

Color Bitmap::Pixel(int x, int y) const {
    const size_t at = Offset(x, y);
    const std::span<const uint8_t> bytes = Bytes();
    const auto channel = [&](size_t index) { return static_cast<float>(bytes[at + index]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::SetPixel(int x, int y, Color color) {
    size_t at = Offset(x, y);
    const std::span<uint8_t> bytes = Bytes();
    for (const float channel : {color.r, color.g, color.b, color.a})
        bytes[at++] = static_cast<uint8_t>(std::lround(Clamp01(channel) * 255));
}

size_t Bitmap::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_size.x || y >= m_size.y)
        throw std::out_of_range(fmt::format("Pixel {},{} is outside the picture", x, y));
    return (static_cast<size_t>(y) * m_size.x + x) * BytesPerPixel;
}

} // namespace engine
