#include "engine/render/backend/PicturePreparer.h"

#include "engine/assets/BundleFile.h"
#include "engine/platform/Workers.h"
#include "engine/render/Texture.h"
#include "engine/util/Codec.h"
#include "engine/util/Log.h"
#include "engine/util/Numbers.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>

namespace engine {

namespace {

// The memory that pictures being decoded, or decoded and waiting for their upload, may take at once: about four atlas
// pages. Each is counted at twice its size, which covers the decoder's copy beside its own while it works. One picture
// is always let through, however large.
constexpr size_t MostBytes = size_t{128} << 20;
constexpr unsigned MostThreads = 6;

size_t ChargeFor(const Texture& texture) {
    return size_t{2} * static_cast<size_t>(texture.Width()) * texture.Height() * Bitmap::BytesPerPixel;
}

template <class Convert>
void ConvertColors(std::span<uint8_t> bytes, Convert convert) {
    for (size_t at = 0; at < bytes.size(); at += Bitmap::BytesPerPixel) {
        const int alpha = bytes[at + 3];
        for (size_t channel = 0; channel < 3 && alpha < 255; ++channel)
            bytes[at + channel] = static_cast<uint8_t>(convert(bytes[at + channel], alpha));
    }
}

int PremultipliedValue(int value, int alpha) {
    return (value * alpha + 127) / 255;
}

// The bands of one picture, which threads take one at a time until none is left.
class SharedBands {
public:
    SharedBands(size_t count, const std::function<void(size_t)>& job) : m_count(count), m_job(job) {}

    bool AllTaken() const { return m_next >= m_count; }
    // Takes bands until none is left.
    void Work() {
        for (size_t band = m_next++; band < m_count; band = m_next++) {
            m_job(band);
            const std::lock_guard lock(m_mutex);
            if (++m_finished == m_count)
                m_done.notify_all();
        }
    }
    void WaitUntilDone() {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_finished == m_count; });
    }

private:
    const size_t m_count;
    // Called only for bands taken, all of which are finished before the one who shares them goes on.
    const std::function<void(size_t)>& m_job;
    std::atomic<size_t> m_next = 0;
    std::mutex m_mutex;
    std::condition_variable m_done;
    size_t m_finished = 0;
};

} // namespace

// What the threads and the pictures share: the memory that pictures under way or not yet taken are counted for, and
// the threads' queue.
struct PreparedPicture::Gate {
    std::mutex mutex;
    std::condition_variable_any changed;
    size_t bytes = 0;
    // Takers waiting for a picture, for whom the limit is lifted.
    int hurried = 0;
    bool stopping = false;
    // Pictures whose bands idle threads help with, before they begin another picture.
    std::deque<std::shared_ptr<SharedBands>> shared;
};

namespace {

// Runs job(0) to job(count - 1) on this thread and on those behind the gate that have nothing else to do meanwhile.
void SideBySide(PreparedPicture::Gate* helpers, size_t count, const std::function<void(size_t)>& job) {
    const auto bands = std::make_shared<SharedBands>(count, job);
    if (helpers && count > 1) {
        {
            const std::lock_guard lock(helpers->mutex);
            helpers->shared.push_back(bands);
        }
        helpers->changed.notify_all();
    }
    bands->Work();
    if (helpers && count > 1) {
        const std::lock_guard lock(helpers->mutex);
        std::erase(helpers->shared, bands);
    }
    bands->WaitUntilDone();
}

} // namespace

namespace {

// Lifts the gate's limit for as long as it lives.
class Hurry {
public:
    explicit Hurry(PreparedPicture::Gate& gate) : m_gate(gate) {
        {
            const std::lock_guard lock(m_gate.mutex);
            ++m_gate.hurried;
        }
        m_gate.changed.notify_all();
    }
    ~Hurry() {
        const std::lock_guard lock(m_gate.mutex);
        --m_gate.hurried;
    }
    Hurry(const Hurry&) = delete;
    Hurry& operator=(const Hurry&) = delete;

private:
    PreparedPicture::Gate& m_gate;
};

} // namespace

void Premultiply(Bitmap& bitmap) {
    ConvertColors(bitmap.Bytes(), PremultipliedValue);
}

void Unpremultiply(Bitmap& bitmap) {
    ConvertColors(bitmap.Bytes(),
                  [](int value, int alpha) { return alpha == 0 ? 0 : std::min(255, value * 255 / alpha); });
}

bool IsOpaque(const Bitmap& bitmap) {
    const std::span<const uint8_t> bytes = bitmap.Bytes();
    for (size_t at = 3; at < bytes.size(); at += Bitmap::BytesPerPixel) {
        if (bytes[at] != 255)
            return false;
    }
    return true;
}

OpaqueRows OpaqueRowsOf(const Bitmap& bitmap) {
    const std::span<const uint8_t> bytes = bitmap.Bytes();
    const size_t rowBytes = static_cast<size_t>(bitmap.Width()) * Bitmap::BytesPerPixel;
    OpaqueRows longest;
    int first = 0;
    for (int row = 0; row <= bitmap.Height(); ++row) {
        // Most rows of a page with gaps between its sprites end at their first pixel.
        bool opaque = row < bitmap.Height();
        const size_t start = static_cast<size_t>(row) * rowBytes;
        for (size_t at = start + 3; opaque && at < start + rowBytes; at += Bitmap::BytesPerPixel)
            opaque = bytes[at] == 255;
        if (opaque)
            continue;
        if (row - first > longest.last - longest.first)
            longest = {first, row};
        first = row + 1;
    }
    return longest;
}

Bitmap PremultipliedPixels(const Texture& texture) {
    Bitmap bitmap = texture.ReadPixels();
    Premultiply(bitmap);
    return bitmap;
}

Bitmap HalfSize(const Bitmap& bitmap) {
    Bitmap half(glm::max(bitmap.Size() / 2, Vec2Int(1)));
    HalfRows(bitmap, half, 0, half.Height());
    return half;
}

void HalfRows(const Bitmap& bitmap, Bitmap& half, int first, int end) {
    const Vec2Int size = half.Size();
    if (size != glm::max(bitmap.Size() / 2, Vec2Int(1)) || first < 0 || end > size.y)
        throw std::invalid_argument("Not the half of that picture");
    const uint8_t* from = bitmap.Bytes().data();
    constexpr size_t Channels = Bitmap::BytesPerPixel;
    uint8_t* to = half.Bytes().data() + static_cast<size_t>(first) * size.x * Channels;
    const size_t rowBytes = static_cast<size_t>(bitmap.Width()) * Channels;
    // Row by row, as this runs over every page that is decoded. A side of one is paired with itself; of an odd side the
    // last row or column is left out.
    for (int y = first; y < end; ++y) {
        const uint8_t* top = from + static_cast<size_t>(std::min(2 * y, bitmap.Height() - 1)) * rowBytes;
        const uint8_t* bottom = from + static_cast<size_t>(std::min(2 * y + 1, bitmap.Height() - 1)) * rowBytes;
        for (int x = 0; x < size.x; ++x) {
            const size_t left = static_cast<size_t>(2 * x) * Channels;
            const size_t right = static_cast<size_t>(std::min(2 * x + 1, bitmap.Width() - 1)) * Channels;
            for (size_t channel = 0; channel < Channels; ++channel) {
                const int sum =
                    top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel] + 2;
                *to++ = static_cast<uint8_t>(sum / 4);
            }
        }
    }
}

std::vector<Bitmap> SmallerCopiesOf(const Bitmap& picture) {
    std::vector<Bitmap> smaller;
    for (int copy = 0; copy < SmallerCopies; ++copy)
        smaller.push_back(HalfSize(copy == 0 ? picture : smaller.back()));
    return smaller;
}

namespace {

// A band of rows of a smaller copy: a few hundred kilobytes unpacked.
constexpr int BandRows = 128;

// Each smaller copy's size, and the bands of rows that it is stored in.
std::vector<std::pair<Vec2Int, int>> SmallerLayout(Vec2Int size) {
    std::vector<std::pair<Vec2Int, int>> layout;
    for (int copy = 0; copy < SmallerCopies; ++copy) {
        size = glm::max(size / 2, Vec2Int(1));
        layout.emplace_back(size, (size.y + BandRows - 1) / BandRows);
    }
    return layout;
}

} // namespace

std::vector<std::string> PackSmallerCopies(const Bitmap& picture) {
    std::vector<std::string> bands;
    for (const Bitmap& copy : SmallerCopiesOf(picture)) {
        const size_t rowBytes = static_cast<size_t>(copy.Width()) * Bitmap::BytesPerPixel;
        const std::string_view bytes(reinterpret_cast<const char*>(copy.Bytes().data()), copy.Bytes().size());
        for (size_t row = 0; row < static_cast<size_t>(copy.Height()); row += BandRows)
            bands.push_back(GzipCompress(bytes.substr(row * rowBytes, BandRows * rowBytes)));
    }
    return bands;
}

std::vector<Bitmap> UnpackSmallerCopies(std::span<const std::string_view> bands, Vec2Int size) {
    const std::vector<std::pair<Vec2Int, int>> layout = SmallerLayout(size);
    std::vector<Bitmap> copies;
    // Where each band goes: its copy and its first row.
    std::vector<std::pair<size_t, int>> places;
    for (const auto& [copySize, count] : layout) {
        for (int band = 0; band < count; ++band)
            places.emplace_back(copies.size(), band * BandRows);
        copies.emplace_back(copySize);
    }
    if (places.size() != bands.size())
        throw FormatError("smaller copies in other bands than their picture's");
    std::atomic<bool> damaged = false;
    Workers::SideBySide(bands.size(), [&](size_t band) {
        Bitmap& copy = copies[places[band].first];
        const size_t rowBytes = static_cast<size_t>(copy.Width()) * Bitmap::BytesPerPixel;
        const int first = places[band].second;
        const int rows = std::min(BandRows, copy.Height() - first);
        try {
            GzipDecompressInto(bands[band], copy.Bytes().subspan(first * rowBytes, rows * rowBytes));
        } catch (const FormatError&) {
            damaged = true;
        }
    });
    if (damaged)
        throw FormatError("damaged smaller copies");
    return copies;
}

PreparedPicture::~PreparedPicture() {
    Release();
}

bool PreparedPicture::IsDone() const {
    const std::lock_guard lock(m_mutex);
    return m_done;
}

std::optional<UploadPixels> PreparedPicture::Take() {
    // What the threads have decoded waits for this taker, so while it waits they go on regardless of the limit, and
    // the next pictures that it takes are likely under way.
    const Hurry hurry(*m_gate);

    std::optional<UploadPixels> pixels;
    {
        std::unique_lock lock(m_mutex);
        // One that no thread has begun could wait behind the whole queue.
        if (!std::exchange(m_started, true)) {
            lock.unlock();
            pixels = Prepare(*m_encoded, m_smaller, m_gate.get());
            lock.lock();
            // It never counted against the gate.
            m_done = m_taken = true;
            return pixels;
        }
        m_finished.wait(lock, [this] { return m_done; });
        pixels = std::move(m_pixels);
        m_pixels.reset();
    }
    Release();
    return pixels;
}

bool PreparedPicture::Start() {
    const std::lock_guard lock(m_mutex);
    return !std::exchange(m_started, true);
}

namespace {

// A picture stored in bands, decoded and premultiplied band by band side by side, each band's share of the smaller
// copies made with it: a large page no longer waits for one thread to go through all of its rows.
std::optional<UploadPixels> PrepareInBands(StoredBands& bands, bool smaller, PreparedPicture::Gate* helpers) {
    UploadPixels pixels{Bitmap::ForOverwrite(bands.Size()), {}};
    Bitmap& picture = pixels.picture;
    // The copies of a band's rows come from its rows alone when each halving of a band gives whole rows.
    const bool smallerInBands = smaller && bands.BandRows() % (1 << SmallerCopies) == 0;
    if (smallerInBands) {
        for (Vec2Int size = bands.Size(); pixels.smaller.size() < SmallerCopies;) {
            size = glm::max(size / 2, Vec2Int(1));
            pixels.smaller.push_back(Bitmap::ForOverwrite(size));
        }
    }
    std::atomic<bool> damaged = false;
    SideBySide(helpers, bands.Count(), [&](size_t band) {
        try {
            auto [first, end] = bands.DecodeBand(band, picture);
            const size_t rowBytes = static_cast<size_t>(picture.Width()) * Bitmap::BytesPerPixel;
            ConvertColors(picture.Bytes().subspan(first * rowBytes, (end - first) * rowBytes), PremultipliedValue);
            const bool last = end == picture.Height();
            for (size_t copy = 0; copy < pixels.smaller.size(); ++copy) {
                const Bitmap& from = copy == 0 ? picture : pixels.smaller[copy - 1];
                Bitmap& half = pixels.smaller[copy];
                first /= 2;
                end = last ? half.Height() : end / 2;
                HalfRows(from, half, first, end);
            }
        } catch (const std::exception&) {
            damaged = true;
        }
    });
    if (damaged)
        return std::nullopt;
    bands.Check();
    if (smaller && !smallerInBands)
        pixels.smaller = SmallerCopiesOf(picture);
    return pixels;
}

} // namespace

std::optional<UploadPixels> PreparedPicture::Prepare(const KeptBytes& encoded, bool smaller, Gate* helpers) {
    std::optional<UploadPixels> pixels;
    // A picture that fails here is decoded again on upload, where the failure is logged.
    try {
        if (std::optional<StoredBands> bands = StoredBands::Find(encoded.View()))
            pixels = PrepareInBands(*bands, smaller, helpers);
        if (pixels) {
            encoded.LetPagesGo();
        } else {
            pixels.emplace(UploadPixels{Bitmap::Decode(encoded.View()), {}});
            encoded.LetPagesGo();
            Premultiply(pixels->picture);
            if (smaller)
                pixels->smaller = SmallerCopiesOf(pixels->picture);
        }
        pixels->opaqueRows = OpaqueRowsOf(pixels->picture);
        pixels->opaque = pixels->opaqueRows == OpaqueRows{0, pixels->picture.Height()};
        pixels->smallerLeftOut = !smaller;
    } catch (...) {
        pixels.reset();
    }
    return pixels;
}

void PreparedPicture::Finish(std::optional<UploadPixels> pixels) {
    {
        const std::lock_guard lock(m_mutex);
        m_pixels = std::move(pixels);
        m_done = true;
    }
    m_finished.notify_all();
}

// A decoded picture that is taken or dropped no longer counts against the others.
void PreparedPicture::Release() {
    {
        const std::lock_guard lock(m_mutex);
        if (!m_done || std::exchange(m_taken, true))
            return;
    }
    {
        const std::lock_guard lock(m_gate->mutex);
        m_gate->bytes -= m_charge;
    }
    m_gate->changed.notify_all();
}

PicturePreparer::PicturePreparer() : m_gate(std::make_shared<PreparedPicture::Gate>()) {
    // The image library sets itself up on first use, unlocked.
    Bitmap::PrepareDecoding();
    // A third of the cores, so that a software rasteriser keeps most of them.
    const unsigned cores = std::max(3U, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < std::min(MostThreads, cores / 3); ++i)
        m_threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

PicturePreparer::~PicturePreparer() {
    {
        const std::lock_guard lock(m_gate->mutex);
        m_gate->stopping = true;
        m_jobs.clear();
    }
    m_gate->changed.notify_all();
    m_threads.clear();
}

void PicturePreparer::Add(const Texture& texture, bool later, bool smaller) {
    if (!texture.m_encoded || texture.m_prepared)
        return;
    later = later || m_forLater > 0;
    texture.m_prepared = std::make_shared<PreparedPicture>(m_gate, texture.m_encoded, later, smaller);
    m_waiting.push_back(&texture);
    {
        const std::lock_guard lock(m_gate->mutex);
        const auto firstLater =
            later ? m_jobs.end() : std::ranges::find_if(m_jobs, [](const Job& job) { return job.later; });
        m_jobs.insert(firstLater, {texture.m_encoded, texture.m_prepared, ChargeFor(texture), later});
    }
    m_gate->changed.notify_all();
}

void PicturePreparer::Hasten(const Texture& texture) {
    if (!texture.m_prepared || !texture.m_prepared->IsForLater())
        return;
    const std::lock_guard lock(m_gate->mutex);
    const auto job =
        std::ranges::find_if(m_jobs, [&](const Job& queued) { return queued.picture == texture.m_prepared; });
    if (job == m_jobs.end() || !job->later)
        return;
    Job hastened = std::move(*job);
    hastened.later = false;
    m_jobs.erase(job);
    m_jobs.push_front(std::move(hastened));
}

void PicturePreparer::Forget(const Texture& texture) {
    std::erase(m_waiting, &texture);
}

std::vector<const Texture*> PicturePreparer::Decoded() const {
    std::vector<const Texture*> decoded;
    for (const bool later : {false, true}) {
        for (const Texture* texture : m_waiting) {
            if (texture->m_prepared && texture->m_prepared->IsForLater() == later && texture->m_prepared->IsDone())
                decoded.push_back(texture);
        }
    }
    return decoded;
}

void PicturePreparer::Work(const std::stop_token& stop) {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_gate->mutex);
            m_gate->changed.wait(lock, stop, [this] {
                return m_gate->stopping || !m_gate->shared.empty() ||
                       (!m_jobs.empty() && (m_gate->bytes == 0 || m_gate->hurried > 0 ||
                                            m_gate->bytes + m_jobs.front().bytes <= MostBytes));
            });
            if (m_gate->stopping || stop.stop_requested())
                break;
            // Another thread's picture first: its bands are shared so that it is done sooner.
            if (!m_gate->shared.empty()) {
                const std::shared_ptr<SharedBands> bands = m_gate->shared.front();
                if (bands->AllTaken()) {
                    m_gate->shared.pop_front();
                    continue;
                }
                lock.unlock();
                bands->Work();
                continue;
            }
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // Its texture has gone.
            if (job.picture.use_count() == 1)
                continue;
            m_gate->bytes += job.bytes;
        }
        // Its upload could not wait for it.
        if (!job.picture->Start()) {
            {
                const std::lock_guard lock(m_gate->mutex);
                m_gate->bytes -= job.bytes;
            }
            m_gate->changed.notify_all();
            continue;
        }
        // Read by Release only once Finish has marked it done.
        job.picture->m_charge = job.bytes;
        job.picture->Finish(PreparedPicture::Prepare(*job.encoded, job.picture->m_smaller, m_gate.get()));
    }
    // The media library keeps state for each thread that calls it, which a thread that it did not start must hand
    // back before it ends.
    SDL_TLSCleanup();
}

} // namespace engine
