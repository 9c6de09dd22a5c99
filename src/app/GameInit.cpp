/*
 * Builds the game's long-lived singletons in two stages. InitOnGameStart runs to its end within
 * one call: cloud side, device and screen, language, the player's record, then the managers that
 * the rest relies on. InitOnLoginState is a coroutine that adds the features a frame at a time and
 * finishes with the check for a new day, which resets managers made in its first step. Many steps
 * are a bare Create(), so the order of the calls is what records who depends on whom. IsLoading is
 * registered with the host early on and has to answer before some of these singletons exist.
 */
#include "app/GameInit.h"

#include "account/login/CloudLoginManager.h"
#include "account/real_name/AntiIndulgenceManager.h"
#include "account/social/SocialLoginManager.h"
#include "account/sync/CloudConnect.h"
#include "account/sync/CloudSyncManager.h"
#include "account/sync/VelmoraSyncAdapter.h"
#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "ads_analytics/ads/TestAdsAdapter.h"
#include "ads_analytics/offers/AdsBubbleManager.h"
#include "ads_analytics/offers/AdsFreeCoinsManager.h"
#include "ads_analytics/reporting/StartTrackers.h"
#include "ads_analytics/sdk/AnalyticsSdks.h"
#include "app/BaseApplication.h"
#include "app/CrashANR.h"
#include "app/MapPopManager.h"
#include "app/QuesselApplication.h"
#include "app/wiring/Wiring.h"
#include "board/energy/GameEnergyLevel.h"
#include "cloud/CloudFlag.h"
#include "cloud/CloudStore.h"
#include "cloud/rest/CloudInitializing.h"
#include "content/DownloadManager.h"
#include "content/GameBundleManager.h"
#include "content/atlases/AssetBundleSpriteAtlas.h"
#include "core/GlobalVars.h"
#include "core/Ports.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "core/config/FireBaseFlag.h"
#include "core/config/FirebaseConfig.h"
#include "core/config/FirebaseSyncManager.h"
#include "core/config/GameEnviroment.h"
#include "core/device/DeviceID.h"
#include "core/device/DeviceInfo.h"
#include "core/helpers/Util.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/LocalUser.h"
#include "core/player/PaymentManager.h"
#include "core/text/FilterWord.h"
#include "core/text/Localization.h"
#include "devtools/TestEnviroment.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Host.h"
#include "engine/render/Graphics.h"
#include "engine/util/Strings.h"
#include "level/flights/FlyEffectManager.h"
#include "levelui/StoredKeys.h"
#include "levelui/common/ADSDefine.h"
#include "live/battle_pass/BattlePassManager.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/daily_reward/DailyRewardManager.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/gift_boxes/GameGiftBoxManager_Prompt.h"
#include "live/hearts/HeartManager.h"
#include "live/online_time/OnlineAnalyticsManager.h"
#include "live/order/OrderChallengeManager.h"
#include "live/piggy_bank/PiggyBankManager.h"
#include "live/returning_user/ReturnUserManager.h"
#include "live/sandwich/SandwichChallengeManager.h"
#include "live/stage/StageEventManager.h"
#include "live/subscription/SubscriptionManager.h"
#include "live/version_update/VersionUpdateManager.h"
#include "map/characters/RoleDataManager.h"
#include "map/scene/MultiMapManager.h"
#include "missions/MissionManager.h"
#include "missions/MissionTest.h"
#include "story/StoryManager.h"
#include "ui/agile/tables/AgileDB.h"
#include "ui/effects/EffectManager.h"
#include "ui/messages/MessageBoxBase.h"
#include "ui/windows/UIManager.h"

namespace app {

using namespace core;
using namespace engine;

namespace {

// A weak device draws fewer lines than its screen has; any other draws them all, so that text stays sharp.
std::optional<int> RenderHeight(DeviceInfo::PerformanceLevel level, int screenHeight) {
    // The limit sets in a little above the height it leads to, so a screen that is barely taller
    // is left alone. A Low device with 1080 lines draws 720, while one with 730 keeps its own
    // height.
    if (level == DeviceInfo::PerformanceLevel::Low && screenHeight >= 731)
        return 720;
    // Here the gap is wider: 611 lines drop to 480, but 610 stay as they are.
    if (level == DeviceInfo::PerformanceLevel::VeryLow && screenHeight >= 611)
        return 480;
    // No value means that no limit is to be set.
    return std::nullopt;
}

// A blank day, as before the first login, counts as new. Otherwise only the day of the year is
// compared, so a clock set back to yesterday counts as a change too.
bool IsNewDay(const std::string& lastLoginDay) {
    try {
        return IsBlank(lastLoginDay) ||
               Util::ParseStringToDateTime(lastLoginDay).DayOfYear() != GlobalVars::TimeNow().DayOfYear();
    } catch (const std::exception& error) {
        // An unreadable day is treated as a new one: RefreshSystemOnNewDay then stores a fresh day
        // over it, instead of the start-up failing on the same text at each launch.
        Debug::LogException(error);
        return true;
    }
}

// The adapter starts with the remove-ads entitlement on, whatever was stored.
void InitAdsAdapter() {
    auto adapter = std::make_shared<ads_analytics::TestAdsAdapter>();
    GlobalVars::Instance().Ads = adapter;
    adapter->SetHasBuyRemoveAds(true);
}

} // namespace

// Nothing here waits, so onDone has run by the time this returns, and a reference to it is enough.
void GameInit::InitOnGameStart(const Action& onDone) {
    WireLayers();
    CrashANR::TrySolveSpANR();
    InitCloudServer();
    InitSystemSetting();
    CapsConfig::Create();
    live::VersionUpdateManager::Create();
    GameEnviroment::Instance().Init();
    // The install facts are the application's: analytics reads them there.
    BaseApplication::BaseSingleton().IsVersionNewUser = GameEnviroment::Instance().IsVersionNewUser;
    // The language has to be chosen before LoadServerLocalization below, which looks up the
    // downloaded text by it.
    Localization::SetCurLanguage();
    cloud::ServerFlag::Create();
    cloud::CloudFlag::SetInstance(std::make_shared<FireBaseFlag>());
    LocalUser::Current().LoadLocalData();
    content::GameBundleManager::Init();
    content::AssetBundleSpriteAtlas::Create();
    ads_analytics::Analytics::Init();
    ads_analytics::GameADS::Init();
    LoadServerLocalization();
    CreateManagers();

    GlobalVars::Instance().LoadLocalData();
    InitAdsAdapter();
    GlobalVars::Instance().RefreshADInterval();
    ui::EffectManager::Create();
    Invoke(onDone);
}

// Needs the first stage to have finished, since CreateFeatures uses the heart manager made there.
// The callback is taken by value because the coroutine outlives the caller's argument. Each
// NextFrame gives the loading screen a frame between two blocks of work.
Routine GameInit::InitOnLoginState(Action onDone) {
    CreateFeatures();
    co_await NextFrame();
    PaymentManager::Create();
    co_await NextFrame();
    CreateLevelServices();
    co_await NextFrame();
    // Only after CreateFeatures, which makes the daily reward, lottery, order, pass, piggy bank
    // and feast managers that are reset here.
    RefreshSystemOnNewDay();
    co_await NextFrame();
    Invoke(onDone);
}

// A second call on the same day returns at once, because the first one leaves today's date in
// LastLoginDay.
void GameInit::RefreshSystemOnNewDay() {
    LocalUser& user = LocalUser::Current();
    if (!IsNewDay(user.LastLoginDay))
        return;

    DB::SetInt(levelui::keys::GetItemTimes, 0);
    DB::SetInt(levelui::keys::GetStepsTimes, 0);
    DB::DeleteKey(levelui::keys::Subscription_AddStepCoins_Times);
    // These feed daily limits too, although nothing else resets them.
    levelui::ADSDefine::ClearDailyCounters();
    // The daily reward must see the last login day before it is overwritten below.
    live::DailyRewardManager::Instance().CheckDailyRewardDate();
    live::EnergyLotteryManager::Instance().NewDay();
    live::VersionUpdateManager::Instance().NewDay();
    account::AntiIndulgenceManager::Instance().NewDay();
    ads_analytics::AdsBubbleManager::Instance().NewDay();
    ads_analytics::AdsFreeCoinsManager::Instance().NewDay();
    live::GameGiftBoxManager_Prompt::Instance().NewDay();
    live::OrderChallengeManager::Instance().ResetPlayToday();
    live::ConsencutivePassManager::Instance().ResetPlayToday();
    live::PiggyBankManager::Instance().ResetPlayToday();
    live::BattlePassManager::Instance().ResetPlayToday();
    live::FeastChallengeManager::Instance().ResetShowStart();
    live::OnlineAnalyticsManager::Instance().ResetPlayToday();

    // The date is written last. Should the game be killed during the resets above, the old date is
    // still stored and the next launch runs them again. The record in memory and the stored key
    // change together, as IsNewDay judges by the record.
    user.LastLoginDay = Util::ParseDateTimeToString(GlobalVars::TimeNow());
    DB::SetString(core::keys::ADSLastLoginDay, user.LastLoginDay);
}

void GameInit::InitSDK() {
    ads_analytics::StartTrackers();
}

// Runs before the player's record is loaded. The local backend is started ahead of the cloud
// singletons, and keep-alive, a setting of HttpClient as a whole, lets later requests reuse a
// connection.
void GameInit::InitCloudServer() {
    StartLocalBackend();
    cloud::CloudInitializing::Create();
    cloud::CloudStore::Create();
    account::CloudLoginManager::Create();
    account::CloudSyncManager::Create();
    account::VelmoraSyncAdapter::Create();
    account::SocialLoginManager::Create();
    account::CloudConnect::Create();
    HttpClient::SetKeepAlive(true);
}

bool GameInit::IsLoading() {
    // Find is used rather than Instance because the host gets this test before CreateManagers has
    // made the window manager. A missing object is simply left out of the answer, and with both
    // missing the game does not count as loading.
    const GlobalVars* vars = GlobalVars::Find();
    const ui::UIManager* windows = ui::UIManager::Find();
    // A message on top, such as the town's load asking about newer progress, waits for the player, not for frames.
    if (windows && std::dynamic_pointer_cast<ui::MessageBoxBase>(windows->GetTop()))
        return false;
    // Until the window has shown anything, the start-up also waits for the windows that its loading led to to begin
    // coming in: the first picture is to show them under the loading screen, not the loading screen alone for the
    // two frames that a window takes to start its move-in.
    if (windows && !Graphics::ShownAnything() && windows->IsAnyWaitingToComeIn())
        return true;
    return (vars && vars->IsLoading) || (windows && windows->GetUI("UILoadMap"));
}

// The device's performance level must be known before SetResolution, which picks the drawing
// height from it.
void GameInit::InitSystemSetting() {
    Host::SetTargetFrameRate(60);
    // Behind the loading screens and the curtain, and through the town's first load, whose steps take a frame each.
    Host::SetLoadingTest(&IsLoading);
    DeviceID::Create();
    devtools::TestEnviroment* environment = devtools::TestEnviroment::Instance();
    if (environment)
        DeviceInfo::Create(environment->editorPerformance);
    else
        DeviceInfo::Create();
    // What DeviceInfo settled on is copied back, so that the test environment holds the level and
    // memory in use.
    if (environment) {
        environment->editorPerformance = DeviceInfo::Performance();
        environment->editorMemory = DeviceInfo::Memory();
    }
    SetResolution();
}

// The size is read once, before any limit, so both the notch test and the height rule work on the
// screen's own pixels. CalcWH comes last, when the notch flag and the limit are in place.
void GameInit::SetResolution() {
    QuesselApplication& application = QuesselApplication::Singleton();
    const Vec2Int pixels = Screen::Pixels();
    application.isNotchScreen = BaseApplication::IsNotchShape(pixels);
    if (const std::optional<int> height = RenderHeight(DeviceInfo::Performance(), pixels.y))
        Graphics::LimitHeight(*height);
    application.CalcWH();
}

// Looks up only the language that is current at start-up, with its name as the key. Without a
// downloaded text for it, Localization is left as it is.
void GameInit::LoadServerLocalization() {
    const std::string language = Localization::Language();
    if (const std::optional<std::string> text = DownloadedConfig::Get().Find(language))
        Localization::Set(language, *text);
}

// Part of the first stage, so all of these are made in one frame. From here on IsLoading also
// takes the windows into account.
void GameInit::CreateManagers() {
    GameUserItemManager::Create();
    live::ReturnUserManager::Create();
    account::AntiIndulgenceManager::Create();
    live::HeartManager::Create();
    missions::MissionTest::Create();
    missions::MissionManager::Create();
    story::StoryManager::Create();
    map::RoleDataManager::Create();
    content::DownloadManager::Create();
    ui::UIManager::Create();
    // After UIManager, which the handler subscribed in its constructor asks about open windows.
    MapPopManager::Create();
}

// The first step of the second stage. FirebaseSyncManager has to come before the read of
// SubscriptionMaxHeart, and the managers with daily limits before RefreshSystemOnNewDay.
void GameInit::CreateFeatures() {
    ui::AgileDB::Load();
    FirebaseSyncManager::Create();
    // The subscriber extras raise the maximum, now that the remote values are known.
    live::HeartManager::Instance().SetSubscription(true, FirebaseConfig::Instance().SubscriptionMaxHeart);
    FilterWord::Create();
    board::GameEnergyLevel::Load();
    live::DailyRewardManager::Create();
    live::OrderChallengeManager::Create();
    live::EnergyLotteryManager::Create();
    live::SandwichChallengeManager::Create();
    ads_analytics::AdsFreeCoinsManager::Create();
    live::ConsencutivePassManager::Create();
    live::BattlePassManager::Create();
    live::PiggyBankManager::Create();
    live::SubscriptionManager::Create();
    live::FeastChallengeManager::Create();
    live::OnlineAnalyticsManager::Create();
}

void GameInit::CreateLevelServices() {
    // A level file may have been looked up already, which makes them.
    live::StageEventManager::GetOrCreate();
    // Made only when absent, so that one already in use keeps its state.
    if (!map::MultiMapManager::Find())
        map::MultiMapManager::Create();
    if (!level::FlyEffectManager::Find())
        level::FlyEffectManager::Create();
}

} // namespace app
