/*
 * Checks when a piece of clutter counts as present and how the pieces are loaded in steps. The
 * fixture builds a manager node with a group for each chapter and marks below it, and the tests
 * create their marks before Init and InitJungleLoader collect them. What has been cleared or shown
 * lives in the JungleManager singleton, so the tests that change it end with Reset.
 */
#include "engine/scene/Node.h"
#include "map/clutter/JungleManager.h"
#include "map/clutter/JungleMark.h"
#include "map/clutter/JungleObjectManager.h"
#include "support/EngineTest.h"

namespace map {
namespace {

using namespace engine;

class JungleTest : public test::EngineTest {
protected:
    JungleTest() {
        const NodeHandle top = Node::Create("JungleManager");
        manager = top->Add<JungleObjectManager>();
        // The manager serves chapters 1 to 5; the loading test puts a mark in chapter 9 to fall
        // outside them.
        manager->chapterLimitMin = 1;
        manager->chapterLimitMax = 5;
    }

    Handle<JungleMark> Mark(int chapter, int id, bool needShow = false) {
        // The reference points into the map, so the group created below is stored there and later
        // marks of the chapter share it.
        NodeHandle& group = groups[chapter];
        if (!group) {
            group = Node::Create("Chapter" + std::to_string(chapter), manager->GetNode());
            group->Add<JungleChapterGroup>()->chapter = chapter;
        }
        const Handle<JungleMark> mark = Node::Create("Weeds" + std::to_string(id), group)->Add<JungleMark>();
        mark->id = id;
        mark->needShow = needShow;
        return mark;
    }

    JungleManager& state = JungleManager::Instance();
    Handle<JungleObjectManager> manager;
    std::map<int, NodeHandle> groups;
};

TEST_F(JungleTest, ClutterIsThereUntilClearedOrOnceShown) {
    const Handle<JungleMark> weeds = Mark(1, 101);
    const Handle<JungleMark> boxes = Mark(1, 102, true);
    EXPECT_TRUE(weeds->ShouldBePresent());
    EXPECT_FALSE(boxes->ShouldBePresent());
    EXPECT_TRUE(state.Clear(101));
    // A second clear of the same id returns false.
    EXPECT_FALSE(state.Clear(101));
    EXPECT_FALSE(weeds->ShouldBePresent());
    EXPECT_TRUE(state.Show(102));
    EXPECT_TRUE(boxes->ShouldBePresent());
    // Show after a clear brings it back; a clear wins over a show in the shared sets.
    EXPECT_TRUE(state.Show(101));
    EXPECT_TRUE(state.IsShow(101));
    auto show = std::make_shared<JungleManager::Ids>();
    auto clear = std::make_shared<JungleManager::Ids>();
    show->insert(102);
    clear->insert(102);
    state.UpdateData(show, clear);
    EXPECT_FALSE(boxes->ShouldBePresent());
    // The set is changed after UpdateData and the mark's answer follows, so the manager reads
    // these very sets and not copies.
    clear->erase(102);
    EXPECT_TRUE(boxes->ShouldBePresent());
    state.Reset();
}

TEST_F(JungleTest, LoadsFourPiecesAFrameAndOnlyThoseOfItsChapters) {
    for (int id = 1; id <= 10; ++id)
        Mark(2, id);
    Mark(9, 50);
    manager->Init();
    manager->InitJungleLoader();
    EXPECT_TRUE(manager->HasJungle(3));
    EXPECT_FALSE(manager->HasJungle(50));
    EXPECT_EQ(manager->GetIdByName("Weeds7"), 7);
    // The mark exists in the scene, but its chapter is out of range, so its name gives 0.
    EXPECT_EQ(manager->GetIdByName("Weeds50"), 0);

    manager->StartLoadByStep();
    // Ten pieces at four a step: the first step reaches 4 of 10, or 0.4, the second 8, and the
    // third takes the last two.
    manager->LoadByStep();
    EXPECT_FLOAT_EQ(manager->LoadingProgress(), 0.4f);
    manager->LoadByStep();
    EXPECT_FALSE(manager->LoadFinished());
    manager->LoadByStep();
    EXPECT_TRUE(manager->LoadFinished());
    EXPECT_FLOAT_EQ(manager->LoadingProgress(), 1);

    // With nothing to load, it is all loaded.
    for (int id = 1; id <= 10; ++id)
        state.Clear(id);
    manager->StartLoadByStep();
    EXPECT_FLOAT_EQ(manager->LoadingProgress(), 1);
    state.Reset();
}

TEST_F(JungleTest, TheStoryIsToldOfUnknownClutter) {
    manager->Init();
    manager->InitJungleLoader();
    EXPECT_EQ(manager->ClearInStory(77), 0);
    EXPECT_EQ(manager->ShowInStory(77), 0);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("垃圾不存在，ID=77"), testing::HasSubstr("垃圾不存在，ID=77")));
}

} // namespace
} // namespace map
