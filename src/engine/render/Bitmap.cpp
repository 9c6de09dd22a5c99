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

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
// A stored picture's bands: a page's are a megabyte or so each, enough of them to keep several threads busy. A multiple
// of four, so that the smaller copies of a band's rows are made from its rows alone.
constexpr int StoredBandRows = 128;
// The most that a file may claim a band has, so that one from elsewhere cannot have a band ask for much memory.
constexpr int MostBandRows = 1024;
// The chunk that says a file is stored in bands: ancillary, so that other decoders pass over it; private; and not to
// be copied into a file whose pixels were changed.
constexpr std::string_view BandsChunk = "baND";
// What a band is inflated through on its way to the picture's rows.
constexpr size_t BufferBytes = size_t{64} << 10;

int ByteAt(std::string_view bytes, size_t offset) {
    return offset < bytes.size() ? static_cast<uint8_t>(bytes[offset]) : 0;
}

int BigEndian16(std::string_view bytes, size_t offset) {
    return ByteAt(bytes, offset) << 8 | ByteAt(bytes, offset + 1);
}

uint32_t BigEndian32(std::string_view bytes, size_t offset) {
    return static_cast<uint32_t>(BigEndian16(bytes, offset)) << 16 |
           static_cast<uint32_t>(BigEndian16(bytes, offset + 2));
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

uint32_t Crc(std::string_view bytes) {
    return crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
}

void PutChunk(std::string& file, std::string_view type, std::string_view data) {
    PutBigEndian32(file, static_cast<uint32_t>(data.size()));
    const size_t start = file.size();
    file.append(type).append(data);
    PutBigEndian32(file, Crc(std::string_view(file).substr(start)));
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

Bitmap Bitmap::ForOverwrite(Vec2Int size) {
    Bitmap bitmap;
    bitmap.m_size = size;
    std::shared_ptr<uint8_t[]> bytes = std::make_shared_for_overwrite<uint8_t[]>(ByteCount(size));
    bitmap.m_keptBytes = std::span(bytes.get(), ByteCount(size));
    bitmap.m_kept = std::move(bytes);
    return bitmap;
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

    // Stored in bands, it is read without the image library, band after band; anything in it that is not as stored is
    // left to the library, which says what is wrong.
    if (std::optional<StoredBands> bands = StoredBands::Find(encoded)) {
        try {
            Bitmap bitmap = ForOverwrite(bands->Size());
            for (size_t band = 0; band < bands->Count(); ++band)
                bands->DecodeBand(band, bitmap);
            bands->Check();
            return bitmap;
        } catch (const std::runtime_error&) {
        }
    }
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
    const std::span<const uint8_t> pixels = Bytes();
    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("Cannot encode a picture: zlib failed");
    const struct End {
        z_stream& stream;
        ~End() { deflateEnd(&stream); }
    } end{stream};

    // Each band ends on a full flush, after which nothing refers back to it: the next band's bytes, its own chunk,
    // inflate without the ones before. A single band is what compressing the rows at once makes.
    std::vector<std::string> bands;
    const auto height = static_cast<size_t>(m_size.y);
    for (size_t first = 0; first < height; first += StoredBandRows) {
        const size_t rows = std::min<size_t>(StoredBandRows, height - first);
        // Each row after the byte that names its filter: none.
        std::string band(rows * (rowBytes + 1), '\0');
        for (size_t y = 0; y < rows; ++y)
            std::memcpy(band.data() + y * (rowBytes + 1) + 1, pixels.data() + (first + y) * rowBytes, rowBytes);
        const bool last = first + rows == height;
        std::string& compressed = bands.emplace_back();
        stream.next_in = reinterpret_cast<Bytef*>(band.data());
        stream.avail_in = static_cast<uInt>(band.size());
        for (int result = Z_OK; result != Z_STREAM_END;) {
            const size_t written = compressed.size();
            compressed.resize(written + std::max<size_t>(deflateBound(&stream, stream.avail_in), 64));
            stream.next_out = reinterpret_cast<Bytef*>(compressed.data() + written);
            stream.avail_out = static_cast<uInt>(compressed.size() - written);
            result = deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
                throw std::runtime_error("Cannot encode a picture: zlib failed");
            compressed.erase(compressed.size() - stream.avail_out);
            if (!last && stream.avail_out > 0)
                break;
        }
    }

    std::string header;
    PutBigEndian32(header, static_cast<uint32_t>(m_size.x));
    PutBigEndian32(header, static_cast<uint32_t>(m_size.y));
    // Eight bits a channel with alpha, deflated, filtered by row, not interlaced.
    header.append({8, 6, 0, 0, 0});
    std::string file(PngSignature);
    PutChunk(file, "IHDR", header);
    if (bands.size() > 1) {
        std::string rows;
        PutBigEndian32(rows, StoredBandRows);
        PutChunk(file, BandsChunk, rows);
    }
    for (const std::string& band : bands)
        PutChunk(file, "IDAT", band);
    PutChunk(file, "IEND", {});
    return file;
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(
        *this, [quality](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

std::optional<StoredBands> StoredBands::Find(std::string_view file) {
    if (!file.starts_with(PngSignature))
        return std::nullopt;
    // Each chunk: its length, its type, its data and the check of type and data.
    struct Chunk {
        std::string_view type;
        std::string_view data;
        // The type and the data, which the check covers.
        std::string_view checked;
        uint32_t check = 0;
    };
    std::vector<Chunk> chunks;
    for (size_t at = PngSignature.size(); at + 12 <= file.size();) {
        const size_t length = BigEndian32(file, at);
        if (length > file.size() - at - 12)
            return std::nullopt;
        const std::string_view checked = file.substr(at + 4, length + 4);
        chunks.push_back({checked.substr(0, 4), checked.substr(4), checked, BigEndian32(file, at + 8 + length)});
        at += length + 12;
        if (chunks.back().type == "IEND")
            break;
    }
    if (chunks.size() < 4 || chunks.front().type != "IHDR" || chunks.back().type != "IEND")
        return std::nullopt;
    const std::string_view header = chunks.front().data;
    constexpr std::string_view Form{"\x08\x06\x00\x00\x00", 5};
    if (header.size() != 13 || header.substr(8) != Form || Crc(chunks.front().checked) != chunks.front().check)
        return std::nullopt;
    StoredBands bands;
    bands.m_size = {static_cast<int>(BigEndian32(header, 0)), static_cast<int>(BigEndian32(header, 4))};
    if (bands.m_size.x <= 0 || bands.m_size.y <= 0 || bands.m_size.x > Bitmap::LongestSide ||
        bands.m_size.y > Bitmap::LongestSide)
        return std::nullopt;

    // Only as stored: the bands' chunk, then the pixels, a band a chunk, up to the end.
    constexpr size_t first = 1;
    if (chunks[first].type != BandsChunk || chunks[first].data.size() != 4 ||
        Crc(chunks[first].checked) != chunks[first].check)
        return std::nullopt;
    const uint32_t rows = BigEndian32(chunks[first].data, 0);
    if (rows == 0 || rows > MostBandRows)
        return std::nullopt;
    bands.m_bandRows = static_cast<int>(rows);
    const size_t count = (static_cast<size_t>(bands.m_size.y) + rows - 1) / rows;
    if (chunks.size() != first + count + 2)
        return std::nullopt;
    for (size_t band = 0; band < count; ++band) {
        const Chunk& chunk = chunks[first + 1 + band];
        if (chunk.type != "IDAT")
            return std::nullopt;
        bands.m_bands.push_back(chunk.checked);
        bands.m_bandChecks.push_back(chunk.check);
    }
    bands.m_bandChecksums.assign(count, 0);
    return bands;
}

std::pair<int, int> StoredBands::DecodeBand(size_t band, Bitmap& picture) {
    if (picture.Size() != m_size || band >= m_bands.size())
        throw std::invalid_argument("No such band of the picture");
    const auto damaged = [] { return std::runtime_error("Bad picture: a damaged band"); };
    if (Crc(m_bands[band]) != m_bandChecks[band])
        throw damaged();
    std::string_view data = m_bands[band].substr(4);
    // The stream's header comes before the first band, its checksum after the last.
    if (band == 0) {
        const int method = ByteAt(data, 0);
        const int flags = ByteAt(data, 1);
        constexpr int Deflated = 8;
        constexpr int PresetDictionary = 0x20;
        if (data.size() < 2 || (method & 0x0F) != Deflated || (method >> 4) > 7 || (method << 8 | flags) % 31 != 0 ||
            (flags & PresetDictionary) != 0)
            throw damaged();
        data.remove_prefix(2);
    }
    const bool last = band + 1 == m_bands.size();
    if (last) {
        if (data.size() < 4)
            throw damaged();
        m_checksum = BigEndian32(data, data.size() - 4);
        data.remove_suffix(4);
    }

    const int first = static_cast<int>(band) * m_bandRows;
    const int end = std::min(m_size.y, first + m_bandRows);
    const size_t rowBytes = static_cast<size_t>(m_size.x) * Bitmap::BytesPerPixel;
    // A few rows at a time, through a buffer small enough to stay in the cache, rather than a band's megabyte that
    // the heaps of several threads would each keep.
    const size_t rowsAtOnce = std::max<size_t>(1, BufferBytes / (rowBytes + 1));
    std::vector<uint8_t> rows(rowsAtOnce * (rowBytes + 1));
    z_stream stream{};
    constexpr int RawWindowBits = -15;
    if (inflateInit2(&stream, RawWindowBits) != Z_OK)
        throw std::runtime_error("Cannot decode a picture: zlib failed");
    const struct End {
        z_stream& stream;
        ~End() { inflateEnd(&stream); }
    } ending{stream};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    uLong checksum = adler32(0, nullptr, 0);
    const std::span<uint8_t> into = picture.Bytes();
    int result = Z_OK;
    for (int y = first; y < end;) {
        const auto count = static_cast<int>(std::min<size_t>(rowsAtOnce, static_cast<size_t>(end - y)));
        const size_t bytes = static_cast<size_t>(count) * (rowBytes + 1);
        stream.next_out = rows.data();
        stream.avail_out = static_cast<uInt>(bytes);
        result = inflate(&stream, Z_SYNC_FLUSH);
        if ((result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) || stream.avail_out != 0)
            throw damaged();
        checksum = adler32(checksum, rows.data(), static_cast<uInt>(bytes));
        for (int row = 0; row < count; ++row, ++y) {
            const uint8_t* stored = rows.data() + static_cast<size_t>(row) * (rowBytes + 1);
            // Only rows without a filter are stored so.
            if (stored[0] != 0)
                throw damaged();
            std::memcpy(into.data() + static_cast<size_t>(y) * rowBytes, stored + 1, rowBytes);
        }
    }
    // All of the band's bytes make exactly its rows; only the last ends the stream, and no other holds back output.
    if ((last ? result != Z_STREAM_END : result == Z_STREAM_END) || stream.avail_in != 0)
        throw damaged();
    if (!last) {
        uint8_t more = 0;
        stream.next_out = &more;
        stream.avail_out = 1;
        if (inflate(&stream, Z_SYNC_FLUSH) == Z_STREAM_END || stream.avail_out == 0)
            throw damaged();
    }
    m_bandChecksums[band] = static_cast<uint32_t>(checksum);
    return {first, end};
}

void StoredBands::Check() const {
    uLong checksum = adler32(0, nullptr, 0);
    const size_t rowBytes = static_cast<size_t>(m_size.x) * Bitmap::BytesPerPixel + 1;
    for (size_t band = 0; band < m_bands.size(); ++band) {
        const int rows = std::min(m_bandRows, m_size.y - static_cast<int>(band) * m_bandRows);
        checksum = adler32_combine(checksum, m_bandChecksums[band], static_cast<z_off_t>(rows * rowBytes));
    }
    if (checksum != m_checksum)
        throw std::runtime_error("Bad picture: its bands do not make it");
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
