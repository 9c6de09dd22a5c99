#include "engine/assets/LoadedAssets.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/util/Strings.h"
#include "support/EngineTest.h"

#include <malloc.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

class LoadedAssetsTest : public test::EngineTest {
protected:
    LoadedAssetsTest() {
        const std::string first = R"({"name": "AheadFirst", "position": [1, 2, 3]})";
        const std::string second = R"({"name": "AheadSecond", "position": [4, 5, 6]})";
        const std::vector<BundleEntry> entries = {{"ahead/aheadfirst.prefab", "AheadFirst", Template::Kind, first},
                                                  {"ahead/aheadsecond.prefab", "AheadSecond", Template::Kind, second}};
        WriteFile(folder.Path() / "parts" / "ahead", BundleFile::Encode(entries));
        // Not a bundle: passed over.
        WriteFile(folder.Path() / "notes.txt", "nothing to decode");
    }

    std::shared_ptr<Template> Load(const std::string& name) {
        return Require(Bundle::Open(folder.Path() / "parts" / "ahead")).Load<Template>(name);
    }

    TemporaryFolder folder;
};

TEST_F(LoadedAssetsTest, WhatTheFirstRunDecodedIsDecodedAheadForEveryLaterRunAndTheRestAsEver) {
    std::vector<std::pair<std::string, std::string>> watched;
    const auto watch = [&watched](std::string_view kind, const std::string& key) { watched.emplace_back(kind, key); };
    LoadedAssets::WatchDecodes(watch);
    ASSERT_TRUE(Load("AheadFirst"));
    // Shared within the run, so told once.
    ASSERT_TRUE(Load("AheadFirst"));
    LoadedAssets::WatchDecodes({});
    ASSERT_THAT(watched, ElementsAre(Pair("template", testing::HasSubstr("AheadFirst"))));

    LoadedAssets::DecodeAhead(folder.Path(), {watched[0].second});
    Relaunch();
    watched.clear();
    LoadedAssets::WatchDecodes(watch);
    const std::shared_ptr<Template> first = Load("AheadFirst");
    const std::shared_ptr<Template> second = Load("AheadSecond");
    Relaunch();
    EXPECT_EQ(Load("AheadFirst"), first);
    EXPECT_NE(Load("AheadSecond"), second);
    LoadedAssets::WatchDecodes({});
    EXPECT_THAT(watched, ElementsAre(Pair("template", testing::HasSubstr("AheadSecond")),
                                     Pair("template", testing::HasSubstr("AheadSecond"))));
    EXPECT_EQ(first->Name(), "AheadFirst");
    EXPECT_EQ(first->Root().at("position"), Json({1, 2, 3}));
    EXPECT_EQ(LoadedAssets::DecodedAheadAsset(Template::Kind, "aheadfirst"), first);
    EXPECT_EQ(LoadedAssets::DecodedAheadAsset(Template::Kind, "AheadSecond"), nullptr);
    EXPECT_EQ(LoadedAssets::DecodedAheadAsset(TextAsset::Kind, "AheadFirst"), nullptr);
}

int wordsCounted = 0;

size_t CountWords(std::string_view text) {
    ++wordsCounted;
    return Split(text, ' ', EmptyParts::Drop).size();
}

TEST_F(LoadedAssetsTest, WhatIsMadeOfATextIsMadeOnceAndSharedByAllItsReaders) {
    const TextAsset text("one two  three");
    const int before = wordsCounted;
    const std::shared_ptr<const size_t> words = text.Derived(&CountWords);
    EXPECT_EQ(*words, 3);
    EXPECT_EQ(text.Derived(&CountWords), words);
    EXPECT_EQ(wordsCounted, before + 1);
}

// Two atlases of one page and sprite each, a texture and a template, none held by the cache alone but the first atlas.
TEST_F(LoadedAssetsTest, OnlyPicturesThatNobodyHoldsAndThatAreNotKeptAreForgotten) {
    const std::string page = Bitmap(Vec2Int(4), Color::White()).EncodePng();
    const std::vector<SpriteAtlas::Entry> sprites{{"Dot", 0, {.texels = Rect{0, 0, 4, 4}}}};
    const std::string atlas = SpriteAtlas::Encode(std::vector{page}, sprites);
    const std::string layout = R"({"name": "Panel"})";
    const std::vector<BundleEntry> entries = {{"pics/loose.spriteatlas", "Loose", SpriteAtlas::Kind, atlas},
                                              {"pics/held.spriteatlas", "Held", SpriteAtlas::Kind, atlas},
                                              {"pics/awaited.png", "Awaited", Texture::Kind, page},
                                              {"pics/panel.prefab", "Panel", Template::Kind, layout}};
    WriteFile(folder.Path() / "pics", BundleFile::Encode(entries));
    const std::shared_ptr<Bundle> bundle = Bundle::Open(folder.Path() / "pics");
    ASSERT_TRUE(bundle);
    std::weak_ptr<SpriteAtlas> loose = bundle->Load<SpriteAtlas>("Loose");
    const std::shared_ptr<Sprite> heldSprite = Require(bundle->Load<SpriteAtlas>("Held")).Find("Dot");
    std::weak_ptr<Texture> awaited = bundle->Load<Texture>("Awaited");
    std::weak_ptr<Template> panel = bundle->Load<Template>("Panel");
    ASSERT_TRUE(heldSprite && !loose.expired() && !awaited.expired() && !panel.expired());

    const Texture* kept = awaited.lock().get();
    LoadedAssets::Instance().ReleaseUnusedPictures([kept](const Texture& texture) { return &texture == kept; });
    EXPECT_TRUE(loose.expired());
    EXPECT_FALSE(awaited.expired());
    EXPECT_FALSE(panel.expired());
    // A sprite held elsewhere keeps its atlas found again, rather than decoded a second time.
    const std::shared_ptr<SpriteAtlas> again = bundle->Load<SpriteAtlas>("Held");
    EXPECT_EQ(Require(again).Find("Dot"), heldSprite);

    LoadedAssets::Instance().ReleaseUnusedPictures([](const Texture&) { return false; });
    EXPECT_TRUE(awaited.expired());
    EXPECT_FALSE(panel.expired());
}

#ifdef __GLIBC__
size_t HeapBytes() {
    const struct mallinfo2 heaps = mallinfo2();
    return heaps.uordblks + heaps.hblkhd;
}

// How many kilobytes of the file's mappings are resident in this process.
long ResidentKilobytesOf(const std::filesystem::path& file) {
    std::ifstream smaps("/proc/self/smaps");
    long kilobytes = 0;
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        // A mapping's first line starts with its range of addresses.
        if (const size_t space = line.find(' '); space != std::string::npos && line.find('-') < space) {
            const size_t slash = line.find('/');
            inside = slash != std::string::npos && line.substr(slash) == file.string();
            continue;
        }
        if (inside && line.starts_with("Rss:"))
            kilobytes += std::stol(line.substr(4));
    }
    return kilobytes;
}

// A picture of a mapped bundle, on its own or as an atlas's page, is decoded from the file's bytes rather than from a
// copy of them, and lets go of the pages that it read; it outlives its bundle.
TEST_F(LoadedAssetsTest, APictureOfAMappedBundleKeepsNoCopyOfItsBytes) {
    // Noise, so that the encoded picture is about as large as its pixels.
    Bitmap noise(Vec2Int(512));
    std::mt19937 random(7);
    for (uint8_t& byte : noise.Bytes())
        byte = static_cast<uint8_t>(random());
    const std::string page = noise.EncodePng();
    ASSERT_GT(page.size(), size_t{1} << 20);
    const std::vector<SpriteAtlas::Entry> sprites{{"Noise", 0, {.texels = Rect{0, 0, 512, 512}}}};
    const std::string atlasBytes = SpriteAtlas::Encode(std::vector{page}, sprites);
    const std::vector<BundleEntry> entries = {
        {"pics/noise.png", "Noise", Texture::Kind, page},
        {"pics/noiseatlas.spriteatlas", "NoiseAtlas", SpriteAtlas::Kind, atlasBytes}};
    const std::filesystem::path file = folder.Path() / "pics";
    WriteFile(file, BundleFile::Encode(entries));

    std::shared_ptr<Bundle> bundle = Bundle::Open(file);
    ASSERT_TRUE(bundle);
    const size_t before = HeapBytes();
    const std::shared_ptr<Texture> texture = bundle->Load<Texture>("Noise");
    const std::shared_ptr<SpriteAtlas> atlas = bundle->Load<SpriteAtlas>("NoiseAtlas");
    ASSERT_TRUE(texture && atlas);
    EXPECT_LT(HeapBytes(), before + (size_t{256} << 10));
    bundle.reset();

    for (const Texture* picture : {texture.get(), Require(atlas->Find("Noise")).GetTexture().get()}) {
        EXPECT_TRUE(std::ranges::equal(picture->ReadPixels().Bytes(), noise.Bytes()));
        EXPECT_LT(ResidentKilobytesOf(file), 256);
    }
}

// An Ogg file of a megabyte: the identification header, then pages of noise.
std::string LongOgg() {
    const auto page = [](std::string_view body) {
        std::string bytes = "OggS";
        bytes.append(22, '\0');
        const size_t segments = (body.size() + 254) / 255;
        bytes += static_cast<char>(segments);
        for (size_t segment = 0; segment < segments; ++segment)
            bytes += static_cast<char>(std::min<size_t>(255, body.size() - segment * 255));
        return bytes.append(body);
    };
    std::string identification = "\x01vorbis";
    identification.append(4, '\0');
    identification += '\x02';
    identification += std::string("\x44\xAC\0\0", 4);
    identification.append(15, '\0');
    std::string file = page(identification);
    std::mt19937 random(3);
    while (file.size() < (size_t{1} << 20)) {
        std::string noise(255 * 200, '\0');
        for (char& byte : noise)
            byte = static_cast<char>(random());
        file += page(noise);
    }
    return file;
}

// A sound of a mapped bundle keeps its bytes where they lie in the file, also once its bundle is gone, and a sound
// kept decoded lets go of the pages it read.
TEST_F(LoadedAssetsTest, ASoundOfAMappedBundleKeepsNoCopyOfItsBytes) {
    const std::string ogg = LongOgg();
    const std::filesystem::path file = folder.Path() / "sounds";
    const std::vector<BundleEntry> entries = {{"sounds/chime.ogg", "Chime", AudioClip::Kind, ogg}};
    WriteFile(file, BundleFile::Encode(entries));
    std::shared_ptr<Bundle> bundle = Bundle::Open(file);
    ASSERT_TRUE(bundle);
    const size_t before = HeapBytes();
    const std::shared_ptr<AudioClip> clip = bundle->Load<AudioClip>("Chime");
    ASSERT_TRUE(clip);
    EXPECT_LT(HeapBytes(), before + (size_t{256} << 10));
    bundle.reset();
    EXPECT_EQ(clip->Bytes(), ogg);
    EXPECT_GT(ResidentKilobytesOf(file), 512);
    clip->LetPagesGo();
    EXPECT_LT(ResidentKilobytesOf(file), 256);
}

// Decoded ahead, for the later runs, it keeps no copy either, which every process forked from this one would map.
TEST_F(LoadedAssetsTest, ASoundDecodedAheadKeepsNoCopyOfItsBytes) {
    const std::string ogg = LongOgg();
    const std::vector<BundleEntry> entries = {{"sounds/chime.ogg", "Chime", AudioClip::Kind, ogg}};
    WriteFile(folder.Path() / "sounds", BundleFile::Encode(entries));
    std::string key;
    LoadedAssets::WatchDecodes([&key](std::string_view, const std::string& decoded) { key = decoded; });
    ASSERT_TRUE(Require(Bundle::Open(folder.Path() / "sounds")).Load<AudioClip>("Chime"));
    LoadedAssets::WatchDecodes({});
    Relaunch();

    const size_t before = HeapBytes();
    LoadedAssets::DecodeAhead(folder.Path(), {key});
    EXPECT_LT(HeapBytes(), before + (size_t{256} << 10));
    const auto clip = std::dynamic_pointer_cast<AudioClip>(LoadedAssets::DecodedAheadAsset(AudioClip::Kind, "Chime"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Bytes(), ogg);
}
#endif

// A template decoded on a worker, as the login reads the town's scene, is the one that every later load gives, unless
// one was loaded meanwhile; a bundle unloaded while it is read leaves its bytes to it.
TEST_F(LoadedAssetsTest, ATemplateDecodedAsideIsTheOneLoadedFromThenOn) {
    options.lockstep = false;
    Relaunch();
    const std::shared_ptr<Bundle> bundle = Bundle::Open(folder.Path() / "parts" / "ahead");
    const auto decodeAside = [&bundle](std::string_view name) {
        return bundle->DecodeAside(name, Template::Kind, &AssetTypes::DecodeAs<Template>);
    };
    const auto taken = [](DecodedAside& aside) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!aside.IsDone() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::dynamic_pointer_cast<Template>(aside.Take());
    };
    EXPECT_FALSE(decodeAside("Missing"));

    const std::shared_ptr<Template> first = taken(Require(decodeAside("AheadFirst")));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Root().at("position"), Json::parse("[1, 2, 3]"));
    EXPECT_EQ(bundle->Load<Template>("AheadFirst"), first);

    const std::shared_ptr<DecodedAside> second = decodeAside("AheadSecond");
    const std::shared_ptr<Template> loaded = bundle->Load<Template>("AheadSecond");
    EXPECT_EQ(taken(Require(second)), loaded);

    Relaunch();
    const std::shared_ptr<Bundle> reopened = Bundle::Open(folder.Path() / "parts" / "ahead");
    const std::shared_ptr<DecodedAside> read =
        reopened->DecodeAside("AheadSecond", Template::Kind, &AssetTypes::DecodeAs<Template>);
    reopened->Unload();
    const std::shared_ptr<Template> kept = taken(Require(read));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Root().at("position"), Json::parse("[4, 5, 6]"));
}

} // namespace
} // namespace engine
