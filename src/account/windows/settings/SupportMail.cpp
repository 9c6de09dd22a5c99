/*
 * Builds a "mailto:" address whose body lists the state of the game, the account and the device.
 * Platform and version are read once and go into both the subject and the body, so the two agree.
 * Facts that depend on a login or social manager are left out when there is none.
 */
#include "account/windows/settings/SupportMail.h"

#include "account/login/CloudLoginManager.h"
#include "account/social/SocialLoginManager.h"
#include "cloud/records/CloudGameUser.h"
#include "content/DownloadManager.h"
#include "content/files/BundleDownloadManager.h"
#include "core/GlobalVars.h"
#include "core/config/BuildVersion.h"
#include "core/config/GameEnviroment.h"
#include "core/device/DeviceID.h"
#include "core/device/DeviceInfo.h"
#include "core/player/LocalUser.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"
#include "engine/util/Codec.h"

namespace account {

using namespace engine;

namespace {

// These two counts set the blank space above and below the data block, the upper one being where
// the player's own words fit.
constexpr int LeadingBreaks = 34;
constexpr int TrailingBreaks = 33;

// Each line carries an HTML break as well as a newline: Breaks(2) gives "<br/>\n<br/>\n". A count
// of 0 gives an empty text.
std::string Breaks(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "<br/>\n";
    return lines;
}

// Returns plain, unencoded text; SupportMailAddress has to encode it before it goes into the
// address. Most values are read live, so two letters from one session can differ.
std::string Body(const std::string& platform, const std::string& version) {
    const core::LocalUser& user = core::LocalUser::Current();
    std::string body = "<br/>For the better service,it is recommended not to change the email title.\n";
    body += Breaks(LeadingBreaks);
    body += "Do not delete any data for better service\n";
    body += "<br/>-------------------------------------------\n";
    body += "<br/>Package:Velmora\n";
    body += "<br/>Platform:" + platform + "\n";
    body += "<br/>Version:" + version + "\n";
    // Two clocks side by side: the game's own time here and the device's UTC below.
    body += "<br/>Date:" + core::GlobalVars::TimeNow().ToString() + "\n";
    body += "<br/>UTC:" + WallClock::UtcNow().ToString() + "\n";
    // CurrentUser is read only after the login reports success. In an offline game the line is
    // missing, and the device id below still identifies the sender.
    if (const CloudLoginManager* login = CloudLoginManager::Find(); login && login->IsLoginSuccess())
        body += "<br/>LoginID:" + std::to_string(login->CurrentUser()->NumberId()) + "\n";
    body += "<br/>DeviceID:" + core::DeviceID::Instance().Get() + "\n";
    if (const SocialLoginManager* social = SocialLoginManager::Find())
        body += "<br/>CurrentLoginState:" + EnumName(social->CurrentLoginState()) + "\n";
    // One line for each download group, with the number that CheckFileDownloadByTag gives for it,
    // so a group added to GROUP_LIST turns up here by itself.
    for (const char* group : content::DownloadManager::GROUP_LIST) {
        const int missing = content::BundleDownloadManager::Instance().CheckFileDownloadByTag(group);
        body += "<br/>" + std::string(group) + ":" + std::to_string(missing) + "\n";
    }
    body += "<br/>MissionProgress:" + std::to_string(user.MissionProgress) + "\n";
    body += "<br/>CurStage:" + std::to_string(user.CurStage) + "\n";
    body += "<br/>Coins:" + std::to_string(user.Coins) + "\n";
    body += "<br/>Items:" + user.Items + "\n";
    body += "<br/>Language:" + EnumName(core::GameEnviroment::Instance().CurLanguage) + "\n";
    const core::DeviceInfo& device = core::DeviceInfo::Instance();
    body += "<br/>Product:" + device.product + "\n";
    body += "<br/>Model:" + device.model + "\n";
    body += "<br/>Brand:" + device.brand + "\n";
    body += Breaks(TrailingBreaks);
    return body;
}

} // namespace

// Subject and body are encoded, so that nothing from the record can add headers or change the address.
std::string SupportMailAddress() {
    const std::string platform = Host::Device().platform;
    const std::string version = core::BuildVersion::androidVersion();
    const std::string subject = "[" + platform + "][" + version + "][Velmora]";
    // The support address comes from the settings and goes in as it stands; only the subject and
    // the body are percent-encoded.
    return fmt::format("mailto:{0}?subject={1}&body={2}", Settings::Text("SupportMail"), PercentEncode(subject),
                       PercentEncode(Body(platform, version)));
}

} // namespace account
