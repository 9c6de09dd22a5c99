/*
 * Keeps the remove-ads entitlement for the ad adapters and supplies base behaviour that records
 * request times but plays nothing. Init loads the bought entitlement from the database and then
 * checks for a timed ad-free period; HasBuyRemoveAds is true if either holds. A new grant goes to
 * the database and the player record before the upload. Showing an interstitial asks the
 * entitlement first, then the subclass hooks for readiness and display.
 */
#include "ads_analytics/ads/AdsAdapter.h"

#include "ads_analytics/GameADS.h"
#include "ads_analytics/StoredKeys.h"
#include "core/GlobalVars.h"
#include "core/Ports.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/player/LocalUser.h"
#include "engine/platform/Time.h"
#include "engine/util/Numbers.h"

namespace ads_analytics {

using namespace core;
using namespace engine;

namespace {

constexpr double AdFreeHours = 48;

} // namespace

void AdsAdapter::Init() {
    LoadEntitlement();
    // Called for its side effect: a running period sets hasRemovedAdByWatchvideo. The log line
    // below reports the bought entitlement alone.
    IsRemoveAdByAds();
    Debug::Log("------------ADRemove = " + ToText(m_hasRemoveAd));
}

void AdsAdapter::LoadEntitlement() {
    // The key is written with its full namespace because plain keys:: means ads_analytics::keys
    // here, which has no RemoveAD.
    m_hasRemoveAd = DB::GetInt(core::keys::RemoveAD) > 0;
}

bool AdsAdapter::IsRemoveAdByAds() {
    if (!DB::HasKey(keys::RemoveADbyAD))
        return false;
    const DateTime now = GlobalVars::TimeNow();
    // The key holds the start of the period in ticks. A start 10 hours ago gives 10 and counts as
    // running; one 50 hours ago gives 50 and does not; a start later than the present gives a
    // negative number and does not either.
    const double hours = (now - DateTime(DB::GetLong(keys::RemoveADbyAD, now.Ticks()))).TotalHours();
    const bool running = hours > 0 && hours < AdFreeHours;
    // Only ever turns the flag on, so a period that ends during play does not bring ads back
    // before the next run, although this method then returns false.
    hasRemovedAdByWatchvideo |= running;
    return running;
}

void AdsAdapter::SetHasBuyRemoveAds(bool held) {
    // Storing, uploading and hiding the banner happen only for the first grant, while the player
    // record still says 0. The record is changed before UploadRecord so that the upload carries
    // the entitlement. Passing false changes the field in memory and leaves the stored key and the
    // record as they are.
    if (held && LocalUser::Current().RemoveADS == 0) {
        DB::SetInt(core::keys::RemoveAD, 1);
        LocalUser::Current().RemoveADS = 1;
        UploadRecord();
        // The banner belongs to the installed adapter, which need not be this object.
        if (const std::shared_ptr<IAdsAdapter> installed = GlobalVars::Instance().Ads)
            installed->HideBanner();
    }
    m_hasRemoveAd = held;
}

void AdsAdapter::UploadRecord() {
    CloudSession::Get().UploadUserData(nullptr, nullptr);
}

bool AdsAdapter::ShowInsertAD(bool /*withInterval*/, const std::string& id) {
    // Asks the adapter installed in GlobalVars rather than this object's own fields.
    if (GameADS::IsRemoveAD())
        return false;
    Debug::Log("show ad");
    Debug::Log("ShowInsertAD");
    return IsInsertADReady(id) && ShowInsertAD(id);
}

void AdsAdapter::ShowVideo(Action /*callBack*/, const std::string& /*id*/) {
    // The base only notes the time and does not run the callback. The field is private, so an
    // override that wants LastTime kept up to date calls this method or SetLastTime.
    m_lastTime = Time::Now();
}

void AdsAdapter::ShowGiftAd(Action /*callBack*/, const std::string& /*id*/) {
    m_lastTime = Time::Now();
}

} // namespace ads_analytics
