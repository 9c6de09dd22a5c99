/*
 * Gives the account-analytics service an account and keeps that account's properties up to date.
 * The setters all go through SetProperty, which drops the value while the shared Account flag is
 * unset; nothing is kept to be sent after Init.
 */
#include "ads_analytics/reporting/TD.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/sdk/AnalyticsSdks.h"
#include "core/AppPorts.h"
#include "core/base/Debug.h"
#include "core/config/BuildVersion.h"
#include "core/config/GameEnviroment.h"
#include "core/player/LocalUser.h"

namespace ads_analytics {

using namespace core;

namespace {

struct Account {
    bool exists = false;
};

void SetProperty(const EventParameter& property) {
    if (engine::Singletons::Get<Account>().exists)
        AccountAnalyticsSdk::Get().SetAccountProperty(property);
}

// Without a device id from the service, a fixed text stands in, so the installations this happens
// to share one account. The error goes to the log and to the analytics.
std::string AccountId() {
    if (std::string id = AccountAnalyticsSdk::Get().DeviceId(); !id.empty())
        return id;
    constexpr Text Complaint = "TD gave no device id";
    Debug::LogError(Complaint);
    Analytics::Debug_LogError(Complaint, "");
    return "unkonw";
}

} // namespace

void TD::Init() {
    GameDebug::Log("TD", "TD init");
    AccountAnalyticsSdk& service = AccountAnalyticsSdk::Get();
    service.Start(GameEnviroment::Instance().TA_AppId,
                  core::Installation::Instance().ABTest() == 0 ? "ABTest_A" : "ABTest_B");
    service.SetAccount(AccountId());
    // Has to come before the setters below, or their values would be dropped.
    engine::Singletons::Get<Account>().exists = true;
    SetAccountType(AccountType::Anonymous);
    SetProperty({"GameServer", BuildVersion::androidVersion()});
    SetLevel(LocalUser::Current().CurStage);
}

void TD::SetLevel(int level) {
    SetProperty({"Level", level});
}

void TD::SetAccountName(std::string_view name) {
    SetProperty({"AccountName", name});
}

void TD::SetAccountType(AccountType type) {
    SetProperty({"AccountType", engine::EnumName(type)});
}

} // namespace ads_analytics
