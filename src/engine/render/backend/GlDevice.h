#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/backend/FilterPasses.h"
#include "engine/render/backend/GlProgram.h"
#include "engine/render/backend/TileMask.h"
#include "engine/util/Event.h"

#include <chrono>
#include <functional>
#include <limits>
#include <map>
#include <unordered_map>

namespace engine {

class Window;
struct GlMultisample;
struct OpaqueRows;

// All that talks to OpenGL ES. Making it opens a hidden window when the game has none. Every texture, drawn or loaded,
// holds its top row first, so only drawing to the window turns the picture over.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();

    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    // Null for the window.
    void SetTarget(const RenderTexture* target);
    // The most samples a pixel that a target of this texture's format may take; below 2 when none.
    int MostSamples(const RenderTexture& target) const;
    // Until the next SetTarget or Resolve, draws into `buffers` in place of the target, first making them again when
    // they do not fit it. False, with them let go, when the context refuses them.
    bool SetMultisampledTarget(const RenderTexture& target, int samples, std::shared_ptr<GlMultisample>& buffers);
    // Averages the samples into the target, which stays the one drawn into.
    void Resolve();
    void Clear(Color color);
    // Clears also the bars beside the picture.
    void ClearWindow();
    // Only the triangles of indexes in [from, to) are drawn; the pictures of every batch that they reach count as
    // drawn. Ranges other than the whole list need a software rasteriser, which draws a batch texture by texture.
    void Draw(const DrawList& list, uint32_t from = 0, uint32_t to = std::numeric_limits<uint32_t>::max());
    // Until EndAside, what is drawn goes to `aside`, as it would go to the current target: `aside` has its size, and
    // is drawn the same way up, so that CopyOver gives the same pixels as the drawing would have.
    void DrawAside(const RenderTexture& aside);
    void EndAside();
    // Copies the picture of a target drawn aside for the current one over it whole.
    void CopyOver(const RenderTexture& aside);
    // A picture uploaded without a pixel that lets anything through.
    bool IsOpaque(const Texture& texture) const;
    // On a software rasteriser: the list's triangles from `first` to before `end`, of the batch, drawn on a target of
    // so many pixels, are one upright rectangle over all of the view that samples only texels that let nothing
    // through, at full strength and at the picture's own size, with the plain shader. Nothing drawn before them shows.
    bool CoversAll(const DrawList& list, const DrawList::Batch& batch, uint32_t first, uint32_t end,
                   Vec2Int pixels) const;
    // The list was not drawn, as its target still holds what it would draw: its pictures count as drawn all the same.
    void Kept(const DrawList& list);
    // Replaces the target's picture with `source` as the material's filter shader sees it.
    void DrawFilter(const Texture& source, const Material& material);
    // The pixels of the target that these boxes reach, in fractions of it from its bottom left, as boxes of pixels the
    // framebuffer's way up.
    std::vector<PixelBox> PixelBoxes(std::span<const Rect> within) const;
    // Copies the picture's pixels over those of the target within the boxes; the picture has the target's size.
    void CopyWithin(const RenderTexture& picture, std::span<const PixelBox> boxes);
    // The same as DrawFilter within the boxes alone, which count as drawn on for the copies of kept runs.
    void DrawFilterWithin(const Texture& source, const Material& material, std::span<const PixelBox> boxes);
    // Changes the target.
    Bitmap Read(const RenderTexture& texture);
    // The draw calls made so far.
    int64_t DrawCalls() const { return m_drawCalls; }
    // Targets for the work of a frame, such as the pictures that filters or fewer lines are drawn in. The window's
    // stand-in for masks comes from them too, so that it and a filter's picture of the window's size, which frames use
    // in turn, take the memory of one.
    ScratchTextures& Work() { return m_work; }
    // The pictures uploaded so far, each again after it has given back its storage.

    // Pictures decoded on other threads are uploaded a few a frame, ahead of need; this starts a frame's share.
    void BeginFrame();
    // Uploads decoded pictures until the frame's share is spent.
    void UploadDecoded();
    // The same, once the frame's drawing has been asked for: a software rasteriser draws it on threads of its own
    // meanwhile. Gives how long the uploads kept this thread.
    std::chrono::steady_clock::duration UploadWhileDrawing();
    // Some picture is being decoded on another thread, or waits for its upload.
    bool IsWaiting();
    // Has a picture that is neither uploaded nor on its way decoded on another thread; a later frame uploads it. One
    // asked for `later`, for a scene that the player has not asked for yet, is decoded after all the others, and
    // uploaded only in a frame that has uploaded nothing else, a full page's worth at most; asked for again without
    // `later`, it goes before them.
    void PrepareAhead(const Texture& texture, bool later = false);
    // The same, as for later, but in turn: the largest first, no more than `atOnce` of them on their way at a time,
    // each next one once one before it has been uploaded, so that they never all wait decoded together beside the
    // storage that they are copied into. Those already there, or on their way, are passed over; pictures asked for in
    // turn before, and still waiting, join these.
    void PrepareInTurn(std::vector<std::shared_ptr<const Texture>> pictures, int atOnce);
    // Asked for ahead and not uploaded yet: waiting for its turn, being decoded, or decoded and waiting for its upload.
    bool IsOnItsWay(const Texture& texture) const;
    // The picture will be drawn smaller than its size: it is uploaded with its smaller copies.
    void WillDrawSmaller(const Texture& texture) const;
    // This frame has no more time to upload pictures.
    bool HasSpentUploadTime() const;
    // False while the texture's picture is still being decoded, or when this frame has no more time to upload it.
    bool MakeReady(const Texture& texture);
    // The texture's picture is being decoded on another thread, or waits for a thread to decode it.
    bool IsDecoding(const Texture& texture) const;
    bool IsSoftware() const { return m_isSoftware; }
    // The texture has its picture in the context: a target keeps it until it is drawn again.
    bool HoldsPicture(const Texture& texture) const;
    // The texture's picture is being decoded, or waits for its upload, or has been uploaded and not drawn since.
    bool IsAwaited(const Texture& texture) const;
    // Some frame has drawn the texture since its picture was last uploaded.
    bool HasDrawn(const Texture& texture) const;
    // Compiles one of the built-in shaders' usual programs that no frame has needed yet; false once all are there.
    bool CompileAhead();
    // A frame is drawn from here on.
    void BeginDrawing();
    // Counts the list's pictures as drawn by this frame, for ReleaseUndrawnPictures, without drawing them.
    void CountAsDrawn(const DrawList& list);
    // The frame has been shown on a surface whose swap hands nothing on to be drawn.
    void ShownOffscreen();
    // Returns once all that was asked of the context has been drawn.
    void WaitForDrawing();
    // Gives back the storage of the pictures that the last frame drawn did not use, but for those not drawn since
    // their upload, which were uploaded ahead of need. They are decoded and uploaded again when they are next drawn.
    // Gives the textures whose pictures it gave back.
    std::vector<std::weak_ptr<const Texture>> ReleaseUndrawnPictures();
    // Gives back the storage of a picture uploaded ahead that no frame has drawn since, or calls off the decoding or
    // the upload of one not uploaded yet; it is decoded again when drawn.
    void GiveBackUndrawn(const Texture& texture);
    // Gives back the storage of a picture that frames have drawn once a frame drawn does not draw it, unless it is
    // asked for ahead or ReleaseUndrawnPictures runs first. Nothing for one that is not uploaded or not drawn yet.
    void GiveBackOnceUndrawn(const Texture& texture);
    // The frame has been drawn: what it did not draw of the pictures above gives back its storage.
    void EndDrawing();
    // Once the frame has been sent off to be drawn: has a software rasteriser free now the storage of the textures
    // deleted since the last frame, which it could otherwise hold on to for minutes.
    void FreeDeletedStorage();

private:
    // Asks for those whose turn has come; see PrepareInTurn.
    void PrepareNextInTurn();
    // Decodes side by side the pictures of these batches that have not been uploaded yet.
    void DecodeAhead(std::span<const DrawList::Batch> batches);
    GlTexture& Uploaded(const Texture& texture);
    void ReleasePictures(const std::function<bool(const GlTexture&)>& unwanted);
    void Upload(const Texture& texture, GlTexture& uploaded);
    // How long uploading the texture's picture would take, judged by the uploads before it.
    std::chrono::steady_clock::duration ExpectedUploadTime(const Texture& texture) const;
    // Null for a shader that does not compile, which is logged once.
    const GlProgram* Program(const GlProgram::Variant& variant);
    // Textures hold their top row first, the window its bottom one.
    bool Turned() const { return m_target && !m_asideForWindow; }
    // From a rectangle that fills the target to clip space.
    Vec4 Projection(const Rect& view) const;
    void PrepareStencil();
    void SetClip(const std::optional<Rect>& clip, const Rect& view) const;
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch, uint32_t from, uint32_t to);
    // For a window without a stencil of its own: draws the list's masked part on a picture of what the window shows,
    // which then covers the window.
    void DrawOnStandIn(const DrawList& list, uint32_t from, uint32_t to);
    // A new target is cleared only when something would see what it held before: its first clear or a filter drawn
    // over it all spares that.
    void ClearIfBlank();
    void ClearBlank(GlTexture& target);
    // Of what is drawn on the current target, for CopyOver: triangles within these corners, in the view's units.
    void DrawnOn(const Rect& view, Vec2 lowest, Vec2 highest);
    // Or pixels within the box, the framebuffer's way up.
    void DrawnOn(const PixelBox& box);
    // Something may have drawn on any of the current target, or of this one.
    void DrawnAllOver();
    static void DrawnAllOver(GlTexture& target);
    // The same as DrawFilter, but only within these boxes of the target's pixels, the framebuffer's way up.
    void DrawFilter(const Texture& source, const Material& material,
                    std::span<const std::pair<Vec2Int, Vec2Int>> within);
    // The same in one call, the boxes drawn as triangles of their own: for a shader that reads the pixel under it
    // alone, which a triangle of another shape would sample at another point.
    void DrawFilterOverBoxes(const Texture& source, const Material& material, std::span<const PixelBox> boxes);
    // Whether a picture to be decoded should come with its smaller copies.
    bool WantsSmaller(const Texture& texture) const;
    // A picture that was uploaded without its smaller copies gets them.
    void GiveSmaller(GlTexture& uploaded, const Texture& texture);
    int DrawTextureByTexture(const DrawList& list, const DrawList::Batch& batch, std::span<const unsigned> textures,
                             uint32_t from, uint32_t to);

    const Window& m_window;
    bool m_isSoftware;
    // Textures may outlive the context that they were uploaded to.
    Lifetime m_context;
    std::map<GlProgram::Variant, std::unique_ptr<GlProgram>> m_programs;
    std::shared_ptr<Texture> m_white;
    // Pictures decoded ahead of their upload, within one Draw.
    std::unordered_map<const Texture*, Bitmap> m_decoded;
    unsigned m_vertexArray = 0;
    // Of DrawFilterOverBoxes, kept for its storage.
    std::vector<Vertex> m_boxCorners;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    // Samples a texture without its mipmaps.
    unsigned m_fullSizeSampler = 0;

    const RenderTexture* m_target = nullptr;
    // While drawing aside: the target drawn for, and whether it is the window, which is drawn the other way up.
    const RenderTexture* m_asideFor = nullptr;
    bool m_asideForWindow = false;
    std::shared_ptr<GlMultisample> m_multisample;
    bool m_windowHasStencil = false;
    // The bytes of storage deleted since FreeDeletedStorage last ran. Before the textures that count them, which the
    // work targets hold.
    size_t m_storageDeleted = 0;
    // The frames left that FreeDeletedStorage clears in.
    int m_clearsOwed = 0;
    // A pixel that FreeDeletedStorage clears.
    unsigned m_pixelTexture = 0;
    unsigned m_pixelFramebuffer = 0;
    ScratchTextures m_work;
    Vec2Int m_origin{0};
    Vec2Int m_size{0};
    int64_t m_drawCalls = 0;
    // Of CompileAhead: the programs to make, and how many of them it has made.
    std::vector<GlProgram::Variant> m_ahead;
    size_t m_compiledAhead = 0;
    // Counts the frames drawn.
    int64_t m_frame = 0;
    std::vector<std::weak_ptr<GlTexture>> m_pictures;
    // Those given back and not uploaded again, which frames look out for.
    std::vector<std::weak_ptr<GlTexture>> m_released;
    // Pictures to give back after the first frame that does not draw them.
    std::vector<std::weak_ptr<GlTexture>> m_onceUndrawn;
    // Spent on uploading decoded pictures in this frame.
    std::chrono::steady_clock::duration m_uploadSpent{};
    // What uploading a picture's byte has cost lately; zero until a picture has been uploaded.
    double m_uploadNanosPerByte = 0;
    // The pictures' bytes uploaded since freed memory was last given back.
    size_t m_uploadedSinceGiveBack = 0;
    // The bytes of pictures asked for later that this frame has uploaded.
    size_t m_laterBytes = 0;
    // Of PrepareInTurn: those waiting for their turn, the largest first, and those asked for and still on their way.
    std::vector<std::weak_ptr<const Texture>> m_inTurn;
    std::vector<std::weak_ptr<const Texture>> m_inTurnAsked;
    int m_inTurnAtOnce = 1;
};

} // namespace engine
