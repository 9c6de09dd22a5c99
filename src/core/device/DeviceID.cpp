#include "core/device/DeviceID.h"

#include "core/Ports.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/player/LocalUser.h"
#include "engine/platform/Host.h"
#include "engine/util/Random.h"
#include "engine/util/Strings.h"

namespace core {

using namespace engine;

namespace {

// What a device without a usable id reports.
constexpr std::string_view ZeroId = "00000000-0000-0000-0000-000000000000";

constexpr int SocialIdMissingAlert = 1;
constexpr int DeviceChangedAlert = 2;

} // namespace

DeviceID::DeviceID() : DeviceID(Host::DeviceId()) {}

DeviceID::DeviceID(std::string realDeviceId) : m_realDeviceId(std::move(realDeviceId)) {
    GenerateDeviceID();
    CombineDeviceIDInfo();
    if (IsGenerateDeviceID())
        LocalUser::Current().IsLocalGenerateID = 1;
}

bool DeviceID::IsGenerateDeviceID() const {
    return !m_id.empty() && m_id == DB::GetString(keys::AutoGenDevicesId);
}

int DeviceID::GetUsedCount() const {
    const std::vector<std::string> ids = Split(LocalUser::Current().UsedDeviceID, ',');
    return static_cast<int>(std::ranges::count_if(ids, [](const std::string& id) { return !IsErrorDeviceID(id); }));
}

bool DeviceID::IsErrorDeviceID(std::string_view id) {
    return id.find_first_not_of("0-") == std::string_view::npos;
}

void DeviceID::GenerateDeviceID() {
    const std::string account = DB::GetString(keys::CloudAccount);
    if (IsBlank(account))
        m_id = UsableDeviceID();
    else if (account == m_realDeviceId)
        m_id = account;
    else
        ChooseForeignAccount(account);

    if (DB::HasKey(keys::CloudAccount))
        CloudSession::Get().Log("Account:" + m_id);
}

void DeviceID::ChooseForeignAccount(const std::string& account) {
    const std::optional<std::string> socialId = SocialSession::Get().LoginId();
    m_id = socialId.value_or(account);
    if (!socialId) {
        m_isDeviceIDChanged = true;
        AnalyticsReports::Get().LoginEvent("LoginTrack:ChangeAccount");
        DB::SetInt(keys::CloudAccountAlert, DeviceChangedAlert);
    } else if (IsBlank(*socialId)) {
        SocialSession::Get().CancelLogin();
        DB::SetInt(keys::CloudAccountAlert, SocialIdMissingAlert);
        AnalyticsReports::Get().LoginEvent("LoginTrack:FBLogout");
    }
}

std::string DeviceID::UsableDeviceID() const {
    if (m_realDeviceId != ZeroId)
        return m_realDeviceId;
    if (DB::GetString(keys::AutoGenDevicesId).empty()) {
        DB::SetString(keys::AutoGenDevicesId, Random::NewGuid());
        AnalyticsReports::Get().LoginEvent("LoginTrack:0000000000");
    }
    return DB::GetString(keys::AutoGenDevicesId);
}

void DeviceID::CombineDeviceIDInfo() const {
    LocalUser& user = LocalUser::Current();
    if (DB::HasKey(keys::UsedDeviceID)) {
        user.UsedDeviceID = DB::GetString(keys::UsedDeviceID);
        user.CombineDeviceID(m_realDeviceId);
    } else {
        user.UsedDeviceID = m_id;
        DB::SetString(keys::UsedDeviceID, m_id);
    }
}

} // namespace core
