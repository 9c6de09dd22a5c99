#pragma once

#include "core/base/SingletonClass.h"
#include "core/text/SystemLanguage.h"

#include <string>
#include <vector>

namespace ads_analytics {
enum class AdPlatform : int;
}

namespace core {

// Where bundles come from in a test of the download.
NAMED_ENUM(EDebugBundle, None, TestCdn, LocalHost);

// The build that is running: its flavour, market, switches and service ids, which it takes from the settings on first
// use. Init carries the stored data over a change of the client version.
class GameEnviroment : public SingletonClass<GameEnviroment> {
public:
    NAMED_MEMBER_ENUM(AndroidVersion, GooglePlay, CN, Samsung);
    NAMED_MEMBER_ENUM(GameChannel, GooglePlay, IOSPellun, IOSInternational);
    NAMED_MEMBER_ENUM(RunState, Normal, Install, Upgrade);

    struct AdParameters {
        ads_analytics::AdPlatform platform{};
        std::string appId;
        std::string appKey;
        std::vector<std::string> bannerIds;
        std::vector<std::string> naviteIds;
        std::vector<std::string> insertIds;
        std::vector<std::string> videoIds;
        std::vector<std::string> downloadAndWatchids;
        bool openRule = false;
    };

    GameEnviroment();

    void Init();

    // Makes this the only entry of AdsPlatform.
    AdParameters& SetAdParameters(ads_analytics::AdPlatform platform, std::string appId, std::string appKey,
                                  std::string insertId, std::string videoId);

    // The name that CurLanguage had when this was first asked, or the one set since.
    const std::string& LanguageStr();
    void SetLanguageStr(std::string name) { m_languageStr = std::move(name); }

    std::string GetChannelName() const { return {}; }
    std::string GetSDKName() const { return {}; }

    // Set by Init.
    RunState state = RunState::Normal;
    int clientVersionNumber = 0;
    // This version was installed, not upgraded to.
    bool IsVersionNewUser = false;
    bool UseShaderEffects = true;
    std::string ChannelName;

    AndroidVersion androidVersion = AndroidVersion::GooglePlay;
    GameChannel Channel = GameChannel::GooglePlay;
    SystemLanguage CurLanguage = SystemLanguage::English;
    bool StoreCN = false;
    // Simplified Chinese is left out of the languages on offer.
    bool ExcludeCHS = false;
    bool OffLineMode = false;
    bool OpenDevModeOnMobile = false;
    bool showRate = true;
    std::string RateUrl;
    int stepChangeGroup = 0;

    bool IsEditorMode = false;
    EDebugBundle DebugBundle = EDebugBundle::None;
    bool NoSilentDownload = false;

    bool EnableGA = false;
    std::string GA_GameKey;
    std::string GA_SecretKey;
    std::string TA_AppId;
    std::string AppsFlyerKey;
    std::string AppsFlyerId;
    std::string BuglyAppId;
    std::string FBID;

    bool HoldingBannerInGame = false;
    std::vector<AdParameters> AdsPlatform;

private:
    void LoadDevMode();
    void RecordInstall();
    void MigrateFrom(int previous);

    std::string m_languageStr;
};

} // namespace core
