#include "core/config/GameEnviroment.h"

#include "core/GlobalVars.h"
#include "core/Ports.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/BuildVersion.h"
#include "engine/platform/Settings.h"
#include "engine/storage/Preferences.h"
#include "engine/util/Numbers.h"

namespace core {

using namespace engine;

namespace {

constexpr auto AdMediationNetwork = static_cast<ads_analytics::AdPlatform>(10);
// Later versions unlock buildings in another way.
constexpr int LastVersionOfOldUnlocks = 10800;

template <NamedEnum E>
E EnumSetting(std::string_view key) {
    const std::optional<E> value = ParseEnum<E>(Settings::Text(key));
    if (!value)
        throw std::runtime_error(fmt::format("the setting {} cannot be \"{}\"", key, Settings::Text(key)));
    return *value;
}

void MarkOutdatedBundles(int previous) {
    if (previous != 0 && previous < BuildVersion::GetLastBundleVersionNum()) {
        AnalyticsReports::Get().DevSetVersionUpdateFormLowBundleVersion();
        DB::SetInt(keys::VersionUpdateFormLowBundleVersion, 1);
    } else {
        DB::DeleteKey(keys::VersionUpdateFormLowBundleVersion);
    }
}

} // namespace

GameEnviroment::GameEnviroment()
    : androidVersion(EnumSetting<AndroidVersion>("Flavour")), Channel(EnumSetting<GameChannel>("Channel")),
      StoreCN(Settings::Flag("StoreCN")), ExcludeCHS(Settings::Flag("ExcludeCHS")),
      OffLineMode(Settings::Flag("OffLineMode")), OpenDevModeOnMobile(Settings::Flag("DeveloperBuild")),
      showRate(Settings::Flag("ShowRate")), RateUrl(Settings::Text("RateUrl")),
      stepChangeGroup(Settings::Number("StepChangeGroup")), IsEditorMode(Settings::Flag("IsEditorMode")),
      DebugBundle(EnumSetting<EDebugBundle>("DebugBundle")), NoSilentDownload(Settings::Flag("NoSilentDownload")),
      EnableGA(Settings::Flag("EnableGA")), GA_GameKey(Settings::Text("GA_GameKey")),
      GA_SecretKey(Settings::Text("GA_SecretKey")), TA_AppId(Settings::Text("TA_AppId")),
      AppsFlyerKey(Settings::Text("AppsFlyerKey")), AppsFlyerId(Settings::Text("AppsFlyerId")),
      BuglyAppId(Settings::Text("BuglyAppId")), FBID(Settings::Text("FBID")),
      HoldingBannerInGame(Settings::Flag("HoldingBannerInGame")) {
    SetAdParameters(AdMediationNetwork, "", "", Settings::Text("InterstitialAdUnit"), Settings::Text("RewardedAdUnit"));
    // The device probe asks before Init has run.
    LoadDevMode();
}

void GameEnviroment::Init() {
    ChannelName.clear();
    clientVersionNumber = BuildVersion::clientVersionNumber;
    UseShaderEffects = DB::GetInt(keys::MoreEffect) > 0;

    if (!DB::HasKey(keys::ClientVersion))
        RecordInstall();
    else if (const int stored = DB::GetInt(keys::ClientVersion); stored != clientVersionNumber)
        MigrateFrom(stored);
    else
        GlobalVars::Instance().LastClientVersionNumber = DB::GetInt(keys::LastClientVersion);

    IsVersionNewUser = DB::GetInt(keys::VersionNewUser) == 1;
    LoadDevMode();
}

void GameEnviroment::LoadDevMode() {
    if (DB::HasKey(keys::HasOpenDevMode))
        OpenDevModeOnMobile = DB::GetInt(keys::HasOpenDevMode) == 1;
}

void GameEnviroment::RecordInstall() {
    GlobalVars::Instance().LastClientVersionNumber = 0;
    DB::SetInt(keys::LastClientVersion, 0);
    DB::SetInt(keys::RollbackVersion, clientVersionNumber);
    DB::SetInt(keys::ClientVersion, clientVersionNumber);
    ProgressKeepers::Get().MarkMissionTestForRefresh();
    state = RunState::Install;
    Preferences::SetInt(keys::VersionNewUser, 1);
}

void GameEnviroment::MigrateFrom(int previous) {
    ProgressKeepers& features = ProgressKeepers::Get();
    int& lastVersion = GlobalVars::Instance().LastClientVersionNumber;

    DB::DeleteKey(keys::SyncTimes);
    lastVersion = previous;
    MarkOutdatedBundles(previous);
    if (previous == 0) {
        lastVersion = clientVersionNumber;
    } else {
        DB::DeleteKey(keys::FireBaseRemoteConfig);
        if (previous < clientVersionNumber)
            features.MarkNewVersion(previous);
        if (clientVersionNumber > LastVersionOfOldUnlocks && previous <= LastVersionOfOldUnlocks)
            features.SetForceUnlockMark();
    }

    DB::SetInt(keys::LastClientVersion, lastVersion);
    DB::SetInt(keys::RollbackVersion, previous);
    DB::SetInt(keys::ClientVersion, clientVersionNumber);
    for (const StoredKey* key :
         {&keys::DownloadedConfigVersion, &keys::DownloadedConfigContent, &keys::DownloadedNetResource})
        DB::DeleteKey(*key);
    features.MarkMissionTestForRefresh();
    state = RunState::Upgrade;
    Preferences::SetInt(keys::VersionNewUser, 0);
    AnalyticsReports::Get().VersionUpdate(ToText(previous), ToText(clientVersionNumber));
}

GameEnviroment::AdParameters& GameEnviroment::SetAdParameters(ads_analytics::AdPlatform platform, std::string appId,
                                                              std::string appKey, std::string insertId,
                                                              std::string videoId) {
    AdsPlatform = {{.platform = platform,
                    .appId = std::move(appId),
                    .appKey = std::move(appKey),
                    .insertIds = {std::move(insertId)},
                    .videoIds = {std::move(videoId)}}};
    return AdsPlatform.front();
}

const std::string& GameEnviroment::LanguageStr() {
    if (m_languageStr.empty())
        m_languageStr = EnumName(CurLanguage);
    return m_languageStr;
}

} // namespace core
