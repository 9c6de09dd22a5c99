/*
 * Gives a video one completion for success and failure alike, and keeps the day's count that goes
 * into the success report.
 */
#include "ads_analytics/offers/OfferVideo.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"

namespace ads_analytics {

void ShowOfferVideo(const engine::Action& onAfterVideo) {
    // The failure handler captures the action by value, as the caller's reference may be gone when
    // it runs.
    GameADS::ShowVideo(onAfterVideo, [onAfterVideo] {
        core::Debug::LogError("播放视频失败，但还是奖励步数！");
        onAfterVideo();
    });
}

void CountOfferVideo(ADSType placement, const core::StoredKey& todayKey) {
    const int count = core::DB::GetInt(todayKey) + 1;
    core::DB::SetInt(todayKey, count);
    Analytics::ADSAction(placement, ADSAction::ShowSuccess, Analytics::FormatSmallCount(count));
}

} // namespace ads_analytics
