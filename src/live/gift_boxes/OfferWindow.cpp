/*
 * Runs a timed offer from two stored dates, the start of the window and the end of the cool-down.
 * Check looks at the cool-down first, then at a running window, and only then asks whether a new
 * one may open. It also writes the dates, so asking moves the offer along.
 */
#include "live/gift_boxes/OfferWindow.h"

#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/helpers/Util.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "live/StoredKeys.h"

#include <algorithm>

namespace live {

using core::DB;
using core::Util;

std::optional<engine::DateTime> StoredDate(const core::StoredKey& key) {
    const std::string text = DB::GetString(key);
    if (engine::Trim(text).empty())
        return std::nullopt;
    try {
        return Util::ParseStringToDateTime(engine::Trim(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool IsGiftBoxDebugOpen() {
    return DB::HasKey(keys::DEBUG_GIFTBOX);
}

void OfferWindow::Debug(const std::string& text) const {
    if (verbose)
        log.Debug(text);
}

int OfferWindow::LeftTime() const {
    const std::optional<engine::DateTime> start = StoredDate(startKey);
    if (!start)
        return 0;
    // An offer of 600 seconds begun 100 seconds ago has 500 left. Fractions are cut off, so the
    // last part of a second already counts as 0.
    const double left = (start->AddSeconds(activityTime) - core::GlobalVars::TimeNow()).TotalSeconds();
    return std::max(engine::TruncateToInt(left), 0);
}

void OfferWindow::Close() const {
    DB::SetString(nextKey, Util::ParseDateTimeToString(core::GlobalVars::TimeNow().AddSeconds(cdTime)));
    DB::DeleteKey(startKey);
}

bool OfferWindow::Check(const std::function<bool()>& mayOpen, const std::function<bool()>& showWhileOpen) const {
    const engine::DateTime now = core::GlobalVars::TimeNow();
    if (const std::optional<engine::DateTime> next = StoredDate(nextKey)) {
        if (*next > now) {
            // A wait longer than the full cool-down can come from a clock set back or a shortened
            // cdTime. It is cut down: with a cdTime of 3600, a wait of 9000 becomes 3600.
            if ((*next - now).TotalSeconds() > cdTime) {
                log.Error("过期时间错误：m_nextTime: " + next->ToString() + "Now: " + now.ToString());
                DB::SetString(nextKey, Util::ParseDateTimeToString(now.AddSeconds(cdTime)));
            }
            // The date is read again because the correction above may have replaced it.
            Debug("CD时间未到：" + StoredDate(nextKey)->ToString());
            return false;
        }
        Debug("检测到CD时间已到：" + next->ToString());
        // The check goes on from here, so the call that ends the cool-down can also open the next
        // window.
        DB::DeleteKey(nextKey);
    } else if (DB::HasKey(nextKey)) {
        // A blank or unreadable end counts as no cool-down.
        DB::DeleteKey(nextKey);
    }

    if (DB::HasKey(startKey)) {
        Debug("检测到活动已开启");
        const int left = LeftTime();
        // An unreadable start also gives 0, so it is closed like an expired offer and the
        // cool-down begins.
        if (left <= 0) {
            Debug("活动已过期：" + std::to_string(left));
            Close();
            return false;
        }
        // More time than the full length means the start lies in the future: 50 seconds ahead with
        // 600 to run gives 650. The window is dropped without a cool-down, so the next check may
        // open a new one.
        if (left > activityTime) {
            log.Error("开始时间错误：剩余时间：" + std::to_string(left));
            DB::DeleteKey(startKey);
            return false;
        }
        return showWhileOpen();
    }

    Debug("检测到活动未开启");
    if (!mayOpen())
        return false;
    // The check that opens the window returns true without consulting showWhileOpen.
    DB::SetString(startKey, Util::ParseDateTimeToString(now));
    Debug("活动开启" + std::string(38, '!'));
    return true;
}

} // namespace live
