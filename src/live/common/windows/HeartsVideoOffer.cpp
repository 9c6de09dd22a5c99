/*
 * Decides how a hearts window shows its rewarded video. The checks run from the general to the
 * particular: ads at all, the debug mode, then the two gates, and analytics hears of the offer
 * only when both gates are open.
 */
#include "live/common/windows/HeartsVideoOffer.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"

namespace live {

using ads_analytics::ADSAction;
using ads_analytics::Analytics;
using ads_analytics::GameADS;

HeartsVideoButton ChooseHeartsVideoButton(ads_analytics::ADSType placement, const std::function<bool()>& dayOpen,
                                          const std::function<bool()>& timeOpen) {
    if (!GameADS::HasADS())
        return {};
    if (GameADS::IsOpenDebug())
        return {true, true};
    // Both gates are asked up front, because the last return still needs the daily one when the
    // interval is closed.
    const bool day = dayOpen();
    const bool time = timeOpen();
    if (day && time) {
        // The attempt is reported before availability is known, so attempts without a shown button
        // can be counted.
        Analytics::ADSAction(placement, ADSAction::TryShowButton);
        if (!GameADS::CanShowPlayVideoButton())
            return {};
        Analytics::ADSAction(placement, ADSAction::ShowButton);
        return {true, true};
    }
    // Between videos the disabled button shows the wait, but only while a video could follow it.
    return {day && GameADS::CanShowPlayVideoButton(), false};
}

} // namespace live
