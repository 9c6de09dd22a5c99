/*
 * Packs small source trees into bundles, installs them as the game's package and checks what loads
 * from the package, a server or files fetched earlier. The fixture works with two trees: the
 * inherited one is what ships, and another is what the server offers as version 2. The usual order
 * is to shape a tree, install it, let the version detection take in an offer if there is one, and
 * log in; lookups by short name find the level only after that. The last test parses offers alone,
 * without a launched game.
 */
#include "content/ContentTest.h"
#include "content/GameBundleLoadManager.h"
#include "content/bundles/BundleStructure.h"
#include "content/bundles/BundleVersions.h"
#include "core/config/GameEnviroment.h"
#include "core/player/LocalUser.h"
#include "engine/assets/BundleManifest.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/util/Codec.h"

namespace {

using namespace content;
using namespace engine;
using namespace testing;
using Fault = services::BackendFault;
using Manager = GameBundleManager;
namespace fs = std::filesystem;

const std::string Levels = "loadable_part0/loadable_levels";
const std::string Town = "loadable_part1/loadable_town";

class BundlesTest : public test::ContentTest {
protected:
    BundlesTest() { tree.Write("levels/Level1.txt", "shipped"); }

    static GameBundleLoadManager& Loader() { return GameBundleLoadManager::Instance(); }
    static std::string Level() { return Require(Manager::GetTxt("Level1")).Text(); }

    // The flag is shared with the callback, so one that comes after the wait has given up still
    // writes to living memory. False means that the load did not call back in time.
    bool Finishes(void (GameBundleLoadManager::*load)(engine::Action)) {
        const auto finished = std::make_shared<bool>(false);
        (Loader().*load)([finished] { *finished = true; });
        return RunUntil([&] { return *finished; }, 2);
    }

    bool LogIn() { return Finishes(&GameBundleLoadManager::LoadBundle_Login); }

    // The server has a version 2 in which the level differs.
    void Offer(const std::string& list) {
        // The list's name becomes a key of the delivered settings: "forceBundles" gives upgrade+:
        // { upgradeVersion: 2, forceBundles: ['loadable_part0/loadable_levels'] }, and the +:
        // merges this into the upgrade settings already there instead of replacing them.
        newer.Write("levels/Level1.txt", "upgraded");
        newer.Deliver("{ upgrade+: { upgradeVersion: 2, " + list + ": ['" + Levels + "'] } }");
        // A failed assertion leaves only this helper: the test itself runs on, with nothing served
        // or installed here.
        ASSERT_THAT(newer.Pack(), IsEmpty());
        Serve(newer);
        Install();
    }

    std::vector<UpgradeResult> Detect() {
        std::vector<UpgradeResult> results;
        // Subscribes before the routine starts, so that no result is missed, and unsubscribes
        // before returning, since the callback writes to a local vector. An empty vector means
        // that no result came within the ten frames.
        const Token token =
            Manager::OnGetUpgradeResult().Subscribe([&](UpgradeResult result) { results.push_back(result); });
        Routines::Start(Manager::DetectVersion());
        RunFrames(10);
        Manager::OnGetUpgradeResult().Unsubscribe(token);
        return results;
    }

    test::PackedTree newer;
};

TEST_F(BundlesTest, LooksAssetsUpByShortNameUntilTheirBundleIsUnloaded) {
    tree.Write("levels/Lamp.template.jsonnet", "{ position: [3, 4], scale: 2 }");
    tree.Write("levels/Props.atlas/Coin.svg", test::PackedTree::Square(4, "gold"));
    tree.Write("login_animation/Logo.txt", "logo");
    Install();
    EXPECT_FALSE(Manager::GetTxt("Level1"));
    EXPECT_THAT(TakeErrors(), IsEmpty());

    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Level(), "shipped");
    EXPECT_FALSE(Manager::GetAsset<TextAsset>("Lamp.prefab"));
    // The lookup ignores case, and the sprite bears the name as it was asked for, not the file's
    // "Coin".
    EXPECT_EQ(Require(Manager::GetSprite("COIN")).Name(), "COIN");
    EXPECT_TRUE(Manager::LoadAtlas("props"));
    // The short name does not reach this bundle's asset, though it is loaded; naming the bundle as
    // well does.
    EXPECT_FALSE(Manager::GetTxt("Logo", false));
    EXPECT_TRUE(Manager::GetAsset<TextAsset>("res_part0/res_login_animation", "Logo"));

    // The first call keeps the template's position (3, 4); the second, under a parent, resets
    // position to 0 and scale to 1 in spite of the template's scale of 2. Both nodes are named
    // after the template, not after the lower-case name asked for.
    const NodeHandle parent = Manager::GetInstantiatePrefabUsePrefabPosition("lamp", nullptr);
    const NodeHandle child = Manager::GetInstantiatePrefab("lamp", parent);
    EXPECT_EQ(parent->LocalPosition(), Vec3(3, 4, 0));
    EXPECT_EQ(child->Path(), "Lamp/Lamp");
    EXPECT_EQ(child->LocalPosition(), Vec3(0));
    EXPECT_EQ(child->LocalScale(), Vec3(1));

    // Opens the same file under a second name, so its three assets, Level1, Lamp and Props, are
    // each reported as not unique. That there are just three errors also shows that the failed
    // lookups above logged none.
    Manager::Register("twin", Bundle::Open(Manager::GetBundlePath(Levels)), "", true);
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("名称不唯一"))));
    // The twin does not take over the names: once the first bundle goes, they are no longer found.
    // The errors give the name in lower case with an ending for the kind of asset asked for.
    Manager::UnLoad(Levels);
    EXPECT_FALSE(Manager::LoadAtlas("Props"));
    EXPECT_FALSE(Manager::GetItemObject("Lamp"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("资源:props.spriteatlas 还未装载"), HasSubstr("资源:lamp.fbx")));
}

// The atlases of a family, such as the board's, are found by the start of their names, whatever its case, only while
// they are loaded.
TEST_F(BundlesTest, FindsTheLoadedAtlasesWhoseNamesBeginAlike) {
    for (const char* atlas : {"Board_Pieces", "Board_Floor", "Props"})
        tree.Write(fmt::format("levels/{0}.atlas/{0}Coin.svg", atlas), test::PackedTree::Square(4, "gold"));
    Install();
    ASSERT_TRUE(LogIn());
    using Atlases = std::vector<std::shared_ptr<SpriteAtlas>>;
    const auto found = [](std::string_view prefix) {
        Atlases atlases = Manager::LoadedAtlases(prefix);
        // Pointers are sorted by address, here and in the expected list, so the comparison does
        // not depend on the order in which atlases are returned.
        std::ranges::sort(atlases);
        return atlases;
    };
    const auto sorted = [](Atlases atlases) {
        std::ranges::sort(atlases);
        return atlases;
    };
    // The bundle is loaded by now, but none of its atlases is, and only those count.
    EXPECT_THAT(found("board_"), IsEmpty());

    const std::shared_ptr<SpriteAtlas> pieces = Manager::LoadAtlas("Board_Pieces");
    const std::shared_ptr<SpriteAtlas> props = Manager::LoadAtlas("props");
    ASSERT_TRUE(pieces && props);
    EXPECT_EQ(found("BOARD_"), Atlases{pieces});
    const std::shared_ptr<SpriteAtlas> floor = Manager::LoadAtlas("board_floor");
    ASSERT_TRUE(floor);
    EXPECT_EQ(found("Board_"), sorted({pieces, floor}));
    // The test still holds this atlas, so it is the unloading that takes it off the list, not the
    // end of its last reference.
    Manager::UnLoadAtlas("Board_Pieces");
    EXPECT_EQ(found("Board_"), Atlases{floor});
    EXPECT_EQ(found("Props"), Atlases{props});
}

TEST_F(BundlesTest, WorksOnFiveRequestsAtATimeAndRefusesDoubles) {
    for (int i = 0; i < 7; ++i)
        tree.Write(fmt::format("f{0}/Text{0}.txt", i), "text");
    Install();
    std::vector<std::shared_ptr<BundleRequest>> requests;
    for (int i = 0; i < 7; ++i) {
        requests.push_back(Manager::Bundle(fmt::format("loadable_part0/loadable_f{}", i), true));
        // Request 0 fails its condition and is never loaded, so it keeps none of the five places:
        // 1 to 5 are sent and 6 has to wait.
        requests.back()->OnCondition([i] { return i != 0; }).Load();
    }
    EXPECT_EQ(Manager::Bundle("loadable_part0/loadable_f1", true), Manager::EmptyRequest());
    RunFrames();
    // Clearing while requests are under way is refused with an error, and the queue stays: request
    // 6 still completes below.
    Manager::ClearLoadRequest();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("已在请求队列"), HasSubstr("Clear request error!")));
    EXPECT_TRUE(requests[5]->HasSendRequest());
    EXPECT_FALSE(requests[6]->HasSendRequest());

    EXPECT_TRUE(RunUntil([&] { return requests[6]->IsComplete(); }));
    EXPECT_EQ(Manager::GetLoadingProgress(), 1);
    EXPECT_FALSE(Manager::HasLoaded("loadable_part0/loadable_f0"));
}

TEST_F(BundlesTest, AnUpgradeWaitsForConsentThenReplacesTheShippedBundleAlsoOffline) {
    Offer("upgradeBundles");
    EXPECT_THAT(Detect(), ElementsAre(UpgradeResult::Success));
    // The offer was taken in by the first detection, so the same version 2 no longer counts as
    // new.
    EXPECT_THAT(Detect(), ElementsAre(UpgradeResult::VersionNoMatch));
    Launch();
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Level(), "shipped");

    Manager::SetAgreeUpgrade(true);
    Launch();
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Level(), "upgraded");
    EXPECT_THAT(TakeCalls(), ElementsAre("HotFixStart 2", "HotFixFinish 2"));
    EXPECT_EQ(Preferences::GetString("UpgradeBundleVersions"), R"({"values":[]})");

    backend.reset();
    Launch();
    EXPECT_THAT(Detect(), ElementsAre(UpgradeResult::NetError));
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Level(), "upgraded");

    // A newly installed release wins over the upgrade fetched for the earlier one, and the local
    // version goes back to 1.
    tree.Write("levels/Level1.txt", "next release");
    Install();
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Level(), "next release");
    EXPECT_EQ(Manager::LocalBundleVersionNum(), 1);
}

TEST_F(BundlesTest, AManifestThatDidNotArriveIsAskedForAgain) {
    Offer("forceBundles");
    // With the manifest's request failing, no result is raised and the version stays at 1; had it
    // moved to 2, the next detection would find nothing to do.
    backend->AddFault({.match = "version_2/Android"});
    EXPECT_THAT(Detect(), IsEmpty());
    EXPECT_EQ(Manager::LocalBundleVersionNum(), 1);
    EXPECT_THAT(Detect(), ElementsAre(UpgradeResult::Success));
    EXPECT_TRUE(Manager::IsForceUpgradeBundle(Levels));
    Host::SetNetwork(Reachability::None);
    EXPECT_FALSE(Manager::NeedForceBundle());
}

TEST_F(BundlesTest, AnOfflineGameAsksForNoUpgrade) {
    Offer("upgradeBundles");
    core::GameEnviroment::Instance().OffLineMode = true;
    backend->RecordRequests();
    EXPECT_THAT(Detect(), ElementsAre(UpgradeResult::NetError));
    EXPECT_THAT(backend->TakeRequests(), IsEmpty());
    EXPECT_EQ(Manager::LocalBundleVersionNum(), 1);
}

TEST_F(BundlesTest, ABadDownloadIsNeverKeptAndAFailedBatchDoesNotBlockTheNext) {
    Offer("forceBundles");
    Detect();
    // Four bad answers use up the login's attempts: two cut short, then two that are a whole
    // bundle, but the shipped one instead of the one offered. The next login meets no fault.
    backend->AddFault({.kind = Fault::Kind::Truncate, .match = Levels, .times = 2});
    backend->AddFault({.match = Levels, .status = 200, .body = ReadFile(Manager::GetBundlePath(Levels)), .times = 2});
    EXPECT_FALSE(LogIn());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("auto retry faile!" + Levels)));
    EXPECT_THAT(TakeCalls(), ElementsAre("HotFixStart 2", "Box UI_LoadBundleError"));
    EXPECT_FALSE(fs::exists(Host::ProfileFolder() / "bundle_cache"));

    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Level(), "upgraded");
}

TEST_F(BundlesTest, AForcedBundleThatTheServerLacksFallsBackOnThePackage) {
    Offer("forceBundles");
    Detect();
    backend->AddFault({.match = Levels, .status = 404});
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Level(), "shipped");
    EXPECT_FALSE(Manager::NeedForceBundle());
}

TEST_F(BundlesTest, AnOfferCannotNameFilesOutsideTheCache) {
    Install();
    BundleManifest manifest;
    // The three odd names have hashes, so only their form can get them refused; "c" is well formed
    // but has no hash, which makes the fourth error.
    manifest.hashes = {{"../../x", Md5Hex("")}, {"a/..", Md5Hex("")}, {"a?b", Md5Hex("")}};
    Manager::CompareToUpgradeBundle(&manifest, {.upgradeVersion = 2, .forceBundles = {"../../x", "a/..", "a?b", "c"}});
    EXPECT_FALSE(Manager::NeedForceBundle());
    EXPECT_THAT(TakeErrors(), SizeIs(4));
    EXPECT_ANY_THROW(BundleManifest::Decode({"", "../../../../../../../../../../ab name\n"}));
}

TEST_F(BundlesTest, ADamagedPackageFileComesFromTheReleaseFolder) {
    Serve(tree);
    Install();
    WriteFile(Manager::GetBundlePath(Levels), "damaged");
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Level(), "shipped");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("local load error " + Levels)));
    EXPECT_THAT(TakeCalls(), ElementsAre("LoginDownloadStart 0", "LoginDownloadFinish 0"));
}

TEST_F(BundlesTest, AReleaseFileThatWillNotOpenIsNotFetchedForEver) {
    Serve(tree);
    Install();
    WriteFile(Manager::GetBundlePath(Levels), "damaged");
    // The expected hash is made to fit the served text, so the download passes that check and
    // fails only when it is opened. The fault never ends, so the count of four requests shows that
    // the retries do.
    BundleVersions::Instance().m_localBundleVersions.Find(Levels)->hash128 = Md5Hex("no bundle");
    backend->AddFault({.match = Levels, .status = 200, .body = "no bundle", .times = Fault::Always});
    backend->RecordRequests();
    EXPECT_FALSE(LogIn());
    EXPECT_THAT(backend->TakeRequests(), SizeIs(4));
    EXPECT_THAT(TakeErrors().back(), HasSubstr("auto retry faile!"));
}

TEST_F(BundlesTest, APartIsFetchedInTheBackgroundAndLoadedWhenDue) {
    tree.Write("town/Street.txt", "street");
    // An array cannot be merged by index, so it is rebuilt around a new part 1, the town's:
    // fetched silently from stage 5, and forced from stage 9 or chapter 2.
    tree.Deliver(
        R"({ parts: [super.parts[0], { silentDownloadStage: 5, forceDownloadStage: 9, forceDownloadChapter: 2 }]
                             + super.parts[2:] })");
    Serve(tree);
    Install();
    fs::remove(Manager::GetBundlePath(Town));
    ASSERT_TRUE(LogIn());
    bool calledAtOnce = false;
    // No part is due yet, so the callback runs within the call, before any frame.
    Loader().LoadBundle([&] { calledAtOnce = true; });
    EXPECT_TRUE(calledAtOnce);

    core::LocalUser::Current().CurStage = 5;
    Loader().PreDownload();
    RunFrames(10);
    EXPECT_THAT(TakeCalls(), ElementsAre("SilentPartStart 1", "SilentPartFinish 1"));
    EXPECT_EQ(Loader().DownloadProgress, 1);
    EXPECT_FALSE(Manager::HasLoaded(Town));
    EXPECT_FALSE(Loader().IsLockMission(0));

    // Without a server, the town can only come from the file fetched above. Chapter 2 makes the
    // part due though stage 5 is still short of 9, and missions stay locked until it is loaded.
    backend.reset();
    above->chapter = 2;
    EXPECT_TRUE(Loader().IsLockMission(0));
    ASSERT_TRUE(Finishes(&GameBundleLoadManager::LoadBundle));
    EXPECT_TRUE(Manager::GetTxt("Street"));
    EXPECT_FALSE(Loader().IsLockMission(0));
}

TEST_F(BundlesTest, TheRegionalBundleLoadsFirstAndTheLoginBundlesCanGo) {
    Install();
    ASSERT_TRUE(Finishes(&GameBundleLoadManager::LoadBundle_CN));
    ASSERT_TRUE(LogIn());
    for (const char* name : GameBundleLoadManager::UNLOAD_BUNDLE)
        EXPECT_TRUE(Manager::HasLoaded(name));
    Loader().UnloadBundle_Login();
    for (const char* name : GameBundleLoadManager::UNLOAD_BUNDLE)
        EXPECT_FALSE(Manager::HasLoaded(name));
    EXPECT_EQ(BundleStructure::Instance().GetMaxPart(), BundleStructure::Instance().GetPartCount());
}

TEST(UpgradeOfferTest, ReadsWholeVersionsAndRefusesAnyOtherNumber) {
    const std::optional<BundleUpgradeConfig> offer = BundleUpgradeConfig::Parse(
        R"({"upgradeVersion":3,"minVersion":100,"maxVersion":120,"upgradeBundles":["a"],"forceBundles":[]})");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->upgradeVersion, 3);
    EXPECT_EQ(offer->maxVersion, 120);
    EXPECT_THAT(offer->upgradeBundles, ElementsAre("a"));
    EXPECT_EQ(BundleUpgradeConfig::Parse(R"({"upgradeBundles":[]})")->minVersion, 0);
    EXPECT_FALSE(BundleUpgradeConfig::Parse("  "));

    // In turn: far too large, not whole, one below the least 32-bit integer (-2147483648), the
    // greatest unsigned 64-bit value, which would turn into -1 if merely cut to 32 bits, and a
    // number given as a string.
    for (const char* malformed :
         {R"({"upgradeVersion":5.5e111})", R"({"upgradeVersion":2.5})", R"({"minVersion":-2147483649})",
          R"({"maxVersion":18446744073709551615})", R"({"upgradeVersion":"3"})"})
        EXPECT_THROW(BundleUpgradeConfig::Parse(malformed), std::exception) << malformed;
}

} // namespace
