/*
 * Registers two notifications, relaunches and checks that the schedule comes back from storage and
 * that ClearAll empties it.
 */
#include "services/notifications/RecordedNotifications.h"

#include "support/EngineTest.h"

namespace services {
namespace {

using RecordedNotificationsTest = test::EngineTest;

TEST_F(RecordedNotificationsTest, TheScheduleOutlastsTheRunUntilItIsCleared) {
    RecordedNotifications receiver;
    // An unreadable file must not block registering: the list starts anew.
    engine::WriteFile(RecordedNotifications::File(), "{broken");
    receiver.Register("a", "", "Quessel", "Hearts are full", 90, false);
    receiver.Register("b", "", "Quessel", "Come back", 86400, false);
    Relaunch();

    const auto scheduled = RecordedNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].content, "Hearts are full");
    // The delay counts in seconds from Register: 09:00:00 plus 90 is 09:01:30.
    EXPECT_EQ(scheduled[0].due, engine::DateTime(2026, 3, 2, 9, 1, 30));

    receiver.ClearAll();
    EXPECT_TRUE(RecordedNotifications::Scheduled().empty());
}

} // namespace
} // namespace services
