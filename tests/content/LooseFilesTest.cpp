/*
 * Checks how loose files get from the package or a server into the profile folder, and how atlases
 * and textures are shared and released by the objects that use them. LooseFilesTest packs two
 * chapter groups and one ungrouped file, then drives unpacking, the record of local files and the
 * downloads, steering them by chapter, server faults and relaunches. AtlasRefTest packs small
 * atlases of different sizes and two prefabs, and reads sprite widths and load counts to see what
 * is in use.
 */
#include "content/AssetBundleLoadErrors.h"
#include "content/ContentTest.h"
#include "content/DownloadManager.h"
#include "content/StoredKeys.h"
#include "content/atlases/AssetBundleAtlasRef.h"
#include "content/atlases/AssetBundleSpriteAtlas.h"
#include "content/files/BundleDownloadManager.h"
#include "content/files/FileUnpack.h"
#include "content/files/MD5CheckErrors.h"
#include "content/files/OBFileUtil.h"
#include "core/base/DB.h"
#include "core/device/DeviceInfo.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RawImage.h"

#include <fstream>
#include <thread>

namespace {

using namespace content;
using namespace engine;
using namespace testing;
using Fault = services::BackendFault;
using test::PackedTree;
namespace fs = std::filesystem;

// Files in the Chapter3_5 group alone; the one in Chapter6_9 comes on top, which makes eight
// grouped files.
constexpr int GroupSize = 7;

class LooseFilesTest : public test::ContentTest {
protected:
    // Each file of the group repeats its own letter, File0 'a' up to File6 'g', so no two have the
    // same content. Static.txt lies outside the chapter folders and so belongs to no group.
    LooseFilesTest() {
        for (int i = 0; i < GroupSize; ++i)
            tree.Write(fmt::format("town/loose/Chapter3_5/File{}.txt", i), std::string(2000, 'a' + i));
        tree.Write("town/loose/Chapter6_9/Later.txt", "later");
        tree.Write("town/loose/Static.txt", "static");
    }

    // Packing lowers the case and adds a suffix: File3.txt of Chapter3_5 becomes
    // "buildres/chapter3_5/file3.txt.bundle". The same relative path serves in the package and in
    // the profile.
    static std::string File(int number) { return fmt::format("buildres/chapter3_5/file{}.txt.bundle", number); }
    static LocalFiles& Record() { return BundleDownloadManager::Instance().localFiles; }

    // Also moves during a silent download, despite the name of the call it asks. It counts files
    // fetched in the present run only.
    static int Done() {
        int current = 0;
        int total = 0;
        DownloadManager::Instance().GetForceDownloadProgress(current, total);
        return current;
    }

    // Step returning true means that the run has ended, not that it worked; UnpackFinish gives the
    // result. Marking the unpack as done for later launches is left to the caller, through
    // FileAssetManager::UnpackFinish.
    bool Unpack() {
        FileUnpack unpack;
        unpack.Prepare();
        RunUntil([&] { return unpack.Step(); });
        return unpack.UnpackFinish();
    }

    // The chapter has to be set before CheckDownload, which picks silent, forced or no download by
    // it. With nothing unpacked, chapter 1 downloads silently and chapter 2 is forced.
    DownloadManager& StartAtChapter(int chapter) {
        above->chapter = chapter;
        DownloadManager::Create().CheckDownload("NormalLogin");
        return DownloadManager::Instance();
    }
};

TEST_F(LooseFilesTest, UnpackingCopiesOnlyTheGroupsAndCountsRunsThatFail) {
    Install();
    EXPECT_TRUE(FileAssetManager::NeedUnpack());
    // One missing file makes the whole run fail.
    const fs::path shipped = tree.Package() / File(3);
    fs::rename(shipped, tree.Package() / "aside");
    EXPECT_FALSE(Unpack());
    EXPECT_FALSE(Unpack());
    EXPECT_FALSE(OBFileUtil::IsExistFile(File(3)));

    fs::rename(tree.Package() / "aside", shipped);
    EXPECT_TRUE(Unpack());
    FileAssetManager::UnpackFinish();
    // The number counts failed runs so far: 0 and 1 for the two failures, then 2 with the run that
    // puts it right.
    EXPECT_THAT(TakeCalls(), ElementsAre("Unpack IOException 0", "Unpack IOException 1", "Unpack FileUnpackFixed 2"));
    EXPECT_FALSE(OBFileUtil::IsExistFile("buildres/static.txt.bundle"));

    Launch();
    EXPECT_FALSE(FileAssetManager::NeedUnpack());
    EXPECT_TRUE(StartAtChapter(22).CanPlayMission());
    // With the unpacked files cleared, all seven of Chapter3_5 and the one of Chapter6_9 are
    // missing, and unpacking is due again.
    FileAssetManager::ClearBufferBundles();
    int total = 0;
    int miss = 0;
    FileAssetManager::CheckUnpack(total, miss);
    EXPECT_EQ(miss, GroupSize + 1);
    EXPECT_TRUE(FileAssetManager::NeedUnpack());
}

// An empty list has nothing to copy, yet it must leave a mark, or the game would ask to unpack at
// every start.
TEST_F(LooseFilesTest, AnEmptyUnpackListStillCountsAsUnpacked) {
    Install();
    std::ofstream empty(tree.Package() / FileAssetManager::UNPACK_FILES, std::ios::trunc);
    empty.close();
    EXPECT_TRUE(FileAssetManager::NeedUnpack());
    EXPECT_TRUE(Unpack());
    FileAssetManager::UnpackFinish();
    EXPECT_EQ(OBFileUtil::LoadFile(LocalFiles::LOCAL_FILES), "");
    EXPECT_FALSE(FileAssetManager::NeedUnpack());
    EXPECT_TRUE(FileAssetManager::CheckUnpackByTag());
    // Starting from -1 shows that CheckUnpack sets both numbers even when there is nothing to
    // count.
    int total = -1;
    int miss = -1;
    EXPECT_THAT(FileAssetManager::CheckUnpack(total, miss), IsEmpty());
    EXPECT_EQ(total, 0);
    EXPECT_EQ(miss, 0);
}

TEST_F(LooseFilesTest, TheRecordSurvivesBadLinesAndNeverLeadsOutOfTheProfile) {
    Install();
    OBFileUtil::WriteFile("old/file", "old");
    // Of these seven lines only the first and File(0)'s are kept. A line without a path, paths
    // that start with "..", "/" or ".", and a line without a comma are dropped, which leaves four
    // errors in the log.
    OBFileUtil::WriteFile(LocalFiles::LOCAL_FILES, "old/file,1\r\n,2\n../x,3\n/x,4\n./x,5\n" + File(0) + ",6,7\ntorn");
    Record().AddOrModify(FileInfo{File(1), "8"});
    Record().Refresh();
    EXPECT_THAT(TakeErrors(), SizeIs(4));
    // A line is written back with three fields, so "old/file,1" with its carriage return becomes
    // "old/file,1," and a missing third field stays empty.
    const std::string kept = File(0) + ",6,7\n" + File(1) + ",8,\n";
    EXPECT_EQ(OBFileUtil::LoadFile(LocalFiles::LOCAL_FILES), "old/file,1,\n" + kept);
    // File(0) is recorded with the wanted "6" and is left out; File(1) is recorded with "8" but
    // wanted with "9", so it must be fetched.
    EXPECT_THAT(Record().GetUnDownloadFiles({{File(0), "6"}, {File(1), "9"}}), ElementsAre(FileInfo{File(1), "9"}));

    // Without the manifest every file would look unused, so nothing may be removed. Once it is
    // back, old/file is not listed there and loses both its file and its line.
    const fs::path manifest = tree.Package() / FileAssetManager::ALL_FILES;
    fs::rename(manifest, tree.Package() / "aside");
    Record().RemmoveUnusedFiles();
    EXPECT_TRUE(OBFileUtil::IsExistFile("old/file"));
    fs::rename(tree.Package() / "aside", manifest);
    Record().RemmoveUnusedFiles();
    EXPECT_FALSE(OBFileUtil::IsExistFile("old/file"));
    EXPECT_EQ(OBFileUtil::LoadFile(LocalFiles::LOCAL_FILES), kept);
}

TEST_F(LooseFilesTest, ASilentDownloadBecomesForcedAndTheDueGroupsFollowOneAnother) {
    Serve(tree);
    Install();
    DownloadManager& manager = StartAtChapter(1);
    EXPECT_TRUE(manager.CanPlayMission());
    RunUntil([] { return Done() == 2; });

    // No frame runs between the wait and this check, so the switch to forced happens with exactly
    // two files done, and the tag entry carries the same 2.
    above->chapter = 5;
    manager.CheckDownload("NormalLogin");
    EXPECT_FALSE(manager.CanPlayMission());
    EXPECT_EQ(above->resourceLimit, 1);
    EXPECT_TRUE(RunUntil([&] { return manager.CheckReloadMap(); }));
    EXPECT_THAT(TakeCalls(), ElementsAre("Silent Chapter3_5", "Force Chapter3_5 LoginC8M10", "DownloadTagChapter3_5 2",
                                         "ForceEnd Chapter3_5 0", "Force Chapter6_9 LoginGroupClear",
                                         "ForceEnd Chapter6_9 0", "ReloadMap"));
    // The limit is 1 while a forced download blocks play and 10000 once the due groups are in.
    EXPECT_EQ(above->resourceLimit, 10000);
    EXPECT_EQ(OBFileUtil::LoadFile(File(6)), ReadFile(tree.Package() / File(6)));
    // The manager has to take its frame action back when it is done, or it would go on being
    // called.
    EXPECT_TRUE(above->onFrame.IsEmpty());
}

TEST_F(LooseFilesTest, EveryKindOfFailureIsRetriedAfterAWait) {
    Serve(tree);
    Install();
    // Four files fail in the first round, each in its own way: file0 arrives with a wrong body,
    // file1 is not found, file2 is cut short, and file3 cannot be stored. Only file0 fails a
    // second time.
    backend->AddFault({.match = "file0", .status = 200, .body = "wrong", .times = 2});
    backend->AddFault({.match = "file1", .status = 404});
    backend->AddFault({.kind = Fault::Kind::Truncate, .match = "file2"});
    // A folder with something in it stands where the file should go. A plain remove fails on it,
    // so the file cannot take its place until the test clears it.
    const fs::path obstacle = Host::ProfileFolder() / File(3);
    fs::create_directories(obstacle / "in the way");

    DownloadManager& manager = StartAtChapter(2);
    RunSeconds(1);
    EXPECT_EQ(Done(), GroupSize - 4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BundleDownloadManager: ")));
    fs::remove_all(obstacle);
    RunSeconds(2);
    EXPECT_EQ(Done(), GroupSize - 1);
    // A body that fails the check never reaches the final path.
    EXPECT_FALSE(OBFileUtil::IsExistFile(File(0)));
    RunSeconds(2);
    EXPECT_FALSE(manager.isForceDownloading);
    // "MD5 2 1" is two mismatches in one file. The 2 of ForceEnd matches the rounds that left
    // files over, not the five failed attempts.
    EXPECT_THAT(TakeCalls(), ElementsAre(_, "MD5 2 1", "ForceEnd Chapter3_5 2"));
}

TEST_F(LooseFilesTest, TheRealWorkerStopsAtQuitAndTheNextRunFetchesOnlyTheRest) {
    // The worker runs on the real clock while the test makes frames as fast as it can, so each
    // check first sleeps a millisecond to give it time.
    const auto runInRealTime = [this](const std::function<bool()>& done) {
        return RunUntil([&] { return std::this_thread::sleep_for(std::chrono::milliseconds(1)), done(); }, 600);
    };
    options.lockstep = false;
    Serve(tree);
    Install();
    // File4 can never arrive, so the group stays one short and the relaunch comes while the
    // download is still unfinished.
    backend->AddFault({.match = "file4", .times = Fault::Always});
    StartAtChapter(2);
    ASSERT_TRUE(runInRealTime([] { return Done() == GroupSize - 1; }));

    Launch();
    backend->ClearFaults();
    DownloadManager& manager = StartAtChapter(2);
    ASSERT_TRUE(runInRealTime([&] { return !manager.isForceDownloading; }));
    // The six files of the first run are not fetched again.
    EXPECT_EQ(Done(), 1);
    EXPECT_FALSE(core::DB::HasKey(content::keys::IsDownloading_.With("Chapter3_5")));
}

TEST_F(LooseFilesTest, TheSwitchesAndThePrologueHoldDownloadsBack) {
    Serve(tree);
    Install();
    // Chapter 40 can be played although nothing has been unpacked or fetched.
    EXPECT_TRUE(StartAtChapter(40).CanPlayMission());
    DownloadManager::Instance().SetIsCloseDownloadCheck(true);
    DownloadManager::Instance().SetIsPauseDownload(true);
    DownloadManager::Instance().SetIsTestServer(true);
    // The three switches are stored, so they still hold in the next launch. As calls carry over
    // too, the empty list below covers both launches.
    Launch();
    DownloadManager& manager = StartAtChapter(2);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_EQ(FileDownload::GetDownloadPath(), backend->Url() + "/Velmora2/Test/1.1.7/Android/");

    // Opening the check starts the download, but the pause still holds it at zero files. Lifting
    // the pause is enough to go on, with no second CheckDownload.
    manager.SetIsCloseDownloadCheck(false);
    manager.CheckDownload("Test");
    RunSeconds(1);
    EXPECT_EQ(Done(), 0);
    manager.SetIsPauseDownload(false);
    RunSeconds(1);
    EXPECT_EQ(Done(), GroupSize);
}

// Twelve load errors become one line with the full count and the first ten names, and the second
// Log adds nothing. The MD5 line is written once, while the loop still runs, and names the file by
// its stem: "3/same.3" gives "same".
TEST_F(LooseFilesTest, ManyErrorsMakeFewLines) {
    for (int i = 0; i < 12; ++i) {
        AssetBundleLoadErrors::AddLoadFailed(fmt::format("a/{}", i));
        MD5CheckErrors::Instance().CheckFailed(fmt::format("{0}/same.{0}", i), 5, "AB");
    }
    AssetBundleLoadErrors::Log("map");
    AssetBundleLoadErrors::Log("map");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("md5 failed > 10,same,5,AB", "atlas error,map,count=12,0,1,2,3,4,5,6,7,8,9,"));
}

class AtlasRefTest : public test::ContentTest {
protected:
    // The widths tell the atlases apart: 8 is A, 2 is AVLP, 4 is B. Wall gives no atlasIndex and
    // takes the first path, A; Smoke takes index 1, B. All writes must come before Install, which
    // packs the tree as it stands.
    AtlasRefTest() {
        tree.Write("town/loose/A.atlas/Dot.svg", PackedTree::Square(8, "red"));
        tree.Write("town/loose/AVLP.atlas/Dot.svg", PackedTree::Square(2, "red"));
        tree.Write("town/loose/B.atlas/Dot.svg", PackedTree::Square(4, "red"));
        tree.Write("town/loose/Photo.texture.svg", PackedTree::Square(4, "red"));
        tree.Write("town/objects.family.jsonnet", R"({
          'House.template': {
            components: [{ type: 'AssetBundleAtlasRef', isDynamicLoad: true, performanceList: ['Smoke'],
                           atlasPath: ['buildres/A', 'buildres/B'],
                           spriteRefList: [{ spriteRenderer: 'Wall', spriteName: 'Dot' },
                                           { spriteRenderer: 'Smoke', atlasIndex: 1, spriteName: 'Dot' }] }],
            children: [{ name: name, components: [{ type: 'SpriteRenderer' }] } for name in ['Wall', 'Smoke']] },
          'Frame.template': { components: [{ type: 'RawImage' }, { type: 'AssetBundleTextureRef',
            rawImageRefList: [{ image: '.', path: 'buildres', spriteName: 'Photo' }] }] } })");
        Install();
        GameBundleManager::LoadPackagedBundles();
    }

    static Handle<AssetBundleAtlasRef> House() {
        return GameBundleManager::GetInstantiatePrefab("House", nullptr)->Get<AssetBundleAtlasRef>();
    }

    // Of the wall's sprite and the smoke's; zero for none.
    static Vec2 Widths(Handle<AssetBundleAtlasRef> house) {
        // The index follows spriteRefList in the template: 0 is Wall, 1 is Smoke.
        const auto width = [&](size_t i) {
            const auto& sprite = house->spriteRefList[i].spriteRenderer->GetSprite();
            return sprite ? sprite->Size().x : 0;
        };
        return {width(0), width(1)};
    }

    // Counts atlases, not users: three loaded houses on the same two atlases give 2.
    static int Held() {
        return AssetBundleSpriteAtlas::Instance().TotalLoadCount() -
               AssetBundleSpriteAtlas::Instance().TotalFreeCount();
    }

    void Settle() {
        RunUntil([] { return AssetBundleAsyncLoader::Instance().IsRequestClear(); });
    }
};

TEST_F(AtlasRefTest, UsersShareAnAtlasHoweverTheirLoadsOverlap) {
    const Handle<AssetBundleAtlasRef> houses[] = {House(), House(), House()};
    std::vector<int> finished;
    houses[0]->AsyncLoad([&] { finished.push_back(0); });
    houses[1]->AsyncLoad([&] { finished.push_back(1); });
    // Loads at once while two requests for the same atlases are still under way.
    houses[2]->Load();
    Settle();
    EXPECT_THAT(finished, ElementsAre(0, 1));
    // Each house must still show its sprites after those before it have let go, and only the last
    // Unload frees the atlases.
    for (const auto& house : houses) {
        EXPECT_EQ(Widths(house), Vec2(8, 4));
        EXPECT_EQ(Held(), 2);
        house->Unload();
        EXPECT_EQ(Widths(house), Vec2(0));
    }
    EXPECT_EQ(Held(), 0);
}

TEST_F(AtlasRefTest, ALoadThatIsCalledOffOrOutlivesItsObjectHoldsNothing) {
    const auto house = House();
    house->AsyncLoad(nullptr);
    house->Unload();
    Settle();
    EXPECT_EQ(Widths(house), Vec2(0));
    EXPECT_EQ(Held(), 0);

    bool finished = false;
    house->AsyncLoad([&] { finished = true; });
    // Stops halfway, with one of the two atlases in, so that the object goes away in the middle of
    // its load. The callback still runs, and the atlas already held is given back.
    RunUntil([] { return Held() == 1; });
    house->Owner().Destroy();
    Settle();
    EXPECT_TRUE(finished);
    EXPECT_EQ(Held(), 0);
}

TEST_F(AtlasRefTest, TheWeakestDevicesGetReducedAtlasesAndFewerSprites) {
    // Set before the houses are made. Wall then gets its sprite from AVLP, 2 wide instead of 8,
    // and Smoke gets none because it is in performanceList. Both ways of loading must agree on
    // this.
    core::DeviceInfo::Create(core::DeviceInfo::PerformanceLevel::VeryLow);
    const auto now = House();
    const auto later = House();
    now->Load();
    later->AsyncLoad(nullptr);
    Settle();
    EXPECT_EQ(Widths(now), Vec2(2, 0));
    EXPECT_EQ(Widths(later), Vec2(2, 0));
}

TEST_F(AtlasRefTest, AMissingAtlasIsReportedAndSetsNoSprites) {
    // Only Smoke needs B, yet Wall stays empty too: sprites are set when all the atlases are
    // there, or not at all.
    fs::remove(tree.Package() / "buildres/b.spriteatlas.bundle");
    const auto house = House();
    house->Load();
    EXPECT_EQ(Widths(house), Vec2(0));
    AssetBundleLoadErrors::Log("map");
    EXPECT_THAT(TakeErrors(), ElementsAre("atlas error,map,count=1,B,"));
}

TEST_F(AtlasRefTest, ATextureGoesWithItsLastUser) {
    const NodeHandle frame = GameBundleManager::GetInstantiatePrefab("Frame", nullptr);
    // A weak pointer watches the texture without keeping it alive, so it expires as soon as the
    // frame's components let go.
    const std::weak_ptr texture = frame->Get<RawImage>()->GetTexture();
    EXPECT_FALSE(texture.expired());
    frame->Destroy();
    RunFrames();
    EXPECT_TRUE(texture.expired());
}

} // namespace
