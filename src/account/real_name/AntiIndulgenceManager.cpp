/*
 * Registers a player by name and ID card number and keeps the result. CheckAntiIndulgence turns
 * minors away locally and posts everyone else to the verification server; ReadVerdict then runs
 * the caller's callback if the reply counts as accepted. SaveNameID writes the registration to the
 * local DB, which SyncSave copies into the player record and uploads, while SyncLoad goes the
 * other way and fills the DB from the server's record. Separately, UploadOnline runs as a routine
 * that posts a heart beat at intervals.
 */
#include "account/real_name/AntiIndulgenceManager.h"

#include "account/StoredKeys.h"
#include "account/real_name/RealNameWindows.h"
#include "ads_analytics/Analytics.h"
#include "cloud/rest/CloudInitializing.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/device/DeviceID.h"
#include "core/player/LocalUser.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Settings.h"
#include "engine/util/Codec.h"
#include "engine/util/DateTime.h"
#include "engine/util/Numbers.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/windows/UIManager.h"

#include <nlohmann/json.hpp>

namespace account {

using namespace engine;
using core::DB;
using core::LocalUser;

namespace {

constexpr int Adult = 18;
constexpr int EarliestYear = 2020;
constexpr float HeartBeatSeconds = 300;
// The x between codes keeps a search from matching across two neighbours: 45 and 54 written
// together would also contain 55, which is not in the list.
constexpr std::string_view ProvinceCodes =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";

// Trailing blanks are read past, as the checks have always done.
std::optional<int64_t> WholeNumber(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return TryParseLong(text);
}

// Takes eight digits: year, month, day. The month is checked before it indexes Days. February
// gains a day in leap years, so 20240229 passes and 20230229 fails.
bool IsDate(std::string_view digits) {
    const std::optional<int64_t> year = TryParseLong(digits.substr(0, 4));
    const std::optional<int64_t> month = TryParseLong(digits.substr(4, 2));
    const std::optional<int64_t> day = TryParseLong(digits.substr(6, 2));
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1)
        return false;
    constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    return *day <= Days[*month - 1] + (leap && *month == 2 ? 1 : 0);
}

// A configured address wins. With neither that nor a cloud endpoint the result is empty, and Post
// is left with the bare path.
std::string ServerUrl() {
    const std::string& configured = Settings::Text("RealNameUrl");
    if (!configured.empty())
        return configured;
    const cloud::CloudInitializing* endpoint = cloud::CloudInitializing::Find();
    return endpoint ? endpoint->Url : std::string();
}

std::string Form(std::initializer_list<std::pair<std::string_view, std::string>> fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty())
            body += '&';
        body += std::string(name) + "=" + PercentEncode(value);
    }
    return body;
}

void Post(const std::string& path, std::string body, HttpClient::Handler handler) {
    HttpRequest request{.method = HttpMethod::Post, .url = ServerUrl() + path, .body = std::move(body)};
    request.headers.Set("Content-Type", "application/json;charset=utf-8");
    HttpClient::Send(std::move(request), std::move(handler));
}

void Tip(const std::string& text) {
    if (ui::UIManager* windows = ui::UIManager::Find())
        windows->ShowTips(text);
    else
        core::Debug::Log(text);
}

void ReadVerdict(const HttpResult& result, const Action& onSuccess) {
    if (!result.response) {
        Tip("实名认证超时，请稍后再试！");
        return;
    }
    const HttpResponse& response = *result.response;
    if (!response.IsSuccess() || response.status != 200) {
        Tip("实名认证失败： 错误码：" + std::to_string(response.status));
        return;
    }
    std::string errcode;
    std::string status;
    std::string msg;
    // With exceptions off, a malformed body gives a discarded value, which is no object; the three
    // texts stay empty and the player gets the failure tip.
    const nlohmann::json reply = nlohmann::json::parse(response.body, nullptr, false);
    const auto text = [&reply](const char* name) {
        const auto found = reply.find(name);
        if (found == reply.end() || found->is_null())
            return std::string();
        // A number is turned into its digits, so a status of 0 sent as a number or as text
        // compares equal to "0" below.
        return found->is_string() ? found->get<std::string>() : found->dump();
    };
    if (reply.is_object() && reply.contains("errcode") && reply.contains("status")) {
        errcode = text("errcode");
        status = text("status");
        msg = text("msg");
    }
    // Status 0, status 1 (still being verified) and error code 2004 (already verified) all go on
    // to onSuccess; any other answer returns before it.
    if (status == "0") {
        Tip("实名认证成功： 您可以登陆游戏了！");
    } else if (status == "1") {
        Tip("实名认证中： 您可以登陆游戏了！");
    } else if (errcode == "2004") {
        Tip("已经完成过实名认证： 您可以登陆游戏了！");
    } else {
        Tip("实名认证失败： 错误码：" + errcode + ", " + msg);
        return;
    }
    Invoke(onSuccess);
}

} // namespace

void AntiIndulgenceManager::ShowUI() {
    ui::UIManager::Instance().Push<UIAntiIndulgenceInput>();
}

bool AntiIndulgenceManager::HasAuthentication() const {
    return !DB::GetString(core::keys::AntiIndulgenceName).empty();
}

bool AntiIndulgenceManager::CheckIDCard(std::string_view id) {
    if (id.size() != 18)
        return false;
    // 10^16 is the smallest number of 17 digits, so all 17 places must be digits and the first not
    // zero: a sign or a blank would leave 16 digits at most.
    const std::optional<int64_t> leading = WholeNumber(id.substr(0, 17));
    if (!leading || *leading < 10'000'000'000'000'000)
        return false;
    std::string digits(id);
    // Only the last place can still hold an x, as the first 17 have parsed. It becomes 0 just for
    // this parse; id stays unchanged.
    std::replace(digits.begin(), digits.end(), 'x', '0');
    std::replace(digits.begin(), digits.end(), 'X', '0');
    if (!WholeNumber(digits))
        return false;
    if (ProvinceCodes.find(id.substr(0, 2)) == std::string_view::npos)
        return false;
    return IsDate(id.substr(6, 8));
}

// The birth year sits at offset 6, hence the minimum of 10 characters. Someone born in 2008 is 18
// on any day of 2026. A passed ID is used even when empty, which gives 0 and not the stored ID's
// age.
int AntiIndulgenceManager::GetAge(const std::optional<std::string>& intputID) {
    std::string number;
    if (intputID)
        number = *intputID;
    else if (DB::HasKey(core::keys::AntiIndulgenceID))
        number = DB::GetString(core::keys::AntiIndulgenceID);
    if (number.size() < 10)
        return 0;
    const std::optional<int64_t> birthYear = TryParseLong(number.substr(6, 4));
    if (!birthYear)
        return 0;
    // The floor keeps a clock that reads 2015 from making the player younger than 2020 would.
    const int year = std::max(core::GlobalVars::TimeNow().Year(), EarliestYear);
    return std::max(year - static_cast<int>(*birthYear), 0);
}

// Without a stored ID the age is 0, so an unregistered player counts as a child.
bool AntiIndulgenceManager::IsChildForPlay() {
    return GetAge() < Adult;
}

void AntiIndulgenceManager::CheckAntiIndulgence(const std::string& username, const std::string& id, Action onSuccess) {
    // An ID whose year cannot be read has age 0, so it is turned away here too, before any request
    // is sent.
    if (GetAge(id) < Adult) {
        ui::UIMessageBox::ShowConfirm(Settings::Text("RealNameMinorNotice"), nullptr, "UIMessageTitle");
        return;
    }
    const std::string body =
        Form({{"username", username}, {"idNum", id}, {"uid", core::DeviceID::Instance().Get()}, {"bizname", "qarn"}});
    Post("/authentication/", body,
         [onSuccess](const HttpRequest&, const HttpResult& result) { ReadVerdict(result, onSuccess); });
}

// Both values must be in the DB before the later calls: SyncSave reads them back from there, and
// IsChildForPlay takes the age from the stored ID.
void AntiIndulgenceManager::SaveNameID(const std::string& name, const std::string& id) {
    DB::SetString(core::keys::AntiIndulgenceName, name);
    DB::SetString(core::keys::AntiIndulgenceID, id);
    DB::DeleteKey(keys::TodayPlayTime);
    SyncSave();
    ads_analytics::Analytics::AntiIndulgence(IsChildForPlay() ? "Child" : "Adult");
}

void AntiIndulgenceManager::SyncSave() {
    LocalUser& user = LocalUser::Current();
    user.AntiIndulgenceName = DB::GetString(core::keys::AntiIndulgenceName);
    user.AntiIndulgenceID = DB::GetString(core::keys::AntiIndulgenceID);
    user.HasGotAntiIndulgenceReward = DB::GetInt(core::keys::HasGotAntiIndulgenceReward);
    LocalUser::UploadUserData(nullptr, nullptr, true);
}

// The reward mark comes over with the name and ID. If the server's record is empty too, empty text
// is stored and HasAuthentication stays false.
void AntiIndulgenceManager::SyncLoad() {
    if (!DB::GetString(core::keys::AntiIndulgenceName).empty())
        return;
    const LocalUser& server = LocalUser::Server();
    DB::SetString(core::keys::AntiIndulgenceName, server.AntiIndulgenceName);
    DB::SetString(core::keys::AntiIndulgenceID, server.AntiIndulgenceID);
    DB::SetInt(core::keys::HasGotAntiIndulgenceReward, server.HasGotAntiIndulgenceReward);
}

void AntiIndulgenceManager::SetGetRewardMark() {
    DB::SetInt(core::keys::HasGotAntiIndulgenceReward, 1);
    SyncSave();
}

void AntiIndulgenceManager::LoadConfig_GameRewards() {
    try {
        // If the translation throws, the assignment never happens and the earlier rewards stay.
        m_GameRewards =
            core::CapsConfig::TranslateStrToRewards(core::FirebaseConfig::Instance().AntiIndulgenceRewardItems);
    } catch (const std::exception& error) {
        core::Debug::LogError(std::string("AntiIndulgenceManager: 版本更新奖励错误: LoadConfig_GameRewards: ") +
                              error.what());
    }
}

void AntiIndulgenceManager::HeartBeat() {
    Post("/userLogInOut/", Form({{"uid", core::DeviceID::Instance().Get()}, {"bizname", "qarn"}}),
         [](const HttpRequest&, const HttpResult&) {});
}

// Wakes every frame but compares times at most about once a second. uploadLastTime starts at 0, so
// the first beat comes once the clock passes 300 seconds; a beat at 300.5 puts the next one after
// 600.5. It uses members after each wait, so the manager has to outlive it.
Routine AntiIndulgenceManager::UploadOnline() {
    co_await NextFrame();
    float lastCheck = core::Timer::GetSysTimeSinceStartUp();
    while (true) {
        co_await NextFrame();
        const float now = core::Timer::GetSysTimeSinceStartUp();
        if (now - lastCheck < 1)
            continue;
        lastCheck = now;
        if (now - uploadLastTime > HeartBeatSeconds) {
            uploadLastTime = now;
            HeartBeat();
        }
    }
}

} // namespace account
