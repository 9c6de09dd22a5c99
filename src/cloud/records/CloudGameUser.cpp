/*
 * Uploads the player's account, wipes accounts through server functions and ties new records to
 * the shared bucket. Save stamps the attributes before handing them to Update, and reports the
 * outcome to LoginSession as well as to the caller. Both clear methods end in Wipe.
 */
#include "cloud/records/CloudGameUser.h"

#include "cloud/LoginSession.h"
#include "cloud/records/CloudConfigs.h"
#include "cloud/rest/CloudLog.h"
#include "cloud/rest/CloudServerCodeEntry.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/GameEnviroment.h"
#include "engine/platform/Host.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace cloud {

using namespace engine;
using namespace core;

void CloudGameUser::SetShareDataBucket(const CloudBucket& shareBucket) {
    m_shareBucket = shareBucket;
    // The bucket must be stored first, since CreatePublicData gives null without one.
    PublicData = CreatePublicData<CloudUserPublicData>();
}

bool CloudGameUser::TieToShareBucket(CloudObject& record) const {
    if (!m_shareBucket) {
        Debug::LogError("CreatePublicData m_shareBucket == null");
        return false;
    }
    record.LoadFromCloudObject(m_shareBucket->CreateNewObj(), true);
    return true;
}

void CloudGameUser::StampUpload() {
    const GameEnviroment& environment = GameEnviroment::Instance();
    Set("Device", Host::Device().platform);
    SetVersion(ToText(environment.clientVersionNumber));
    Set("ChannelName", environment.ChannelName);
    Set("ConfigVersion", DB::GetInt(core::keys::DownloadedConfigVersion));
    // With NumberId 1234 the name set is "User1234"; a number of zero or below leaves the name
    // alone.
    if (HasText(DisplayName(), "User") && NumberId() > 0)
        SetDisplayName("User" + ToText(NumberId()));
}

void CloudGameUser::Save(Action onSuccess, Action onError) {
    // Shared by a refused upload and a thrown exception. The upload is ended before onError runs,
    // whereas on success onSuccess comes first.
    const auto fail = [onError] {
        LoginSession::Get().EndUpload();
        Invoke(onError);
    };
    // Update throws without a user id, and the catch turns that into the ordinary failure path.
    // With nothing to send, the callback runs before Save returns.
    try {
        StampUpload();
        Update([onSuccess, fail](const auto&, const CloudRequestState& state) {
            if (!state.ResponseSuccess)
                return fail();
            Debug::Log("[kiicloud]upload user data to server complete!");
            CloudLog::Attempt([&] { Invoke(onSuccess); });
            LoginSession::Get().EndUpload();
        });
    } catch (const std::exception&) {
        fail();
    }
}

void CloudGameUser::Clear(Action sucCallBack, Action failedCallBack) {
    Wipe("clear_user", {{"userid", UserId()}}, std::move(sucCallBack), std::move(failedCallBack));
}

// Whichever account is named, it is this user's local fields that are cleared and the current
// session that is logged out.
void CloudGameUser::Clear1(const std::string& account, Action sucCallBack, Action failedCallBack) {
    GameDebug::Log("CloudData", "Delete:" + account);
    Wipe("clear_user1", {{"loginName", account}}, std::move(sucCallBack), std::move(failedCallBack));
}

void CloudGameUser::Wipe(const std::string& function, const CloudFields& parameters, Action onSuccess, Action onError) {
    CloudServerCodeEntry().Execute(function, parameters, [onSuccess, onError](const auto& reply, const auto&) {
        // Without a reply the session is not logged out, yet the local fields are cleared all the
        // same.
        if (!reply)
            return Invoke(onError);
        LoginSession::Get().LogOut();
        Invoke(onSuccess);
    });
    ClearCustomerData(true);
}

} // namespace cloud
