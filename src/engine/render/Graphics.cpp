#include "engine/render/Graphics.h"

#include "engine/platform/Host.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/backend/FilterPasses.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/render/backend/PaceKeeper.h"
#include "engine/render/backend/PicturePreparer.h"
#include "engine/render/backend/SceneBatcher.h"
#include "engine/scene/Node.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"

#include <chrono>
#include <limits>
#include <unordered_map>

namespace engine {

namespace {

// Runs kept under a camera's moving ones are added to those once they have stayed as they are for this many frames.
constexpr int SettledFrames = 10;
// A second: a picture of kept runs that has held none for this long is let go.
constexpr int UnusedLeadFrames = 60;
// A second: a picture that takes longer is waited for.
constexpr int MostHeldFrames = 60;
// The same for the first picture, whose frames follow one another as soon as they can.
constexpr std::chrono::seconds LongestFirstHold{1};

std::vector<Handle<CameraFilter>> LiveFilters(const Camera& camera) {
    std::vector<Handle<CameraFilter>> filters = camera.Owner().GetAll<CameraFilter>();
    std::erase_if(filters, [](const Handle<CameraFilter>& filter) { return !filter->IsLive(); });
    return filters;
}

// Takes the cameras through the batcher, the device and the filters, and counts what that costs.
class Painter {
public:
    void BuildScreen() {
        for (const Handle<Camera>& camera : Camera::All()) {
            if (!camera->Target())
                Build(*camera, Screen::Pixels());
        }
    }

    void BuildAll() {
        for (const Handle<Camera>& camera : Camera::All())
            Build(*camera, camera->Target() ? camera->Target()->Size() : Screen::Pixels());
        BuildOverlay();
    }

    void PaintTexture(const Camera& camera, const RenderTexture& target, std::shared_ptr<GlMultisample>& multisampled) {
        if (LiveFilters(camera).empty()) {
            Paint(camera, &target, &multisampled, true);
            return;
        }
        std::shared_ptr<RenderTexture> picture = BlankPicture(target.Size(), Color::Clear());
        Paint(camera, picture.get(), &multisampled);
        Filter(camera, std::move(picture), &target);
    }

    // A null output is the window. In a frame shown in the window, what a picture drawn later covers whole is not
    // drawn on a software rasteriser, which would pay for every pixel of it.
    void PaintScreen(const std::shared_ptr<RenderTexture>& output, bool shown = false) {
        std::vector<Handle<Camera>> cameras = Camera::All();
        std::erase_if(cameras, [](const Handle<Camera>& camera) { return camera->Target() != nullptr; });
        // Those filtered in place draw where the cameras without filters do.
        const auto isFiltered = [&](const Handle<Camera>& camera) {
            return !LiveFilters(*camera).empty() && !FiltersInPlace(*camera, output);
        };
        auto filteredLeft = std::count_if(cameras.begin(), cameras.end(), isFiltered);
        const Vec2Int size = output ? output->Size() : Screen::Pixels();
        const std::optional<Cover> cover = shown ? FindCover(cameras, size) : std::nullopt;

        // Filters need what lies under them in a texture, so the output is drawn on only after the last of them.
        // That texture has the output's size: a frame drawn with fewer lines draws its filtered cameras with them too.
        // The first is made when something is first drawn in it, as a still may stand in for it. It starts black, a
        // clear left pending as a camera's that only clears is: a camera that clears it, or kept runs copied over all
        // of it, cover it anyway.
        std::shared_ptr<RenderTexture> picture;
        size_t at = 0;
        const auto drawnOn = [&]() -> const RenderTexture* {
            if (filteredLeft == 0)
                return output.get();
            if (!picture && SharesOutput(cameras, at, output)) {
                picture = output;
            } else if (!picture) {
                ClearAsPending();
                picture = Work().Borrow(size);
                m_pendingClear = PendingClear{picture.get(), Color::Black()};
            }
            return picture.get();
        };
        // Where what the filtered camera at `at` leaves is drawn, and the cameras after it until the next filtered one.
        const auto following = [&]() -> std::shared_ptr<RenderTexture> {
            if (--filteredLeft == 0)
                return nullptr;
            return SharesOutput(cameras, at + 1, output) ? output : Work().Borrow(size);
        };
        for (; cover && at < cover->camera; ++at) {
            filteredLeft -= isFiltered(cameras[at]) ? 1 : 0;
            LeaveCovered(*cameras[at], size);
        }
        for (; at < cameras.size(); ++at) {
            const Handle<Camera>& camera = cameras[at];
            const auto still = stills.find(&*camera);
            if (still != stills.end() && (still->second.picture || (filteredLeft > 0 && isFiltered(camera)))) {
                // What is held back for the target must be there before the still is drawn over it.
                ClearAsPending();
                still->second.painted = true;
                if (!still->second.picture) {
                    Paint(*camera, drawnOn());
                    // Nothing may be left to clear on what the still keeps.
                    ClearAsPending();
                    still->second.picture = picture;
                }
                if (isFiltered(camera)) {
                    // The filters see the picture as it was when the still was taken, so what they do still shows.
                    std::shared_ptr<RenderTexture> next = following();
                    Filter(*camera, still->second.picture, next ? next.get() : output.get());
                    picture = std::move(next);
                } else {
                    // Its filters have gone off, as a blur does once it has faded out.
                    const RenderTexture* on = drawnOn();
                    ClearAsPending();
                    statistics.drawCalls += FilterPasses(Device(), Work(), still->second.picture).Finish(on);
                }
                continue;
            }
            const RenderTexture* on = drawnOn();
            if (cover && at == cover->camera && cover->first > 0)
                PaintCovering(*camera, on, cover->first);
            else
                Paint(*camera, on);
            if (FiltersInPlace(*camera, output)) {
                ClearAsPending();
                FilterInPlace(*camera, *on);
                continue;
            }
            if (filteredLeft == 0 || !isFiltered(camera))
                continue;
            std::shared_ptr<RenderTexture> next = following();
            ClearAsPending();
            Filter(*camera, std::exchange(picture, nullptr), next ? next.get() : output.get());
            picture = std::move(next);
        }

        ClearAsPending();
        BuildOverlay();
        Device().SetTarget(output.get());
        Device().Draw(m_list);
    }

    // The next filtered camera from `from` on may be drawn in the output itself, and its filters read it from there:
    // a blur's first pass copies it to a smaller picture before anything is drawn on it again, which spares a picture
    // of the output's size. Not the window, which cannot be read, nor a camera whose still keeps what it drew.
    bool SharesOutput(const std::vector<Handle<Camera>>& cameras, size_t from,
                      const std::shared_ptr<RenderTexture>& output) const {
        if (!output)
            return false;
        for (size_t at = from; at < cameras.size(); ++at) {
            const std::vector<Handle<CameraFilter>> filters = LiveFilters(*cameras[at]);
            if (!filters.empty() && !FiltersInPlace(*cameras[at], output))
                return !stills.contains(&*cameras[at]) && filters.front()->ShrinksFirst();
        }
        return false;
    }

    // A camera whose filters each change only part of the picture, drawn on a texture by a software rasteriser, which
    // would pay for every pixel of a pass over all of it, has them run on that texture, in place. Not one whose still
    // keeps the picture that its filters start from, nor on the window, which cannot be read.
    bool FiltersInPlace(const Camera& camera, const std::shared_ptr<RenderTexture>& output) const {
        if (!output || !Device().IsSoftware() || stills.contains(&camera))
            return false;
        const std::vector<Handle<CameraFilter>> filters = LiveFilters(camera);
        return !filters.empty() &&
               std::ranges::all_of(filters, [](const Handle<CameraFilter>& filter) { return filter->RunsInPlace(); });
    }

    // The lines that the window's frames are drawn with, when fewer than its own.
    std::optional<int> FrameLines() const {
        const std::optional<int> lines = heightLimit && paceLimit ? std::min(*heightLimit, *paceLimit)
                                         : heightLimit            ? heightLimit
                                                                  : paceLimit;
        if (!lines || Screen::Pixels().y <= *lines)
            return std::nullopt;
        return lines;
    }

    // The size of what the cameras that draw on the screen draw on in a frame shown in the window.
    Vec2Int FramePixels() const {
        const Vec2Int pixels = Screen::Pixels();
        const std::optional<int> lines = FrameLines();
        return lines ? pixels * *lines / pixels.y : pixels;
    }

    // Lets go of what the check for pictures still on their way filled: only the frame that made it draws from it.
    void ForgetFilled() { m_filledCount = 0; }

    void PaintWindow(const Window& window) {
        stretched = {};
        const Vec2Int pixels = Screen::Pixels();
        const std::optional<int> lines = FrameLines();
        if (!lines) {
            FrameSize(pixels);
            Device().ClearWindow();
            PaintScreen(nullptr, true);
            return;
        }
        // Clearing costs a software rasteriser a pass over the pixels: the stretch covers the window, without blending,
        // unless there are bars beside the picture, and the first camera's clear covers the picture, when it has one.
        if (!window.PictureFills())
            Device().ClearWindow();
        std::shared_ptr<RenderTexture> picture = Work().Borrow(FrameSize(FramePixels()));
        Device().SetTarget(picture.get());
        if (!FirstCameraClears())
            Device().Clear(Color::Black());
        PaintScreen(picture, true);
        // The pace keeper is told what the stretch takes alone. A software rasteriser waits for the picture before it
        // stretches it, and for the stretch before the window shows it, so waiting here costs nothing.
        const bool timed = Device().IsSoftware();
        if (timed)
            Device().WaitForDrawing();
        const auto begun = std::chrono::steady_clock::now();
        statistics.drawCalls += FilterPasses(Device(), Work(), std::move(picture)).Finish(nullptr);
        if (timed) {
            Device().WaitForDrawing();
            stretched = std::chrono::steady_clock::now() - begun;
        }
    }

    // Of a frame drawn to the window: when it has another size than the last one, as when the pace keeper changes the
    // lines, what was kept for work at the old size is let go at once rather than a second later.
    Vec2Int FrameSize(Vec2Int size) {
        if (std::exchange(m_frameSize, size) != size)
            Work().ReleaseIdle();
        return size;
    }

    // The first camera to draw on the screen clears all of what it draws on.
    static bool FirstCameraClears() {
        for (const Handle<Camera>& camera : Camera::All()) {
            if (!camera->Target())
                return camera->GetClearMode() == ClearMode::SolidColor;
        }
        return false;
    }

    // Lets go of what cameras that were not drawn in this frame kept.
    void ForgetUnpaintedLeads() {
        std::erase_if(m_leads, [](const auto& entry) { return !entry.second.painted; });
        for (auto& [camera, lead] : m_leads)
            lead.painted = false;
        std::erase_if(stills, [](const auto& entry) { return !entry.second.painted; });
        for (auto& [camera, still] : stills)
            still.painted = false;
    }

    // The camera shows a still taken in an earlier frame, and draws none of its pictures.
    bool IsStill(const Camera& camera) const {
        const auto still = stills.find(&camera);
        return still != stills.end() && still->second.picture;
    }

    std::shared_ptr<RenderTexture> BlankPicture(Vec2Int size, Color color) {
        std::shared_ptr<RenderTexture> picture = Work().Borrow(size);
        Device().SetTarget(picture.get());
        Device().Clear(color);
        return picture;
    }

    static GlDevice& Device() { return Singletons::Get<GlDevice>(); }
    static ScratchTextures& Work() { return Device().Work(); }

    // A software rasteriser that cannot draw the window's frames in time draws fewer lines and stretches them; see
    // PaceKeeper. A graphics card is left alone.
    void KeepPace(std::chrono::steady_clock::duration drawing) {
        if (!Device().IsSoftware())
            return;
        const int windowLines = Screen::Pixels().y;
        if (!m_pace.Drawn(windowLines, drawing, stretched))
            return;
        paceLimit = m_pace.Lines();
        if (paceLimit)
            Log::Info("The window's frames are drawn with {} lines, as drawing all {} takes too long", *paceLimit,
                      windowLines);
        else
            Log::Info("The window's frames are drawn with all {} lines again", windowLines);
    }

    // True while a picture that this frame would draw is still being decoded elsewhere, or waits for an upload that
    // this frame has no time left for: the window then keeps showing the last frame, rather than stand still until
    // all is there. Uploads what it can meanwhile. Once frames are held, one that has spent its time on uploads is
    // held too, so that the first frame drawn after them is not also the one that paid for the last upload.
    bool MustHoldBack() {
        awaitsDecoding = false;
        ForgetFilled();
        if (!Device().IsWaiting() && (shownAny || !Host::IsLoading()))
            return false;
        if (shownAny ? heldFrames >= MostHeldFrames
                     : heldFrames > 0 && std::chrono::steady_clock::now() - heldSince > LongestFirstHold)
            return false;
        bool ready = true;
        bool drawsAny = false;
        for (const Handle<Camera>& camera : Camera::All()) {
            if (IsStill(*camera))
                continue;
            // Filled with the pixels that the frame will draw it with, so that drawing it need not fill it again.
            if (m_filledCount == m_filled.size())
                m_filled.emplace_back();
            Filled& filled = m_filled[m_filledCount++];
            filled.camera = camera.Get();
            filled.pixels = camera->Target() ? camera->Target()->Size() : FramePixels();
            filled.renderers = m_batcher.Fill(filled.list, *camera, filled.pixels);
            for (const DrawList::Batch& batch : filled.list.Batches()) {
                drawsAny = true;
                for (int slot = 0; slot < batch.textureCount; ++slot) {
                    if (batch.textures[slot] && !Device().MakeReady(*batch.textures[slot])) {
                        ready = false;
                        awaitsDecoding = awaitsDecoding || Device().IsDecoding(*batch.textures[slot]);
                    }
                }
            }
        }
        // Until a frame has drawn something the window shows only its clear colour, held or not, and the frames before
        // the first picture go on as fast as they can (see Runtime::PacedFrame): the first picture waits for the game
        // to have done loading too, so that it shows what the loading leads to, such as the login window under the
        // start-up's loading screen, rather than the loading screen with the frames that lead there paced behind it.
        if (!shownAny && drawsAny && Host::IsLoading())
            return true;
        return !ready || (heldFrames > 0 && Device().HasSpentUploadTime());
    }

    Event<DrawList&> overlay;
    FrameStatistics statistics;
    std::optional<int> heightLimit;
    // Fewer lines, for a software rasteriser that cannot draw the window's in time; see KeepPace.
    std::optional<int> paceLimit;
    // What stretching the last frame's fewer lines to the window's took, when it was timed.
    std::chrono::steady_clock::duration stretched{};
    int sampleLimit = std::numeric_limits<int>::max();
    // The textures that cameras would have drawn into, had there been a screen.
    std::vector<std::weak_ptr<RenderTexture>> owed;
    // Frames in a row that MustHoldBack kept from the window, and when the first of them was.
    int heldFrames = 0;
    std::chrono::steady_clock::time_point heldSince;
    // The last test for holding a frame back found a picture that it draws still being decoded.
    bool awaitsDecoding = false;
    // The colour of the last frame shown, while every frame has drawn nothing but colour.
    std::optional<Color> blankShown;
    // The last frame was left undrawn, run ahead of its turn.
    bool undrawn = false;
    // Some frame was, or was held back, since the last one drawn: what that one drew may no longer be what the scene
    // draws.
    bool ranAhead = false;
    bool shownAny = false;

    // Of a camera drawn to the screen through its filters: its picture as the frame after the still was asked for drew
    // it, which its filters are run on from then on in place of drawing it again, or which is copied as it is once they
    // are off. See Graphics::HoldStill.
    struct Still {
        std::shared_ptr<RenderTexture> picture;
        bool painted = false;
    };
    std::unordered_map<const Camera*, Still> stills;

    // What a frame drawn now would draw counts as the last frame drawn, for a release of what it did not: that of the
    // cameras, and of those that owe a target, which that frame draws though they may be off by now.
    void CountSceneAsDrawn(const std::vector<std::pair<Handle<Camera>, std::shared_ptr<RenderTexture>>>& owing) {
        Device().BeginDrawing();
        for (const Handle<Camera>& camera : Camera::All()) {
            if (IsStill(*camera))
                continue;
            m_batcher.Fill(m_list, *camera, camera->Target() ? camera->Target()->Size() : Screen::Pixels());
            Device().CountAsDrawn(m_list);
        }
        for (const auto& [camera, texture] : owing) {
            std::shared_ptr<RenderTexture> current = camera->Target();
            camera->SetTarget(texture);
            m_batcher.Fill(m_list, *camera, texture->Size());
            camera->SetTarget(std::move(current));
            Device().CountAsDrawn(m_list);
        }
    }

    // The colour that the window would show, when a frame drawn now would draw nothing but that.
    std::optional<Color> BlankColour() {
        for (const std::weak_ptr<RenderTexture>& texture : owed) {
            if (!texture.expired())
                return std::nullopt;
        }
        Color colour = Color::Black();
        for (const Handle<Camera>& camera : Camera::All()) {
            if (camera->Target() || !LiveFilters(*camera).empty())
                return std::nullopt;
            m_batcher.Fill(m_list, *camera, Screen::Pixels());
            if (!m_list.Batches().empty())
                return std::nullopt;
            if (camera->GetClearMode() == ClearMode::SolidColor)
                colour = camera->Background().WithAlpha(1);
        }
        BuildOverlay();
        if (!m_list.Batches().empty())
            return std::nullopt;
        return colour;
    }

private:
    // Where the last run of all that the screen's cameras draw on so many pixels begins that covers the whole picture:
    // the camera's place among them, and the run's first index in its list.
    struct Cover {
        size_t camera = 0;
        uint32_t first = 0;
    };

    std::optional<Cover> FindCover(const std::vector<Handle<Camera>>& cameras, Vec2Int pixels) {
        if (!Device().IsSoftware())
            return std::nullopt;
        for (size_t at = cameras.size(); at-- > 0;) {
            // A still draws a picture of the camera, taken or to be taken, and none of its runs.
            if (stills.contains(&*cameras[at]))
                continue;
            const DrawList& list = FilledList(*cameras[at], pixels);
            const std::span<const DrawList::Batch> batches = list.Batches();
            const std::span<const Vertex> vertices = list.Vertices();
            const std::span<const uint32_t> indexes = list.Indexes();
            for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
                // Its runs of one texture, from the last.
                for (uint32_t end = batch->firstIndex + batch->indexCount, first = end; end > batch->firstIndex;
                     end = first) {
                    const uint32_t slot = vertices[indexes[end - 1]].textureSlot;
                    for (first = end - 3;
                         first > batch->firstIndex && vertices[indexes[first - 1]].textureSlot == slot;)
                        first -= 3;
                    if (Device().CoversAll(list, *batch, first, end, pixels))
                        return DrawsNothingFirst(cameras, at, first, pixels) ? std::optional(Cover{at, first})
                                                                             : std::nullopt;
                }
            }
        }
        return std::nullopt;
    }

    // What lies before the cover draws no picture for the first time since its upload: a first draw, which may make
    // the picture's smaller copies and the rasteriser's code for it, is made under the cover rather than by the first
    // frame that shows it, such as the board's under the rising curtain.
    bool DrawsNothingFirst(const std::vector<Handle<Camera>>& cameras, size_t cover, uint32_t first, Vec2Int pixels) {
        for (size_t at = 0; at <= cover; ++at) {
            if (stills.contains(&*cameras[at]))
                continue;
            const DrawList& list = FilledList(*cameras[at], pixels);
            for (const DrawList::Batch& batch : list.Batches()) {
                if (at == cover && batch.firstIndex >= first)
                    break;
                for (int slot = 0; slot < batch.textureCount; ++slot) {
                    if (batch.textures[slot] && !Device().HasDrawn(*batch.textures[slot]))
                        return false;
                }
            }
        }
        return true;
    }

    // The list that this frame's look for pictures on their way filled for the camera, or one filled now, which drawing
    // it takes over.
    const DrawList& FilledList(const Camera& camera, Vec2Int pixels) {
        const auto end = m_filled.begin() + static_cast<std::ptrdiff_t>(m_filledCount);
        const auto found = std::find_if(m_filled.begin(), end, [&](const Filled& entry) {
            return entry.camera == &camera && entry.pixels == pixels;
        });
        if (found != end)
            return found->list;
        if (m_filledCount == m_filled.size())
            m_filled.emplace_back();
        Filled& filled = m_filled[m_filledCount++];
        filled.camera = &camera;
        filled.pixels = pixels;
        filled.renderers = m_batcher.Fill(filled.list, camera, pixels);
        return filled.list;
    }

    // A camera under a picture that covers it whole is not drawn. What it would draw counts as drawn, and what it
    // keeps for its next frames is kept, as it may be seen again in any frame.
    void LeaveCovered(const Camera& camera, Vec2Int pixels) {
        ++statistics.covered;
        if (const auto still = stills.find(&camera); still != stills.end()) {
            still->second.painted = true;
            return;
        }
        Build(camera, pixels);
        Device().CountAsDrawn(m_list);
        if (const auto lead = m_leads.find(&camera); lead != m_leads.end())
            lead->second.painted = true;
    }

    // Draws the camera's list from the run at `first` on, which covers all of the target: what comes before it, and
    // the clears that it would have made, are left out.
    void PaintCovering(const Camera& camera, const RenderTexture* target, uint32_t first) {
        ++statistics.covered;
        Build(camera, target ? target->Size() : Screen::Pixels());
        if (const auto lead = m_leads.find(&camera); lead != m_leads.end())
            lead->second.painted = true;
        m_pendingClear.reset();
        Device().SetTarget(target);
        Device().CountAsDrawn(m_list);
        Device().Draw(m_list, first);
    }

    void Build(const Camera& camera, Vec2Int pixels) {
        ++statistics.cameras;
        // The scene stands as it did when this frame's check for pictures on their way filled the camera's list.
        const auto end = m_filled.begin() + static_cast<std::ptrdiff_t>(m_filledCount);
        const auto filled = std::find_if(m_filled.begin(), end, [&](const Filled& entry) {
            return entry.camera == &camera && entry.pixels == pixels;
        });
        if (filled != end) {
            std::swap(m_list, filled->list);
            filled->camera = nullptr;
            statistics.renderers += filled->renderers;
        } else {
            statistics.renderers += m_batcher.Fill(m_list, camera, pixels);
        }
        CountList();
    }

    void BuildOverlay() {
        m_list.Begin(Rect::FromCorners(Vec2(0), Screen::Size()), Screen::Pixels());
        Guarded([this] { overlay(m_list); });
        CountList();
    }

    void CountList() {
        statistics.drawCalls += Count(m_list.Batches());
        statistics.triangles += Count(m_list.Indexes()) / 3;
    }

    // Only a camera with a target texture passes its multisampled picture. A software rasteriser spares itself a
    // target whose picture would come out as it is.
    void Paint(const Camera& camera, const RenderTexture* target,
               std::shared_ptr<GlMultisample>* multisampled = nullptr, bool mayKeep = false) {
        Build(camera, target ? target->Size() : Screen::Pixels());
        const int samples = multisampled && target ? SamplesFor(camera, *target) : 1;
        if (mayKeep && Device().IsSoftware()) {
            const std::optional<uint64_t> fingerprint = Fingerprint(camera, samples);
            const auto drawn = m_drawn.find(target);
            if (fingerprint && drawn != m_drawn.end() && drawn->second == *fingerprint &&
                Device().HoldsPicture(*target)) {
                ++statistics.keptTargets;
                Device().Kept(m_list);
                return;
            }
            if (fingerprint)
                m_drawn[target] = *fingerprint;
            else if (drawn != m_drawn.end())
                m_drawn.erase(drawn);
        }
        const bool keepsLead = !camera.Target() && Device().IsSoftware() && Window::Shown() && samples < 2;
        if (m_pendingClear && (m_pendingClear->target != target || !keepsLead))
            ClearAsPending();
        const bool multisampling = samples > 1 && Device().SetMultisampledTarget(*target, samples, *multisampled);
        if (samples > 1 && !multisampling) {
            m_refused = true;
            TellWithout();
        }
        if (!multisampling) {
            if (multisampled)
                multisampled->reset();
            Device().SetTarget(target);
        }
        if (camera.GetClearMode() == ClearMode::SolidColor) {
            const Color colour = camera.Target() ? camera.Background() : camera.Background().WithAlpha(1);
            // A camera that only clears, as the backdrop's does, leaves that to the first camera that draws after
            // it: one that copies its kept runs over all of the target needs no clear under them.
            m_pendingClear.reset();
            if (keepsLead && m_list.Batches().empty())
                m_pendingClear = PendingClear{target, colour};
            else
                Device().Clear(colour);
        }
        if (keepsLead)
            DrawKeepingLead(camera, target);
        else
            Device().Draw(m_list);
        if (multisampling) {
            Device().Resolve();
            ++statistics.drawCalls;
        }
    }

    // A software rasteriser draws a camera's runs that stayed as they were, under an opaque picture that covers its
    // whole view (a board's backdrop and cells under its moving pieces), once into a picture of their own, and then
    // copies that for as long as they stay so: a copy of the pixels costs far less than drawing them again.
    void DrawKeepingLead(const Camera& camera, const RenderTexture* target) {
        const Vec2Int pixels = target ? target->Size() : Screen::Pixels();
        Lead& lead = m_leads[&camera];
        lead.painted = true;
        const std::vector<std::pair<uint64_t, uint32_t>> runs = LeadingRuns();
        std::vector<uint64_t> prints(runs.size());
        std::ranges::transform(runs, prints.begin(), [](const auto& run) { return run.first; });
        const auto begins = [&prints](const std::vector<uint64_t>& lead) {
            return !lead.empty() && lead.size() <= prints.size() &&
                   std::equal(lead.begin(), lead.end(), prints.begin());
        };
        const bool matches = begins(lead.kept);
        // The window and a target stand opposite ways up, and a picture drawn aside for one is copied as it is: one
        // kept for the window is no use to a screenshot's picture of the same size, nor the other way round.
        const bool forWindow = target == nullptr;
        const bool holds = lead.picture && lead.picture->Size() == pixels && lead.forWindow == forWindow && matches &&
                           Device().HoldsPicture(*lead.picture);
        // For how many frames in a row each run and those before it have stayed as they are.
        std::vector<int> ages(prints.size());
        for (size_t run = 0; run < prints.size(); ++run) {
            const bool stayed =
                run < lead.last.size() && prints[run] == lead.last[run] && (run == 0 || ages[run - 1] > 0);
            ages[run] = stayed ? lead.ages[run] + 1 : 0;
        }
        const auto same = static_cast<size_t>(std::ranges::count_if(ages, [](int age) { return age > 0; }));
        const auto settled =
            static_cast<size_t>(std::ranges::count_if(ages, [](int age) { return age >= SettledFrames; }));
        // A picture that holds some runs is drawn again for more only once they have settled: pieces that rest for a
        // moment would have it drawn again twice, as they stop and as they move on. One that is drawn again anyway
        // takes the settled runs, or else whatever stayed as it was since the last frame, which is likely to stay so.
        const size_t fresh = settled > 0 ? settled : same;
        const size_t wanted = std::min(same, holds ? std::max(lead.kept.size(), settled)
                                                   : std::max(matches ? lead.kept.size() : 0, fresh));
        if (!holds || wanted > lead.kept.size()) {
            lead.kept.assign(prints.begin(), prints.begin() + static_cast<std::ptrdiff_t>(wanted));
            if (wanted > 0) {
                if (!lead.picture || lead.picture->Size() != pixels)
                    lead.picture = RenderTexture::Create(pixels, "Kept lead");
                lead.forWindow = forWindow;
                Device().DrawAside(*lead.picture);
                Device().Draw(m_list, 0, runs[wanted - 1].second);
                Device().EndAside();
            }
        }
        lead.last = std::move(prints);
        lead.ages = std::move(ages);
        if (lead.kept.empty()) {
            if (!m_list.Batches().empty())
                ClearAsPending();
            // Kept a while for runs that may settle again, so that they need not wait for a new picture; at once
            // when nothing covers the view any more, as once a loading screen has gone: nothing can settle on it.
            if (runs.empty() || ++lead.unused > UnusedLeadFrames)
                lead.picture = nullptr;
            Device().Draw(m_list);
            return;
        }
        lead.unused = 0;
        // It covers all of the target.
        m_pendingClear.reset();
        Device().CopyOver(*lead.picture);
        Device().CountAsDrawn(m_list);
        statistics.keptRuns += static_cast<int>(lead.kept.size());
        Device().Draw(m_list, runs[lead.kept.size() - 1].second);
    }

    // The runs of one picture that begin the list, each with the index after it, for as long as they are drawn
    // plainly: the first must be an opaque picture on a rectangle over the whole view, as nothing under it then shows.
    // Each is known by a print of its picture and corners, the first also by the view. Not by the target's size: a
    // picture of them at another size is drawn again all the same, and the runs are as likely to stay as they are.
    std::vector<std::pair<uint64_t, uint32_t>> LeadingRuns() const {
        std::vector<std::pair<uint64_t, uint32_t>> runs;
        if (m_list.Batches().empty())
            return runs;
        const DrawList::Batch& batch = m_list.Batches().front();
        if (batch.state != DrawList::State())
            return runs;
        const std::span<const Vertex> vertices = m_list.Vertices();
        const std::span<const uint32_t> indexes = m_list.Indexes();
        const uint32_t end = batch.firstIndex + batch.indexCount;
        for (uint32_t first = batch.firstIndex, next = first; first < end; first = next) {
            const uint32_t slot = vertices[indexes[first]].textureSlot;
            const Texture* texture = batch.textures[slot];
            uint32_t lowest = indexes[first];
            uint32_t highest = lowest;
            for (; next < end && vertices[indexes[next]].textureSlot == slot; ++next) {
                lowest = std::min(lowest, indexes[next]);
                highest = std::max(highest, indexes[next]);
            }
            if (!texture || !texture->IsPicture())
                break;
            const std::span<const Vertex> corners = vertices.subspan(lowest, highest - lowest + 1);
            const std::span<const uint32_t> triangles = indexes.subspan(first, next - first);
            if (runs.empty() && !CoversOpaquely(*texture, corners, triangles))
                break;
            uint64_t print =
                std::hash<std::string_view>{}({reinterpret_cast<const char*>(corners.data()), corners.size_bytes()});
            const auto mix = [&print](uint64_t value) { print = (print ^ value) * 1099511628211ULL; };
            mix(std::hash<std::string_view>{}(
                {reinterpret_cast<const char*>(triangles.data()), triangles.size_bytes()}));
            mix(texture->Serial());
            if (runs.empty()) {
                const Rect view = m_list.View();
                mix(std::hash<std::string_view>{}({reinterpret_cast<const char*>(&view), sizeof view}));
            }
            runs.emplace_back(print, next);
        }
        return runs;
    }

    // One rectangle, two triangles that fill it, of an opaque picture at full strength, over all of the view.
    bool CoversOpaquely(const Texture& texture, std::span<const Vertex> corners,
                        std::span<const uint32_t> triangles) const {
        if (triangles.size() != 6 || corners.size() != 4 || !Device().IsOpaque(texture))
            return false;
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high(std::numeric_limits<float>::lowest());
        for (const Vertex& corner : corners) {
            if (std::bit_cast<std::array<uint8_t, 4>>(corner.color)[3] != 0xFF)
                return false;
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
        // Upright: every corner on a corner of the box around them, and the triangles as large as the box.
        for (const Vertex& corner : corners) {
            const Vec2 p = corner.position;
            if ((p.x != low.x && p.x != high.x) || (p.y != low.y && p.y != high.y))
                return false;
        }
        const std::span<const Vertex> all = m_list.Vertices();
        float area = 0;
        for (size_t i = 0; i < triangles.size(); i += 3) {
            const Vec2 a = all[triangles[i]].position;
            const Vec2 b = all[triangles[i + 1]].position;
            const Vec2 c = all[triangles[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        const Vec2 box = high - low;
        if (std::abs(area - box.x * box.y) > box.x * box.y * 1e-4f)
            return false;
        const Rect view = m_list.View();
        return low.x <= view.Min().x && low.y <= view.Min().y && high.x >= view.Max().x && high.y >= view.Max().y;
    }

    // What the camera's list would draw, when it clears its target and draws only pictures that cannot change; none
    // otherwise.
    std::optional<uint64_t> Fingerprint(const Camera& camera, int samples) const {
        // Drawn over what is there, the same list would not give the same picture.
        if (camera.GetClearMode() != ClearMode::SolidColor)
            return std::nullopt;
        uint64_t hash = 14695981039346656037ULL;
        const auto add = [&hash](const void* data, size_t size) {
            for (const auto byte : std::span(static_cast<const uint8_t*>(data), size))
                hash = (hash ^ byte) * 1099511628211ULL;
        };
        for (const DrawList::Batch& batch : m_list.Batches()) {
            if (batch.state.material)
                return std::nullopt;
            for (int slot = 0; slot < batch.textureCount; ++slot) {
                if (batch.textures[slot] && !batch.textures[slot]->IsPicture())
                    return std::nullopt;
            }
            const std::optional<Rect> clip = batch.state.clip;
            add(&batch.state.shader, sizeof batch.state.shader);
            add(&batch.state.stencil, sizeof batch.state.stencil);
            add(&clip, sizeof clip);
            for (int slot = 0; slot < batch.textureCount; ++slot) {
                const uint64_t serial = batch.textures[slot] ? batch.textures[slot]->Serial() : 0;
                add(&serial, sizeof serial);
            }
            add(&batch.textureCount, sizeof batch.textureCount);
            add(&batch.firstIndex, sizeof batch.firstIndex);
            add(&batch.indexCount, sizeof batch.indexCount);
        }
        add(m_list.Vertices().data(), m_list.Vertices().size_bytes());
        add(m_list.Indexes().data(), m_list.Indexes().size_bytes());
        const Rect view = m_list.View();
        const Color background = camera.Background();
        add(&view, sizeof view);
        add(&background, sizeof background);
        add(&samples, sizeof samples);
        return hash;
    }

    // 1 when the camera draws without multisampling.
    int SamplesFor(const Camera& camera, const RenderTexture& target) {
        // A software rasteriser would shade every sample of every frame. Pictures asked for without a screen still
        // get them, so that they come out as on a graphics card.
        if (camera.Samples() < 2 || (Device().IsSoftware() && Window::Shown()))
            return 1;
        const int most = m_refused ? 1 : std::min(sampleLimit, Device().MostSamples(target));
        if (most < 2) {
            TellWithout();
            return 1;
        }
        return std::min(camera.Samples(), most);
    }

    void TellWithout() {
        if (!std::exchange(m_toldWithout, true))
            Log::Warning("Cameras draw without multisampling, which this graphics context cannot do");
    }

    void FilterInPlace(const Camera& camera, const RenderTexture& drawnOn) {
        ++statistics.filteredInPlace;
        engine::FilterInPlace chain(Device(), Work(), drawnOn);
        for (const Handle<CameraFilter>& filter : LiveFilters(camera))
            Guarded([&] { filter->Apply(chain); });
        statistics.drawCalls += chain.Calls();
    }

    void Filter(const Camera& camera, std::shared_ptr<RenderTexture> picture, const RenderTexture* destination) {
        FilterPasses passes(Device(), Work(), std::move(picture));
        for (const Handle<CameraFilter>& filter : LiveFilters(camera))
            Guarded([&] { filter->Apply(passes); });
        statistics.drawCalls += passes.Finish(destination);
    }

    // Clears the target as a camera that only cleared it left to be done, if nothing since has covered it all.
    void ClearAsPending() {
        if (const std::optional<PendingClear> pending = std::exchange(m_pendingClear, std::nullopt)) {
            Device().SetTarget(pending->target);
            Device().Clear(pending->colour);
        }
    }

    struct PendingClear {
        const RenderTexture* target;
        Color colour;
    };

    // Of a camera drawn to the screen: the prints of its leading runs in the last frame, and those that `picture`
    // holds.
    struct Lead {
        std::vector<uint64_t> last;
        // For how many frames each of those has stayed as it is, with those before it.
        std::vector<int> ages;
        std::vector<uint64_t> kept;
        std::shared_ptr<RenderTexture> picture;
        // Drawn the window's way up, rather than a target's.
        bool forWindow = false;
        // Frames drawn in a row without anything kept.
        int unused = 0;
        bool painted = false;
    };

    SceneBatcher m_batcher;
    DrawList m_list;
    // The cameras' lists that this frame's check for pictures on their way filled, each once, the first
    // `m_filledCount` of them; drawing the frame takes them over rather than fill them again.
    struct Filled {
        const Camera* camera = nullptr;
        Vec2Int pixels{0};
        int renderers = 0;
        DrawList list;
    };
    std::vector<Filled> m_filled;
    size_t m_filledCount = 0;
    PaceKeeper m_pace;
    std::unordered_map<const Camera*, Lead> m_leads;
    // A clear of the target that a camera that draws nothing asked for, not made yet.
    std::optional<PendingClear> m_pendingClear;
    // What was drawn into each target last, where that can be told. A target made since at the same address holds no
    // picture yet, so it is drawn all the same.
    std::unordered_map<const RenderTexture*, uint64_t> m_drawn;
    // Of the last frame drawn to the window.
    Vec2Int m_frameSize{0};
    // The context would not make a multisampled picture.
    bool m_refused = false;
    bool m_toldWithout = false;
};

Painter& ThePainter() {
    return Singletons::Get<Painter>();
}

void TellRendered(const std::vector<Handle<Camera>>& cameras) {
    for (const Handle<Camera>& camera : cameras) {
        if (camera && !camera->Rendered.IsEmpty())
            Guarded(camera->Rendered);
    }
}

} // namespace

Event<DrawList&>& Graphics::Overlay() {
    return ThePainter().overlay;
}

Bitmap Graphics::Screenshot() {
    Painter& painter = ThePainter();
    Painter::Device().BeginDrawing();
    painter.statistics = {};
    for (const Handle<Camera>& camera : Camera::All()) {
        if (camera->Target())
            Owe(*camera);
    }
    DrawOwedTextures();
    const std::shared_ptr<RenderTexture> picture = painter.BlankPicture(Screen::Pixels(), Color::Black());
    painter.PaintScreen(picture);
    return Painter::Device().Read(*picture);
}

FrameStatistics Graphics::BuildBatches() {
    Painter& painter = ThePainter();
    painter.statistics = {};
    painter.BuildAll();
    return painter.statistics;
}

void Graphics::BuildScreen() {
    Painter& painter = ThePainter();
    painter.statistics = {};
    painter.BuildScreen();
}

FrameStatistics Graphics::Statistics() {
    return ThePainter().statistics;
}

bool Graphics::LastFrameShown() {
    return ThePainter().heldFrames == 0 && !ThePainter().undrawn;
}

bool Graphics::LastFrameHeldBack() {
    return ThePainter().heldFrames > 0;
}

bool Graphics::LastFrameAwaitedDecoding() {
    return ThePainter().heldFrames > 0 && ThePainter().awaitsDecoding;
}

bool Graphics::ShownAnything() {
    return ThePainter().shownAny;
}

void Graphics::PrepareAhead(const Texture& texture, bool drawnSmaller) {
    if (!Window::Shown())
        return;
    if (drawnSmaller)
        Painter::Device().WillDrawSmaller(texture);
    Painter::Device().PrepareAhead(texture);
}

void Graphics::PrepareForLater(const Texture& texture, bool drawnSmaller) {
    if (!Window::Shown())
        return;
    if (drawnSmaller)
        Painter::Device().WillDrawSmaller(texture);
    Painter::Device().PrepareAhead(texture, true);
}

namespace {

// Runs the load within one of the preparer's scopes; without a window nothing is decoded ahead, and there is none.
template <class Scope>
void LoadWithin(const std::function<void()>& load) {
    if (!Window::Shown()) {
        load();
        return;
    }
    const Scope scope(Singletons::Get<PicturePreparer>());
    load();
}

} // namespace

void Graphics::PrepareForLaterInTurn(std::vector<std::shared_ptr<const Texture>> pictures, int atOnce) {
    if (Window::Shown())
        Painter::Device().PrepareInTurn(std::move(pictures), atOnce);
}

void Graphics::LoadUndecoded(const std::function<void()>& load) {
    LoadWithin<PicturePreparer::Undecoded>(load);
}

bool Graphics::IsOnItsWay(const Texture& texture) {
    const GlDevice* device = Window::Shown() ? Singletons::Find<GlDevice>() : nullptr;
    return device && device->IsOnItsWay(texture);
}

void Graphics::LoadForLater(const std::function<void()>& load) {
    LoadWithin<PicturePreparer::ForLater>(load);
}

bool Graphics::IsAwaited(const Texture& texture) {
    return Window::Shown() && Painter::Device().IsAwaited(texture);
}

bool Graphics::HasDrawn(const Texture& texture) {
    const GlDevice* device = Window::Shown() ? Singletons::Find<GlDevice>() : nullptr;
    return device && device->HasDrawn(texture);
}

std::vector<std::weak_ptr<const Texture>> Graphics::ReleaseUndrawnPictures() {
    if (!Window::Shown())
        return {};
    GlDevice* device = Singletons::Find<GlDevice>();
    if (!device)
        return {};
    // Frames run ahead or held back since the last one drawn may have changed the scene, such as hidden the town on the
    // way into a level: what it would draw now is what counts.
    if (Painter& painter = ThePainter(); painter.ranAhead) {
        std::vector<std::pair<Handle<Camera>, std::shared_ptr<RenderTexture>>> owing;
        for (const std::weak_ptr<RenderTexture>& owed : painter.owed) {
            if (std::shared_ptr<RenderTexture> texture = owed.lock(); texture && texture->m_owedBy)
                owing.emplace_back(texture->m_owedBy, std::move(texture));
        }
        painter.CountSceneAsDrawn(owing);
        painter.ranAhead = false;
    }
    std::vector<std::weak_ptr<const Texture>> released = device->ReleaseUndrawnPictures();
    // A scene's filters leave targets of up to the window's size behind, for a second at most.
    device->Work().ReleaseIdle();
    return released;
}

bool Graphics::HoldStill(const Camera& camera) {
    if (!Window::Shown() || camera.Target() || LiveFilters(camera).empty())
        return false;
    ThePainter().stills.try_emplace(&camera);
    return true;
}

bool Graphics::IsStill(const Camera& camera) {
    return Window::Shown() && ThePainter().IsStill(camera);
}

void Graphics::LetGoOfStill(const Camera& camera) {
    if (Window::Shown())
        ThePainter().stills.erase(&camera);
}

void Graphics::GiveBackUndrawn(const Texture& texture) {
    if (GlDevice* device = Window::Shown() ? Singletons::Find<GlDevice>() : nullptr)
        device->GiveBackUndrawn(texture);
}

void Graphics::GiveBackOnceUndrawn(const Texture& texture) {
    if (GlDevice* device = Window::Shown() ? Singletons::Find<GlDevice>() : nullptr)
        device->GiveBackOnceUndrawn(texture);
}

void Graphics::LimitHeight(int pixels) {
    ThePainter().heightLimit = pixels;
}

void Graphics::LimitSamples(int samples) {
    ThePainter().sampleLimit = samples;
}

void Graphics::DrawFrame() {
    const std::vector<Handle<Camera>> cameras = Camera::All();
    for (const Handle<Camera>& camera : cameras) {
        if (camera->Target())
            Owe(*camera);
    }
    Window* window = Window::ShownIfOpen();
    // A window still being opened is waited for by the first frame with something to show in it once the game has
    // done loading; until then such a frame goes on without it, shown to nobody, as one held back would be.
    if (!window && Window::IsOpening() && !ThePainter().BlankColour()) {
        if (Host::IsLoading()) {
            ThePainter().undrawn = true;
            ThePainter().ranAhead = true;
            TellRendered(cameras);
            return;
        }
        window = Window::Shown();
    }
    if (window) {
        Painter& painter = ThePainter();
        // What the look for pictures on their way fills is this frame's alone, however the frame ends.
        const struct Forget {
            Painter& painter;
            ~Forget() { painter.ForgetFilled(); }
        } forget{painter};
        GlDevice& device = Painter::Device();
        painter.undrawn = false;
        device.BeginFrame();
        const bool holdBack = painter.MustHoldBack();
        // A frame that leads to the first picture spends no time on what it does not draw: that waits for the frames
        // after it. One that is drawn uploads while it is drawn, on a software rasteriser.
        const bool uploads = painter.shownAny;
        if (uploads && (holdBack || !device.IsSoftware()))
            device.UploadDecoded();
        if (holdBack && painter.heldFrames == 0)
            painter.heldSince = std::chrono::steady_clock::now();
        painter.heldFrames = holdBack ? painter.heldFrames + 1 : 0;
        painter.ranAhead = painter.ranAhead || holdBack;
        // Until something is drawn, a frame that would show the same colour as the last one shown leaves it there.
        std::optional<Color> blank;
        if (!holdBack && !painter.shownAny) {
            blank = painter.BlankColour();
            const bool exposed = window->TakeExposed();
            if (blank && blank == painter.blankShown && !exposed) {
                if (!device.IsWaiting())
                    device.CompileAhead();
                TellRendered(cameras);
                return;
            }
        }
        if (!holdBack) {
            const auto start = std::chrono::steady_clock::now();
            painter.ranAhead = false;
            device.BeginDrawing();
            painter.statistics = {};
            const int64_t drawnBefore = device.DrawCalls();
            DrawOwedTextures();
            painter.PaintWindow(*window);
            device.EndDrawing();
            painter.statistics.glDraws = static_cast<int>(device.DrawCalls() - drawnBefore);
            device.Work().Age();
            painter.statistics.workPixels = device.Work().Pixels();
            painter.ForgetUnpaintedLeads();
            const auto uploading =
                uploads && device.IsSoftware() ? device.UploadWhileDrawing() : std::chrono::steady_clock::duration{};
            device.FreeDeletedStorage();
            window->Present();
            if (window->IsOffscreen())
                device.ShownOffscreen();
            painter.shownAny = painter.shownAny || painter.statistics.glDraws > 0;
            painter.blankShown = painter.shownAny ? std::nullopt : blank;
            // The pace is kept for the drawing alone, as it was when the uploads came before it.
            painter.KeepPace(
                std::max(std::chrono::steady_clock::now() - start - uploading, std::chrono::steady_clock::duration{}));
            // Once nothing is on its way, such as while the login waits for the player, a program that a later
            // scene will need is made, a frame at a time.
            if (!device.IsWaiting())
                device.CompileAhead();
        }
    }
    TellRendered(cameras);
}

void Graphics::LeaveFrameUndrawn() {
    const std::vector<Handle<Camera>> cameras = Camera::All();
    for (const Handle<Camera>& camera : cameras) {
        if (camera->Target())
            Owe(*camera);
    }
    if (Window::ShownIfOpen()) {
        ThePainter().undrawn = true;
        ThePainter().ranAhead = true;
        GlDevice& device = Painter::Device();
        device.BeginFrame();
        device.UploadDecoded();
    }
    TellRendered(cameras);
}

Bitmap Graphics::Read(const RenderTexture& texture) {
    DrawOwedTextures();
    return Painter::Device().Read(texture);
}

void Graphics::Owe(Camera& camera) {
    RenderTexture& target = *camera.Target();
    if (std::exchange(target.m_owedBy, &camera))
        return;
    std::vector<std::weak_ptr<RenderTexture>>& owed = ThePainter().owed;
    std::erase_if(owed, [](const std::weak_ptr<RenderTexture>& texture) { return texture.expired(); });
    owed.push_back(camera.Target());
}

void Graphics::DrawOwedTextures() {
    Painter& painter = ThePainter();
    std::vector<std::pair<Handle<Camera>, std::shared_ptr<RenderTexture>>> jobs;
    for (const std::weak_ptr<RenderTexture>& owed : std::exchange(painter.owed, {})) {
        const std::shared_ptr<RenderTexture> texture = owed.lock();
        if (const Handle<Camera> camera = texture ? std::exchange(texture->m_owedBy, nullptr) : nullptr)
            jobs.emplace_back(camera, texture);
    }
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const auto& a, const auto& b) { return a.first->Depth() < b.first->Depth(); });
    for (const auto& [camera, texture] : jobs) {
        // The camera may have let go of the texture since, and its view depends on the target's shape.
        std::shared_ptr<RenderTexture> current = camera->Target();
        camera->SetTarget(texture);
        painter.PaintTexture(*camera, *texture, camera->m_multisampled);
        camera->SetTarget(std::move(current));
    }
}

} // namespace engine
