#include "engine/render/backend/GlDevice.h"

#include "engine/assets/BundleFile.h"
#include "engine/platform/Host.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/platform/Workers.h"
#include "engine/render/Material.h"
#include "engine/render/Shaders.h"
#include "engine/render/backend/PicturePreparer.h"
#include "engine/render/backend/TileMask.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <set>

namespace engine {

// A texture's counterpart in the graphics context.
struct GlTexture {
    GlTexture(std::weak_ptr<const void> owner, size_t& deleted) : context(std::move(owner)), deleted(&deleted) {
        glGenTextures(1, &texture);
    }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    ~GlTexture() {
        if (context.expired())
            return;
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &stencil);
        glDeleteTextures(1, &texture);
        *deleted += bytes;
    }

    bool IsLive() const { return !context.expired() && !released; }

    std::weak_ptr<const void> context;
    // The device's count of the storage deleted, and this texture's share of it.
    size_t* deleted;
    size_t bytes = 0;
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint stencil = 0;
    // A decoded picture, which can be decoded again.
    bool isPicture = false;
    // Its texture, for a release that tells what it gave back.
    std::weak_ptr<const Texture> picture;
    // Its storage was given back; the texture is uploaded again when next drawn.
    bool released = false;
    // A picture with no pixel that lets anything through.
    bool opaque = false;
    // Its rows that let nothing through.
    OpaqueRows opaqueRows;
    // A target not yet written: it is cleared before anything reads it or draws over part of it, unless something
    // covers it all first.
    bool blank = false;
    // The last frame that drew with it, or that would have.
    int64_t drawnInFrame = -1;
    // The context holds the smaller copies, or makes them itself. A software rasteriser samples them only for a run
    // that shrinks the picture, so until one does it holds the picture alone.
    bool hasSmaller = true;
    // Drawn since its upload. One that has not been was uploaded ahead of the frame that needs it.
    bool drawn = false;
    // Of a target: counts what has been drawn on it, so that a target that a copy of it was drawn over can tell
    // whether it has changed since.
    uint64_t drawings = 0;
    // Of a target that a picture was last copied over whole (GlDevice::CopyOver): that picture, as it was then, and the
    // tiles of pixels, the framebuffer's way up, that have been drawn on since; none once something may have drawn on
    // any of it.
    std::weak_ptr<const GlTexture> copied;
    uint64_t copiedDrawings = 0;
    std::optional<TileMask> drawnSinceCopy;
};

// A camera's multisampled picture, drawn in place of its target and then resolved into it.
struct GlMultisample {
    GlMultisample(std::weak_ptr<const void> owner, Vec2Int size, int samples, GLenum format)
        : context(std::move(owner)), size(size), samples(samples), format(format) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &color);
    }
    GlMultisample(const GlMultisample&) = delete;
    GlMultisample& operator=(const GlMultisample&) = delete;

    ~GlMultisample() {
        if (context.expired())
            return;
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &stencil);
        glDeleteRenderbuffers(1, &color);
    }

    bool Fits(Vec2Int targetSize, int targetSamples, GLenum targetFormat) const {
        return !context.expired() && size == targetSize && samples == targetSamples && format == targetFormat;
    }

    std::weak_ptr<const void> context;
    Vec2Int size;
    int samples;
    GLenum format;
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint stencil = 0;
};

namespace {

using Clock = std::chrono::steady_clock;

// How long a frame may spend on uploading pictures that were decoded ahead.
constexpr Clock::duration UploadBudget = std::chrono::milliseconds(8);

constexpr int LastMipLevel = SmallerCopies;
// Pictures of this many bytes uploaded, and none waiting: a scene has come in.
constexpr size_t GiveBackAfter = size_t{32} << 20;
// A full atlas page's pixels.
constexpr size_t PageBytes = size_t{2048} * 2048 * Bitmap::BytesPerPixel;
// How many first-drawn pictures are decoded side by side.
constexpr size_t DecodedAtOnce = 4;
// Below this, storage deleted is left to the rasteriser's own time.
constexpr size_t FreedWorthClearing = size_t{1} << 20;
// More than a software rasteriser keeps batches of work waiting to be drawn.
constexpr int IdleBatchesTakenUp = 8;
constexpr int FramesThatClear = 3;
// A copy over boxes of a picture costs a software rasteriser about as much for each box as for this many pixels more
// (measured on llvmpipe), so one over nearly all of it is drawn whole.
constexpr int64_t PixelsABoxCosts = 2000;
// Uploads use a unit of their own, so that they never disturb the textures of a batch.
constexpr GLenum UploadUnit = GL_TEXTURE0 + DrawList::TexturesPerBatch;

const Window& WindowWithContext() {
    // A window on its way has a context of its own.
    Window::Shown();
    const Window* window = Singletons::Find<Window>();
    return window ? *window : Singletons::Create<Window>(Display::None, Vec2Int(1));
}

// The bound buffer's offsets travel as pointers.
const void* BufferOffset(size_t offset) {
    return std::bit_cast<const void*>(offset);
}

void DescribeVertex() {
    struct Attribute {
        GLint size;
        GLenum type;
        size_t offset;
    };
    constexpr std::array<Attribute, 6> attributes{{{2, GL_FLOAT, offsetof(Vertex, position)},
                                                   {2, GL_FLOAT, offsetof(Vertex, uv)},
                                                   {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                                   {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color2)},
                                                   {4, GL_FLOAT, offsetof(Vertex, data)},
                                                   {1, GL_UNSIGNED_INT, offsetof(Vertex, textureSlot)}}};
    for (GLuint i = 0; i < attributes.size(); ++i) {
        const auto& [size, type, offset] = attributes[i];
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
    }
}

// Gives the bound texture its smaller copies, from which it is sampled from then on.
void UploadSmaller(std::span<const Bitmap> smaller) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastMipLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    for (int level = 1; level <= LastMipLevel; ++level) {
        const Bitmap& copy = smaller[level - 1];
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, copy.Width(), copy.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     copy.Bytes().data());
    }
}

// Handing the memory of a large picture back to the system takes a while, and the frame need not wait for it.
void LetGoAside(Bitmap picture, std::optional<UploadPixels> rest) {
    if (picture.Bytes().size() < size_t{1} << 20)
        return;
    auto pixels = std::make_shared<std::pair<Bitmap, std::optional<UploadPixels>>>(std::move(picture), std::move(rest));
    Workers::Run([pixels = std::move(pixels)]() mutable { pixels.reset(); });
}

// Takes the premultiplied pixels, and their smaller copies, when they have been made already; with `fullSizeOnly` a
// picture decoded without them goes to the context alone, until a draw shrinks it. Tells whether the picture is opaque,
// and where its rows are.
void UploadPicture(const Texture& texture, std::optional<UploadPixels> decoded, GlTexture& uploaded,
                   bool fullSizeOnly) {
    Bitmap bitmap(Vec2Int(1));
    if (decoded)
        bitmap = std::move(decoded->picture);
    else
        Guarded([&] { bitmap = PremultipliedPixels(texture); });
    if (decoded && decoded->opaque) {
        uploaded.opaque = *decoded->opaque;
        uploaded.opaqueRows = decoded->opaqueRows;
    } else {
        uploaded.opaqueRows = OpaqueRowsOf(bitmap);
        uploaded.opaque = uploaded.opaqueRows == OpaqueRows{0, bitmap.Height()};
    }
    // Left out, and wanted after all: made as the decoders make them.
    if (decoded && decoded->smallerLeftOut && !fullSizeOnly) {
        decoded->smaller = SmallerCopiesOf(bitmap);
        decoded->smallerLeftOut = false;
    }
    const bool madeAhead = decoded && static_cast<int>(decoded->smaller.size()) == LastMipLevel;
    if (fullSizeOnly && decoded && decoded->smallerLeftOut) {
        // Without a level to be sampled from, the context keeps room for none.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.Bytes().data());
        uploaded.hasSmaller = false;
        LetGoAside(std::move(bitmap), {});
        return;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastMipLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Bytes().data());
    if (madeAhead)
        UploadSmaller(decoded->smaller);
    else
        glGenerateMipmap(GL_TEXTURE_2D);
    LetGoAside(std::move(bitmap), std::move(decoded));
}

void AllocateCoverage(Vec2Int size) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, size.x, size.y);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

GLenum TargetFormat(const RenderTexture& texture) {
    // Half the memory, for devices short of it.
    return texture.GetLayout().channelBits <= 4 ? GL_RGBA4 : GL_RGBA8;
}

void ClearTransparent() {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void AllocateTarget(const RenderTexture& texture, GlTexture& uploaded) {
    const Vec2Int size = texture.Size();
    glTexStorage2D(GL_TEXTURE_2D, 1, TargetFormat(texture), size.x, size.y);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &uploaded.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, uploaded.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, uploaded.texture, 0);
    uploaded.blank = true;
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

// Leaves its framebuffer bound. False when the context will not draw into it.
bool AllocateMultisample(const GlMultisample& buffers) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffers.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, buffers.samples, buffers.format, buffers.size.x, buffers.size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, buffers.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers.color);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return false;
    ClearTransparent();
    return true;
}

void SetStencil(const DrawList::Stencil& stencil) {
    using Write = DrawList::Stencil::Write;
    const bool draws = stencil.write == Write::None;
    glColorMask(draws, draws, draws, draws);
    if (stencil == DrawList::Stencil()) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // In the order of Write.
    constexpr std::array<GLenum, 5> operations{GL_KEEP, GL_INCR, GL_DECR, GL_REPLACE, GL_ZERO};
    const bool writesSpriteBit = stencil.write == Write::SetSpriteBit || stencil.write == Write::ClearSpriteBit;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, stencil.expected, stencil.tested);
    glStencilOp(GL_KEEP, GL_KEEP, operations[static_cast<size_t>(stencil.write)]);
    glStencilMask(writesSpriteBit ? stencil.expected : stencil.tested);
}

void BindTexture(int slot, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + slot);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void DrawTriangles(uint32_t firstIndex, uint32_t indexCount) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(uint32_t)));
}

// How many texels of a texture of this size the triangle steps over per pixel, at most, along either axis of the
// target; the sum of the two texel axes bounds any way of measuring it. Positions are in pixels.
float TexelsPerPixel(const Vertex& a, const Vertex& b, const Vertex& c, Vec2 toPixels, Vec2 textureSize) {
    const Vec2 e1 = (b.position - a.position) * toPixels;
    const Vec2 e2 = (c.position - a.position) * toPixels;
    const Vec2 f1 = (b.uv - a.uv) * textureSize;
    const Vec2 f2 = (c.uv - a.uv) * textureSize;
    const float area = e1.x * e2.y - e2.x * e1.y;
    // Covers no pixel.
    if (std::abs(area) < 1e-6f)
        return 0;
    const Vec2 alongX = (f1 * e2.y - f2 * e1.y) / area;
    const Vec2 alongY = (f2 * e1.x - f1 * e2.x) / area;
    return std::max(std::abs(alongX.x) + std::abs(alongX.y), std::abs(alongY.x) + std::abs(alongY.y));
}

} // namespace

// A software rasteriser samples every texture of a batch for every pixel, and compiles the shader anew for each mix of
// textures. Calls cost it little, so it gets each run of one texture on its own. A run that never shrinks its picture
// enough to reach a mipmap is sampled without them, and a plain run of an opaque picture at full strength is drawn
// without blending, as are the list's triangles that sample only opaque texels: both give the same pixels for less
// work. Gives the number of calls.
int GlDevice::DrawTextureByTexture(const DrawList& list, const DrawList::Batch& batch,
                                   std::span<const unsigned> textures, uint32_t from, uint32_t to) {
    const std::span<const Vertex> vertices = list.Vertices();
    const std::span<const uint32_t> indexes = list.Indexes();
    const std::span<const DrawList::IndexRange> opaqueRanges = list.OpaqueRanges();
    const auto slotAt = [&](uint32_t index) { return vertices[indexes[index]].textureSlot; };
    const auto isSolid = [&](uint32_t index) {
        return std::bit_cast<std::array<uint8_t, 4>>(vertices[indexes[index]].color)[3] == 0xFF;
    };
    const Vec2 toPixels = Vec2(m_size) / list.View().Size();
    const bool plain = !batch.state.shader && !batch.state.material && batch.state.stencil == DrawList::Stencil();
    const uint32_t end = std::min(batch.firstIndex + batch.indexCount, to);
    auto range = opaqueRanges.begin();
    int calls = 0;
    for (uint32_t first = std::max(batch.firstIndex, from), next = first; first < end; first = next, ++calls) {
        const uint32_t slot = slotAt(first);
        const Texture* texture = batch.textures[slot];
        const Vec2 textureSize = texture ? Vec2(texture->Size()) : Vec2(1);
        // A run ends where a range of opaque triangles begins or ends.
        while (range != opaqueRanges.end() && range->first + range->count <= first)
            ++range;
        const bool inRange = range != opaqueRanges.end() && range->first <= first;
        const uint32_t runEnd = std::min(end, range == opaqueRanges.end() ? end
                                              : inRange                   ? range->first + range->count
                                                                          : range->first);
        bool fullSize = true;
        bool opaque = plain && textures[slot] != 0 && texture && texture->m_uploaded && texture->m_uploaded->opaque;
        for (; next < runEnd && slotAt(next) == slot; next += 3) {
            const Vertex& a = vertices[indexes[next]];
            const Vertex& b = vertices[indexes[next + 1]];
            const Vertex& c = vertices[indexes[next + 2]];
            fullSize = fullSize && TexelsPerPixel(a, b, c, toPixels, textureSize) <= DrawList::MostTexelsForFullSize;
            opaque = opaque && isSolid(next) && isSolid(next + 1) && isSolid(next + 2);
            // Each on its own: a run's pieces may lie all over the target.
            DrawnOn(list.View(), glm::min(a.position, glm::min(b.position, c.position)),
                    glm::max(a.position, glm::max(b.position, c.position)));
        }
        opaque = opaque || (plain && inRange && textures[slot] != 0);
        if (!fullSize && texture && texture->m_uploaded && !texture->m_uploaded->hasSmaller && textures[slot] != 0)
            GiveSmaller(*texture->m_uploaded, *texture);
        BindTexture(0, textures[slot]);
        glBindSampler(0, fullSize ? m_fullSizeSampler : 0);
        if (opaque)
            glDisable(GL_BLEND);
        DrawTriangles(first, next - first);
        if (opaque)
            glEnable(GL_BLEND);
    }
    glBindSampler(0, 0);
    return calls;
}

namespace {

bool IsSoftwareRasteriser() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
}

} // namespace

GlDevice::GlDevice()
    : m_window(WindowWithContext()), m_isSoftware(IsSoftwareRasteriser()),
      m_white(Texture::FromBitmap(Bitmap(Vec2Int(1), Color::White()))) {
    // A hidden window's, which the run did not set up for drawing.
    if (m_isSoftware)
        Host::KeepHeapsForDrawing();
    if (Window::Wanted())
        Singletons::Get<PicturePreparer>().SetSmallerOnLoad(!m_isSoftware);
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    DescribeVertex();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLint windowStencil = GL_NONE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                          &windowStencil);
    m_windowHasStencil = windowStencil != GL_NONE;
    // Filters and wraps as every texture does, but never reaches for a mipmap.
    glGenSamplers(1, &m_fullSizeSampler);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(m_fullSizeSampler, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(m_fullSizeSampler, wrap, GL_CLAMP_TO_EDGE);
}

GlDevice::~GlDevice() {
    glDeleteFramebuffers(1, &m_pixelFramebuffer);
    glDeleteTextures(1, &m_pixelTexture);
    glDeleteSamplers(1, &m_fullSizeSampler);
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteVertexArrays(1, &m_vertexArray);
}

void GlDevice::DecodeAhead(std::span<const DrawList::Batch> batches) {
    std::vector<const Texture*> waiting;
    for (const DrawList::Batch& batch : batches) {
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            const Texture* texture = batch.textures[slot];
            const bool uploaded = texture && texture->m_uploaded && texture->m_uploaded->IsLive();
            // Those that another thread decodes already are only waited for.
            if (texture && !uploaded && texture->m_format == Texture::Format::Encoded && !texture->m_prepared &&
                std::ranges::find(waiting, texture) == waiting.end())
                waiting.push_back(texture);
        }
    }
    if (waiting.size() < 2)
        return;
    Bitmap::PrepareDecoding();
    // A few at a time, each uploaded and let go before the next few, so that a level's atlases are never all held
    // decoded at once.
    for (size_t first = 0; first < waiting.size(); first += DecodedAtOnce) {
        const std::span<const Texture* const> some =
            std::span(waiting).subspan(first, std::min(DecodedAtOnce, waiting.size() - first));
        std::vector<std::optional<Bitmap>> decoded(some.size());
        // A picture that fails here is decoded again on upload, where the failure is logged.
        Workers::SideBySide(some.size(), [&](size_t i) {
            try {
                decoded[i] = PremultipliedPixels(*some[i]);
            } catch (...) {
                decoded[i].reset();
            }
        });
        for (size_t i = 0; i < some.size(); ++i) {
            if (decoded[i])
                m_decoded.insert_or_assign(some[i], std::move(*decoded[i]));
            Uploaded(*some[i]);
        }
    }
}

GlTexture& GlDevice::Uploaded(const Texture& texture) {
    if (!texture.m_uploaded || !texture.m_uploaded->IsLive()) {
        texture.m_uploaded = std::make_shared<GlTexture>(m_context.Watch(), m_storageDeleted);
        Upload(texture, *texture.m_uploaded);
        if (texture.m_format == Texture::Format::Encoded) {
            texture.m_uploaded->isPicture = true;
            texture.m_uploaded->picture = texture.weak_from_this();
            std::erase_if(m_pictures, [](const std::weak_ptr<GlTexture>& picture) { return picture.expired(); });
            m_pictures.push_back(texture.m_uploaded);
        }
    }
    texture.m_uploaded->drawnInFrame = m_frame;
    if (texture.m_uploaded->blank && texture.m_format == Texture::Format::Target && &texture != m_target)
        ClearBlank(*texture.m_uploaded);
    if (const Vec2Int rows = std::exchange(texture.m_changedRows, Vec2Int(0)); rows.y > rows.x) {
        glActiveTexture(UploadUnit);
        glBindTexture(GL_TEXTURE_2D, texture.m_uploaded->texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, texture.Width(), rows.y - rows.x, GL_RED, GL_UNSIGNED_BYTE,
                        &texture.m_pixels.at(static_cast<size_t>(rows.x) * texture.Width()));
    }
    return *texture.m_uploaded;
}

void GlDevice::BeginFrame() {
    m_uploadSpent = {};
    m_laterBytes = 0;
    PrepareNextInTurn();
}

bool GlDevice::CompileAhead() {
    if (m_ahead.empty()) {
        // As DrawBatch and DrawFilter ask for them: a software rasteriser takes a texture at a time.
        const int textures = m_isSoftware ? 1 : DrawList::TexturesPerBatch;
        m_ahead = {{nullptr, textures, false}, {nullptr, textures, true}};
        for (const Shader& shader : Shaders::BuiltIn()) {
            // A surface without a source of its own is drawn by the plain one.
            if (shader.use == Shader::Use::Surface && shader.source.empty())
                continue;
            if (shader.use == Shader::Use::Filter)
                m_ahead.push_back({&shader});
            else
                m_ahead.push_back({&shader, textures, false});
            // Kept runs are copied again over boxes of a target.
            if (m_isSoftware && shader.name == Shaders::CopyInPlace)
                m_ahead.push_back({&shader, 1, false, true});
        }
    }
    if (m_compiledAhead == m_ahead.size() + 1)
        return false;
    if (m_compiledAhead < m_ahead.size()) {
        Program(m_ahead[m_compiledAhead++]);
        return true;
    }
    ++m_compiledAhead;
    if (!m_windowHasStencil) {
        // A software rasteriser makes its copies' code on first use: a pixel each way, so that the first frame to lend
        // masks a stand-in does not pay for it.
        const std::shared_ptr<RenderTexture> pixel = RenderTexture::Create(Vec2Int(1), "Copy ahead");
        const GLuint framebuffer = Uploaded(*pixel).framebuffer;
        for (const auto& [source, destination] : {std::pair<GLuint, GLuint>{0, framebuffer}, {framebuffer, 0}}) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
            glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, m_target ? Uploaded(*m_target).framebuffer : 0);
    }
    return true;
}

bool GlDevice::HoldsPicture(const Texture& texture) const {
    return texture.m_uploaded && texture.m_uploaded->IsLive();
}

bool GlDevice::IsAwaited(const Texture& texture) const {
    return texture.m_prepared || (texture.m_uploaded && texture.m_uploaded->IsLive() && !texture.m_uploaded->drawn);
}

bool GlDevice::HasDrawn(const Texture& texture) const {
    return HoldsPicture(texture) && texture.m_uploaded->drawn;
}

void GlDevice::BeginDrawing() {
    ++m_frame;
}

void GlDevice::CountAsDrawn(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) {
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            const Texture* texture = batch.textures[slot];
            if (texture && texture->m_uploaded && texture->m_uploaded->IsLive())
                texture->m_uploaded->drawnInFrame = m_frame;
        }
    }
}

// A desktop's swap sends the frame off to be drawn, and on a software rasteriser waits until it has been, to copy it
// out. An offscreen surface's swap does neither: the rasteriser would keep the drawing of frame after frame queued
// until something reads a picture, and the frame that does so would pay for all of them.
void GlDevice::ShownOffscreen() {
    if (m_isSoftware)
        glFinish();
    else
        glFlush();
}

void GlDevice::WaitForDrawing() {
    glFinish();
}

bool GlDevice::IsWaiting() {
    std::erase_if(m_released, [](const std::weak_ptr<GlTexture>& picture) { return picture.expired(); });
    const PicturePreparer* preparer = Singletons::Find<PicturePreparer>();
    return !m_released.empty() || (preparer && preparer->IsBusy());
}

void GlDevice::UploadDecoded() {
    const PicturePreparer* preparer = Singletons::Find<PicturePreparer>();
    if (!preparer)
        return;
    for (const Texture* texture : preparer->Decoded()) {
        if (m_uploadSpent >= UploadBudget)
            break;
        // Only in a frame that has nothing else to upload, and no more than a full page's worth in one: small pages
        // may share a frame.
        const size_t bytes = static_cast<size_t>(texture->Width()) * texture->Height() * Bitmap::BytesPerPixel;
        const bool later = texture->m_prepared->IsForLater();
        if (later && m_uploadSpent > Clock::duration::zero() && (m_laterBytes == 0 || m_laterBytes + bytes > PageBytes))
            break;
        // Nothing draws it yet, so it need not make this frame late: one that would take longer than the frame has
        // left goes first in a later one.
        if (m_uploadSpent > Clock::duration::zero() && ExpectedUploadTime(*texture) > UploadBudget - m_uploadSpent)
            break;
        Uploaded(*texture);
        if (later)
            m_laterBytes += bytes;
    }
    // Decoding a scene's pictures leaves freed memory behind in the heaps, which nothing may need again soon.
    if (!preparer->IsBusy() && m_uploadedSinceGiveBack >= GiveBackAfter) {
        m_uploadedSinceGiveBack = 0;
        Host::GiveBackFreedMemory();
    }
}

Clock::duration GlDevice::UploadWhileDrawing() {
    const PicturePreparer* preparer = Singletons::Find<PicturePreparer>();
    if (!m_isSoftware || !preparer || preparer->Decoded().empty())
        return {};
    const Clock::time_point start = Clock::now();
    // Sent off, the frame is drawn while this thread copies the pictures that it does not draw, rather than after.
    glFlush();
    UploadDecoded();
    return Clock::now() - start;
}

namespace {

// The smaller copies that the packer stored beside the picture; none when it stored none that fit.
std::vector<Bitmap> StoredSmaller(std::span<const std::shared_ptr<const KeptBytes>> stored, Vec2Int size) {
    if (stored.empty())
        return {};
    std::vector<std::string_view> bands;
    for (const std::shared_ptr<const KeptBytes>& band : stored)
        bands.push_back(band->View());
    std::vector<Bitmap> smaller;
    try {
        smaller = UnpackSmallerCopies(bands, size);
    } catch (const std::exception&) {
        smaller.clear();
    }
    for (const std::shared_ptr<const KeptBytes>& band : stored)
        band->LetPagesGo();
    return smaller;
}

} // namespace

void GlDevice::GiveSmaller(GlTexture& uploaded, const Texture& texture) {
    std::vector<Bitmap> smaller = StoredSmaller(texture.m_smallerEncoded, texture.Size());
    // Made from the picture's own bytes as the decoders make them; never read back from the context, which costs
    // more and holds the frame longer.
    if (smaller.empty())
        Guarded([&] { smaller = SmallerCopiesOf(PremultipliedPixels(texture)); });
    // Uploaded again after its storage is given back, it comes with them.
    texture.m_drawnSmaller = true;
    uploaded.hasSmaller = true;
    // One that cannot be decoded again is sampled from its picture alone.
    if (smaller.empty())
        return;
    glActiveTexture(UploadUnit);
    glBindTexture(GL_TEXTURE_2D, uploaded.texture);
    UploadSmaller(smaller);
}

std::vector<std::weak_ptr<const Texture>> GlDevice::ReleaseUndrawnPictures() {
    m_onceUndrawn.clear();
    std::vector<std::weak_ptr<const Texture>> released;
    ReleasePictures([&](const GlTexture& picture) {
        const bool undrawn = picture.drawn && picture.drawnInFrame < m_frame;
        if (undrawn && !picture.picture.expired())
            released.push_back(picture.picture);
        return undrawn;
    });
    return released;
}

void GlDevice::GiveBackUndrawn(const Texture& texture) {
    std::erase_if(m_inTurn,
                  [&](const std::weak_ptr<const Texture>& waiting) { return waiting.lock().get() == &texture; });
    // Asked for ahead and not uploaded yet: its decoding is called off, or what was decoded let go, rather than
    // uploaded for no frame after the give-back.
    if (texture.m_prepared) {
        if (PicturePreparer* preparer = Singletons::Find<PicturePreparer>())
            preparer->Forget(texture);
        texture.m_prepared = nullptr;
        return;
    }
    const GlTexture* uploaded = texture.m_uploaded.get();
    if (uploaded && uploaded->isPicture && uploaded->IsLive() && !uploaded->drawn)
        ReleasePictures([uploaded](const GlTexture& picture) { return &picture == uploaded; });
}

void GlDevice::GiveBackOnceUndrawn(const Texture& texture) {
    const std::shared_ptr<GlTexture>& uploaded = texture.m_uploaded;
    if (!uploaded || !uploaded->isPicture || !uploaded->IsLive() || !uploaded->drawn)
        return;
    // An atlas's sprites share their pages.
    if (std::ranges::none_of(m_onceUndrawn,
                             [&uploaded](const std::weak_ptr<GlTexture>& held) { return held.lock() == uploaded; }))
        m_onceUndrawn.push_back(uploaded);
}

void GlDevice::EndDrawing() {
    std::erase_if(m_onceUndrawn, [this](const std::weak_ptr<GlTexture>& held) {
        const std::shared_ptr<GlTexture> picture = held.lock();
        if (!picture || !picture->IsLive())
            return true;
        if (picture->drawnInFrame >= m_frame)
            return false;
        ReleasePictures([&picture](const GlTexture& other) { return &other == picture.get(); });
        return true;
    });
}

// A software rasteriser keeps its batches of work to use again, each holding the textures that it last drew with or
// into, and takes up an idle one only when those before it are busy. A texture deleted after a burst of passes, such
// as a blur's, is then freed only once another burst comes, minutes later at times: a picture of the window's size
// stayed through a whole level so. Clears of a pixel, sent one by one while the frame is being drawn, wait behind it
// and so take up the idle batches in turn, which lets go of what they held.
void GlDevice::FreeDeletedStorage() {
    if (!m_isSoftware)
        return;
    // Which idle batches a frame's clears reach depends on how long its own drawing takes: a few frames try in turn.
    if (m_storageDeleted >= FreedWorthClearing) {
        m_storageDeleted = 0;
        m_clearsOwed = FramesThatClear;
    }
    if (m_clearsOwed == 0)
        return;
    --m_clearsOwed;
    if (m_pixelFramebuffer == 0) {
        glGenTextures(1, &m_pixelTexture);
        glActiveTexture(UploadUnit);
        glBindTexture(GL_TEXTURE_2D, m_pixelTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1);
        glGenFramebuffers(1, &m_pixelFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_pixelFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_pixelTexture, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_pixelFramebuffer);
    glDisable(GL_SCISSOR_TEST);
    SetStencil({});
    for (int batch = 0; batch < IdleBatchesTakenUp; ++batch) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_target ? Uploaded(*m_target).framebuffer : 0);
}

void GlDevice::ReleasePictures(const std::function<bool(const GlTexture&)>& unwanted) {
    for (const std::weak_ptr<GlTexture>& held : m_pictures) {
        const std::shared_ptr<GlTexture> picture = held.lock();
        if (!picture || !picture->IsLive() || !unwanted(*picture))
            continue;
        glDeleteTextures(1, &picture->texture);
        m_storageDeleted += std::exchange(picture->bytes, 0);
        picture->texture = 0;
        picture->released = true;
        m_released.push_back(picture);
    }
    std::erase_if(m_pictures, [](const std::weak_ptr<GlTexture>& picture) {
        const std::shared_ptr<GlTexture> live = picture.lock();
        return !live || !live->IsLive();
    });
}

Clock::duration GlDevice::ExpectedUploadTime(const Texture& texture) const {
    const double bytes = static_cast<double>(texture.Width()) * texture.Height() * Bitmap::BytesPerPixel;
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::nano>(bytes * m_uploadNanosPerByte));
}

bool GlDevice::HasSpentUploadTime() const {
    return m_uploadSpent >= UploadBudget;
}

void GlDevice::PrepareAhead(const Texture& texture, bool later) {
    if (!m_onceUndrawn.empty() && texture.m_uploaded)
        std::erase_if(m_onceUndrawn,
                      [&texture](const std::weak_ptr<GlTexture>& held) { return held.lock() == texture.m_uploaded; });
    if (texture.m_format != Texture::Format::Encoded || (texture.m_uploaded && texture.m_uploaded->IsLive()))
        return;
    // One asked for later and now wanted soon goes before the others still waiting.
    if (texture.m_prepared && !later)
        Singletons::Get<PicturePreparer>().Hasten(texture);
    else
        Singletons::Get<PicturePreparer>().Add(texture, later, WantsSmaller(texture));
}

namespace {

size_t PictureBytes(const Texture& texture) {
    return static_cast<size_t>(texture.Width()) * texture.Height() * Bitmap::BytesPerPixel;
}

} // namespace

void GlDevice::PrepareInTurn(std::vector<std::shared_ptr<const Texture>> pictures, int atOnce) {
    m_inTurnAtOnce = std::max(1, atOnce);
    for (const std::weak_ptr<const Texture>& waiting : m_inTurn) {
        if (std::shared_ptr<const Texture> picture = waiting.lock())
            pictures.push_back(std::move(picture));
    }
    std::set<const Texture*> seen;
    std::erase_if(pictures, [&](const auto& picture) { return !picture || !seen.insert(picture.get()).second; });
    std::ranges::stable_sort(pictures, std::greater{}, [](const auto& picture) { return PictureBytes(*picture); });
    m_inTurn.assign(pictures.begin(), pictures.end());
    PrepareNextInTurn();
}

bool GlDevice::IsOnItsWay(const Texture& texture) const {
    return texture.m_prepared ||
           std::ranges::any_of(m_inTurn, [&](const auto& waiting) { return waiting.lock().get() == &texture; });
}

void GlDevice::PrepareNextInTurn() {
    if (m_inTurn.empty() && m_inTurnAsked.empty())
        return;
    std::erase_if(m_inTurnAsked, [](const std::weak_ptr<const Texture>& asked) {
        const std::shared_ptr<const Texture> picture = asked.lock();
        return !picture || !picture->m_prepared;
    });
    while (!m_inTurn.empty() && std::ssize(m_inTurnAsked) < m_inTurnAtOnce) {
        const std::shared_ptr<const Texture> next = m_inTurn.front().lock();
        m_inTurn.erase(m_inTurn.begin());
        if (!next || next->m_prepared || (next->m_uploaded && next->m_uploaded->IsLive()))
            continue;
        PrepareAhead(*next, true);
        if (next->m_prepared)
            m_inTurnAsked.push_back(next);
    }
}

bool GlDevice::WantsSmaller(const Texture& texture) const {
    // On a software rasteriser only one drawn smaller, or expected to be: made ahead for any other, they would be
    // held until a draw shrinks it, which gets them then from the copies stored beside it.
    return !m_isSoftware || texture.m_drawnSmaller;
}

void GlDevice::WillDrawSmaller(const Texture& texture) const {
    texture.m_drawnSmaller = true;
}

bool GlDevice::MakeReady(const Texture& texture) {
    if (texture.m_format != Texture::Format::Encoded || (texture.m_uploaded && texture.m_uploaded->IsLive()))
        return true;
    // Given back earlier: decoded again elsewhere, as it was the first time.
    if (PicturePreparer* preparer = Singletons::Find<PicturePreparer>(); preparer && !texture.m_prepared)
        preparer->Add(texture, false, WantsSmaller(texture));
    if (!texture.m_prepared)
        return true;
    if (!texture.m_prepared->IsDone()) {
        if (PicturePreparer* preparer = Singletons::Find<PicturePreparer>())
            preparer->Hasten(texture);
        return false;
    }
    if (m_uploadSpent >= UploadBudget)
        return false;
    Uploaded(texture);
    return true;
}

bool GlDevice::IsDecoding(const Texture& texture) const {
    return texture.m_prepared && !texture.m_prepared->IsDone();
}

void GlDevice::Upload(const Texture& texture, GlTexture& uploaded) {
    glActiveTexture(UploadUnit);
    glBindTexture(GL_TEXTURE_2D, uploaded.texture);
    uploaded.bytes = static_cast<size_t>(texture.Width()) * texture.Height() *
                     (texture.m_format == Texture::Format::Coverage ? 1 : Bitmap::BytesPerPixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    switch (texture.m_format) {
    case Texture::Format::Encoded:
    case Texture::Format::Pixels: {
        std::optional<UploadPixels> decoded;
        if (auto node = m_decoded.extract(&texture))
            decoded.emplace(UploadPixels{std::move(node.mapped()), {}});
        if (const std::shared_ptr<PreparedPicture> prepared = std::exchange(texture.m_prepared, nullptr)) {
            decoded = prepared->Take();
            if (PicturePreparer* preparer = Singletons::Find<PicturePreparer>())
                preparer->Forget(texture);
        }
        const Clock::time_point start = Clock::now();
        // Adding smaller copies to a picture in the context later costs more than giving them with it, as the
        // rasteriser then makes room for them all again.
        UploadPicture(texture, std::move(decoded), uploaded, m_isSoftware && !texture.m_drawnSmaller);
        const Clock::duration spent = Clock::now() - start;
        const size_t bytes = static_cast<size_t>(texture.Width()) * texture.Height() * Bitmap::BytesPerPixel;
        m_uploadSpent += spent;
        m_uploadedSinceGiveBack += bytes;
        // Those of a megabyte and more tell what the next large ones will cost: below that, the calls weigh most.
        if (bytes >= size_t{1} << 20) {
            const double rate = std::chrono::duration<double, std::nano>(spent).count() / static_cast<double>(bytes);
            m_uploadNanosPerByte = m_uploadNanosPerByte > 0 ? (m_uploadNanosPerByte + rate) / 2 : rate;
        }
        break;
    }
    case Texture::Format::Coverage:
        AllocateCoverage(texture.Size());
        texture.m_changedRows = {0, texture.Height()};
        break;
    case Texture::Format::Target:
        AllocateTarget(static_cast<const RenderTexture&>(texture), uploaded);
        break;
    }
}

const GlProgram* GlDevice::Program(const GlProgram::Variant& variant) {
    const auto entry = m_programs.try_emplace(variant);
    if (entry.second)
        Guarded([&] { entry.first->second = std::make_unique<GlProgram>(variant); });
    return entry.first->second.get();
}

void GlDevice::SetTarget(const RenderTexture* target) {
    m_target = target;
    m_multisample = nullptr;
    m_origin = target ? Vec2Int(0) : m_window.PictureOrigin();
    m_size = target ? target->Size() : Screen::Pixels();
    glBindFramebuffer(GL_FRAMEBUFFER, target ? Uploaded(*target).framebuffer : 0);
    glViewport(m_origin.x, m_origin.y, m_size.x, m_size.y);
}

int GlDevice::MostSamples(const RenderTexture& target) const {
    GLint most = 0;
    // The counts come largest first.
    glGetInternalformativ(GL_RENDERBUFFER, TargetFormat(target), GL_SAMPLES, 1, &most);
    return most;
}

bool GlDevice::SetMultisampledTarget(const RenderTexture& target, int samples,
                                     std::shared_ptr<GlMultisample>& buffers) {
    SetTarget(&target);
    const GLenum format = TargetFormat(target);
    if (!buffers || !buffers->Fits(target.Size(), samples, format)) {
        buffers = std::make_shared<GlMultisample>(m_context.Watch(), target.Size(), samples, format);
        if (!AllocateMultisample(*buffers)) {
            buffers = nullptr;
            SetTarget(&target);
            return false;
        }
    }
    m_multisample = buffers;
    glBindFramebuffer(GL_FRAMEBUFFER, buffers->framebuffer);
    return true;
}

void GlDevice::Resolve() {
    const GlMultisample& buffers = Require(m_multisample);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, buffers.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Uploaded(*m_target).framebuffer);
    // The scissor and the colour mask would hold back part of the picture.
    SetStencil({});
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    m_target->m_uploaded->blank = false;
    DrawnAllOver(*m_target->m_uploaded);
    SetTarget(m_target);
}

void GlDevice::Clear(Color color) {
    const Rect all{0, 0, 1, 1};
    SetClip(m_origin == Vec2Int(0) ? std::nullopt : std::optional(all), all);
    SetStencil({});
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawnAllOver();
    // A target's clear covers it all.
    if (m_target && !m_multisample)
        m_target->m_uploaded->blank = false;
}

void GlDevice::ClearIfBlank() {
    if (m_target && !m_multisample && std::exchange(m_target->m_uploaded->blank, false)) {
        ClearTransparent();
        DrawnAllOver();
    }
}

void GlDevice::ClearBlank(GlTexture& target) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    ClearTransparent();
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    target.blank = false;
    DrawnAllOver(target);
}

void GlDevice::DrawnOn(const Rect& view, Vec2 lowest, Vec2 highest) {
    if (!m_target || m_multisample)
        return;
    if (!m_target->m_uploaded->drawnSinceCopy) {
        ++m_target->m_uploaded->drawings;
        return;
    }
    // In pixels from the view's bottom left, a pixel wider each way than the triangles could reach.
    const Vec2 scale = Vec2(m_size) / view.Size();
    Vec2Int low = glm::clamp(Vec2Int(glm::floor((lowest - view.Min()) * scale)) - 1, Vec2Int(0), m_size);
    Vec2Int high = glm::clamp(Vec2Int(glm::ceil((highest - view.Min()) * scale)) + 1, low, m_size);
    if (Turned())
        std::tie(low.y, high.y) = std::pair(m_size.y - high.y, m_size.y - low.y);
    DrawnOn({low, high});
}

void GlDevice::DrawnOn(const PixelBox& box) {
    if (!m_target || m_multisample)
        return;
    GlTexture& target = *m_target->m_uploaded;
    ++target.drawings;
    if (target.drawnSinceCopy)
        target.drawnSinceCopy->Add(box);
}

void GlDevice::DrawnAllOver() {
    if (m_target && !m_multisample)
        DrawnAllOver(*m_target->m_uploaded);
}

void GlDevice::DrawnAllOver(GlTexture& target) {
    ++target.drawings;
    target.drawnSinceCopy.reset();
}

void GlDevice::ClearWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    SetStencil({});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Vec4 GlDevice::Projection(const Rect& view) const {
    const Vec2 scale = Vec2(2, Turned() ? -2 : 2) / view.Size();
    return {scale, -view.Center() * scale};
}

void GlDevice::SetClip(const std::optional<Rect>& clip, const Rect& view) const {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const auto toPixels = [&](Vec2 world) {
        return Vec2Int(glm::round((world - view.Min()) / view.Size() * Vec2(m_size)));
    };
    const Vec2Int min = toPixels(clip->Min());
    const Vec2Int max = toPixels(clip->Max());
    glEnable(GL_SCISSOR_TEST);
    glScissor(m_origin.x + min.x, m_origin.y + (Turned() ? m_size.y - max.y : min.y), max.x - min.x, max.y - min.y);
}

void GlDevice::PrepareStencil() {
    GLuint* stencil = m_multisample ? &m_multisample->stencil : m_target ? &Uploaded(*m_target).stencil : nullptr;
    if (stencil && *stencil == 0) {
        // Masks use the stencil alone, so a target's is a byte a pixel rather than four with a depth beside it: one
        // the size of the window is 2 MB rather than 8.
        glGenRenderbuffers(1, stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, *stencil);
        if (m_multisample)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_multisample->samples, GL_STENCIL_INDEX8, m_size.x,
                                             m_size.y);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, m_size.x, m_size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, *stencil);
    }
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlDevice::Draw(const DrawList& list, uint32_t from, uint32_t to) {
    const bool whole = from == 0 && to >= list.Indexes().size();
    if (!whole && !m_isSoftware)
        throw std::logic_error("only a software rasteriser draws part of a list");
    std::span<const DrawList::Batch> batches = list.Batches();
    const auto endsBefore = [from](const DrawList::Batch& batch) {
        return batch.firstIndex + batch.indexCount <= from;
    };
    const auto startsAfter = [to](const DrawList::Batch& batch) { return batch.firstIndex >= to; };
    batches = batches.subspan(
        static_cast<size_t>(std::find_if_not(batches.begin(), batches.end(), endsBefore) - batches.begin()));
    batches =
        batches.first(static_cast<size_t>(std::find_if(batches.begin(), batches.end(), startsAfter) - batches.begin()));
    if (batches.empty())
        return;
    const auto usesStencil = [](const DrawList::Batch& batch) { return batch.state.stencil != DrawList::Stencil(); };
    const bool masked = std::any_of(batches.begin(), batches.end(), usesStencil);
    if (masked && !m_target && !m_windowHasStencil) {
        DrawOnStandIn(list, from, to);
        return;
    }
    ClearIfBlank();
    if (masked)
        PrepareStencil();

    const auto fill = [](GLenum buffer, auto data) {
        glBufferData(buffer, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
    };
    // A level's first frame meets several new atlases at once.
    DecodeAhead(batches);
    glBindVertexArray(m_vertexArray);
    fill(GL_ARRAY_BUFFER, list.Vertices());
    fill(GL_ELEMENT_ARRAY_BUFFER, list.Indexes());
    glEnable(GL_BLEND);
    for (const DrawList::Batch& batch : batches)
        DrawBatch(list, batch, from, to);
    m_decoded.clear();
}

void GlDevice::DrawOnStandIn(const DrawList& list, uint32_t from, uint32_t to) {
    // Borrowed only while it is drawn on: a filter's picture of the same size may take it in the frame's next pass.
    const std::shared_ptr<RenderTexture> standIn = m_work.Borrow(m_size);

    // A software rasteriser draws on the window itself what comes before the first masked batch and after the last,
    // and copies only the pixels that those between may draw on: the copies are a pass over each of them.
    const auto masked = [](const DrawList::Batch& batch) { return batch.state.stencil != DrawList::Stencil(); };
    uint32_t first = from;
    uint32_t last = to;
    Vec2Int low(0);
    Vec2Int high = m_size;
    if (m_isSoftware) {
        const std::span<const DrawList::Batch> batches = list.Batches();
        const auto begins = std::find_if(batches.begin(), batches.end(), [&](const DrawList::Batch& batch) {
            return masked(batch) && batch.firstIndex + batch.indexCount > from && batch.firstIndex < to;
        });
        const auto ends = std::find_if(batches.rbegin(), batches.rend(), [&](const DrawList::Batch& batch) {
            return masked(batch) && batch.firstIndex + batch.indexCount > from && batch.firstIndex < to;
        });
        first = std::max(from, begins->firstIndex);
        last = std::min(to, ends->firstIndex + ends->indexCount);
        // A shader may move or blur what it draws, so only plain batches are bounded by their corners.
        bool plain = true;
        for (auto batch = begins; batch != ends.base(); ++batch)
            plain = plain && !batch->state.shader && !batch->state.material;
        if (plain) {
            Vec2 lowest(std::numeric_limits<float>::max());
            Vec2 highest(std::numeric_limits<float>::lowest());
            for (uint32_t index = first; index < last; ++index) {
                const Vec2 position = list.Vertices()[list.Indexes()[index]].position;
                lowest = glm::min(lowest, position);
                highest = glm::max(highest, position);
            }
            const Rect& view = list.View();
            const Vec2 scale = Vec2(m_size) / view.Size();
            low = glm::clamp(Vec2Int(glm::floor((lowest - view.Min()) * scale)) - 1, Vec2Int(0), m_size);
            high = glm::clamp(Vec2Int(glm::ceil((highest - view.Min()) * scale)) + 1, low, m_size);
        }
        if (first > from)
            Draw(list, from, first);
    }
    const auto copy = [&](GLuint source, Vec2Int sourceAt, GLuint destination, Vec2Int destinationAt) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
        SetStencil({});
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(sourceAt.x + low.x, sourceAt.y + low.y, sourceAt.x + high.x, sourceAt.y + high.y,
                          destinationAt.x + low.x, destinationAt.y + low.y, destinationAt.x + high.x,
                          destinationAt.y + high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    // What the window shows so far, the same way up, so that the list blends over it as over the window. Drawn aside
    // first, so that a new one is not cleared.
    const Vec2Int origin = m_origin;
    DrawAside(*standIn);
    const GLuint aside = Uploaded(*standIn).framebuffer;
    copy(0, origin, aside, Vec2Int(0));
    standIn->m_uploaded->blank = false;
    DrawnAllOver(*standIn->m_uploaded);
    glBindFramebuffer(GL_FRAMEBUFFER, aside);
    Draw(list, first, last);
    EndAside();
    copy(aside, Vec2Int(0), 0, m_origin);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (last < to)
        Draw(list, last, to);
}

void GlDevice::DrawAside(const RenderTexture& aside) {
    if (m_multisample || (m_target ? m_target->Size() : m_size) != aside.Size())
        throw std::logic_error("a picture drawn aside must stand in for a plain target of its size");
    const RenderTexture* target = m_target;
    SetTarget(&aside);
    m_asideFor = target;
    m_asideForWindow = !target;
}

void GlDevice::EndAside() {
    m_asideForWindow = false;
    SetTarget(std::exchange(m_asideFor, nullptr));
}

void GlDevice::CopyOver(const RenderTexture& aside) {
    if (m_size != aside.Size())
        throw std::logic_error("a picture drawn aside is copied only over a target of its size");
    // A software rasteriser would copy the memory on this thread, once what was drawn on either picture is done: drawn,
    // the pixels are copied by its own threads with the rest of the frame. A target that holds the same picture from
    // the last copy has it copied again only where it has been drawn on since.
    if (m_isSoftware) {
        Material inPlace(Shaders::CopyInPlace);
        inPlace.SetVector("origin", Vec4(m_origin.x, m_origin.y, 0, 0));
        const std::shared_ptr<GlTexture>& source = aside.m_uploaded;
        GlTexture* target = m_target && !m_multisample ? m_target->m_uploaded.get() : nullptr;
        const bool same = target && source && target->drawnSinceCopy && target->copied.lock() == source &&
                          target->copiedDrawings == source->drawings;
        const std::vector<PixelBox> boxes = same ? target->drawnSinceCopy->Boxes() : std::vector<PixelBox>();
        int64_t pixels = 0;
        for (const auto& [low, high] : boxes)
            pixels += static_cast<int64_t>(high.x - low.x) * (high.y - low.y) + PixelsABoxCosts;
        if (same && pixels < static_cast<int64_t>(m_size.x) * m_size.y) {
            DrawFilterOverBoxes(aside, inPlace, boxes);
            ++target->drawings;
        } else {
            DrawFilter(aside, inPlace);
        }
        if (target) {
            target->copied = aside.m_uploaded;
            target->copiedDrawings = aside.m_uploaded->drawings;
            target->drawnSinceCopy.emplace(m_size);
        }
        return;
    }
    const GLuint source = Uploaded(aside).framebuffer;
    if (m_target)
        m_target->m_uploaded->blank = false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    SetStencil({});
    glDisable(GL_SCISSOR_TEST);
    // Of the same size and way up: a plain copy of the pixels.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, m_origin.x, m_origin.y, m_origin.x + m_size.x, m_origin.y + m_size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, m_target ? Uploaded(*m_target).framebuffer : 0);
}

bool GlDevice::IsOpaque(const Texture& texture) const {
    return texture.m_uploaded && texture.m_uploaded->IsLive() && texture.m_uploaded->opaque;
}

bool GlDevice::CoversAll(const DrawList& list, const DrawList::Batch& batch, uint32_t first, uint32_t end,
                         Vec2Int pixels) const {
    constexpr uint32_t QuadIndexes = 6;
    if (!m_isSoftware || end - first != QuadIndexes || batch.state != DrawList::State())
        return false;
    const std::span<const Vertex> vertices = list.Vertices();
    const std::span<const uint32_t> triangles = list.Indexes().subspan(first, QuadIndexes);
    const Texture* texture = batch.textures.at(vertices[triangles[0]].textureSlot);
    if (!texture || !texture->IsPicture() || !texture->m_uploaded || !texture->m_uploaded->IsLive())
        return false;
    const OpaqueRows rows = texture->m_uploaded->opaqueRows;
    if (rows.last <= rows.first)
        return false;
    // Upright: every corner on a corner of the box around them, and the two triangles as large as the box.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const uint32_t index : triangles) {
        if (std::bit_cast<std::array<uint8_t, 4>>(vertices[index].color)[3] != 0xFF)
            return false;
        low = glm::min(low, vertices[index].position);
        high = glm::max(high, vertices[index].position);
    }
    float area = 0;
    for (const uint32_t index : triangles) {
        const Vec2 p = vertices[index].position;
        if ((p.x != low.x && p.x != high.x) || (p.y != low.y && p.y != high.y))
            return false;
    }
    const Rect& view = list.View();
    if (low.x > view.Min().x || low.y > view.Min().y || high.x < view.Max().x || high.y < view.Max().y)
        return false;
    const Vec2 toPixels = Vec2(pixels) / view.Size();
    const Vec2 textureSize(texture->Size());
    // The rows that the view's part of each triangle samples lie between those that its plane puts at the view's
    // corners. Drawn no smaller than its size, a picture is sampled without its smaller copies.
    float top = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::lowest();
    for (size_t at = 0; at < QuadIndexes; at += 3) {
        const Vertex& a = vertices[triangles[at]];
        const Vertex& b = vertices[triangles[at + 1]];
        const Vertex& c = vertices[triangles[at + 2]];
        if (TexelsPerPixel(a, b, c, toPixels, textureSize) > DrawList::MostTexelsForFullSize)
            return false;
        const Vec2 e1 = b.position - a.position;
        const Vec2 e2 = c.position - a.position;
        const float twice = e1.x * e2.y - e2.x * e1.y;
        area += std::abs(twice) / 2;
        if (std::abs(twice) < 1e-6f)
            continue;
        for (const Vec2& corner :
             {view.Min(), view.Max(), Vec2(view.Min().x, view.Max().y), Vec2(view.Max().x, view.Min().y)}) {
            const Vec2 d = corner - a.position;
            const float s = (d.x * e2.y - e2.x * d.y) / twice;
            const float t = (e1.x * d.y - d.x * e1.y) / twice;
            const float row = (a.uv.y + (b.uv.y - a.uv.y) * s + (c.uv.y - a.uv.y) * t) * textureSize.y;
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    const Vec2 box = high - low;
    if (std::abs(area - box.x * box.y) > box.x * box.y * 1e-4f)
        return false;
    // A linear sample reads the rows on either side of it; past the picture's first or last row it reads that row.
    constexpr float Reach = 1;
    const bool topOpaque = rows.first == 0 || top >= static_cast<float>(rows.first) + Reach;
    const bool bottomOpaque = rows.last == texture->Height() || bottom <= static_cast<float>(rows.last) - Reach;
    return topOpaque && bottomOpaque;
}

void GlDevice::Kept(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) {
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            if (const Texture* texture = batch.textures[slot]; texture && texture->m_uploaded)
                texture->m_uploaded->drawnInFrame = m_frame;
        }
    }
}

void GlDevice::DrawBatch(const DrawList& list, const DrawList::Batch& batch, uint32_t from, uint32_t to) {
    const DrawList::State& state = batch.state;
    const bool cutOut = state.stencil.write != DrawList::Stencil::Write::None;
    const GlProgram* program = Program({state.shader, m_isSoftware ? 1 : batch.textureCount, cutOut});
    if (!program)
        return;
    // Uploading can disturb the state that is set below.
    std::array<GLuint, DrawList::TexturesPerBatch> textures{};
    for (int slot = 0; slot < batch.textureCount; ++slot) {
        const Texture* texture = batch.textures[slot] ? batch.textures[slot] : m_white.get();
        // A camera that sees its own picture must not read what it is writing.
        if (texture != m_target) {
            GlTexture& uploaded = Uploaded(*texture);
            uploaded.drawn = true;
            textures[slot] = uploaded.texture;
        }
    }
    program->Use(Projection(list.View()), list.View().width / list.View().height, state.material);
    SetClip(state.clip, list.View());
    SetStencil(state.stencil);

    if (m_isSoftware) {
        m_drawCalls += DrawTextureByTexture(list, batch, textures, from, to);
        return;
    }
    for (int slot = 0; slot < batch.textureCount; ++slot)
        BindTexture(slot, textures[slot]);
    DrawTriangles(batch.firstIndex, batch.indexCount);
    DrawnAllOver();
    ++m_drawCalls;
}

void GlDevice::DrawFilter(const Texture& source, const Material& material) {
    const std::pair<Vec2Int, Vec2Int> all{Vec2Int(0), m_size};
    DrawFilter(source, material, std::span(&all, 1));
    DrawnAllOver();
}

std::vector<PixelBox> GlDevice::PixelBoxes(std::span<const Rect> within) const {
    std::vector<PixelBox> boxes;
    const Vec2 size(m_size);
    for (const Rect& box : within) {
        Vec2Int low = glm::clamp(Vec2Int(glm::floor(box.Min() * size)), Vec2Int(0), m_size);
        Vec2Int high = glm::clamp(Vec2Int(glm::ceil(box.Max() * size)), low, m_size);
        if (low.x == high.x || low.y == high.y)
            continue;
        if (Turned())
            std::tie(low.y, high.y) = std::pair(m_size.y - high.y, m_size.y - low.y);
        boxes.emplace_back(low, high);
    }
    return boxes;
}

void GlDevice::CopyWithin(const RenderTexture& picture, std::span<const PixelBox> boxes) {
    if (picture.Size() != m_size)
        throw std::logic_error("a picture is copied within boxes only over a target of its size");
    ClearIfBlank();
    Material inPlace(Shaders::CopyInPlace);
    inPlace.SetVector("origin", Vec4(m_origin.x, m_origin.y, 0, 0));
    DrawFilterOverBoxes(picture, inPlace, boxes);
    for (const PixelBox& box : boxes)
        DrawnOn(box);
}

void GlDevice::DrawFilterWithin(const Texture& source, const Material& material, std::span<const PixelBox> boxes) {
    ClearIfBlank();
    DrawFilter(source, material, boxes);
    for (const PixelBox& box : boxes)
        DrawnOn(box);
}

void GlDevice::DrawFilterOverBoxes(const Texture& source, const Material& material, std::span<const PixelBox> boxes) {
    if (boxes.empty())
        return;
    const GlProgram* program = Program({Shaders::Find(material.ShaderName()), 1, false, true});
    if (!program)
        return;
    // In the view's units, as the triangle over all of the target has them.
    m_boxCorners.clear();
    const Vec2 size(m_size);
    const auto corner = [&](int x, int y) {
        Vertex vertex;
        vertex.position = Vec2(static_cast<float>(x), static_cast<float>(Turned() ? m_size.y - y : y)) / size;
        m_boxCorners.push_back(vertex);
    };
    for (const auto& [low, high] : boxes) {
        for (const Vec2Int& at : {low, Vec2Int(high.x, low.y), Vec2Int(low.x, high.y), Vec2Int(high.x, low.y), high,
                                  Vec2Int(low.x, high.y)})
            corner(at.x, at.y);
    }
    BindTexture(0, Uploaded(source).texture);
    program->Use(Projection({0, 0, 1, 1}), size.x / size.y, &material);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    SetStencil({});
    glBindVertexArray(m_vertexArray);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_boxCorners.size() * sizeof(Vertex)), m_boxCorners.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_boxCorners.size()));
    ++m_drawCalls;
}

void GlDevice::DrawFilter(const Texture& source, const Material& material,
                          std::span<const std::pair<Vec2Int, Vec2Int>> within) {
    const GlProgram* program = Program({Shaders::Find(material.ShaderName())});
    if (!program)
        return;
    BindTexture(0, Uploaded(source).texture);
    program->Use(Projection({0, 0, 1, 1}), static_cast<float>(m_size.x) / static_cast<float>(m_size.y), &material);
    glDisable(GL_BLEND);
    SetStencil({});
    glBindVertexArray(0);
    const bool whole = within.size() == 1 && within.front() == std::pair(Vec2Int(0), m_size);
    if (whole)
        glDisable(GL_SCISSOR_TEST);
    else
        glEnable(GL_SCISSOR_TEST);
    for (const auto& [low, high] : within) {
        if (!whole)
            glScissor(m_origin.x + low.x, m_origin.y + low.y, high.x - low.x, high.y - low.y);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++m_drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    // It covers the target without blending, or what a copy over it all left as it was.
    if (m_target)
        m_target->m_uploaded->blank = false;
}

Bitmap GlDevice::Read(const RenderTexture& texture) {
    SetTarget(&texture);
    ClearIfBlank();
    Bitmap bitmap(m_size);
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes().data());
    Unpremultiply(bitmap);
    return bitmap;
}

} // namespace engine
