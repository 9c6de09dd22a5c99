/*
 * Tests the parts that the timed challenges share: RoundClock, which cuts time into rounds,
 * StageDraw, which draws a run of levels from a seed, and the readers of the reward and number
 * tables. They are tested directly on small inputs, without managers or windows. The expected
 * values pin down the edges: moments at or before the origin, markers beyond 32 bits, groups that
 * run out and rows that cannot be read.
 */
#include "engine/util/Numbers.h"
#include "live/common/ChallengeTables.h"
#include "live/common/RoundClock.h"
#include "live/common/StageDraw.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace live {
namespace {

using engine::DateTime;
using testing::Each;
using testing::ElementsAre;

// One moment to look up: seconds after the clock's origin, with the round and the time left
// expected there. The name appears in the message when a case fails.
struct RoundCase {
    const char* name;
    RoundClock clock;
    double secondsAfterOrigin;
    int id;
    int leftTime;
};

TEST(RoundClockTest, CutsTimeIntoRounds) {
    // After the origin come the length of a round and the length of its open part, in seconds.
    // These rounds last three days and are open for the first 52 hours.
    const RoundClock pass{{2020, 7, 7}, 259200, 187200};
    const RoundClock sandwich{{2021, 9, 7, 15}, 604800, 172800};
    // Goes with id -1 for a moment that lies in no round. It differs from zero or a small negative
    // number, which mean that a round exists but its open part is over.
    constexpr int closed = std::numeric_limits<int>::min();
    // The time left is the open part minus the whole seconds since the round began, and it keeps
    // falling after closing: at 259199 it is 187200 - 259199 = -71999. The origin itself belongs
    // to no round yet; round 0 starts to count one second later.
    const RoundCase cases[] = {
        {"before the origin", pass, -10, -1, closed}, {"at the origin", pass, 0, -1, closed},
        {"first second", pass, 1, 0, 187199},         {"a fraction counts as nothing", pass, 1.9, 0, 187199},
        {"last open second", pass, 187199, 0, 1},     {"closed part", pass, 187200, 0, 0},
        {"end of a round", pass, 259199, 0, -71999},  {"next round", pass, 259200, 1, 187200},
        {"Thursday 15:00", sandwich, 172800, 0, 0},   {"next Tuesday 15:00", sandwich, 604800 * 3, 3, 172800},
    };
    for (const RoundCase& c : cases) {
        const Round round = c.clock.At(c.clock.origin.AddSeconds(c.secondsAfterOrigin));
        EXPECT_EQ(round.id, c.id) << c.name;
        EXPECT_EQ(round.leftTime, c.leftTime) << c.name;
    }
}

TEST(RoundClockTest, MarkersWrapAsSavedGamesHoldThem) {
    const RoundClock week{{2021, 9, 6, 15}, 604800, 604800};
    EXPECT_EQ(week.EndMarker(0), 604800);
    // A marker is the round's start plus its open part: 10 * 604800 + 604800.
    EXPECT_EQ(week.EndMarker(10), 6652800);
    // 3600 rounds of a week pass the 32-bit range.
    EXPECT_EQ(week.EndMarker(3600), static_cast<int64_t>(static_cast<int32_t>(uint32_t{3600} * 604800u + 604800u)));
    // The sum is 2177884800, and wrapped to a signed 32-bit number it is -2117082496. A marker can
    // therefore be negative for a valid round.
    EXPECT_LT(week.EndMarker(3600), 0);
}

TEST(RoundClockTest, StoredSecondsCountFromYearOne) {
    // The count is zero at the start of 1 January of year 1, so one day and one second give 86400
    // + 1.
    EXPECT_EQ(ToStoredSeconds(DateTime(1, 1, 2, 0, 0, 1)), 86401);
    EXPECT_DOUBLE_EQ(SecondsUntil(86401, DateTime(1, 1, 2)), 1);
    // A count that no date has still compares.
    EXPECT_GT(SecondsUntil(std::numeric_limits<int64_t>::max() / 2, DateTime(2026, 1, 1)), 1e17);
}

// Three groups and fifteen slots. The first number of a slot is its group, counted from 1: three
// slots use group 1, eight use group 2 and four use group 3. The second number is what ReduceSteps
// returns for the slot.
StageDraw Defaults() {
    StageDraw draw;
    ReadNumberRows("22,22,22|11,12,13,14,15,16,17,18,19,20|21,22,23,24,25,26,27,28,29,30", draw.m_ChallengeStageGroup);
    ReadPairRows("1,1|1,2|1,3|2,1|2,1|2,1|2,1|2,1|2,1|2,1|2,1|3,3|3,3|3,3|3,3", draw.m_ChallengeStageInfo);
    return draw;
}

TEST(StageDrawTest, ASeedAlwaysGivesTheSameRun) {
    const StageDraw draw = Defaults();
    for (const auto repeats : {StageDraw::Repeats::Allowed, StageDraw::Repeats::Avoided}) {
        // The range takes in negative seeds and zero, which have to draw as well as positive ones.
        for (int seed = -3; seed < 40; ++seed) {
            const std::vector<int> levels = draw.Draw(seed, repeats);
            ASSERT_EQ(levels.size(), 15u);
            EXPECT_EQ(levels, draw.Draw(seed, repeats));
            // The first group is level 22 three times; a group's last member comes only when it is alone.
            EXPECT_THAT(std::vector(levels.begin(), levels.begin() + 3), Each(22));
            for (int i = 3; i < 11; ++i) {
                EXPECT_GE(levels[i], 11);
                EXPECT_LE(levels[i], 19) << "level 20 is never drawn";
            }
            for (int i = 11; i < 15; ++i) {
                EXPECT_GE(levels[i], 21);
                EXPECT_LE(levels[i], 29) << "level 30 is never drawn";
                if (repeats == StageDraw::Repeats::Avoided) {
                    EXPECT_NE(levels[i], 22) << "the first group took it from the third";
                }
            }
        }
    }
}

TEST(StageDrawTest, RemovesADrawnLevelOnceFromTheOtherGroups) {
    StageDraw draw;
    draw.m_ChallengeStageGroup = {{5}, {5, 5, 6}};
    // With repeats avoided, group 1 gives 5 and group 2 shrinks to {5, 6}. The second slot can
    // only take 5, and the third takes 6, which is then alone.
    draw.m_ChallengeStageInfo = {{1, 0}, {2, 0}, {2, 0}};
    // Group 2 loses one of its fives to group 1, and its last member only comes when it is alone.
    EXPECT_THAT(draw.Draw(7, StageDraw::Repeats::Avoided), ElementsAre(5, 5, 6));
    // Here group 2 keeps both fives, one for each of its two slots, so 6 is never left alone.
    EXPECT_THAT(draw.Draw(7, StageDraw::Repeats::Allowed), ElementsAre(5, 5, 5));
}

TEST(StageDrawTest, EndsTheRunAtAGroupThatIsMissingOrUsedUp) {
    StageDraw draw;
    draw.m_ChallengeStageGroup = {{1, 2}};
    draw.m_ChallengeStageInfo = {{1, 4}, {1, 5}, {1, 6}, {3, 7}};
    // The first slot gives 1, because 2 is the last member, and the second gives 2. The third
    // finds group 1 empty and ends the run, so the result can be shorter than the slot table.
    EXPECT_THAT(draw.Draw(1, StageDraw::Repeats::Allowed), ElementsAre(1, 2));
    EXPECT_EQ(draw.ReduceSteps(0), 4);
    // An index past the end takes the last slot, and LevelOfStage does the same with the last
    // level. With no levels at all it falls back to 1.
    EXPECT_EQ(draw.ReduceSteps(99), 7);
    EXPECT_EQ(LevelOfStage({31, 32}, 5), 32);
    EXPECT_EQ(LevelOfStage({}, 0), 1);
}

TEST(ChallengeTablesTest, ABadRowStopsTheTableAndKeepsTheRowsBefore) {
    std::vector<ChallengeReward> rewards;
    // The third row has no number for its stage. The two rows before it stay in the vector, and
    // the valid fourth row is never reached.
    EXPECT_THROW(ReadStagedRewardRows("1@gold:10|2@item:5-1|x@gold:3|4@gold:4", rewards), engine::FormatError);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1].stage, 2);
    EXPECT_EQ(rewards[0].gameRewards.GetRewardCoins(), 10);
    // The reader empties the vector before its first row, so the two rows from the call above are
    // gone although this call throws.
    EXPECT_THROW(ReadStagedRewardRows("3@", rewards), std::out_of_range);
    EXPECT_THAT(rewards, testing::IsEmpty());

    // Rows read whole keep an empty row, and drop a kind that they do not know.
    ReadRewardRows("1@gold:99,item:14-1||gold:5", rewards);
    ASSERT_EQ(rewards.size(), 3u);
    // ReadRewardRows does not split off a stage. It takes "1@gold" as the kind, does not know it
    // and drops the 99 coins, while the item after the comma stays.
    EXPECT_EQ(rewards[0].gameRewards.GetRewardCoins(), 0);
    EXPECT_EQ(rewards[0].gameRewards.Items.size(), 1u);
    EXPECT_TRUE(rewards[1].gameRewards.Items.empty());
    EXPECT_EQ(RewardValueAt(rewards, 2), 5);
    EXPECT_EQ(RewardValueAt(rewards, 3), 0);
    EXPECT_EQ(RewardValueAt(rewards, -1), 0);

    std::vector<std::vector<int>> groups;
    EXPECT_THROW(ReadNumberRows("1,2|3,,4", groups), engine::FormatError);
    // The 3 read before the empty number is dropped with its row: a row is stored whole or not at
    // all.
    EXPECT_THAT(groups, ElementsAre(ElementsAre(1, 2)));
    // A missing second part is reported as out_of_range, while text that is not a number gives
    // FormatError. Callers that catch one type alone miss the other.
    EXPECT_THROW(ParsePair("7"), std::out_of_range);
}

} // namespace
} // namespace live
