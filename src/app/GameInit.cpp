#include "app/GameInit.h"

#include "app/MapPopManager.h"
#include "app/QuesselApplication.h"
#include "app/wiring/Wiring.h"
#include "cloud/CloudFlag.h"
#include "cloud/CloudStore.h"
#include "cloud/rest/CloudInitializing.h"
#include "content/DownloadManager.h"
#include "content/GameBundleManager.h"
#include "content/atlases/AssetBundleSpriteAtlas.h"
#include "core/GlobalVars.h"
#include "core/Ports.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "core/config/FireBaseFlag.h"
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
#include "engine/net/HttpClient.h"
#include "engine/platform/Host.h"
#include "engine/render/Graphics.h"
#include "engine/util/Strings.h"
#include "levelui/common/ADSDefine.h"
#include "ui/agile/tables/AgileDB.h"
#include "ui/effects/EffectManager.h"
#include "ui/windows/UIManager.h"

namespace app {

using namespace core;
using namespace engine;

namespace {

// A weak device draws fewer lines than its screen has; any other draws them all, so that text stays sharp.
std::optional<int> RenderHeight(DeviceInfo::PerformanceLevel level, int screenHeight) {
    if (level == DeviceInfo::PerformanceLevel::Low && screenHeight >= 731)
        return 720;
    if (level == DeviceInfo::PerformanceLevel::VeryLow && screenHeight >= 611)
        return 480;
    return std::nullopt;
}

bool IsNewDay(const std::string& lastLoginDay) {
    try {
        return IsBlank(lastLoginDay) ||
               Util::ParseStringToDateTime(lastLoginDay).DayOfYear() != GlobalVars::TimeNow().DayOfYear();
    } catch (const std::exception& error) {
        Debug::LogException(error);
        return true;
    }
}

} // namespace

void GameInit::InitOnGameStart(const Action& onDone) {
    WireLayers();
    InitCloudServer();
    InitSystemSetting();
    CapsConfig::Create();
    // TODO(live): create the version-update manager
    GameEnviroment::Instance().Init();
    Localization::SetCurLanguage();
    cloud::ServerFlag::Create();
    cloud::CloudFlag::SetInstance(std::make_shared<FireBaseFlag>());
    LocalUser::Current().LoadLocalData();
    content::GameBundleManager::Init();
    content::AssetBundleSpriteAtlas::Create();
    // TODO(ads_analytics): initialise the analytics facade, then the ad facade
    LoadServerLocalization();
    CreateManagers();

    GlobalVars::Instance().LoadLocalData();
    // TODO(ads_analytics): InitAdsAdapter: create the adapter, keep it in GlobalVars.Ads, switch its remove-ads on
    GlobalVars::Instance().RefreshADInterval();
    ui::EffectManager::Create();
    Invoke(onDone);
}

Routine GameInit::InitOnLoginState(Action onDone) {
    CreateFeatures();
    co_await NextFrame();
    PaymentManager::Create();
    co_await NextFrame();
    CreateLevelServices();
    co_await NextFrame();
    RefreshSystemOnNewDay();
    co_await NextFrame();
    Invoke(onDone);
}

void GameInit::RefreshSystemOnNewDay() {
    LocalUser& user = LocalUser::Current();
    if (!IsNewDay(user.LastLoginDay))
        return;

    DB::SetInt("GetItemTimes", 0);
    DB::SetInt("GetStepsTimes", 0);
    DB::DeleteKey("Subscription_AddStepCoins_Times");
    // These feed daily limits too, although nothing else resets them.
    levelui::ADSDefine::ClearDailyCounters();
    // TODO(live): the daily reward checks its date; new-day steps of the energy lottery and the version-update manager
    // TODO(account): new-day step of the real-name manager
    // TODO(ads_analytics): new-day steps of the ad bubble and the free-coins offer
    // TODO(live): new-day step of the gift-box prompt; order challenge, consecutive pass, piggy bank and battle pass
    // reset their plays of today; the feast resets its start prompt; the online-time analytics reset their plays

    user.LastLoginDay = Util::ParseDateTimeToString(GlobalVars::TimeNow());
    DB::SetString("ADSLastLoginDay", user.LastLoginDay);
}

void GameInit::InitSDK() {
    // TODO(ads_analytics): start the attribution service, the social-network SDK through its component, and the
    // install-attribution service with the environment's key and app id and the conversion-data callback
}

void GameInit::InitCloudServer() {
    StartLocalBackend();
    cloud::CloudInitializing::Create();
    cloud::CloudStore::Create();
    // TODO(account): create the cloud login manager, the sync manager, VelmoraSyncAdapter, the social login manager
    // and the cloud-connection watcher
    HttpClient::SetKeepAlive(true);
}

void GameInit::InitSystemSetting() {
    Host::SetTargetFrameRate(60);
    DeviceID::Create();
    // TODO(devtools): pass TestEnviroment's editorPerformance, then copy DeviceInfo::Performance() and Memory() back
    // into its editorPerformance and editorMemory
    DeviceInfo::Create();
    SetResolution();
}

void GameInit::SetResolution() {
    QuesselApplication& application = QuesselApplication::Singleton();
    const Vec2Int pixels = Screen::Pixels();
    application.isNotchScreen = pixels.x / pixels.y >= 2;
    if (const std::optional<int> height = RenderHeight(DeviceInfo::Performance(), pixels.y))
        Graphics::LimitHeight(*height);
    application.CalcWH();
}

void GameInit::LoadServerLocalization() {
    const std::string language = Localization::Language();
    if (const std::optional<std::string> text = DownloadedConfig::Get().Find(language))
        Localization::Set(language, *text);
}

void GameInit::CreateManagers() {
    GameUserItemManager::Create();
    // TODO(live): create the returning-user manager
    // TODO(account): create the real-name and play-time manager
    // TODO(live): create the heart manager
    // TODO(buildings): create MissionTest, the mission manager and the story manager
    // TODO(map): create the character data manager
    content::DownloadManager::Create();
    ui::UIManager::Create();
    MapPopManager::Create();
}

void GameInit::CreateFeatures() {
    ui::AgileDB::Load();
    FirebaseSyncManager::Create();
    // TODO(live): HeartManager.SetSubscription(true, SubscriptionMaxHeart), now that the remote values are loaded
    FilterWord::Create();
    // TODO(level): call board::GameEnergyLevel::Load(), which throws until a board::BoardContext is installed
    // TODO(live): create the daily-reward, order-challenge, energy-lottery and sandwich-challenge managers
    // TODO(ads_analytics): create the free-coins video offer
    // TODO(live): create the consecutive-pass and battle-pass managers, the piggy bank, the subscription-benefit
    // manager, the feast-challenge manager and the online-time analytics
}

void GameInit::CreateLevelServices() {
    // TODO(live): create the stage event hooks, unless they exist
    // TODO(map): create the multi-map manager
    // TODO(level): create the fly-effect manager
}

} // namespace app
