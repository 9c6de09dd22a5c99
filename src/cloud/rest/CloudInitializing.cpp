#include "cloud/rest/CloudInitializing.h"

#include "cloud/rest/CloudLog.h"
#include "cloud/rest/CloudRequestState.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"
#include "engine/util/Strings.h"

namespace cloud {

using namespace engine;
using core::DB;

namespace {

// A shorter token was issued by the other backend.
constexpr int ShortestOmbrixToken = 60;

struct SiteAddresses {
    std::string_view site;
    std::string_view kiiSetting;
    std::string_view ombrixSetting;
};

constexpr SiteAddresses Sites[] = {
    {"cn", "KiiUrlChina2", "OmbrixUrlChina"},
    {"cn3", "KiiUrlChina3", "OmbrixUrlChina"},
    {"us", "KiiUrlUnitedStates", "OmbrixUrlInternational"},
    {"jp", "KiiUrlJapan", "OmbrixUrlInternational"},
    {"sg", "KiiUrlSingapore", "OmbrixUrlInternational"},
    {"bj", "", "OmbrixUrlBeijing"},
};

std::string AddressFrom(std::string_view setting) {
    if (setting.empty())
        return {};
    std::string address = Settings::Text(Settings::Text(setting).empty() ? "ServerUrl" : setting);
    if (address.ends_with('/'))
        address.pop_back();
    return address;
}

CloudServerType ConfiguredDialect() {
    const std::optional<CloudServerType> type = ParseEnum<CloudServerType>(Settings::Text("ServerType"));
    if (!type)
        throw std::invalid_argument("The setting ServerType must be Ombrix or Kii.");
    return *type;
}

std::string DescribeFailure(const CloudRequestState& state) {
    if (state.State == HttpOutcome::TimedOut) {
        return fmt::format("  {} code:{}  {} {}\r\n request timeout!", state.Message, state.ResponseCode, state.Method,
                           state.Url);
    }
    const char* ending = state.State == HttpOutcome::Aborted              ? "\r\n request cancel!"
                         : state.State == HttpOutcome::ConnectionTimedOut ? "\r\n connect to server timeout!"
                                                                          : "\r\n request error!";
    return fmt::format("  {}  {} code:{}  {}{}", state.Message, state.Method, state.ResponseCode, state.Url, ending);
}

} // namespace

CloudInitializing::CloudInitializing()
    : AppID(Settings::Text("AppID")), AppKey(Settings::Text("AppKey")), Site(Settings::Text("Site")),
      IsDebug(Settings::Flag("IsDebug")), ServerType(ConfiguredDialect()) {
    Init();
}

void CloudInitializing::Init() {
    Url = GetUrlByServerType(ServerType);
    RestoreToken();
}

std::string CloudInitializing::GetUrlByServerType(CloudServerType type) const {
    for (const SiteAddresses& addresses : Sites) {
        if (addresses.site == ToLower(Site))
            return AddressFrom(type == CloudServerType::Kii ? addresses.kiiSetting : addresses.ombrixSetting);
    }
    return {};
}

void CloudInitializing::RestoreToken() {
    if (!DB::HasKey(core::keys::kiitoken))
        return;
    Token = DB::GetString(core::keys::kiitoken);
    if (ServerType == CloudServerType::Ombrix && Utf16Length(Token) < ShortestOmbrixToken) {
        DB::SetString(core::keys::savedtoken, std::exchange(Token, {}));
        DB::DeleteKey(core::keys::kiitoken);
    }
}

void CloudInitializing::Log(const CloudRequestState& state) const {
    if (state.State && state.State != HttpOutcome::Finished)
        CloudLog::LogWarning("[Cloud] " + WallClock::UtcNow().ToString() + DescribeFailure(state));
}

} // namespace cloud
