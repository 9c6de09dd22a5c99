/*
 * Bakes picture descriptions into stored bytes: several drafts into one atlas, or one draft into a
 * single PNG. For an atlas, the builder first reads each sprite into a slot, then renders the
 * slots in parallel, arranges them on pages, draws and encodes the pages in parallel, and encodes
 * it all with each sprite's shape. A sprite that fails is reported and left out while the rest go
 * on, and the unfinished result reaches the caller without being cached.
 */
#include "pack/pictures/Atlas.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/render/backend/PicturePreparer.h"
#include "engine/util/Checked.h"
#include "pack/pictures/Picture.h"

#include <nlohmann/json.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace pack {

using namespace engine;

namespace {

constexpr int PageSide = 2048;
// Around each sprite, filled with its edge pixels, so that filtering never reaches a neighbour.
constexpr int Gutter = 4;

// Filled in stages: Add sets the name, source and picture, Render the bitmap with "from" and
// "size", and Arrange "to" and "page". Each stage relies on those before it.
struct Slot {
    std::string name;
    std::string source;
    Picture picture;
    Bitmap bitmap;
    // The part of the bitmap that is kept, and where that goes.
    Vec2Int from{0};
    Vec2Int size{0};
    Vec2Int to{0};
    int page = -1;
};

// Carries an atlas past the cache, which must not keep one that lacks sprites.
struct IncompleteAtlas {
    std::string bytes;
};

// Takes one Add for each draft and then a single Build. The slots must not grow once Build starts,
// since its threads and the packer address them by index.
class AtlasBuilder {
public:
    AtlasBuilder(std::string name, Context& context) : m_name(std::move(name)), m_context(context) {}

    void Add(const Draft& draft, SourceReader& sources) {
        Try(draft.source, "", [&] {
            Json defaults = Json::parse(draft.content);
            if (!defaults.contains("sprites") || !defaults["sprites"].is_object())
                throw std::runtime_error("an atlas needs an object \"sprites\"");
            // What remains of the object once its sprites are taken out serves as the defaults for
            // each of them.
            const Json sprites = std::move(defaults["sprites"]);
            defaults.erase("sprites");
            for (const auto& sprite : sprites.items()) {
                // Each sprite has its own Try, so a fault in one does not cost the others of the
                // same draft.
                Try(draft.source, sprite.key(), [&] {
                    // The name is claimed before the picture is read, so a duplicate is reported
                    // without being loaded. The first draft to use a name keeps it, even if its
                    // picture then fails.
                    Claim(sprite.key(), draft.source);
                    m_slots.push_back({sprite.key(), draft.source,
                                       Picture::Read(sprite.value(), defaults, FolderOf(draft.source), sources)});
                });
            }
        });
    }

    std::string Build() {
        // Each step writes to its own slot alone, so the slots need no lock.
        m_context.jobs.ForEach(
            m_slots.size(), [this](size_t i) { Try(m_slots[i].source, m_slots[i].name, [&] { Render(m_slots[i]); }); });
        // Render sets the size last, so a slot whose rendering threw still has 0 here. It has to
        // go before Arrange, or it would take up room on a page.
        std::erase_if(m_slots, [](const Slot& slot) { return slot.size.x == 0; });

        std::vector<std::string> pages(static_cast<size_t>(Arrange()));
        std::vector<float> largestScale(pages.size(), 0.0f);
        // A page is judged by its most finely drawn sprite.
        for (const Slot& slot : m_slots)
            largestScale[slot.page] = std::max(largestScale[slot.page], slot.picture.shape.rasterScale);
        std::vector<std::vector<std::string>> smaller(pages.size());
        m_context.jobs.ForEach(pages.size(), [&](size_t i) {
            Bitmap page = DrawPage(static_cast<int>(i));
            pages[i] = page.EncodeStoredPng();
            // Made once here, so that a game never decodes a page again, or reads one back, to draw it smaller. One
            // expected to be drawn smaller is decoded with them.
            if (!SpriteAtlas::ExpectsSmaller(largestScale[i])) {
                // This alters the page, so it must follow the encoding above, which stores the
                // colours as they were. A page that is expected to be drawn smaller skips this and
                // keeps an empty text for its copies.
                Premultiply(page);
                smaller[i] = PackSmallerCopies(page);
            }
        });
        std::vector<SpriteAtlas::Entry> entries;
        for (const Slot& slot : m_slots)
            entries.push_back({slot.name, slot.page, ShapeOf(slot)});

        // Groups put on pages of their own what is drawn apart.
        const bool apart = std::ranges::any_of(m_slots, [](const Slot& slot) { return !slot.picture.group.empty(); });
        std::string bytes = SpriteAtlas::Encode(pages, entries, apart, smaller);
        if (!m_complete)
            throw IncompleteAtlas{std::move(bytes)};
        return bytes;
    }

private:
    // Runs the work and reports what it throws under "Atlas/Sprite", or the atlas alone when no
    // sprite is given. One fault is enough to mark the atlas as incomplete.
    void Try(const std::string& source, const std::string& sprite, const std::function<void()>& work) {
        if (!m_context.faults.Catch(source, sprite.empty() ? m_name : m_name + "/" + sprite, work))
            m_complete = false;
    }

    void Claim(const std::string& sprite, const std::string& source) {
        // The slash separates atlas from sprite in full names, so it cannot be part of either side
        // here.
        if (sprite.empty() || sprite.find('/') != sprite.npos)
            throw std::runtime_error("a sprite's name cannot be empty or have a \"/\"");
        if (const auto [first, added] = m_sources.emplace(sprite, source); !added)
            throw std::runtime_error("this sprite is also in " + first->second);
    }

    void Render(Slot& slot) const {
        slot.bitmap = slot.picture.Render(m_context.cache);
        const Vec2Int whole = slot.bitmap.Size();
        // Measured before trimming, so a large empty margin counts as well.
        if (std::max(whole.x, whole.y) + 2 * Gutter > Bitmap::LongestSide)
            throw std::runtime_error("it is too large for an atlas");
        const Rect kept = slot.picture.trim ? VisibleBounds(slot.bitmap) : Rect::FromCorners(Vec2(0), whole);
        // One empty pixel stays, for a smooth edge.
        slot.from = glm::max(Vec2Int(kept.Min()) - 1, Vec2Int(0));
        // If x runs from 10 to 50 in a bitmap 100 wide, "from" is 9 and "size" is 51 - 9 = 42. At
        // the bitmap's edge there is no pixel to add, and the limits keep the part inside.
        slot.size = glm::min(Vec2Int(kept.Max()) + 1, whole) - slot.from;
    }

    // Returns the number of pages. A group's sprites share pages of their own, in the order in which the groups first
    // come, so that a screen that draws one group needs none of the others' pages.
    int Arrange() {
        int pages = 0;
        std::vector<std::string> groups;
        for (const Slot& slot : m_slots) {
            if (std::ranges::find(groups, slot.picture.group) == groups.end())
                groups.push_back(slot.picture.group);
        }
        // With as many nodes as the page is wide, the packer need not round widths up.
        std::vector<stbrp_node> nodes(PageSide);
        for (const std::string& group : groups) {
            std::vector<stbrp_rect> waiting;
            for (int i = 0; i < Count(m_slots); ++i) {
                Slot& slot = m_slots[i];
                if (slot.picture.group != group)
                    continue;
                // The gutter lies on both sides, so a sprite 100 wide takes 108.
                const Vec2Int room = slot.size + 2 * Gutter;
                slot.to = Vec2Int(Gutter);
                // A sprite with a side above 2040 gets a page to itself, placed just inside the
                // gutter. DrawPage sizes that page to fit it.
                if (std::max(room.x, room.y) > PageSide)
                    slot.page = pages++;
                else
                    waiting.push_back({.id = i, .w = room.x, .h = room.y});
            }
            // Each round fills one page and carries the rest over to the next. It ends because
            // each waiting sprite fits on an empty page, so a round places at least one.
            for (; !waiting.empty(); ++pages) {
                stbrp_context packer;
                stbrp_init_target(&packer, PageSide, PageSide, nodes.data(), Count(nodes));
                stbrp_pack_rects(&packer, waiting.data(), Count(waiting));
                for (const stbrp_rect& rect : waiting) {
                    if (rect.was_packed) {
                        m_slots[rect.id].page = pages;
                        // The packer gives the corner of the room, gutter included. Added to the
                        // gutter already in "to", a room at (108, 0) puts the sprite at (112, 4).
                        m_slots[rect.id].to += Vec2Int(rect.x, rect.y);
                    }
                }
                std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
            }
        }
        return pages;
    }

    Bitmap DrawPage(int page) const {
        Vec2Int extent(0);
        for (const Slot& slot : m_slots) {
            // The page is cut to what its sprites reach: one at 4 with a size of 100 needs 108,
            // not the full side.
            if (slot.page == page)
                extent = glm::max(extent, slot.to + slot.size + Gutter);
        }
        Bitmap bitmap(extent);
        for (const Slot& slot : m_slots) {
            if (slot.page == page)
                CopyWithGutter(slot, bitmap);
        }
        return bitmap;
    }

    static void CopyWithGutter(const Slot& slot, Bitmap& page) {
        constexpr ptrdiff_t Pixel = Bitmap::BytesPerPixel;
        for (int y = -Gutter; y < slot.size.y + Gutter; ++y) {
            // Clamping repeats the edge: for a sprite 10 high, rows -4 to -1 copy row 0 and rows
            // 10 to 13 copy row 9. Columns work the same way below.
            const int row = slot.from.y + std::clamp(y, 0, slot.size.y - 1);
            const uint8_t* from = slot.bitmap.Bytes().data() + (row * slot.bitmap.Width() + slot.from.x) * Pixel;
            uint8_t* to = page.Bytes().data() + ((slot.to.y + y) * page.Width() + slot.to.x) * Pixel;
            for (int x = -Gutter; x < slot.size.x + Gutter; ++x)
                std::copy_n(from + std::clamp(x, 0, slot.size.x - 1) * Pixel, Pixel, to + x * Pixel);
        }
    }

    // One opaque colour throughout. The gutter repeats the edge, so the kept pixels alone tell.
    static bool IsPlain(const Slot& slot) {
        constexpr ptrdiff_t Pixel = Bitmap::BytesPerPixel;
        const uint8_t* first = slot.bitmap.Bytes().data() + (slot.from.y * slot.bitmap.Width() + slot.from.x) * Pixel;
        // Alpha is a pixel's last byte. Testing the first pixel is enough, since the others must
        // equal it.
        if (first[Pixel - 1] != 0xFF)
            return false;
        for (int y = 0; y < slot.size.y; ++y) {
            // Steps by the whole bitmap's width, because the kept part is a window in it.
            const uint8_t* row = first + static_cast<ptrdiff_t>(y) * slot.bitmap.Width() * Pixel;
            for (int x = 0; x < slot.size.x; ++x) {
                if (!std::equal(first, first + Pixel, row + x * Pixel))
                    return false;
            }
        }
        return true;
    }

    static SpriteShape ShapeOf(const Slot& slot) {
        SpriteShape shape = slot.picture.shape;
        shape.plain = IsPlain(slot);
        shape.texels = Rect::FromCorners(slot.to, slot.to + slot.size);
        // Trimmed margins are divided by the raster scale, back to the shape's own units. With a
        // bitmap 100 wide, "from" at 9, a size of 42 and a scale of 2, the left margin is 4.5 and
        // the right one (100 - 9 - 42) / 2 = 24.5. Rows count downwards, so what comes before is
        // the top.
        const Vec2 before = Vec2(slot.from) / shape.rasterScale;
        const Vec2 after = Vec2(slot.bitmap.Size() - slot.from - slot.size) / shape.rasterScale;
        shape.trim = {.left = before.x, .bottom = after.y, .right = after.x, .top = before.y};
        return shape;
    }

    std::string m_name;
    Context& m_context;
    std::vector<Slot> m_slots;
    // Which source claimed each sprite name, for the message about duplicates.
    std::map<std::string, std::string> m_sources;
    // Atomic because Try also runs on the threads that render.
    std::atomic<bool> m_complete = true;
};

std::string KeyOf(const Draft& draft) {
    // The folder is part of the key because pictures are read relative to it, so equal text
    // elsewhere may draw something else. The draft's name is left out: it shows up in fault
    // reports, not in the bytes.
    return "\n" + FolderOf(draft.source) + "\n" + draft.content;
}

} // namespace

std::string BakeAtlas(std::span<const Draft* const> drafts, Context& context) {
    std::string key = "atlas 6 with smaller copies, in bands";
    for (const Draft* draft : drafts)
        key += KeyOf(*draft);
    try {
        return context.cache.Get(key, context.tree, [&](SourceReader& sources) {
            // There must be at least one draft; the first one names the atlas.
            AtlasBuilder builder(drafts.front()->name, context);
            for (const Draft* draft : drafts)
                builder.Add(*draft, sources);
            return builder.Build();
        });
    } catch (IncompleteAtlas& atlas) {
        // The next run finds nothing cached for this key, so it bakes again and reports the same
        // faults again.
        return std::move(atlas.bytes);
    }
}

std::string BakeTexture(const Draft& draft, Context& context) {
    return context.cache.Get("texture 3" + KeyOf(draft), context.tree, [&](SourceReader& sources) {
        const Json description = Json::parse(draft.content);
        const Picture picture = Picture::Read(description, Json::object(), FolderOf(draft.source), sources);
        // Renders the drawing itself, so the trimming, gutter and pages of an atlas play no part.
        // Errors go to the caller, unlike those of single sprites above.
        return picture.drawing.Render().EncodeStoredPng();
    });
}

} // namespace pack
