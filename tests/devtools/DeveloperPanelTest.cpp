/*
 * Presses the buttons of the developer panel and of the content files window as a tester would,
 * and checks the tip shown, the player's record and the stored values. The fixture builds the UI
 * roots, creates the application and the window manager and opens both gates, the developer build
 * and developer mode. The panel is reached through a toggle and a current instance, so a test has
 * to know whether it is open. Windows, tips and timers move only when RunWindows steps them. The
 * last tests create the content window directly and read its text with Shown.
 */
#include "account/login/CloudLoginManager.h"
#include "ads_analytics/sdk/AdSdks.h"
#include "app/QuesselApplication.h"
#include "app/StoredKeys.h"
#include "cloud/CloudStore.h"
#include "content/DownloadManager.h"
#include "content/GameBundleManager.h"
#include "content/StoredKeys.h"
#include "content/files/BundleDownloadManager.h"
#include "content/files/FileAssetManager.h"
#include "core/StoredKeys.h"
#include "core/base/ThreadManager.h"
#include "core/base/Timer.h"
#include "core/config/GameEnviroment.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/LocalUser.h"
#include "devtools/UITest.h"
#include "devtools/bundles/UIBundleDetail.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "live/LiveTest.h"
#include "live/StoredKeys.h"
#include "live/battle_pass/BattlePassManager.h"
#include "live/hearts/HeartManager.h"
#include "live/online_time/OnlineAnalyticsManager.h"
#include "map/scene/MapGlobal.h"
#include "ui/overlays/UITips.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowHost.h"

#include <nlohmann/json.hpp>

namespace devtools {
namespace {

using core::DB;
using ui::UIManager;

// Supplies the real tips window, so that Tip can read the message from the label the player would
// see.
struct Overlays : ui::WindowHost {
    std::shared_ptr<ui::TipsWindow> CreateTips() override { return std::make_shared<ui::UITips>(); }
};

// The panel on its real layout, in a developer build with developer mode on.
class DeveloperPanelTest : public live::LiveTest {
protected:
    DeveloperPanelTest() {
        // These named roots are where windows and tips are attached, so the scene is loaded before
        // the window manager is created.
        engine::Scene::Load("Roots", engine::Template(engine::Json::parse(R"({"children": [
            {"name": "Camera", "components": [{"type": "Camera"}]},
            {"name": "UGUIRootUI", "tag": "UGUIRootUI", "components": [{"type": "Canvas", "camera": "Camera"}],
             "children": [{"name": "UIRoot"}, {"name": "TipsRoot"}, {"name": "WaitingRoot"}]}]})")));
        content::GameBundleManager::LoadPackagedBundles();
        app::QuesselApplication::Create();
        UIManager::Create();
        ui::WindowHost::Wire(std::make_shared<Overlays>());
        // Both this setting and the flag below must be on, or the toggle opens nothing.
        engine::Settings::Set("DeveloperBuild", "true");
        core::GameEnviroment::Instance().OpenDevModeOnMobile = true;
    }

    // Steps sixty times for each second, so 0.5 gives 30 turns. The managers are updated by hand
    // after the frames of each turn; without that, windows, queued work and timers would stand
    // still.
    void RunWindows(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            RunFrames();
            UIManager::Instance().Update();
            core::ThreadManager::Update();
            core::Timer::Update();
        }
    }

    // The call is a toggle: with the panel already open it would close it and return null.
    static std::shared_ptr<UITest> OpenPanel() {
        UITest::ShowOrHideUITest();
        return UITest::Current();
    }

    static void Type(const UITest& panel, std::string_view input, std::string text) {
        panel.Child<engine::TextInput>(input).SetText(std::move(text));
    }

    // Gives an empty string when there is no tip root, no text node or a hidden one, so a
    // comparison fails cleanly instead of touching a null node.
    static std::string Tip() {
        const engine::NodeHandle tips = UIManager::Instance().GetUGUITipsRoot();
        const engine::NodeHandle text = tips ? tips->FindDeep("Text") : nullptr;
        return text && text->IsActiveInHierarchy() ? text->Get<engine::Label>()->Text() : std::string();
    }
};

TEST_F(DeveloperPanelTest, TheTestButtonOpensAndClosesThePanelAndAClosingButtonForgetsIt) {
    const std::shared_ptr<UITest> panel = OpenPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsVisible());
    UITest::ShowOrHideUITest();
    EXPECT_FALSE(UITest::Current());

    // The returned pointer lives to the end of the statement, so the panel survives a press that
    // closes it. The last check then opens it again with one toggle, which shows that the closed
    // panel was forgotten.
    OpenPanel()->Press("ServerTestBtn");
    EXPECT_FALSE(UITest::Current());
    EXPECT_TRUE(OpenPanel());
}

TEST_F(DeveloperPanelTest, NothingOpensOutsideADeveloperBuildOrDeveloperMode) {
    // Each gate is shut alone while the other is open, so either of them is enough to stop the
    // panel.
    engine::Settings::Set("DeveloperBuild", "false");
    EXPECT_FALSE(OpenPanel());
    engine::Settings::Set("DeveloperBuild", "true");
    core::GameEnviroment::Instance().OpenDevModeOnMobile = false;
    EXPECT_FALSE(OpenPanel());
}

TEST_F(DeveloperPanelTest, BadNumbersGetTheTipAndChangeNothing) {
    const std::shared_ptr<UITest> panel = OpenPanel();
    // The coins are set on the record only, so a stored value found later could only come from one
    // of the presses.
    core::LocalUser::Current().Coins = 70;
    struct Case {
        const char* input;
        const char* button;
    };
    for (const Case& bad : {Case{"GoldTest/CoinsInput", "CoinsBtn"}, Case{"BattlePassInput", "BattlePassBtn"},
                            Case{"PiggyBankInput", "PiggyBankBtn"}, Case{"LevelInput", "TestJumpBtn"},
                            Case{"SaturationInput", "TestSaturationBtn"}}) {
        // The texts are no number at all, a number with a tail, which must not be read as 12, and
        // one beyond the 32-bit range.
        for (const char* text : {"abc", "12x", "99999999999"}) {
            Type(*panel, bad.input, text);
            panel->Press(bad.button);
            EXPECT_EQ(Tip(), std::string("输入格式错误：") + text) << bad.button;
            // The time lets this tip run out, so the next check reads the message of its own
            // press.
            RunWindows(3.1f);
        }
    }
    EXPECT_EQ(core::LocalUser::Current().Coins, 70);
    EXPECT_FALSE(DB::HasKey(core::keys::Coins));
    EXPECT_EQ(core::LocalUser::Current().CurStage, 1);

    // A good number on the same button shows that the refusals came from the text: it reaches the
    // record, the store and the label.
    Type(*panel, "GoldTest/CoinsInput", "1234");
    panel->Press("CoinsBtn");
    EXPECT_EQ(core::LocalUser::Current().Coins, 1234);
    EXPECT_EQ(DB::GetInt(core::keys::Coins), 1234);
    EXPECT_EQ(panel->Child<engine::Label>("GoldTest/Coins").Text(), "1234");
}

TEST_F(DeveloperPanelTest, PlayRefusesALevelThatHasNoFile) {
    const std::shared_ptr<UITest> panel = OpenPanel();
    // The text is a proper number, but no level has it. It gets the same tip, the stage stays at 1
    // and the panel stays open.
    Type(*panel, "LevelInput", "987654");
    panel->Press("TestPlayBtn");
    EXPECT_EQ(Tip(), "输入格式错误：987654");
    EXPECT_EQ(core::GlobalVars::Instance().CurStageNum, 1);
    EXPECT_TRUE(UITest::Current());
}

TEST_F(DeveloperPanelTest, UsingAHeartNeverTakesTheCountBelowZero) {
    // The count is stored before the manager is created, so that it starts with one heart. The
    // second press finds none left and must keep both the count and the store at 0.
    DB::SetInt(core::keys::HeartCount, 1);
    live::HeartManager& hearts = live::HeartManager::Create();
    const std::shared_ptr<UITest> panel = OpenPanel();
    panel->Press("UseHeart");
    EXPECT_EQ(hearts.HeartCount(), 0);
    panel->Press("UseHeart");
    EXPECT_EQ(hearts.HeartCount(), 0);
    EXPECT_EQ(DB::GetInt(core::keys::HeartCount), 0);
}

TEST_F(DeveloperPanelTest, SwitchesFlipAndSayWhichWayTheyWent) {
    const std::shared_ptr<UITest> panel = OpenPanel();
    // The group is 0 or 1, so 1 - group is the other one and two presses lead back to the start.
    const int group = core::LocalUser::Current().ABTest;
    panel->Press("ChangeABBtn");
    EXPECT_EQ(Tip(), "AB用户切换为：" + std::to_string(1 - group));
    EXPECT_EQ(DB::GetInt(core::keys::ABTest), 1 - group);
    // The record's group picks the B levels, so the switch reaches them at once.
    EXPECT_EQ(core::LocalUser::Current().ABTest, 1 - group);
    RunWindows(3.1f);
    panel->Press("ChangeABBtn");
    EXPECT_EQ(DB::GetInt(core::keys::ABTest), group);
    RunWindows(3.1f);

    panel->Press("DebugLogBtn");
    // The switch is the presence of the key, not its value: turning the log off deletes it.
    EXPECT_TRUE(DB::HasKey(core::keys::GameDebugLog));
    EXPECT_EQ(Tip(), "开启log显示");
    RunWindows(3.1f);
    panel->Press("DebugLogBtn");
    EXPECT_FALSE(DB::HasKey(core::keys::GameDebugLog));
    EXPECT_EQ(Tip(), "关闭log显示");

    panel->Press("Performance2Btn");
    EXPECT_EQ(DB::GetInt(core::keys::Performance), 2);
}

TEST_F(DeveloperPanelTest, TheGrantingButtonsAddWhatTheySayAndShowIt) {
    core::GameUserItemManager& items = core::GameUserItemManager::Instance();
    // The manager has to exist before its reset button is pressed at the end of this test.
    live::OnlineAnalyticsManager::Create();
    const std::shared_ptr<UITest> panel = OpenPanel();
    panel->Press("AddOneHeart");
    EXPECT_EQ(items.GetItemCount(core::PurchasedItem::Item_AddOneHeart), 1);
    EXPECT_EQ(panel->Child<engine::Label>("AddOneHeartLabel").Text(), "1");

    Type(*panel, "GoldTest/CoinsInput", "55");
    // Both buttons read the same input, so 55 is added to the coins gained and to the coins used.
    // One is checked on the record, the other in the store and on its label.
    panel->Press("CoinsGetBtn");
    panel->Press("CoinsUseBtn");
    EXPECT_EQ(core::LocalUser::Current().Coins_Get, 55);
    EXPECT_EQ(DB::GetInt(core::keys::Coins_Use), 55);
    EXPECT_EQ(panel->Child<engine::Label>("GoldTest/CoinsUse").Text(), "55");

    panel->Press("ChallengeForceOpenBtn");
    // As with the log switch, the key being there means on, and the second press removes it.
    EXPECT_TRUE(DB::HasKey(live::keys::DB_ChallengeForceOpenBtn));
    EXPECT_EQ(Tip(), "活动Debug开启");
    RunWindows(3.1f);
    panel->Press("ChallengeForceOpenBtn");
    EXPECT_FALSE(DB::HasKey(live::keys::DB_ChallengeForceOpenBtn));
    EXPECT_EQ(Tip(), "活动Debug关闭");
    RunWindows(3.1f);
    panel->Press("OnlineAnalyticsBtn");
    EXPECT_EQ(Tip(), "在线时长重置");

    // The bundle button swaps the panel for the content files window.
    panel->Press("BuffBundleTestBtn");
    // The change of windows needs a few frames before the panel is gone and the new window is
    // found.
    RunWindows(0.1f);
    EXPECT_FALSE(UITest::Current());
    const std::shared_ptr<ui::UI> window = UIManager::Instance().GetUI("UIBundleDetail");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsVisible());
}

TEST_F(DeveloperPanelTest, ClearingTheServerDataDoesNothingWithoutACloudLogin) {
    // The cloud managers exist but nobody is logged in, so the press reaches the login check and
    // goes no further.
    cloud::CloudStore::Create();
    account::CloudLoginManager::Create();
    DB::SetInt(core::keys::NewPlayerFinished, 1);
    const std::shared_ptr<UITest> panel = OpenPanel();
    panel->Press("TestClearServerDataBtn");
    // Half a second gives a question box time to appear, so its absence means something.
    RunWindows(0.5f);
    EXPECT_EQ(UITest::Current(), panel);
    EXPECT_FALSE(UIManager::Instance().GetUI("UIMessageBox"));
    EXPECT_TRUE(DB::HasKey(core::keys::NewPlayerFinished));
}

TEST_F(DeveloperPanelTest, HidingObjectsTakesOneGroupAPressTheLooseObjectsFirst) {
    // The loose objects include one that is already hidden. It must not use up a press, and both
    // managers have a Chapter1, so names alone would not tell them apart.
    engine::Scene::Load("Town", engine::Template(engine::Json::parse(R"({"children": [{"name": "MapRoot", "children": [
        {"name": "BuildingManager", "children": [{"name": "Chapter1"}]},
        {"name": "JungleManager", "children": [{"name": "Chapter1"}, {"name": "Chapter2"}]},
        {"name": "StaticObjects", "children": [{"name": "Hidden", "active": false}, {"name": "Bench"},
                                               {"name": "Lamp"}]}]}]})")));
    const engine::NodeHandle root = engine::Scene::Find("MapRoot");
    ASSERT_TRUE(root);
    map::MapGlobal::Instance().mapRoot = root;
    const std::shared_ptr<UITest> panel = OpenPanel();
    // Looks up the group first and then the name inside it, which keeps the two Chapter1 nodes
    // apart.
    const auto active = [&root](const char* group, const char* name) {
        return root->FindDeep(group)->FindDeep(name)->IsActiveSelf();
    };
    // The order in which presses must hide things: loose objects one by one, then the jungle
    // chapters, then the buildings.
    const std::vector<std::pair<const char*, const char*>> order = {{"StaticObjects", "Bench"},
                                                                    {"StaticObjects", "Lamp"},
                                                                    {"JungleManager", "Chapter1"},
                                                                    {"JungleManager", "Chapter2"},
                                                                    {"BuildingManager", "Chapter1"}};
    for (size_t press = 0; press < order.size(); ++press) {
        panel->Press("Map3Btn");
        // After press number p, entries 0 to p are hidden and the later ones still show. At press
        // 2, Bench, Lamp and the jungle's Chapter1 are off and the last two are on.
        for (size_t k = 0; k < order.size(); ++k)
            EXPECT_EQ(active(order[k].first, order[k].second), k > press) << "press " << press << ", " << k;
    }
    // With everything hidden a press changes nothing.
    panel->Press("Map3Btn");
    EXPECT_FALSE(active("StaticObjects", "Hidden"));
}

TEST_F(DeveloperPanelTest, TheUserPriceButtonOpensTheMediationDebugger) {
    struct Mediation : ads_analytics::AdMediationSdk {
        void ShowMediationDebugger() override { ++shown; }
        int shown = 0;
    };
    const auto mediation = std::make_shared<Mediation>();
    ads_analytics::AdMediationSdk::Wire(mediation);
    OpenPanel()->Press("TestUserPriceBtn");
    EXPECT_EQ(mediation->shown, 1);
}

TEST_F(DeveloperPanelTest, ClosingDeveloperModeStoresItAndClosesTheWayIn) {
    OpenPanel()->Press("CloseDEVBtn");
    EXPECT_FALSE(core::GameEnviroment::Instance().OpenDevModeOnMobile);
    EXPECT_EQ(DB::GetInt(core::keys::HasOpenDevMode), 0);
    // Switching the mode off leaves the open panel usable. Only after it is closed does the toggle
    // refuse to open it.
    UITest::Current()->Press("CloseBtn");
    EXPECT_FALSE(OpenPanel());
}

TEST_F(DeveloperPanelTest, TheBundleWindowListsTwoHundredPathsUnderTheFullCount) {
    std::vector<std::string> paths;
    paths.reserve(250);
    for (int i = 0; i < 250; ++i)
        paths.push_back("buildres/file" + std::to_string(i));
    const std::string text = UIBundleDetail::PathList("全资源：250", paths);
    EXPECT_TRUE(text.starts_with("全资源：250\nbuildres/file0\n"));
    // Each path has a line break before it and none after, so 200 breaks mean 200 paths, file0 to
    // file199, while the heading still gives the full 250.
    EXPECT_EQ(std::ranges::count(text, '\n'), 200);
    EXPECT_TRUE(text.ends_with("\nbuildres/file199"));
}

TEST_F(DeveloperPanelTest, TheBundleWindowSaysWhatItDidAndDeletesTheFlagOnlyWhenAsked) {
    content::DownloadManager::Create();
    // The window is used without being shown: its methods set the text that Shown returns, and no
    // frames are run.
    const auto window = std::make_shared<UIBundleDetail>();
    window->ShowURL();
    EXPECT_TRUE(window->Shown().starts_with("下载地址为："));
    window->ShowBundleDir();
    EXPECT_EQ(window->Shown(), engine::Host::ProfileFolder().string());

    // The stored version is the flag. The first delete must leave it in place and the second must
    // remove it, and the two messages tell them apart.
    DB::SetInt(content::keys::FileAssetVersion, 7);
    window->DeleteUnpack();
    EXPECT_EQ(window->Shown(), "删除Unpack包完成（不含标志位）");
    EXPECT_TRUE(DB::HasKey(content::keys::FileAssetVersion));
    window->DeleteUnpackAndFlag();
    EXPECT_EQ(window->Shown(), "删除Unpack包完成（含标志位）");
    EXPECT_FALSE(DB::HasKey(content::keys::FileAssetVersion));

    // The download button of a group starts nothing and says so.
    window->OnDownloadClick("Chapter3_5");
    EXPECT_EQ(window->Shown(), "下载中");
    // The error is expected here, so it is collected and compared.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("OnDownloadClick未实现")));
    window->Release();
}

TEST_F(DeveloperPanelTest, TheBundleWindowHasARowPerDownloadGroupWhoseCheckCountsItsMissingFiles) {
    content::DownloadManager::Create();
    const std::vector<std::string> groups = content::FileAssetManager::GetDownloadGroup();
    // With no groups the loop below would check nothing and still pass.
    ASSERT_FALSE(groups.empty());
    const auto window = std::make_shared<UIBundleDetail>();
    UIManager::Instance().ShowUI(window);
    RunWindows(1);
    const engine::NodeHandle rows = window->Find("DownloadGroup");
    ASSERT_TRUE(rows);
    // The rows come from a template, which itself must stay hidden.
    EXPECT_FALSE(window->Find("template")->IsActiveSelf());
    for (const std::string& group : groups) {
        const engine::NodeHandle row = rows->Find(group);
        ASSERT_TRUE(row) << group;
        EXPECT_EQ(row->FindDeep("GroupText")->Get<engine::Label>()->Text(), group);
        // The buttons carry the group's name followed by Download or Check, which is how the right
        // one is found in a row.
        ASSERT_TRUE(row->FindDeep(group + "Download")) << group;
        row->FindDeep(group + "Check")->Get<engine::Button>()->Click();
        // The number shown is compared with a direct count for the same group, so the test does
        // not depend on which files are present.
        const int missing = content::BundleDownloadManager::Instance().CheckFileDownloadByTag(group);
        EXPECT_EQ(window->Shown(), "未下载资源：" + std::to_string(missing)) << group;
    }
    window->Release();
}

TEST_F(DeveloperPanelTest, TheBundleWindowSwitchesTheDownloaderAndAlwaysChecksWithTheCheckOn) {
    content::DownloadManager& downloads = content::DownloadManager::Create();
    const auto window = std::make_shared<UIBundleDetail>();
    // The starting state is read and not assumed; two presses must bring it back.
    const bool before = downloads.IsCloseDownloadCheck();
    window->OpenDebug();
    EXPECT_NE(downloads.IsCloseDownloadCheck(), before);
    window->OpenDebug();
    EXPECT_EQ(downloads.IsCloseDownloadCheck(), before);

    // The third press leaves the flag opposite to where it began. CheckDownload must end with the
    // check on, which reads as false because the flag says that it is closed.
    window->OpenDebug();
    window->CheckDownload();
    EXPECT_FALSE(downloads.IsCloseDownloadCheck());

    window->ChangeURL();
    EXPECT_TRUE(downloads.IsTestServer());
    window->DownloadPause();
    EXPECT_TRUE(downloads.IsPauseDownload());
    window->Release();
}

} // namespace
} // namespace devtools
