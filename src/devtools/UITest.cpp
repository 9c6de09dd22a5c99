/*
 * Wires the buttons of a debug panel to actions that change progress, coins, hearts and live
 * features through their managers. The constructor registers its buttons through Bind, which keeps
 * each action by name as well, so that Press can run what a tap runs. Handlers that need a whole
 * number read it through ReadInt and stop before changing anything when the text does not parse.
 * One weak pointer, shared by ShowOrHideUITest, Current and ClosePanel, records which panel is
 * open. Handlers that leave the panel therefore go through ClosePanel rather than Close, or the
 * record would outlast the window.
 */
#include "devtools/UITest.h"

#include "account/login/CloudLoginManager.h"
#include "account/sync/CloudConnect.h"
#include "ads_analytics/GameADS.h"
#include "ads_analytics/bridge/OmbrixADS.h"
#include "board/data/StageData.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/GameEnviroment.h"
#include "core/device/DeviceInfo.h"
#include "core/helpers/Util.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/LocalUser.h"
#include "core/player/PaymentManager.h"
#include "devtools/DeveloperTools.h"
#include "devtools/TestEnviroment.h"
#include "devtools/bundles/UIBundleDetail.h"
#include "devtools/diagnostics/MissionAutoTest.h"
#include "engine/platform/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFilters.h"
#include "engine/util/Enum.h"
#include "engine/util/Numbers.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "live/StoredKeys.h"
#include "live/battle_pass/BattlePassManager.h"
#include "live/hearts/HeartManager.h"
#include "live/online_time/OnlineAnalyticsManager.h"
#include "live/piggy_bank/PiggyBankManager.h"
#include "live/sandwich/SandwichChallengeManager.h"
#include "live/stage/StageEventManager.h"
#include "live/version_update/VersionUpdateManager.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MultiMapManager.h"
#include "mapwindows/UIMission.h"
#include "missions/MissionManager.h"
#include "story/StoryManager.h"
#include "ui/hud/TownHud.h"
#include "ui/loading/UILoadingGame.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/windows/UIManager.h"

#include <fmt/format.h>

namespace devtools {

using core::DB;
using core::LocalUser;
using core::PurchasedItem;
using ui::UIManager;

namespace {

// Weak on purpose: the record must not keep a panel alive once its owner has dropped it.
struct Open {
    std::weak_ptr<UITest> ui;
};

Open& Panel() {
    return engine::Singletons::Get<Open>();
}

void Tip(const std::string& text) {
    UIManager::Instance().ShowTips(text, false);
}

// The HUD may be absent, in which case there is nothing to refresh and the call does nothing.
void RefreshHudMenu() {
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->RefreshMenu();
}

void RefreshHudHearts() {
    if (ui::TownHud* hud = ui::TownHud::Find()) {
        hud->RefreshHeart(true);
        hud->RefreshMenu();
    }
}

// With `add` false this only looks, so reading the current value does not put a filter on the
// camera. Null when there is no map, no map camera, or, for a plain look, no filter.
engine::Handle<engine::SaturationFilter> MapSaturation(bool add) {
    map::MapGlobal* global = map::MapGlobal::Find();
    if (!global || !global->MapCamera)
        return nullptr;
    engine::Node& camera = global->MapCamera->Owner();
    return add ? camera.GetOrAdd<engine::SaturationFilter>() : camera.Get<engine::SaturationFilter>();
}

} // namespace

// The layout must contain each child named here: Child yields a reference, and the stored pointers
// are used later without a null check. They point into this window's own nodes, so they must not
// be kept beyond it.
UITest::UITest()
    : UI("UITest", HudState::NotChange, ShowType::Normal), m_levelInput(&Child<engine::TextInput>("LevelInput")),
      m_storyInput(&Child<engine::TextInput>("StortyInput")), m_chapterInput(&Child<engine::TextInput>("ChapterInput")),
      m_majorProgressInput(&Child<engine::TextInput>("MajorProgressInput")),
      m_coinsInput(&Child<engine::TextInput>("GoldTest/CoinsInput")),
      m_saturationInput(&Child<engine::TextInput>("SaturationInput")),
      m_coinUse(&Child<engine::Label>("GoldTest/CoinsUse")), m_coinGet(&Child<engine::Label>("GoldTest/CoinsGet")),
      m_coin(&Child<engine::Label>("GoldTest/Coins")), AddOneHeartLabel(&Child<engine::Label>("AddOneHeartLabel")),
      m_battlePassInput(&Child<engine::TextInput>("BattlePassInput")),
      m_piggyBankInput(&Child<engine::TextInput>("PiggyBankInput")) {
    Bind("TestPlayBtn", [this] { OnPlay(); });
    Bind("TestJumpBtn", [this] {
        if (const std::optional<int> level = ReadInt(*m_levelInput))
            live::StageEventManager::JumpStage(*level);
    });
    Bind("TestStoryBtn", [this] { OnStory(); });
    Bind("TestAddCoinBtn", [] {
        core::PaymentManager::Instance().AddCoins(10000, "Test", "Test");
        RefreshHudMenu();
    });
    Bind("TestClearLocalDataBtn", [this] { OnClearLocalData(); });
    Bind("Map1Btn", [this] { OnMap(0); });
    Bind("Map2Btn", [this] { OnMap(1); });
    Bind("Map3Btn", [this] { OnHideMapGroup(); });
    Bind("MissionBtn", [this] { OnMission(); });
    Bind("MissionTestAutoBtn", [this] { OnMissionAutoTest(); });
    Bind("TestClearServerDataBtn", [this] { OnClearServerData(); });
    Bind("TestSyncServerDataBtn", [] { LocalUser::UploadUserData(nullptr, nullptr, true); });
    Bind("ServerTestBtn", [this] { ClosePanel(); });
    // Names run from Performance0Btn to Performance3Btn. The tier is captured by value because the
    // loop variable is gone by the time a button is pressed; pressing Performance2Btn stores 2.
    for (int tier = 0; tier < 4; ++tier)
        Bind(fmt::format("Performance{}Btn", tier), [tier] { DB::SetInt(core::keys::Performance, tier); });
    Bind("AddOneHeart", [this] { OnAddOneHeart(); });
    Bind("AddFreeHeart", [] {
        core::GameUserItemManager::Instance().AddItem(PurchasedItem::Item_InfiniteHeart30Min);
        RefreshHudHearts();
    });
    Bind("UseHeart", [this] { OnUseHeart(); });
    Bind("ClearFreeHeart", [] {
        live::HeartManager::Instance().ClearHeartFree(1);
        RefreshHudHearts();
    });
    Bind("CoinsGetBtn", [this] { OnSetCoins(core::keys::Coins_Get); });
    Bind("CoinsUseBtn", [this] { OnSetCoins(core::keys::Coins_Use); });
    Bind("CoinsBtn", [this] { OnSetCoins(core::keys::Coins); });
    Bind("TestSaturationBtn", [this] { OnAddStars(); });
    Bind("SandwichBtn", [] { live::SandwichChallengeManager::Instance().ResetAll(); });
    Bind("CloseDEVBtn", [this] { OnCloseDeveloperMode(); });
    Bind("BuffBundleTestBtn", [this] { OnBundleDetail(); });
    Bind("TestUserPriceBtn", [] {
        if (const engine::Handle<ads_analytics::OmbrixADS> bridge = ads_analytics::OmbrixADS::Instance())
            bridge->ShowDebug();
    });
    Bind("ChangeABBtn", [this] { OnChangeAB(); });
    Bind("BattlePassBtn", [this] { OnBattlePass(); });
    Bind("PiggyBankBtn", [this] { OnPiggyBank(); });
    Bind("DebugLogBtn", [this] { OnToggleKey(core::keys::GameDebugLog, "开启log显示", "关闭log显示"); });
    Bind("ChallengeForceOpenBtn",
         [this] { OnToggleKey(live::keys::DB_ChallengeForceOpenBtn, "活动Debug开启", "活动Debug关闭"); });
    Bind("OnlineAnalyticsBtn", [this] { OnResetOnlineTime(); });
    Bind("CloseBtn", [this] { ClosePanel(); });

    AddOneHeartLabel->SetText(
        std::to_string(core::GameUserItemManager::Instance().GetItemCount(PurchasedItem::Item_AddOneHeart)));
    RefreshCoins();
    ShowDeviceInfo();
    // Only looks for the filter, so opening the panel leaves the picture as it is. Without a
    // filter the field starts at 1.
    const engine::Handle<engine::SaturationFilter> saturation = MapSaturation(false);
    m_saturationInput->SetText(saturation ? engine::ToText(saturation->saturation) : "1");
}

void UITest::ShowOrHideUITest() {
    // Comes before both branches, so when it fails an open panel is not closed from here either.
    if (!DeveloperTools::Reachable())
        return;
    if (const std::shared_ptr<UITest> open = Current()) {
        open->ClosePanel();
        return;
    }
    const auto panel = std::make_shared<UITest>();
    // The local shared pointer keeps the new panel alive until ShowUI has received it, which the
    // weak record could not do. Recording it first lets Current find the panel while it is being
    // shown.
    Panel().ui = panel;
    UIManager::Instance().ShowUI(panel);
}

std::shared_ptr<UITest> UITest::Current() {
    std::shared_ptr<UITest> open = Panel().ui.lock();
    // A released window can still be held by someone for a while, so a pointer that locks is not
    // enough to count as open.
    return open && !open->IsReleased() ? open : nullptr;
}

// Runs the first action registered under the name; an unknown name does nothing. Returning
// straight after the action matters, because the action may close this panel and the list must not
// be walked any further.
void UITest::Press(std::string_view button) {
    for (auto& [name, action] : m_actions) {
        if (name == button) {
            engine::Invoke(action);
            return;
        }
    }
}

void UITest::Bind(std::string_view button, engine::Action action) {
    // The copy has to be stored before the move below. In the other order the list would keep a
    // moved-from action and Press would lose the button.
    m_actions.emplace_back(std::string(button), action);
    SetButttonEvent(button, std::move(action));
}

void UITest::ClosePanel() {
    // Clears the record only if it names this panel, so that closing an older one cannot forget a
    // newer one. After the reset Current returns null, whatever Close still has to do.
    if (Panel().ui.lock().get() == this)
        Panel().ui.reset();
    Close();
}

std::optional<int> UITest::ReadInt(const engine::TextInput& input) const {
    const std::optional<int> value = engine::TryParseInt(input.Text());
    if (!value)
        Tip("输入格式错误：" + input.Text());
    return value;
}

void UITest::OnPlay() {
    const std::optional<int> level = ReadInt(*m_levelInput);
    if (!level)
        return;
    std::shared_ptr<board::StageData> data;
    // A load that throws and a load that returns null end the same way: the tip is shown, the
    // panel stays open and the globals keep their previous level.
    try {
        data = board::StageData::LoadStageData(*level);
    } catch (const std::exception&) {
        data = nullptr;
    }
    // Entering a level without its file would fail inside the level.
    if (!data) {
        Tip("输入格式错误：" + m_levelInput->Text());
        return;
    }
    core::GlobalVars& globals = core::GlobalVars::Instance();
    // The number and the data describe the same level and are set together, before the switch to
    // the game.
    globals.CurStageNum = *level;
    globals.CurStageData = std::move(data);
    ClosePanel();
    core::AppFlow::Get().GotoGame();
}

void UITest::OnStory() {
    // Copied before the panel closes, since the text field belongs to the panel. An empty field
    // just closes the panel.
    const std::string story = m_storyInput->Text();
    ClosePanel();
    if (story.empty())
        return;
    story::StoryManager& stories = story::StoryManager::Instance();
    // The HUD items are hidden and the state machine is told only when the story really started;
    // otherwise the town stays as it was.
    if (stories.StartStory(story, nullptr)) {
        if (ui::TownHud* hud = ui::TownHud::Find())
            hud->HideAllItem();
        stories.NotifyFsmStoryStart();
    }
}

void UITest::OnClearLocalData() {
    DB::DeleteAll();
    ui::UIMessageBox::ShowConfirm("已清除本地数据，将重启游戏", nullptr, "UIMessageTitle");
}

void UITest::OnMap(int index) {
    map::MultiMapManager& maps = map::MultiMapManager::Instance();
    // Asking for the map that is already current does nothing, so these buttons do not reload it.
    if (maps.GetCurrentMapIndex() != index)
        maps.LoadMap(index);
}

// Hides one object per press: the first child still active, searching the groups in the order
// listed. With two active children under StaticObjects, the first two presses hide those and the
// third moves on to JungleManager. A missing group is skipped, and once nothing is active a press
// has no effect.
void UITest::OnHideMapGroup() {
    map::MapGlobal* global = map::MapGlobal::Find();
    if (!global || !global->mapRoot)
        return;
    for (const char* group : {"StaticObjects", "JungleManager", "BuildingManager"}) {
        const engine::NodeHandle parent = global->mapRoot->FindDeep(group);
        if (!parent)
            continue;
        for (const engine::NodeHandle& child : parent->Children()) {
            if (child->IsActiveSelf()) {
                child->SetActive(false);
                return;
            }
        }
    }
}

void UITest::OnMission() {
    const std::optional<int> chapter = ReadInt(*m_chapterInput);
    // The second field is read only if the first one parsed, so two bad fields give one tip, not
    // two.
    const std::optional<int> major = chapter ? ReadInt(*m_majorProgressInput) : std::nullopt;
    if (!major)
        return;
    // The new progress goes in before the window, the HUD items and the buildings are refreshed.
    // Refreshing first would work from the old progress.
    missions::MissionManager::Instance().SetDataTest(*chapter, *major);
    UIManager::Instance().ForceDestory("UIMission");
    mapwindows::UIMission::SetRefreshItems();
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->ShowMapItems();
    account::CloudConnect::ReloadBuildingJungles();
    if (map::MapGlobal* global = map::MapGlobal::Find())
        global->MapEnable = true;
    map::MultiMapManager& maps = map::MultiMapManager::Instance();
    // Changes to map 3 only when exactly one map is open and map 3 is not the current one. The
    // change runs under the loading cover, which is hidden from the completion callback; the
    // handle is checked there because the cover may be gone by then.
    if (maps.GetTotalOpenMapNum() == 1 && maps.GetCurrentMapIndex() != 3) {
        ui::UILoadingGame::Cover([](engine::Handle<ui::UILoadingGame> loading) {
            map::MultiMapManager::Instance().ChangeMap(3, [loading] {
                if (loading)
                    loading->Hide();
            });
        });
    }
}

void UITest::OnMissionAutoTest() {
    const std::optional<int> chapter = ReadInt(*m_chapterInput);
    const std::optional<int> major = chapter ? ReadInt(*m_majorProgressInput) : std::nullopt;
    if (!major)
        return;
    if (TestEnviroment* environment = TestEnviroment::Instance()) {
        // The walk is added to the test environment's node, not to this panel, so it carries on
        // after ClosePanel. Both targets are set before AutoStart. Without a test environment the
        // press only closes the panel.
        const engine::Handle<MissionAutoTest> walk = environment->Owner().Add<MissionAutoTest>();
        walk->testChapter = *chapter;
        walk->testMajorProgress = *major;
        walk->AutoStart();
    }
    ClosePanel();
}

void UITest::OnClearServerData() {
    // Without a successful login the press is ignored and the panel stays open.
    if (!account::CloudLoginManager::Instance().IsLoginSuccess())
        return;
    ClosePanel();
    core::Util::ClearServerDataAlert();
}

void UITest::OnAddOneHeart() {
    core::GameUserItemManager& items = core::GameUserItemManager::Instance();
    items.AddItem(PurchasedItem::Item_AddOneHeart);
    AddOneHeartLabel->SetText(std::to_string(items.GetItemCount(PurchasedItem::Item_AddOneHeart)));
}

void UITest::OnUseHeart() {
    live::HeartManager& hearts = live::HeartManager::Instance();
    // Spending a heart that is not there would store a negative count.
    if (!hearts.HasHeart())
        return;
    hearts.UseHeart();
    RefreshHudHearts();
}

// The key is recognised by its address, so callers must pass the objects in core::keys themselves.
// A copy of Coins_Get would fall through to the last branch and change Coins in the player record.
void UITest::OnSetCoins(const core::StoredKey& key) {
    const std::optional<int> coins = ReadInt(*m_coinsInput);
    if (!coins)
        return;
    LocalUser& user = LocalUser::Current();
    if (&key == &core::keys::Coins_Get)
        user.Coins_Get = *coins;
    else if (&key == &core::keys::Coins_Use)
        user.Coins_Use = *coins;
    else
        user.Coins = *coins;
    // The player record and the stored value are written together. RefreshCoins reads the record,
    // so setting only the store would leave the labels showing the old amount.
    DB::SetInt(key, *coins);
    RefreshCoins();
}

void UITest::OnAddStars() {
    const std::optional<int> stars = ReadInt(*m_saturationInput);
    if (!stars)
        return;
    LocalUser& user = LocalUser::Current();
    // Must precede the sum below, which reads the star count with the new stars already in it.
    user.AddStar(*stars);
    // The added stars count twice, as the testers expect.
    const int total = *stars + missions::MissionManager::Instance().GetStarUse() + user.GetStar();
    // Adding 5 stars to a player who holds 10 and has used 20 gives 5 + 20 + 15 = 40. A player at
    // stage 30 then jumps to 40, while one at stage 50 stays there, so a jump from here never
    // moves backwards.
    if (user.CurStage < total) {
        live::StageEventManager::JumpStage(total);
        Tip("需要跳关同步下载");
    }
    RefreshHudMenu();
}

void UITest::OnCloseDeveloperMode() {
    // Cleared before the HUD refreshes its test button, so that the button is refreshed against
    // the new state. The panel itself stays open.
    core::GameEnviroment::Instance().OpenDevModeOnMobile = false;
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->RefreshTestBtn();
    DB::SetInt(core::keys::HasOpenDevMode, 0);
    ads_analytics::GameADS::SetOpenDebug(false);
    live::VersionUpdateManager::SetShowDebug(false);
}

void UITest::OnBundleDetail() {
    ClosePanel();
    UIManager::Instance().ShowUI(std::make_shared<UIBundleDetail>());
}

void UITest::OnChangeAB() {
    // The player record's group is the one that picks a level's B variant.
    LocalUser& user = LocalUser::Current();
    // Swaps 0 and 1, and relies on the group being one of the two: a stored 2 would become -1.
    user.ABTest = 1 - user.ABTest;
    DB::SetInt(core::keys::ABTest, user.ABTest);
    Tip("AB用户切换为：" + std::to_string(user.ABTest));
}

void UITest::OnBattlePass() {
    if (const std::optional<int> score = ReadInt(*m_battlePassInput)) {
        live::BattlePassManager::Instance().AddScore(*score);
        Tip("BattlePass加经验：" + std::to_string(*score));
    }
}

void UITest::OnPiggyBank() {
    if (const std::optional<int> coins = ReadInt(*m_piggyBankInput)) {
        live::PiggyBankManager::Instance().AddCoin(*coins);
        Tip("存钱罐加金币：" + std::to_string(*coins));
    }
}

// The presence of the key is the state, and its value is not looked at here. The first press
// stores 1 and shows `onTip`; the next deletes the key and shows `offTip`.
void UITest::OnToggleKey(const core::StoredKey& key, const char* onTip, const char* offTip) {
    if (DB::HasKey(key)) {
        DB::DeleteKey(key);
        Tip(offTip);
    } else {
        DB::SetInt(key, 1);
        Tip(onTip);
    }
}

void UITest::OnResetOnlineTime() {
    live::OnlineAnalyticsManager::Instance().ResetPlayToday();
    Tip("在线时长重置");
}

void UITest::OnTestSaturationBtn() {
    // Parsed as a decimal, unlike the fields that go through ReadInt, and before the filter is
    // requested, so bad text does not add one to the camera.
    const std::optional<float> value = engine::TryParseFloat(m_saturationInput->Text());
    if (!value) {
        Tip("输入格式错误：" + m_saturationInput->Text());
        return;
    }
    if (const engine::Handle<engine::SaturationFilter> saturation = MapSaturation(true))
        saturation->saturation = *value;
}

// Reads the player record, not the store, so a handler must update the record before calling this.
void UITest::RefreshCoins() {
    const LocalUser& user = LocalUser::Current();
    m_coinGet->SetText(std::to_string(user.Coins_Get));
    m_coinUse->SetText(std::to_string(user.Coins_Use));
    m_coin->SetText(std::to_string(user.Coins));
}

void UITest::ShowDeviceInfo() {
    // The label is optional, and without it no text is built. Without the device probe the memory
    // size and the Adreno number are shown as 0, and the model, brand and product are left out
    // even on Android.
    const engine::NodeHandle label = Find("DeviceInfo");
    if (!label)
        return;
    const engine::HostDevice& device = engine::Host::Device();
    const core::DeviceInfo* probe = core::DeviceInfo::Find();
    std::string text =
        fmt::format("pf:{}, mem:{},{}, adreno:{}, gpu:{}", engine::EnumName(core::DeviceInfo::Performance()),
                    engine::EnumName(core::DeviceInfo::Memory()), probe ? probe->systemMemorySize : 0,
                    probe ? probe->adrenoGpu : 0, device.graphicsName);
    if (device.platform == "Android" && probe)
        text += fmt::format(", model:{}, brand:{}, product:{}", probe->model, probe->brand, probe->product);
    SetChildText("DeviceInfo", text);
}

UITestServer::UITestServer() : UI("UITestServer", HudState::NotChange, ShowType::Normal) {}

} // namespace devtools
