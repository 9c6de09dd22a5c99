/*
 * Tests the tutorial scripts: how they are parsed from JSON, which one the manager makes current,
 * and how finished ones are remembered. Scripts are put straight into the manager's map under
 * names made of stage and type, and selection then goes through the current stage, the map and the
 * finished marks in the stored keys. Finishing a script writes such a mark, which keeps a later
 * selection from picking it again.
 */
#include "levelui/tutorial/FtueManager.h"

#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/player/LocalUser.h"
#include "levelui/StoredKeys.h"
#include "levelui/tutorial/UIFTUENew.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace levelui {
namespace {

using board::Position;
using core::DB;

// Malformed JSON throws here, which fails the calling test.
FtueProgress Parse(const char* json) {
    return engine::Json::parse(json).get<FtueProgress>();
}

class FtueManagerTest : public test::EngineTest {
protected:
    FtueManagerTest() : manager(FtueManager::Create()) {}

    // A script in the map under its name, as the load leaves it.
    std::shared_ptr<FtueProgress> Add(const std::string& name, int stage, FtueType type, int steps = 2) {
        // The map and the caller share one object, so a field changed through the returned pointer
        // is seen by the manager too. The name is not checked against stage and type, and an
        // existing script of that name is replaced.
        auto script = std::make_shared<FtueProgress>();
        script->triggerStage = stage;
        script->ftueType = type;
        for (int i = 0; i < steps; ++i)
            script->ftueItems.push_back({.moveStep = i, .triggerWindow = "Map"});
        manager.FtueMap[name] = script;
        return script;
    }

    FtueManager& manager;
};

TEST(FtueProgressTest, OmittedFieldsAreZeroSoAnOmittedCellIsARealOne) {
    const FtueProgress script = Parse(R"({"triggerStage": 5, "ftueType": 0, "ftueItems": [
        {"moveStep": 0, "dialog": "A@B", "to": {"x": 2, "y": 3}, "dialogType": 1, "delyTime": 1.5},
        {"moveStep": 1, "from": {"x": -999999, "y": -999999}, "triggerWindow": "UIStageInfo", "windowAction": 0},
        {"moveStep": 0, "triggerWindow": "UIStageInfo", "windowAction": 1}]})");
    ASSERT_EQ(script.ftueItems.size(), 3u);
    const FtueItem& first = script.ftueItems[0];
    EXPECT_EQ(first.from, Position(0, 0));
    // A missing "from" reads as cell (0, 0), which counts as available. A script has to write
    // -999999 for both coordinates, as the second item does, to say that there is no cell.
    EXPECT_TRUE(first.from.IsAvailable());
    EXPECT_EQ(first.to, Position(2, 3));
    EXPECT_EQ(first.dialogType, DialogType::Button);
    EXPECT_FLOAT_EQ(first.delyTime, 1.5f);
    EXPECT_FALSE(script.ftueItems[1].from.IsAvailable());

    // Steps are matched by moveStep and not by place in the list: the first and third items both
    // have 0, so step 0 gives two.
    EXPECT_EQ(script.GetGameFtue(0).size(), 2u);
    EXPECT_EQ(script.GetGameFtue(1).size(), 1u);
    EXPECT_TRUE(script.GetGameFtue(7).empty());
    // The window name is exact, and only the asked action counts.
    EXPECT_EQ(script.GetWindowFtue("UIStageInfo", 0).size(), 1u);
    EXPECT_TRUE(script.GetWindowFtue("uistageinfo", 0).empty());
    // The end is the last item in the list, even though its moveStep of 0 is lower than the 1 of
    // the item before it.
    EXPECT_TRUE(script.IsEndFtue(&script.ftueItems[2]));
    EXPECT_FALSE(script.IsEndFtue(&script.ftueItems[1]));
}

TEST_F(FtueManagerTest, GameProgressIsOverwrittenNotMaximised) {
    FtueManager::SetFtueFinishedStage(FtueType::Game, 8);
    EXPECT_TRUE(FtueManager::IsFtueFinished(FtueType::Game, 8));
    // One number is kept for the type, so writing 3 after 8 makes stage 8 count as unfinished
    // again.
    FtueManager::SetFtueFinishedStage(FtueType::Game, 3);
    EXPECT_FALSE(FtueManager::IsFtueFinished(FtueType::Game, 8));
    EXPECT_TRUE(FtueManager::IsFtueFinished(FtueType::Game, 3));
    EXPECT_EQ(DB::GetInt(levelui::keys::FtueType_.With("0")), 3);
}

TEST_F(FtueManagerTest, MapScriptsAreFinishedByTheirOwnKeyOrByTheTypeWideOne) {
    EXPECT_FALSE(FtueManager::IsFtueFinished(FtueType::Map, 10103));
    FtueManager::SetFtueFinishedStage(FtueType::Map, 10103);
    // The script's own key holds a plain 1 as a flag, with the stage in the key's name; the
    // type-wide key holds a stage number instead.
    EXPECT_EQ(DB::GetInt(levelui::keys::FtueType_.With("1_10103")), 1);
    EXPECT_TRUE(FtueManager::IsFtueFinished(FtueType::Map, 10103));
    // A type-wide 40 covers the stages up to it: 20 is finished without a key of its own, 60 is
    // not.
    DB::SetInt(levelui::keys::FtueType_.With("2"), 40);
    EXPECT_TRUE(FtueManager::IsFtueFinished(FtueType::PreGameItem, 20));
    EXPECT_FALSE(FtueManager::IsFtueFinished(FtueType::PreGameItem, 60));
}

TEST_F(FtueManagerTest, SelectionKeepsAnUnfinishedScriptAndDropsAFinishedOne) {
    core::GlobalVars::Instance().CurStageNum = 3;
    const auto three = Add("3_0", 3, FtueType::Game);
    Add("4_0", 4, FtueType::Game);
    // With -1 the stage comes from CurStageNum, here 3, so "3_0" is chosen over "4_0".
    manager.LoadStageFtue(FtueType::Game, -1);
    EXPECT_EQ(manager.CurrentFtue, three);
    EXPECT_TRUE(manager.HasFtue());
    EXPECT_TRUE(manager.SetCurrentFtue(FtueType::Game));
    // Asking for another type reports false while a Game script is current.
    EXPECT_FALSE(manager.SetCurrentFtue(FtueType::Map));

    // An unfinished script of the same type stays current, whatever the stage.
    manager.LoadStageFtue(FtueType::Game, 4);
    EXPECT_EQ(manager.CurrentFtue, three);

    manager.FinishedFtue();
    EXPECT_EQ(manager.CurrentFtue, nullptr);
    EXPECT_TRUE(three->finished);
    // The stage recorded is the finished script's 3, not the 4 that was last asked for.
    EXPECT_EQ(DB::GetInt(levelui::keys::FtueType_.With("0")), 3);
    // A script recorded as done is not selected again.
    manager.LoadStageFtue(FtueType::Game, 3);
    EXPECT_EQ(manager.CurrentFtue, nullptr);
}

TEST_F(FtueManagerTest, ABVariantHasNoFallbackAndANetworkScriptWaitsForTheLogin) {
    EXPECT_EQ(manager.GetFtueData(5, FtueType::Game, true), nullptr);
    Add("5_0", 5, FtueType::Game);
    // The plain "5_0" is now in the map, yet asking for the variant still gives null until "5_0_B"
    // is added.
    EXPECT_EQ(manager.GetFtueData(5, FtueType::Game, true), nullptr);
    Add("5_0_B", 5, FtueType::Game);
    EXPECT_NE(manager.GetFtueData(5, FtueType::Game, true), nullptr);

    const auto net = Add("10104_1", 10104, FtueType::Map);
    net->checkNet = true;
    // Assigned directly, past the selection, so that HasFtue alone is tested: it reports false
    // although a script is current, because checkNet is set and nobody has logged in.
    manager.CurrentFtue = net;
    EXPECT_FALSE(manager.HasFtue());
}

// A bracketed hex colour opens a tag and [-] closes it; text without markup comes back unchanged.
TEST(UIFTUENewTest, ColourMarkupBecomesRichText) {
    EXPECT_EQ(UIFTUENew::ToRichText("Swipe the [FFC622]tomato[-]!"), "Swipe the <color=#FFC622>tomato</color>!");
    EXPECT_EQ(UIFTUENew::ToRichText("plain"), "plain");
}

} // namespace
} // namespace levelui
