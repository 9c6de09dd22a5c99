#pragma once

#include "engine/render/Bitmap.h"
#include "engine/util/Event.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class DrawList;
class RenderTexture;
class Texture;

struct FrameStatistics {
    int cameras = 0;
    // Those that were left after culling.
    int renderers = 0;
    int triangles = 0;
    // Batches and filter passes. A software rasteriser is handed each batch texture by texture, which is not counted.
    int drawCalls = 0;
    // The calls that reached the graphics context, in a frame drawn to the window.
    int glDraws = 0;
    // Target textures left as they were, since what their camera saw had not changed.
    int keptTargets = 0;
    // Runs at the start of a camera's list copied from a picture of them, since they had not changed.
    int keptRuns = 0;
    // In a frame drawn to the window on a software rasteriser: cameras left undrawn, or drawn only from part-way, as a
    // picture drawn after them covers all that they would have drawn.
    int covered = 0;
    // Cameras whose filters ran in place, on what the camera drew on, as each changes only part of it.
    int filteredInPlace = 0;
    // In a frame drawn to the window: the pixels of the targets kept for the drawing's own work once it was done, such
    // as the pictures that filters, fewer lines or masks on the window are drawn in.
    int64_t workPixels = 0;
};

// Draws the cameras. Without a window nothing is drawn, and no graphics context exists, until a picture is asked for.
class Graphics {
public:
    static constexpr int LargestTextureSize = 4096;

    // Passes over everything else, in screen units from the bottom left, in the order in which they were added.
    static Event<DrawList&>& Overlay();

    // The scene as it is now, at the size of Screen::Pixels. Throws when no context can be had.
    static Bitmap Screenshot();
    // Culls, sorts and batches the scene as a frame would, but rasterises nothing.
    static FrameStatistics BuildBatches();
    // The same for the cameras that draw on the screen alone, in the order in which they are drawn.
    static void BuildScreen();
    // Of the last frame that was drawn or built.
    static FrameStatistics Statistics();
    // The last frame reached the window, rather than being held back for a picture that was still on its way or run
    // ahead of its turn undrawn.
    static bool LastFrameShown();
    // The last frame was held back for a picture that was still on its way.
    static bool LastFrameHeldBack();
    // The last frame was held back for a picture that another thread was still decoding.
    static bool LastFrameAwaitedDecoding();
    // Some frame has drawn something in the window; until then it shows only the clear colour.
    static bool ShownAnything();

    // In a window, has the texture's picture decoded and uploaded ahead of the frame that will draw it, unless it is
    // there or on its way already. A picture that the caller knows will be drawn smaller than its size, such as the
    // board's pieces, is uploaded with its smaller copies, so that its first frame need not add them.
    static void PrepareAhead(const Texture& texture, bool drawnSmaller = false);
    // In a window, the texture's picture is on its way to the context, or there and not drawn yet: it was asked for
    // ahead of the frame that draws it.
    static bool IsAwaited(const Texture& texture);
    // The same for a scene that the player has not asked for yet, which may come at any time or not at all: its
    // pictures wait behind all others for their decoding, and are uploaded a full page's worth a frame (a large page,
    // or a few small ones), in frames that upload nothing else. One that a frame needs goes before the others.
    static void PrepareForLater(const Texture& texture, bool drawnSmaller = false);
    // The same, but in turn, the largest first, with no more than `atOnce` of them on their way at a time, so that
    // their decoded pixels never all wait together beside the storage that they are uploaded to.
    static void PrepareForLaterInTurn(std::vector<std::shared_ptr<const Texture>> pictures, int atOnce = 1);
    // Runs `load`; in a window, the pictures of the assets that it loads are left to be decoded once they are asked
    // for ahead or drawn, for a caller that asks for them in its own order.
    static void LoadUndecoded(const std::function<void()>& load);
    // In a window, the texture's picture was asked for ahead and is not uploaded yet: it waits for its turn, is being
    // decoded, or waits for its upload.
    static bool IsOnItsWay(const Texture& texture);
    // Runs `load`; in a window, the pictures of the assets that it loads are asked for later, as by PrepareForLater.
    static void LoadForLater(const std::function<void()>& load);
    // In a window, some frame has drawn the texture since its picture was last uploaded.
    static bool HasDrawn(const Texture& texture);
    // In a window, gives back the memory of the pictures that the last frame did not draw, once they have been drawn
    // at all, and of the targets that filters worked in and that none is working in now; the pictures are decoded
    // again when next drawn. For a change of scene, once what it left behind has been let go. Gives the textures
    // whose pictures it gave back, for a scene that will come back and can ask for them ahead again.
    static std::vector<std::weak_ptr<const Texture>> ReleaseUndrawnPictures();
    // In a window, gives back the memory of a picture that was uploaded ahead and that no frame has drawn since, such
    // as a page of an atlas whose sprites the scene it was read for did not show; one still being decoded, or waiting
    // for its upload, is not uploaded. It is decoded again when drawn.
    static void GiveBackUndrawn(const Texture& texture);
    // In a window, gives back the memory of a picture that frames have drawn after the first frame that does not draw
    // it: for one that a scene shows only now and then, such as the HUD's over a level's play. Asked for ahead again
    // first, it stays; a release of undrawn pictures decides for it in its place. It is decoded again when next drawn.
    static void GiveBackOnceUndrawn(const Texture& texture);

    // In a window, the picture that a camera drawn to the screen through filters draws in the next frame drawn is kept,
    // and the frames after run its filters on that, or show it as it is once they are off, rather than draw the camera
    // again: it then draws none of its pictures. For a scene that is about to go and that nothing can change meanwhile
    // but its filters, such as the town fading out of its blur under the curtain on the way into a level, whose
    // pictures can then be given back before the next scene's come in. It lasts for as long as frames draw the camera,
    // or until LetGoOfStill. False, and nothing changes, without a window, or for a camera that draws into a texture or
    // has no filter on.
    static bool HoldStill(const Camera& camera);
    // The still has been taken: frames no longer draw the camera's pictures.
    static bool IsStill(const Camera& camera);
    static void LetGoOfStill(const Camera& camera);

    // A window with more lines than this is drawn smaller and stretched, which spares a weak device.
    static void LimitHeight(int pixels);
    // Cameras take at most this many samples a pixel, whatever the context allows; below 2, none multisample.
    static void LimitSamples(int samples);

    // The drawing step of a frame, for the runtime.
    static void DrawFrame();
    // In its place, for a frame that the window is not to show: what cameras owe is drawn by the next frame drawn, as
    // after a held frame, and pictures decoded meanwhile are uploaded.
    static void LeaveFrameUndrawn();

private:
    friend class RenderTexture;

    static Bitmap Read(const RenderTexture& texture);
    // Notes that the camera is due to draw its target.
    static void Owe(Camera& camera);
    static void DrawOwedTextures();
};

} // namespace engine
