#pragma once

#include "engine/render/Bitmap.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

class KeptBytes;
class Texture;

// The pixels of one picture as the device uploads them: decoded and premultiplied.
Bitmap PremultipliedPixels(const Texture& texture);
void Premultiply(Bitmap& bitmap);
// The reverse, for pixels read back from a target drawn premultiplied.
void Unpremultiply(Bitmap& bitmap);

// How many smaller copies a picture is sampled from: down to a quarter of the size; any smaller, and the sprites of an
// atlas would run into one another.
constexpr int SmallerCopies = 2;

// The longest band of whole rows in which no pixel lets anything through, from `first` to before `last`; empty where
// there is none.
struct OpaqueRows {
    int first = 0;
    int last = 0;

    bool operator==(const OpaqueRows&) const = default;
};

// A picture ready for its upload, with its smaller copies when they were made beforehand.
struct UploadPixels {
    Bitmap picture;
    // Each half the size of the one before; empty when the device is to make them.
    std::vector<Bitmap> smaller;
    // Whether every pixel is opaque, and where whole rows are, when that has been found out.
    std::optional<bool> opaque;
    OpaqueRows opaqueRows;
    // The smaller copies were not made, as no draw needed them before: the device makes them if one does.
    bool smallerLeftOut = false;
};

// No pixel lets anything through.
bool IsOpaque(const Bitmap& bitmap);
OpaqueRows OpaqueRowsOf(const Bitmap& bitmap);

// Half the size of a premultiplied picture (a side of one stays one), each pixel the mean of two by two.
Bitmap HalfSize(const Bitmap& bitmap);
// The same, for the rows of the half from `first` to before `end`, written into `half`.
void HalfRows(const Bitmap& bitmap, Bitmap& half, int first, int end);
// The smaller copies that a premultiplied picture is sampled from, each halved from the one before. Made here, by a
// decoder or by the packer, they come out the same.
std::vector<Bitmap> SmallerCopiesOf(const Bitmap& picture);
// The stored form of a premultiplied picture's smaller copies, as the packer keeps them beside an atlas's page: each
// copy in bands of rows, the first copy's first, each band compressed on its own so that they unpack side by side.
std::vector<std::string> PackSmallerCopies(const Bitmap& picture);
// The copies of a picture of this size from their bands; throws when the bands do not make them.
std::vector<Bitmap> UnpackSmallerCopies(std::span<const std::string_view> bands, Vec2Int size);

// One picture on its way to the device, decoded on another thread.
class PreparedPicture {
public:
    struct Gate;

    PreparedPicture(std::shared_ptr<Gate> gate, std::shared_ptr<const KeptBytes> encoded, bool later = false,
                    bool smaller = true)
        : m_gate(std::move(gate)), m_encoded(std::move(encoded)), m_later(later), m_smaller(smaller) {}
    ~PreparedPicture();

    PreparedPicture(const PreparedPicture&) = delete;
    PreparedPicture& operator=(const PreparedPicture&) = delete;

    bool IsDone() const;
    // Asked for a scene that the player has not asked for yet: see PicturePreparer::Add.
    bool IsForLater() const { return m_later; }
    // Waits until it is done, or decodes it on the spot when no thread has begun it. Empty when the picture could not
    // be decoded, which its upload then finds and logs.
    std::optional<UploadPixels> Take();

    // For a thread: false when the picture is already being decoded elsewhere.
    bool Start();
    void Finish(std::optional<UploadPixels> pixels);

    // Decoded, premultiplied and, unless told otherwise, with its smaller copies; empty when it cannot be decoded. The
    // bands of a picture stored in bands are shared with the threads behind `helpers` that have nothing else to do.
    static std::optional<UploadPixels> Prepare(const KeptBytes& encoded, bool smaller = true, Gate* helpers = nullptr);

private:
    friend class PicturePreparer;

    void Release();

    std::shared_ptr<Gate> m_gate;
    std::shared_ptr<const KeptBytes> m_encoded;
    const bool m_later;
    const bool m_smaller;
    mutable std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_started = false;
    bool m_done = false;
    bool m_taken = false;
    // What it counts for against the others until it is taken or dropped; set by the thread that decodes it.
    size_t m_charge = 0;
    std::optional<UploadPixels> m_pixels;
};

// Decodes pictures ahead of their first frame, on threads of its own, for a game that draws to a window: a frame that
// meets a new atlas then finds it decoded, or waits only for what is left. So that decoded pictures do not pile up
// faster than they are uploaded, only so much memory may be taken by them at once. Main thread only, but for its own
// threads.
class PicturePreparer {
public:
    PicturePreparer();
    ~PicturePreparer();

    PicturePreparer(const PicturePreparer&) = delete;
    PicturePreparer& operator=(const PicturePreparer&) = delete;

    // Starts decoding the texture's picture, unless it is under way or the texture holds no encoded picture. One asked
    // for `later`, for a scene that the player has not asked for yet, waits behind all the others, and is offered for
    // its upload after them.
    // With `smaller`, its smaller copies are made too.
    void Add(const Texture& texture, bool later = false, bool smaller = true);
    // Whether a picture added as it is loaded comes with its smaller copies. A software rasteriser makes them only
    // once a draw shrinks the picture, so until the drawing device says otherwise they are left out.
    bool SmallerOnLoad() const { return m_smallerOnLoad; }
    void SetSmallerOnLoad(bool smaller) { m_smallerOnLoad = smaller; }
    // Raises one of the preparer's counts for as long as it lives; the scopes below are such counts.
    class Raised {
    public:
        explicit Raised(int& count) : m_count(count) { ++m_count; }
        ~Raised() { --m_count; }
        Raised(const Raised&) = delete;
        Raised& operator=(const Raised&) = delete;

    private:
        int& m_count;
    };
    // While one lives, every picture added is asked for later, such as those that loading an asset adds.
    class ForLater : Raised {
    public:
        explicit ForLater(PicturePreparer& preparer) : Raised(preparer.m_forLater) {}
    };
    // While one lives, a picture added as it is loaded is not: it is decoded once it is asked for ahead or drawn.
    class Undecoded : Raised {
    public:
        explicit Undecoded(PicturePreparer& preparer) : Raised(preparer.m_undecoded) {}
    };
    bool LeavesLoadedUndecoded() const { return m_undecoded > 0; }

    // A frame needs the picture now: if no thread has begun it, it goes before the others.
    void Hasten(const Texture& texture);
    // The texture is going; it is no longer offered.
    void Forget(const Texture& texture);
    // Those whose decoding is done and that are still to be uploaded, the oldest first, those asked for later after
    // the others.
    std::vector<const Texture*> Decoded() const;
    // Some picture is still to be uploaded.
    bool IsBusy() const { return !m_waiting.empty(); }

private:
    struct Job {
        std::shared_ptr<const KeptBytes> encoded;
        std::shared_ptr<PreparedPicture> picture;
        size_t bytes = 0;
        bool later = false;
    };

    void Work(const std::stop_token& stop);

    std::shared_ptr<PreparedPicture::Gate> m_gate;
    std::deque<Job> m_jobs;
    // Added and not yet let go by their texture, in the order in which they were added.
    std::vector<const Texture*> m_waiting;
    std::vector<std::jthread> m_threads;
    int m_forLater = 0;
    int m_undecoded = 0;
    bool m_smallerOnLoad = false;
};

} // namespace engine
