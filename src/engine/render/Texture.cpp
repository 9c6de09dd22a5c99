/*
 * Turns picture files, bitmaps and blank coverage pages into textures, creates render targets, and
 * reads the pixels of each back. A picture from a file keeps its encoded bytes, from which
 * PicturePreparer or GlDevice decodes it later, while the other textures made by Texture hold
 * their bytes in m_pixels. Write changes a coverage texture in memory and widens m_changedRows,
 * which GlDevice::Uploaded sends to the context and empties. A render target has no pixels on this
 * side, so reading it goes through Graphics.
 */
#include "engine/render/Texture.h"

#include "engine/assets/BundleFile.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/backend/PicturePreparer.h"
#include "engine/util/Singletons.h"

#include <atomic>

namespace engine {

Texture::Texture(Format format, Vec2Int size) : m_format(format), m_size(size) {
    static std::atomic<uint64_t> made{0};
    // Incremented before use, so serials start at 1; atomic, so that textures made on different
    // threads still get different ones.
    m_serial = ++made;
}

Texture::~Texture() {
    // Find rather than Get, so that a texture that dies late does not bring a preparer into being.
    if (PicturePreparer* preparer = m_prepared ? Singletons::Find<PicturePreparer>() : nullptr)
        preparer->Forget(*this);
}

namespace {

std::shared_ptr<const KeptBytes> Keep(const AssetData& data) {
    return data.mapping ? std::make_shared<const KeptBytes>(data.mapping, data.mapped)
                        : std::make_shared<const KeptBytes>(data.bytes);
}

} // namespace

std::shared_ptr<Texture> Texture::Decode(const AssetData& data, std::span<const AssetData> smaller) {
    std::shared_ptr<Texture> texture = DecodeWhenNeeded(data, smaller);
    // Decoding needs no window: one that is still opening already has its pictures on the way.
    if (Window::Wanted()) {
        PicturePreparer& preparer = Singletons::Get<PicturePreparer>();
        if (!preparer.LeavesLoadedUndecoded())
            preparer.Add(*texture, false, texture->m_drawnSmaller || preparer.SmallerOnLoad());
    }
    return texture;
}

std::shared_ptr<Texture> Texture::DecodeWhenNeeded(const AssetData& data, std::span<const AssetData> smaller) {
    const std::optional<Vec2Int> size = Bitmap::PeekSize(data.bytes);
    if (!size)
        throw std::runtime_error(data.name + " is not a picture");
    std::shared_ptr<Texture> texture(new Texture(Format::Encoded, *size));
    texture->SetName(data.name);
    // Held for as long as the texture, to be decoded again after its pixels have been given back.
    texture->m_encoded = Keep(data);
    for (const AssetData& copy : smaller)
        texture->m_smallerEncoded.push_back(Keep(copy));
    // Without stored copies a later draw that shrinks the picture would have to decode it again,
    // so it counts as drawn smaller from the start.
    texture->m_drawnSmaller = smaller.empty();
    return texture;
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
    if (bitmap.Bytes().empty())
        throw std::invalid_argument("A texture needs at least one pixel");
    std::shared_ptr<Texture> texture(new Texture(Format::Pixels, bitmap.Size()));
    // Copied rather than moved, as m_pixels has an allocator of its own and so is another vector
    // type.
    texture->m_pixels.assign(bitmap.Bytes().begin(), bitmap.Bytes().end());
    return texture;
}

std::shared_ptr<Texture> Texture::CreateCoverage(Vec2Int size) {
    std::shared_ptr<Texture> texture(new Texture(Format::Coverage, glm::max(size, 1)));
    // The allocator's empty construct leaves the new bytes unwritten; their zeros come from
    // calloc.
    texture->m_pixels.resize(static_cast<size_t>(texture->Width()) * texture->Height());
    return texture;
}

void Texture::Write(Vec2Int topLeft, Vec2Int size, std::span<const uint8_t> coverage) {
    const Vec2Int end = topLeft + size;
    const bool fits = std::min({topLeft.x, topLeft.y, size.x, size.y}) >= 0 && end.x <= m_size.x && end.y <= m_size.y;
    // A negative size has already failed `fits`, so the product is formed only from sizes of zero
    // or more.
    if (m_format != Format::Coverage || !fits || coverage.size() < static_cast<size_t>(size.x) * size.y)
        throw std::out_of_range("The block does not fit the coverage texture");

    // Source rows are packed and target rows are m_size.x apart: a 2x2 block at (3, 1) in a
    // texture 8 wide lands at indexes 11 and 19.
    for (ptrdiff_t row = 0; row < size.y; ++row)
        std::copy_n(coverage.begin() + row * size.x, size.x,
                    m_pixels.begin() + (topLeft.y + row) * m_size.x + topLeft.x);
    // Equal bounds mean that nothing waits for upload; taking the minimum with an emptied {0, 0}
    // would send every row from the top. Rows 10 to 13 give {10, 14}, and rows 4 and 5 after them
    // {4, 14}, with the untouched rows between included.
    const bool unchanged = m_changedRows.x == m_changedRows.y;
    m_changedRows = {unchanged ? topLeft.y : std::min(m_changedRows.x, topLeft.y), std::max(m_changedRows.y, end.y)};
}

Bitmap Texture::ReadPixels() const {
    if (m_format == Format::Encoded) {
        Bitmap decoded = Bitmap::Decode(m_encoded->View());
        m_encoded->LetPagesGo();
        return decoded;
    }
    if (m_format == Format::Pixels)
        return {m_size, std::vector<uint8_t>(m_pixels.begin(), m_pixels.end())};

    Bitmap bitmap(m_size, Color::White());
    // Coverage goes into the last byte of each white pixel, its alpha: with four bytes a pixel,
    // value 0 lands at index 3 and value 1 at 7.
    for (size_t i = 0; i < m_pixels.size(); ++i)
        bitmap.Bytes()[(i + 1) * Bitmap::BytesPerPixel - 1] = m_pixels[i];
    return bitmap;
}

uint8_t* Texture::Zeroed::allocate(size_t count) {
    // Memory of the size of a page comes from the system already zeroed, and calloc then leaves it untouched.
    auto* bytes = static_cast<uint8_t*>(std::calloc(count, 1));
    if (!bytes)
        throw std::bad_alloc();
    return bytes;
}

void Texture::Zeroed::deallocate(uint8_t* bytes, size_t) noexcept {
    std::free(bytes);
}

std::shared_ptr<RenderTexture> RenderTexture::Create(Vec2Int size, std::string name) {
    return Create(size, std::move(name), Layout{});
}

std::shared_ptr<RenderTexture> RenderTexture::Create(Vec2Int size, std::string name, Layout layout) {
    std::shared_ptr<RenderTexture> texture(new RenderTexture(glm::clamp(size, 1, Graphics::LargestTextureSize)));
    texture->SetName(std::move(name));
    // Set before anyone can draw on the target, as its storage is allocated on first use in the
    // format that the layout asks for.
    texture->m_layout = layout;
    return texture;
}

Bitmap RenderTexture::ReadPixels() const {
    return Graphics::Read(*this);
}

} // namespace engine
