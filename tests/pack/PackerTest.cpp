/*
 * Writes small source trees, runs the packer on them and checks what comes out, mostly as the game
 * itself would see it. The usual path is to write sources into the fixture's tree, pack, launch
 * the engine on the new package and load assets by name. Some tests stop earlier and look at the
 * faults, the stored bytes or the digests of the package and cache. The last tests need no tree
 * and check the note notation and the mastering of recordings directly. Sources must be written
 * before the pack that is to see them, and a changed package is seen only after another launch.
 */
#include "content/GameBundleManager.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/PackageResolver.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/backend/PicturePreparer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/util/Codec.h"
#include "engine/util/Strings.h"
#include "pack/PackedTree.h"
#include "pack/sounds/Recording.h"
#include "pack/sources/Jsonnet.h"
#include "support/EngineTest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ranges>

namespace {

using namespace engine;
using namespace testing;
using content::GameBundleManager;
using test::PackedTree;
namespace fs = std::filesystem;

// Two notes of a quarter beat, since G5 takes over the length given to C5.
constexpr const char* Chime = "{ tracks: [{ program: 12, notes: 'C5:1/4 G5' }] }";

// GoogleTest builds a new fixture for each test, so no sources, package or cache pass from one
// test to the next. Within one test they stay, which is what the tests that pack repeatedly rely
// on.
class PackerTest : public test::EngineTest {
protected:
    // Any fault stops this helper before the launch, but an ASSERT here returns only from the
    // helper, so the calling test goes on. The package has to be set in the options before
    // Relaunch, and the bundles are loaded only after it. May be called again after the sources
    // change.
    void PackAndLaunch() {
        ASSERT_THAT(tree.Pack(), IsEmpty());
        options.package = tree.Package();
        Relaunch();
        GameBundleManager::LoadPackagedBundles();
    }

    // Bundled texts are asked for by bare name, built-in ones by their path, so the choice between
    // the two helpers also checks where an asset was put.
    static std::string BundledText(const std::string& name) { return Require(GameBundleManager::GetTxt(name)).Text(); }
    static std::string BuiltInText(const std::string& path) { return Require(Resources::Load<TextAsset>(path)).Text(); }

    // Takes the centre of the sprite's own texel rectangle, not of the texture, because sprites
    // share a page. A wrong rectangle therefore shows as a wrong colour.
    static Color MiddleOf(const Sprite& sprite) {
        const Vec2Int middle(sprite.Shape().texels.Center());
        return sprite.GetTexture()->ReadPixels().Pixel(middle.x, middle.y);
    }

    // Keys are paths relative to the folder, so that trees in different temporary folders can be
    // compared. Equal maps mean the same file names with the same contents; folders are skipped,
    // so an empty one makes no difference.
    static std::map<std::string, std::string> Digests(const fs::path& folder) {
        std::map<std::string, std::string> digests;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                digests[entry.path().lexically_relative(folder)] = Md5Hex(ReadFile(entry.path()));
        }
        return digests;
    }

    PackedTree tree;
};

TEST_F(PackerTest, SuffixAndFolderDecideWhatAnAssetIsAndWhereItGoes) {
    // The three leading bytes are a UTF-8 byte order mark, which must not reach the game's text.
    // Only the last suffix is taken off, so the name keeps ".loop".
    tree.Write("config/Role/Butler.loop.txt", "\xEF\xBB\xBFidle");
    tree.Write("levels/Level1.json", "{ \"b\": 1, \"a\": 2 }");
    tree.Write("start/Start.scene.jsonnet", "{ children: [{ name: 'Root' }] }");
    // One family file yields several assets, its keys serving as file names: the loop gives Lamp1
    // and Lamp2. Keys beginning with "resources/" or "/config/" make built-in assets, although the
    // family itself lies in town.
    tree.Write("town/things.family.jsonnet", R"({ ['Lamp%d.template' % n]: {} for n in [1, 2] } + {
        'resources/Map/Patrol.template': {}, 'Cup.model': {}, '/config/Mission.txt': ['a', 'b'] })");
    tree.Write("sounds/Chime.sound.jsonnet", Chime);
    tree.Write("sounds/tunes.family.jsonnet", R"({ 'Round.music': { tracks: [{ notes: 'C4 E4 G4 C5' }] },
        'Fanfare.music': { loop: false, tracks: [{ notes: 'C4 G4' }] } })");
    PackAndLaunch();

    EXPECT_EQ(BuiltInText("config/role/Butler.loop"), "idle");
    // A list of strings becomes lines, with a line break after the last one too.
    EXPECT_EQ(BuiltInText("Config/Mission"), "a\nb\n");
    // JSON is stored without spaces but with its members in the order written, b before a.
    EXPECT_EQ(BundledText("Level1"), R"({"b":1,"a":2})");
    EXPECT_TRUE(GameBundleManager::GetTextAsset("Level1.json"));
    EXPECT_TRUE(Resources::FindScene("Start"));
    // Lookup ignores case, while the node gets the asset's name as it was written, even from an
    // empty template.
    EXPECT_EQ(Require(GameBundleManager::GetGameObject("lamp2")).Instantiate()->Name(), "Lamp2");
    EXPECT_TRUE(GameBundleManager::GetItemObject("Cup"));
    EXPECT_TRUE(Resources::Load<Template>("Map/Patrol"));
    // A built-in asset answers to its path below resources and to its own type: neither the bare
    // name nor the right path with another type finds it.
    EXPECT_FALSE(Resources::Load<Template>("Patrol"));
    EXPECT_FALSE(Resources::Load<TextAsset>("Map/Patrol"));
    // "OggS" is the signature that opens an Ogg stream.
    EXPECT_THAT(Require(PackageResolver::TryFind<AudioClip>("Chime")).Bytes(), StartsWith("OggS"));

    // Music loops unless it says otherwise, and a loop is exactly its beats long; the file tells the game both.
    const auto round = PackageResolver::TryFind<AudioClip>("Round");
    EXPECT_TRUE(Require(round).Loops());
    // Four notes of one beat each last two seconds, so a beat is half a second when no tempo is
    // given.
    EXPECT_NEAR(round->Seconds(), 2, 0.001);
    EXPECT_FALSE(Require(PackageResolver::TryFind<AudioClip>("Fanfare")).Loops());
    EXPECT_FALSE(PackageResolver::TryFind<AudioClip>("Chime")->Loops());
    EXPECT_GT(PackageResolver::TryFind<AudioClip>("Chime")->Seconds(), 0.1);
}

// Three sources feed one atlas called Props: a folder in a, a rules file in b, and drawings made
// in those rules. Plain comes from the first and five sprites from the second, hence the six
// expected below.
TEST_F(PackerTest, AtlasesMergeFilesSheetsAndGeneratedDrawings) {
    tree.Write("a/Props.atlas/Plain.svg", PackedTree::Square(10, "#0000FF", "data-border='1 2 3 4'"));
    tree.Write("b/sheet.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
        <rect width="200" height="100"/><rect id="coin" x="120" y="30" width="20" height="40" fill="#FF0000"/></svg>)");
    // The scale of 2 holds for the sprites listed here unless one gives its own, as Wide does.
    // Coin and GreenCoin cut the same element out of the sheet, the second with its colour
    // replaced.
    tree.Write("b/Props.atlas.jsonnet", R"(local svg = import 'svg.libsonnet'; { scale: 2, sprites: {
        Coin: 'sheet.svg#coin',
        GreenCoin: { svg: 'sheet.svg#coin', replace: { '#FF0000': '#00FF00' }, pivot: [0, 1] },
        Corner: svg.picture(100, 50, svg.rect(10, 5, 20, 20) + svg.fill(svg.linear(['#FFFFFF', '#FFFFFF']))),
        Mist: svg.picture(10, 10, svg.rect(0, 0, 10, 10) + svg.fill('#FFFFFF', 0.5)),
        Wide: { svg: svg.picture(3000, 2, svg.rect(0, 0, 3000, 2)), scale: 1 } } })");
    PackAndLaunch();

    const auto atlas = GameBundleManager::LoadAtlas("Props");
    ASSERT_EQ(Require(atlas).Sprites().size(), 6);
    EXPECT_EQ(atlas->Find("Plain")->Border(), (Insets{1, 2, 3, 4}));
    EXPECT_EQ(MiddleOf(*atlas->Find("Plain")), Color::FromRgba(0x0000FFFF));
    EXPECT_EQ(atlas->Find("Coin")->Size(), Vec2(20, 40));
    // Size is in units and stays 20 by 40; at scale 2 the stored picture has twice as many texels
    // each way.
    EXPECT_EQ(atlas->Find("Coin")->Shape().texels.Size(), Vec2(40, 80));
    EXPECT_EQ(MiddleOf(*atlas->Find("GreenCoin")), Color::FromRgba(0x00FF00FF));
    EXPECT_EQ(atlas->Find("GreenCoin")->Pivot(), Vec2(0, 1));
    EXPECT_EQ(atlas->Find("Corner")->Size(), Vec2(100, 50));
    // The insets run left, bottom, right, top. The square covers 10 to 30 across and 5 to 25 down
    // in a picture of 100 by 50, which leaves 10, 25, 70 and 5 clear. Each is half a unit less
    // because one texel of clear edge is kept, and at scale 2 a texel is half a unit.
    EXPECT_EQ(atlas->Find("Corner")->Shape().trim, (Insets{9.5f, 24.5f, 69.5f, 4.5f}));
    EXPECT_EQ(MiddleOf(*atlas->Find("Corner")), Color::White());
    // One atlas may spread over several textures, so the texture has to be asked of the sprite.
    EXPECT_NE(atlas->Find("Wide")->GetTexture(), atlas->Find("Coin")->GetTexture());
    // One opaque colour throughout: the trimmed one keeps a clear edge.
    const auto plain = [&](const char* name) { return atlas->Find(name)->Shape().plain; };
    // Mist fails for its opacity of 0.5, Corner for its clear edge.
    EXPECT_THAT((std::array{plain("Plain"), plain("Coin"), plain("Corner"), plain("Mist")}),
                ElementsAre(true, true, false, false));
}

// A page whose sprites are stored at their size carries its smaller copies, exactly as the game would make them from
// the page; a page of sprites stored at more texels than units is expected to be drawn smaller, and decoded with them.
TEST_F(PackerTest, APageOfSpritesAtTheirSizeCarriesItsSmallerCopies) {
    // Flat has a group of its own to keep it off Fine's page, so that one atlas shows both kinds
    // of page. The opacity of 0.6 makes the alpha handling count in the comparison below.
    tree.Write("a/Mixed.atlas.jsonnet", R"(local svg = import 'svg.libsonnet';
        local dot(colour) = svg.picture(300, 200, svg.rect(20, 10, 250, 170) + svg.fill(colour, 0.6));
        { sprites: { Flat: { svg: dot('#00FF00'), group: 'flat' }, Fine: { svg: dot('#FF0000'), scale: 2 } } })");
    ASSERT_THAT(tree.Pack(), IsEmpty());

    // A copy, because the bundle that the entry came from is let go at the end of each turn of the
    // loop.
    std::string stored;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(tree.Package())) {
        const auto bundle = file.is_regular_file() ? BundleFile::Map(file.path()) : nullptr;
        for (const BundleEntry& entry : bundle ? bundle->Entries() : std::span<const BundleEntry>()) {
            if (entry.kind == SpriteAtlas::Kind && entry.name == "Mixed")
                stored = entry.bytes;
        }
    }
    ASSERT_FALSE(stored.empty());
    // The stored atlas is one line of JSON, then the bytes of the pages, then those of the smaller
    // copies, page after page. The index gives only lengths, so positions have to be added up from
    // the first line break.
    const Json index = Json::parse(stored.substr(0, stored.find('\n')));
    const auto pageOf = [&](const char* name) {
        for (const Json& sprite : index.at("sprites")) {
            if (sprite.at("name") == name)
                return sprite.at("page").get<size_t>();
        }
        throw std::runtime_error("no such sprite");
    };
    const size_t flat = pageOf("Flat");
    EXPECT_TRUE(index.at("smaller").at(pageOf("Fine")).empty());

    // After this loop the offset stands at the end of the last page, which is where the smaller
    // copies begin.
    size_t offset = stored.find('\n') + 1;
    std::vector<std::string_view> pages;
    for (const Json& length : index.at("pages")) {
        pages.push_back(std::string_view(stored).substr(offset, length.get<size_t>()));
        offset += pages.back().size();
    }
    // The offset moves on for the bands of other pages too, though only those of the flat page are
    // kept; otherwise later bands would be cut from the wrong place.
    std::vector<std::string_view> bands;
    for (size_t page = 0; page < pages.size(); ++page) {
        for (const Json& length : index.at("smaller").at(page)) {
            if (page == flat)
                bands.push_back(std::string_view(stored).substr(offset, length.get<size_t>()));
            offset += length.get<size_t>();
        }
    }
    // The lengths in the index must account for the whole entry, with nothing left over.
    EXPECT_EQ(offset, stored.size());
    // The copies are made from premultiplied colours, so the decoded page has to be premultiplied
    // before its own copies can match byte for byte.
    Bitmap picture = Bitmap::Decode(pages[flat]);
    Premultiply(picture);
    const std::vector<Bitmap> copies = UnpackSmallerCopies(bands, picture.Size());
    const std::vector<Bitmap> made = SmallerCopiesOf(picture);
    // Must hold before the loop, which uses indices of one list in the other.
    ASSERT_EQ(copies.size(), made.size());
    for (size_t copy = 0; copy < made.size(); ++copy)
        EXPECT_TRUE(std::ranges::equal(copies[copy].Bytes(), made[copy].Bytes())) << copy;
}

// Sprites of one group share pages that hold no other group's, in the order in which the groups come; those that
// give none are a group too.
TEST_F(PackerTest, AnAtlasPageHoldsTheSpritesOfOneGroup) {
    // The groups are red with Stop and Wait, green with Go and Walk, and none with Plain and
    // Blank. Red is made of a drawing file and a listed sprite, so data-group and the group member
    // have to mean the same.
    tree.Write("a/Signs.atlas/Plain.svg", PackedTree::Square(10, "#0000FF"));
    tree.Write("a/Signs.atlas/Stop.svg", PackedTree::Square(10, "#FF0000", "data-group='red'"));
    tree.Write("b/Signs.atlas.jsonnet", R"(local svg = import 'svg.libsonnet';
        local dot(colour) = svg.picture(10, 10, svg.rect(0, 0, 10, 10) + svg.fill(colour));
        { sprites: { Go: { svg: dot('#00FF00'), group: 'green' }, Walk: { svg: dot('#00FF00'), group: 'green' },
                     Wait: { svg: dot('#FF0000'), group: 'red' }, Blank: dot('#FFFFFF') } })");
    PackAndLaunch();

    const auto atlas = GameBundleManager::LoadAtlas("Signs");
    ASSERT_TRUE(atlas);
    const auto page = [&](const char* sprite) { return Require(atlas->Find(sprite)).GetTexture(); };
    EXPECT_EQ(page("Go"), page("Walk"));
    EXPECT_EQ(page("Stop"), page("Wait"));
    EXPECT_EQ(page("Plain"), page("Blank"));
    EXPECT_NE(page("Go"), page("Stop"));
    EXPECT_NE(page("Go"), page("Plain"));
    EXPECT_NE(page("Stop"), page("Plain"));
    // Sharing a texture is not enough: the sprite's rectangle must also point at its own drawing
    // there.
    EXPECT_EQ(MiddleOf(*atlas->Find("Walk")), Color::FromRgba(0x00FF00FF));
    EXPECT_EQ(MiddleOf(*atlas->Find("Stop")), Color::FromRgba(0xFF0000FF));
    // So a window decodes each page only once it is needed; an atlas without groups is decoded as it is loaded.
    EXPECT_TRUE(atlas->PagesApart());
    tree.Write("a/Plain.atlas/Dot.svg", PackedTree::Square(4, "red"));
    PackAndLaunch();
    EXPECT_FALSE(Require(GameBundleManager::LoadAtlas("Plain")).PagesApart());
}

// The four pictures lie in a bundle, in a loose atlas, among the built-in assets and in a texture
// without an atlas. The template that uses them is built in, so it reaches across all of these.
TEST_F(PackerTest, ATemplateGetsItsSpriteWhereverThatIsStoredAndKeepsItLoaded) {
    for (const char* folder : {"town/Bundled", "town/loose/map/Loose", "town/resources/Art/BuiltIn"})
        tree.Write(std::string(folder) + ".atlas/Dot.svg", PackedTree::Square(4, "red"));
    tree.Write("town/Whole.texture.svg", PackedTree::Square(4, "red"));
    tree.Write("a/resources/Sign.template.jsonnet", R"({ children: [
        { name: 'Part', components: [{ type: 'SpriteRenderer', sprite: name }] }
        for name in ['Bundled/Dot', 'Loose/Dot', 'BuiltIn/Dot', 'Whole']] })");
    PackAndLaunch();
    // Unloaded first, so that the sprite in town is not found merely because its bundle happened
    // to be loaded already.
    GameBundleManager::UnLoad("loadable_part1/loadable_town");

    const NodeHandle sign = Require(Resources::Load<Template>("Sign")).Instantiate();
    for (const NodeHandle& part : sign->Children())
        EXPECT_TRUE(part->Get<SpriteRenderer>()->GetSprite());

    // A weak pointer watches the atlas without keeping it alive; a shared one would make the last
    // check fail.
    const std::weak_ptr atlas = PackageResolver::TryFind<SpriteAtlas>("Loose");
    // Unloading is spread over frames: the operation is not done when it is returned, and frames
    // have to run until it is.
    const auto release = [this] {
        const auto operation = Resources::UnloadUnusedAssets();
        EXPECT_FALSE(operation->IsDone());
        EXPECT_TRUE(RunUntil([&] { return operation->IsDone(); }));
    };
    // The same release is tried twice. With the sign alive the atlas must survive, and once the
    // sign is destroyed and frames have run it must go.
    release();
    EXPECT_FALSE(atlas.expired());
    sign->Destroy();
    RunFrames();
    release();
    EXPECT_TRUE(atlas.expired());
}

// The pictures listed for the town's arrival: those of the templates named, and of a template that one of them names,
// each once, then a picture named for code that loads it by name; then those of the windows that open on arrival that
// the town does not draw, marked; nothing else, and a name that leads nowhere is a fault.
TEST_F(PackerTest, ListsThePicturesThatTheArrivalDraws) {
    for (const char* atlas : {"Ground", "Roofs", "Coins", "Panel", "Unused"})
        tree.Write(fmt::format("town/{}.atlas/Dot.svg", atlas), PackedTree::Square(4, "red"));
    tree.Write("town/Sign.texture.svg", PackedTree::Square(4, "red"));
    tree.Write("town/House.template.jsonnet", "{ components: [{ type: 'SpriteRenderer', sprite: 'Roofs/Dot' }] }");
    // Ground is drawn twice but may be listed only once. Roofs is reached only through the path to
    // House, which tests that templates are followed.
    tree.Write("town/Map.template.jsonnet", R"({ children: [
        { name: 'Ground', components: [{ type: 'SpriteRenderer', sprite: 'Ground/Dot' }] },
        { name: 'Sign', components: [{ type: 'SpriteRenderer', sprite: 'Sign' }] },
        { name: 'Again', components: [{ type: 'SpriteRenderer', sprite: 'Ground/Dot' }] },
        { name: 'Houses', components: [{ type: 'ParticleRef', path: 'House' }] }] })");
    tree.Write("town/Gift.template.jsonnet", R"({ children: [
        { name: 'Box', components: [{ type: 'SpriteRenderer', sprite: 'Panel/Dot' }] },
        { name: 'Coin', components: [{ type: 'SpriteRenderer', sprite: 'Coins/Dot' }] }] })");
    // Coins is named here and also drawn by the Gift window, and Roofs is named as a window's
    // picture but already drawn by House. Both belong to the town, so Panel alone gets the window
    // mark.
    tree.Deliver("{ arrival: ['Map', 'Coins'], arrivalWindows: ['Gift', 'Roofs'] }");
    PackAndLaunch();
    EXPECT_EQ(BuiltInText("ArrivalPictures"),
              "atlas\tGround\ntexture\tSign\natlas\tRoofs\natlas\tCoins\natlas\tPanel\twindow\n");

    for (const char* list : {"arrival", "arrivalWindows"}) {
        // Deliver writes the rules anew, so the list not named here is empty again. Map is valid,
        // which leaves exactly one fault. Doubled braces are how fmt prints single ones.
        tree.Deliver(fmt::format("{{ {}: ['Map', 'Nowhere'] }}", list));
        EXPECT_THAT(tree.Pack(), ElementsAre(HasSubstr("there is no template or picture \"Nowhere\""))) << list;
    }
}

TEST_F(PackerTest, TextsAreAssembledForEveryLanguage) {
    // English leads the table, as the game falls back on its first column.
    const std::vector<std::string> languages = {
        "English", "Chinese", "German",   "French", "Portuguese", "Spanish", "Russian", "ChineseTraditional",
        "Italian", "Korean",  "Japanese", "Arabic", "Indonesian"};
    // The comment line must vanish, and the text has both a comma and quotes so that the table has
    // to quote it.
    tree.Write("text/English/shop.txt", "// The shop\nBuy = Buy \"it\", now\n");
    tree.Write("text/English/ftue/first.txt", "Swipe = Swipe!");
    // The expected row grows in the loop below, in the order of the languages, so it also checks
    // the order of the columns.
    std::string row = R"(Buy,"Buy ""it"", now")";
    // A chapter's variant needs only what differs.
    std::string chapters = R"({ 'chapter3.texts': { Hi: 'a\nb', Bye: 'Bye' }, 'chapter3_B.texts': { Bye: 'Later' })";
    // English is skipped because its texts are written above, and its chapters carry no language
    // folder.
    for (const std::string& language : languages | std::views::drop(1)) {
        tree.Write("text/" + language + "/shop.txt", "Buy = " + language);
        tree.Write("text/" + language + "/ftue/first.txt", "Swipe = " + language + "!");
        row += "," + language;
        chapters += fmt::format(", '{0}/chapter3.texts': {{ Hi: '{0}', Bye: 'Bye {0}' }}", language);
        chapters += fmt::format(", '{0}/chapter3_B.texts': {{ Bye: 'Later {0}' }}", language);
    }
    tree.Write("story/lines.family.jsonnet", chapters + "}");
    PackAndLaunch();

    // Exactly two lines: the texts of ftue and of the chapters must stay out of the table.
    EXPECT_THAT(Split(BuiltInText("Localization"), '\n', EmptyParts::Drop),
                ElementsAre(StartsWith("KEY,English,Chinese,German,"), row));
    EXPECT_THAT(BundledText("Arabic_ftue"), HasSubstr("Swipe = Arabic!\n"));
    // Keys come out sorted, Bye before Hi, although the source has them the other way round.
    EXPECT_THAT(BundledText("French_3"), HasSubstr("Bye = Bye French\nHi = French\n"));
    // The real line break in the source text is written as a backslash and n, so that an entry
    // stays on one line. Hi comes from chapter 3, as the variant gives only Bye.
    EXPECT_THAT(BundledText("English_3_B"), HasSubstr("Bye = Later\nHi = a\\nb\n"));
    EXPECT_THAT(BundledText("French_3_B"), HasSubstr("Bye = Later French\nHi = French\n"));
    // Chapters that have no texts in this tree still get a bundled text that is not empty.
    for (const char* chapter : {"Korean_1", "Korean_2", "Korean_40", "Korean_42"})
        EXPECT_THAT(BundledText(chapter), Not(IsEmpty()));
}

TEST_F(PackerTest, ReportsEveryFaultWithItsFileAndNameOnEveryRun) {
    struct Case {
        std::string file;
        std::string content;
        std::string fault;
    };

    const auto with = [](const std::string& component) { return "{ components: [" + component + "] }"; };
    // A case may cause one fault only, since the matcher below accepts no extra ones. Some cases
    // lean on others: field clashes with Field because names that differ only in case count as the
    // same, and Lonely exists in German, so German is missing from the languages reported for it.
    const Case cases[] = {
        {"a/Syntax.template.jsonnet", "{ name: }", "STATIC ERROR"},
        {"a/Odd.thing.jsonnet", "{}", "Odd: there is no kind of asset \"thing\""},
        {"a/Component.template.jsonnet", with("{ type: 'Nothing' }"), "\"Nothing\""},
        {"a/Field.template.jsonnet", with("{ type: 'SpriteRenderer', colour: 1 }"), "colour"},
        {"a/Sprite.template.jsonnet", with("{ type: 'SpriteRenderer', sprite: 'Props/Gone' }"),
         "no sprite \"Props/Gone\""},
        {"a/Loose.template.jsonnet", with("{ type: 'AssetBundleAtlasRef', atlasPath: ['Props'] }"), "no loose atlas"},
        {"a/Clip.template.jsonnet", with("{ type: 'ClipPlayer', clips: { Idle: 'Gone' } }"), "no clip \"Gone\""},
        {"a/Sound.template.jsonnet", with("{ type: 'Button', sound: 'Gone' }"), "no sound \"Gone\""},
        {"a/Reference.template.jsonnet", with("{ type: 'ScrollView', content: 'Nowhere' }"), "Nowhere"},
        {"a/Action.script.jsonnet", "[{ type: 'Juggle' }]", "Juggle"},
        {"a/Props.atlas.jsonnet", "{ sprites: { Lost: 'lost.svg' } }", "Props/Lost: there is no file"},
        {"a/Shade.texture.svg", "<svg><feDropShadow/></svg>", "feDropShadow"},
        {"a/Tune.sound.jsonnet", "{ tracks: [{ notes: 'C4 H4' }] }", "Tune: \"H4\""},
        {"b/field.template.jsonnet", "{}", "also in a/Field.template.jsonnet"},
        {"text/German/a.txt", "Only = Nur", "Only: English does not have"},
        {"text/English/b.txt", "Alone = Alone", "Alone: there is no text in Chinese, German, French"},
        {"c/words.family.jsonnet", "{ 'a.texts': { Lonely: 'Lonely' }, 'German/a.texts': { Lonely: 'Einsam' } }",
         "Lonely: there is no text in Chinese, French"},
        {"ads/Ad.template.jsonnet", "(import 'widgets.libsonnet').literal('Watch now')", "give it a text key"},
        {"text/Klingon/a.txt", "A = b", "not one of the game's languages"},
    };
    // The advert's template imports widgets, and the tree starts with only the svg library.
    for (const char* library : {"widgets", "theme", "window_animator"})
        tree.Write(fmt::format("lib/{}.libsonnet", library),
                   ReadFile(test::SourcePath("assets/lib") / fmt::format("{}.libsonnet", library)));
    std::vector<Matcher<std::string>> expected;
    for (const Case& faulty : cases) {
        tree.Write(faulty.file, faulty.content);
        expected.push_back(AllOf(StartsWith(faulty.file + ": "), HasSubstr(faulty.fault)));
    }
    EXPECT_THAT(tree.Pack(), UnorderedElementsAreArray(expected));
    // The second run has the first one's cache, which must not hide a fault already reported.
    EXPECT_THAT(tree.Pack(), UnorderedElementsAreArray(expected));
}

TEST_F(PackerTest, FollowsChangesToImportsAndDrawingsAndRemovesWhatIsGone) {
    tree.Write("lib/word.libsonnet", "'old'");
    tree.Write("a/Word.txt.jsonnet", "import 'word.libsonnet'");
    tree.Write("a/Props.atlas/Dot.svg", PackedTree::Square(4, "red"));
    tree.Write("b/Gone.txt", "soon");
    PackAndLaunch();

    // Only the imported file changes; Word's own source stays as it was, so its imports have to
    // count towards whether it is up to date.
    tree.Write("lib/word.libsonnet", "'new'");
    tree.Write("a/Props.atlas/Dot.svg", PackedTree::Square(6, "red"));
    fs::remove(tree.Assets() / "b/Gone.txt");
    PackAndLaunch();
    EXPECT_EQ(BundledText("Word"), "new");
    EXPECT_EQ(GameBundleManager::GetSprite("dot")->Size(), Vec2(6));
    // Gone was the only asset in b, so its bundle must disappear with it.
    EXPECT_FALSE(fs::exists(tree.Package() / "loadable_part0/loadable_b"));

    // An import looks beside the importing file before it looks in lib. No file read earlier has
    // changed here, so the packer must also notice a new file that now comes first.
    tree.Write("a/word.libsonnet", "'nearer'");
    PackAndLaunch();
    EXPECT_EQ(BundledText("Word"), "nearer");
}

TEST_F(PackerTest, TheSameSourcesGiveTheSameBytesAnywhereAndFromADamagedCache) {
    const PackedTree other;
    // The as_const makes both pointers the same type, which the braced list needs.
    for (const PackedTree* each : {&std::as_const(tree), &other}) {
        each->Write("a/Chime.sound.jsonnet", Chime);
        each->Write("a/Loop.music.jsonnet", "{ tracks: [{ drums: true, notes: 'kick hat' }, { notes: 'C3>C4:2' }] }");
        each->Write("a/loose/Props.atlas/Dot.svg", PackedTree::Square(4, "red"));
    }
    // One thread against four: the order in which work finishes must not show in the package or in
    // the cache.
    ASSERT_THAT(tree.Pack(1), IsEmpty());
    ASSERT_THAT(other.Pack(4), IsEmpty());
    EXPECT_EQ(Digests(tree.Package()), Digests(other.Package()));
    EXPECT_EQ(Digests(tree.Cache()), Digests(other.Cache()));

    // One bit is flipped in the last byte of every cache file. The packer has to notice and make
    // the results again, or the damage would reach the package and the digests would differ.
    for (const auto& [file, digest] : Digests(other.Cache())) {
        std::string bytes = ReadFile(other.Cache() / file);
        bytes.back() ^= 1;
        WriteFile(other.Cache() / file, bytes);
    }
    fs::remove(other.Package() / "Android");
    ASSERT_THAT(other.Pack(), IsEmpty());
    EXPECT_EQ(Digests(tree.Package()), Digests(other.Package()));
}

// Damage in an asset's bytes is found on opening too, while the bundle can still be fetched again.
TEST_F(PackerTest, ADamagedBundleDoesNotOpenWhereverTheDamageIs) {
    const BundleEntry entries[] = {{"a/word.txt", "Word", TextAsset::Kind, "content"},
                                   {"a/same.txt", "Same", TextAsset::Kind, "content"}};
    const std::string bytes = BundleFile::Encode(entries);
    // Tries a flipped bit in each byte and a cut at each length, from nothing up to one byte
    // short.
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::string damaged = bytes;
        damaged[i] ^= 0x40;
        EXPECT_FALSE(Bundle::FromBytes(damaged)) << i;
        EXPECT_FALSE(Bundle::FromBytes(bytes.substr(0, i))) << i;
    }
    // The undamaged bytes do open, so the refusals above come from the damage. Same has the
    // content of the entry before it and must still be found by its own name.
    EXPECT_EQ(Require(Require(Bundle::FromBytes(bytes)).Load<TextAsset>("Same")).Text(), "content");
}

TEST_F(PackerTest, FormatsTextAsTheStandardLibraryDoes) {
    const pack::SourceTree sources(tree.Assets());
    pack::SourceReader imports(sources);
    // The first item gives "é-07 1.50% FF". The others cover a nested list as a single value, a
    // fraction cut to a whole number, named fields, padding to the left and a direct call of
    // std.format. The last is plain arithmetic, which must still give 3.
    const std::string code = R"(['%s-%02d %.2f%% %X' % ['é', 7, 1.5, 255], '%s' % 0.1, '%s' % [[1]], '%d' % 2.7,
        '%(a)s' % { a: true }, '%-3d|' % 4, std.format('%s', 3), 7 % 4])";
    EXPECT_EQ(Json::parse(pack::EvaluateJsonnet({"a.jsonnet", code}, imports)),
              Json::parse(pack::EvaluateJsonnet({"not given the quick library", code}, imports)));
    // Two places and one value: too few values must be an error, not a gap in the text.
    EXPECT_THROW(pack::EvaluateJsonnet({"a.jsonnet", "'%s %s' % 1"}, imports), std::runtime_error);
}

TEST(ScoreTest, ReadsTheNotation) {
    pack::Track track;
    // Length and velocity carry over until changed, so the chord keeps 1/2 and @90. The bar line
    // takes no time, and r is a rest of the current length, which puts the repeated chord at 0.5
    // and 1.5 and C5 at 2.5. Its glide to G4 is 67 less 72, or -5, and kick is key 36 with the
    // length of 2 carried over.
    track.Append("C4:1/2@90 | (F#4+Bb4 r)*2 C5>G4:2 kick");
    std::vector<std::string> notes;
    for (const pack::Note& note : track.notes)
        notes.push_back(
            fmt::format("{} at {} for {} @{} >{}", note.key, note.start, note.length, note.velocity, note.glide));
    EXPECT_THAT(notes, ElementsAre("60 at 0 for 0.5 @90 >0", "66 at 0.5 for 0.5 @90 >0", "70 at 0.5 for 0.5 @90 >0",
                                   "66 at 1.5 for 0.5 @90 >0", "70 at 1.5 for 0.5 @90 >0", "72 at 2.5 for 2 @90 >-5",
                                   "36 at 4.5 for 2 @90 >0"));
    // Bad in turn are a length of zero, a velocity above 127, a bracket not closed, one not
    // opened, a glide over six octaves, a key out of range and a length without a note. Each gets
    // a new track, so nothing left by one can make the next throw.
    for (const char* wrong : {"C4:0", "C4@128", "(C4", "C4)", "C1>C7", "C99", ":1"})
        EXPECT_ANY_THROW(pack::Track().Append(wrong)) << wrong;
}

TEST(ScoreTest, EffectsAreTrimmedAndLevelledAndMusicLoopsOnTheBeat) {
    // Play comes before Master, which changes the recording in place and needs the same score.
    const auto master = [](const std::string& notes, bool isMusic) {
        const auto score = pack::Score::Read({{"tracks", {{{"program", 12}, {"notes", notes}}}}}, isMusic);
        pack::Recording recording = pack::Recording::Play(score);
        recording.Master(score);
        return recording;
    };
    // A single quiet note and a loud chord must end up in the same range of peaks, which shows
    // that the level is evened out and not just carried over from the velocity.
    for (const char* notes : {"C5:1/4@20", "C5+E5+G5:1/4@127"}) {
        const pack::Recording effect = master(notes, false);
        EXPECT_LT(effect.Frames(), pack::Recording::FramesIn(2));
        EXPECT_THAT(*std::max_element(effect.samples.begin(), effect.samples.end()), AllOf(Gt(0.2f), Lt(0.9f)));
    }
    // Four beats of half a second, compared exactly: a single frame too many or too few would put
    // the loop off the beat.
    EXPECT_EQ(master("C4 E4 G4 C5", true).Frames(), pack::Recording::FramesIn(2));
}

} // namespace
