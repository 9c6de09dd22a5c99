#include "engine/assets/BundleFile.h"
#include "engine/platform/Host.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/backend/PicturePreparer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>

namespace engine {

using namespace std::string_view_literals;

namespace {

// Bytes that no filter or encoder can guess, the same for a seed each time.
Bitmap Noise(Vec2Int size, uint32_t seed) {
    Bitmap noise(size);
    for (uint8_t& byte : noise.Bytes()) {
        seed = seed * 1664525 + 1013904223;
        byte = static_cast<uint8_t>(seed >> 24);
    }
    return noise;
}

// The same file without the chunk that says it is stored in bands, which only the image library then reads.
std::string WithoutBands(std::string png) {
    if (const size_t at = png.find("baND"); at != png.npos)
        png.erase(at - 4, 16);
    return png;
}

} // namespace

#ifdef __GLIBC__
// Megabytes of this process in memory.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096 / (1 << 20);
}

// A glyph page starts all clear, and takes memory only for the rows that glyphs are written on.
TEST(PictureTest, AGlyphPageTakesMemoryOnlyWhereWritten) {
    // As a game with a window has it: pages of a megabyte are mapped on their own.
    Host::KeepHeapsForDrawing();
    const double before = ResidentMegabytes();
    std::vector<std::shared_ptr<Texture>> pages;
    // Many, as other threads of the process may take memory meanwhile.
    for (int page = 0; page < 32; ++page)
        pages.push_back(Texture::CreateCoverage(Vec2Int(1024)));
    EXPECT_LT(ResidentMegabytes() - before, 12);

    const std::vector<uint8_t> glyph(32 * 32, 200);
    for (const std::shared_ptr<Texture>& page : pages)
        page->Write({100, 8}, {32, 32}, glyph);
    EXPECT_LT(ResidentMegabytes() - before, 12);
    const Bitmap read = pages.back()->ReadPixels();
    EXPECT_EQ(read.Pixel(0, 0), Color(1, 1, 1, 0));
    EXPECT_EQ(read.Pixel(110, 20), Color(1, 1, 1, 200.0f / 255));
    EXPECT_EQ(read.Pixel(1023, 1023), Color(1, 1, 1, 0));
}
#endif

TEST(PictureTest, PngIsExactAndJpegIsClose) {
    Bitmap bitmap({24, 16}, Color{1, 0, 0, 1});
    bitmap.SetPixel(23, 0, Color::FromRgba(0x10203040));
    EXPECT_EQ(Bitmap::Decode(bitmap.EncodePng()).Pixel(23, 0), Color::FromRgba(0x10203040));

    const std::string jpeg = bitmap.EncodeJpeg();
    EXPECT_EQ(Bitmap::PeekSize(jpeg), Vec2Int(24, 16));
    EXPECT_NEAR(Bitmap::Decode(jpeg).Pixel(2, 12).r, 1, 0.05);
}

// Stored for decoding at start, a picture keeps every pixel, whatever its shape, and a tall one comes in bands of rows
// that any decoder reads as one picture; one without pixels is refused.
TEST(PictureTest, AStoredPngComesBackExactly) {
    for (const Vec2Int& size : {Vec2Int(1, 1), Vec2Int(3, 7), Vec2Int(64, 64), Vec2Int(301, 2), Vec2Int(5, 128),
                                Vec2Int(3, 129), Vec2Int(301, 517)}) {
        Bitmap noise = Noise(size, static_cast<uint32_t>(size.x * 31 + size.y));
        const std::string png = noise.EncodeStoredPng();
        EXPECT_EQ(Bitmap::PeekSize(png), size);
        EXPECT_EQ(StoredBands::Find(png).has_value(), size.y > 128) << size.x << "x" << size.y;
        for (const std::string& file : {png, WithoutBands(png)}) {
            const Bitmap decoded = Bitmap::Decode(file);
            ASSERT_EQ(decoded.Size(), size);
            EXPECT_TRUE(std::ranges::equal(decoded.Bytes(), noise.Bytes())) << size.x << "x" << size.y;
        }
    }
    EXPECT_THROW(Bitmap().EncodeStoredPng(), std::runtime_error);
}

// Each band decodes on its own, in any order; a band that was changed, even with its chunk's check made again, is
// refused, as are bands that do not make the picture together.
TEST(PictureTest, TheBandsOfAStoredPictureDecodeApart) {
    const Bitmap noise = Noise({70, 300}, 5);
    const std::string png = noise.EncodeStoredPng();
    std::optional<StoredBands> bands = StoredBands::Find(png);
    ASSERT_TRUE(bands);
    ASSERT_EQ(bands->Count(), 3U);
    Bitmap decoded = Bitmap::ForOverwrite(noise.Size());
    for (const size_t band : {2, 0, 1})
        EXPECT_EQ(bands->DecodeBand(band, decoded),
                  std::pair(static_cast<int>(band) * 128, std::min(300, static_cast<int>(band + 1) * 128)));
    EXPECT_NO_THROW(bands->Check());
    EXPECT_TRUE(std::ranges::equal(decoded.Bytes(), noise.Bytes()));

    // Chunks: the signature, the header (25 bytes), the bands' (16), then the first band's.
    const auto changed = [&png](size_t offset) {
        std::string file = png;
        const size_t start = 8 + 25 + 16;
        const size_t length = static_cast<uint8_t>(file[start + 2]) << 8 | static_cast<uint8_t>(file[start + 3]);
        file[start + 8 + offset] = static_cast<char>(file[start + 8 + offset] ^ 0x40);
        const uint32_t check = crc32(0, reinterpret_cast<const Bytef*>(file.data() + start + 4), length + 4);
        for (int i = 0; i < 4; ++i)
            file[start + 8 + length + i] = static_cast<char>(check >> (24 - 8 * i));
        return file;
    };
    for (const size_t offset : {0, 1, 3, 40}) {
        const std::string file = changed(offset);
        std::optional<StoredBands> damaged = StoredBands::Find(file);
        ASSERT_TRUE(damaged);
        Bitmap into = Bitmap::ForOverwrite(noise.Size());
        EXPECT_ANY_THROW({
            for (size_t band = 0; band < damaged->Count(); ++band)
                damaged->DecodeBand(band, into);
            damaged->Check();
        }) << offset;
    }
    std::string unchecked = png;
    unchecked[8 + 25 + 16 + 20] ^= 1;
    Bitmap into = Bitmap::ForOverwrite(noise.Size());
    EXPECT_ANY_THROW(StoredBands::Find(unchecked)->DecodeBand(0, into));
    EXPECT_FALSE(StoredBands::Find(noise.EncodePng()));
    EXPECT_ANY_THROW(bands->DecodeBand(0, into = Bitmap::ForOverwrite({70, 299})));
}

// A picture stored in bands is prepared for its upload, band by band, as one decoded whole: premultiplied, and with
// the same smaller copies, whether its last band's rows are a multiple of four or not.
TEST(PictureTest, APictureStoredInBandsIsPreparedAsAWhole) {
    for (const Vec2Int& size : {Vec2Int(33, 512), Vec2Int(301, 517), Vec2Int(2, 259)}) {
        const Bitmap noise = Noise(size, static_cast<uint32_t>(size.y));
        const std::string png = noise.EncodeStoredPng();
        Bitmap whole = Bitmap::Decode(WithoutBands(png));
        Premultiply(whole);
        const std::vector<Bitmap> smaller = SmallerCopiesOf(whole);
        for (const bool withSmaller : {true, false}) {
            const std::optional<UploadPixels> prepared = PreparedPicture::Prepare(KeptBytes(png), withSmaller);
            ASSERT_TRUE(prepared);
            EXPECT_TRUE(std::ranges::equal(prepared->picture.Bytes(), whole.Bytes())) << size.x << "x" << size.y;
            EXPECT_EQ(prepared->opaqueRows, OpaqueRowsOf(whole));
            EXPECT_EQ(prepared->smallerLeftOut, !withSmaller);
            ASSERT_EQ(prepared->smaller.size(), withSmaller ? smaller.size() : 0);
            for (size_t copy = 0; copy < prepared->smaller.size(); ++copy)
                EXPECT_TRUE(std::ranges::equal(prepared->smaller[copy].Bytes(), smaller[copy].Bytes()))
                    << size.x << "x" << size.y << " copy " << copy;
        }
    }
}

// A decoded picture holds the decoder's own pixels; its copies hold theirs, and outlive it.
TEST(PictureTest, ADecodedPictureAndItsCopiesChangeApart) {
    Bitmap drawn({5, 3}, Color{0, 0, 1, 1});
    drawn.SetPixel(4, 2, Color::FromRgba(0x11223344));
    for (const std::string& file : {drawn.EncodePng(), drawn.EncodeJpeg(100)}) {
        Bitmap decoded = Bitmap::Decode(file);
        std::optional<Bitmap> copy = decoded;
        Bitmap assigned;
        assigned = decoded;
        copy->SetPixel(0, 0, Color::White());
        EXPECT_NE(decoded.Pixel(0, 0), Color::White());
        const Color corner = decoded.Pixel(4, 2);
        Bitmap moved = std::move(decoded);
        EXPECT_EQ(moved.Pixel(4, 2), corner);
        EXPECT_EQ(assigned.Pixel(4, 2), corner);
        ASSERT_EQ(moved.Bytes().size(), size_t{5 * 3 * Bitmap::BytesPerPixel});
        moved = Bitmap();
        EXPECT_EQ(assigned.Pixel(4, 2), corner);
        EXPECT_EQ(copy->Pixel(0, 0), Color::White());
    }
    EXPECT_EQ(Bitmap::Decode(drawn.EncodePng()).Pixel(4, 2), Color::FromRgba(0x11223344));
}

// Each pixel of the half is the rounded mean of two by two; a side of one is paired with itself, and of an odd side
// the last row or column is left out.
TEST(PictureTest, AHalfSizeCopyAveragesTwoByTwo) {
    struct Case {
        Vec2Int size;
        std::vector<uint8_t> values;
        Vec2Int half;
        std::vector<uint8_t> expected;
    };
    for (const Case& c : std::vector<Case>{{{2, 2}, {10, 20, 30, 41}, {1, 1}, {25}},
                                           {{1, 2}, {7, 8}, {1, 1}, {8}},
                                           {{3, 1}, {1, 2, 200}, {1, 1}, {2}},
                                           {{4, 3}, {0, 4, 8, 12, 4, 8, 12, 16, 90, 90, 90, 90}, {2, 1}, {4, 12}}}) {
        Bitmap bitmap(c.size);
        for (size_t pixel = 0; pixel < c.values.size(); ++pixel)
            std::fill_n(bitmap.Bytes().begin() + static_cast<ptrdiff_t>(pixel * Bitmap::BytesPerPixel),
                        Bitmap::BytesPerPixel, c.values[pixel]);
        const Bitmap half = HalfSize(bitmap);
        ASSERT_EQ(half.Size(), c.half);
        for (size_t pixel = 0; pixel < c.expected.size(); ++pixel)
            EXPECT_EQ(half.Bytes()[pixel * Bitmap::BytesPerPixel + 2], c.expected[pixel])
                << c.size.x << "x" << c.size.y;
    }
}

// The longest band of whole rows without a pixel that lets anything through: the first such band of the longest,
// none where every row has one, and all of a picture that has none.
TEST(PictureTest, TheOpaqueRowsAreTheLongestBandOfRowsWithoutAGap) {
    struct Case {
        // A row a letter: '#' opaque throughout, '.' with one pixel that is not.
        std::string_view rows;
        OpaqueRows expected;
    };
    for (const Case& c : std::vector<Case>{{"####", {0, 4}},
                                           {"....", {0, 0}},
                                           {"..###.", {2, 5}},
                                           {"##.###", {3, 6}},
                                           {"###.###", {0, 3}},
                                           {"#", {0, 1}}}) {
        const auto height = static_cast<int>(c.rows.size());
        Bitmap bitmap({3, height}, Color::White());
        for (int row = 0; row < height; ++row) {
            if (c.rows[static_cast<size_t>(row)] == '.')
                bitmap.SetPixel(row % 3, row, Color(1, 1, 1, 0.99f));
        }
        EXPECT_EQ(OpaqueRowsOf(bitmap), c.expected) << c.rows;
        EXPECT_EQ(IsOpaque(bitmap), (c.expected == OpaqueRows{0, height})) << c.rows;
    }
}

// The stored form of a picture's smaller copies gives them back exactly, whatever the sides and however many bands of
// rows they take; bands of another picture's size, or damaged, are refused.
TEST(PictureTest, StoredSmallerCopiesComeBackExactly) {
    for (const Vec2Int& size : {Vec2Int(1, 1), Vec2Int(3, 517), Vec2Int(300, 260), Vec2Int(1030, 8)}) {
        Bitmap picture = Noise(size, static_cast<uint32_t>(size.x * 7919 + size.y));
        Premultiply(picture);
        const std::vector<std::string> stored = PackSmallerCopies(picture);
        const std::vector<std::string_view> bands(stored.begin(), stored.end());
        const std::vector<Bitmap> copies = UnpackSmallerCopies(bands, size);
        const std::vector<Bitmap> made = SmallerCopiesOf(picture);
        ASSERT_EQ(copies.size(), made.size());
        for (size_t copy = 0; copy < made.size(); ++copy) {
            EXPECT_EQ(copies[copy].Size(), made[copy].Size());
            EXPECT_TRUE(std::ranges::equal(copies[copy].Bytes(), made[copy].Bytes())) << size.x << "x" << size.y;
        }
        EXPECT_ANY_THROW(UnpackSmallerCopies(bands, size + Vec2Int(4, 0))) << size.x << "x" << size.y;
        EXPECT_ANY_THROW(UnpackSmallerCopies(std::span(bands).first(bands.size() - 1), size));
        std::vector<std::string_view> damaged = bands;
        damaged.back() = damaged.back().substr(0, damaged.back().size() / 2);
        EXPECT_ANY_THROW(UnpackSmallerCopies(damaged, size)) << size.x << "x" << size.y;
    }
}

TEST(PictureTest, AGifGivesItsFirstFrame) {
    const std::string_view greenThenBlue = "GIF89a\1\0\1\0\x80\0\0\0\xFF\0\0\0\xFF"
                                           ",\0\0\0\0\1\0\1\0\0\2\2\x44\1\0"
                                           ",\0\0\0\0\1\0\1\0\0\2\2\x4C\1\0;"sv;
    EXPECT_EQ(Bitmap::Decode(greenThenBlue).Pixel(0, 0), (Color{0, 1, 0, 1}));
}

TEST(PictureTest, DamagedAndHugePicturesAreRefused) {
    const std::string png = Bitmap({8, 8}).EncodePng();
    for (const std::string_view bad :
         {""sv, "<html>"sv, "\xFF\xD8\xFF"sv, "GIF89a\xFF\xFF\xFF\xFF"sv, std::string_view(png).substr(0, 30)})
        EXPECT_THROW(Bitmap::Decode(bad), std::runtime_error);
}

TEST(PictureTest, AnAtlasComesBackFromItsStoredForm) {
    const std::vector<std::string> pages{Bitmap({8, 8}).EncodePng(), Bitmap({64, 32}).EncodePng()};
    const SpriteShape shape{{16, 8, 32, 16}, 2, {1, 2, 3, 4}, {5, 6, 7, 8}, {0.5f, 0}, 10};
    const std::string stored = SpriteAtlas::Encode(pages, std::vector<SpriteAtlas::Entry>{{"Lamp", 1, shape}});

    const auto atlas = SpriteAtlas::Decode({"Street", stored});
    EXPECT_EQ(atlas->Find("lamp"), nullptr);
    const std::shared_ptr<Sprite> lamp = atlas->Find("Lamp");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->Size(), Vec2(20, 14));
    EXPECT_EQ(lamp->Bounds(), (Rect{-1, 0, 2, 1.4f}));
    EXPECT_EQ(lamp->Uv(), (Rect{0.25f, 0.75f, 0.5f, -0.5f}));
    EXPECT_EQ(lamp->Border(), shape.border);
    EXPECT_ANY_THROW(SpriteAtlas::Decode({"Street", stored.substr(0, stored.size() - 1)}));

    // With the smaller copies of the pages, which follow them; a page's copies must be all there.
    const std::vector<std::vector<std::string>> smaller{{"ab", "c"}, {}};
    const std::string withCopies =
        SpriteAtlas::Encode(pages, std::vector<SpriteAtlas::Entry>{{"Lamp", 1, shape}}, false, smaller);
    EXPECT_EQ(SpriteAtlas::Decode({"Street", withCopies})->Find("Lamp")->Size(), Vec2(20, 14));
    EXPECT_ANY_THROW(SpriteAtlas::Decode({"Street", withCopies.substr(0, withCopies.size() - 1)}));
}

} // namespace engine
