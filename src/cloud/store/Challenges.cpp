/*
 * Uploads challenge results, reads the level and week rankings, and moves the player between
 * challenge rooms. Results and room changes go through server functions, whose replies carry user
 * attributes that LoadReturnedAttributes loads into Me(). Rankings and rooms are read straight
 * from buckets, and the client writes its own week row. ChallengeWeekList and
 * CurrLevelChallengeRankList keep rows that were read; UploadMonthChallengeData uses the first as
 * a quick check before it queries again.
 */
#include "cloud/CloudAnalytics.h"
#include "cloud/records/RecordFields.h"
#include "cloud/rest/CloudServerCodeEntry.h"
#include "cloud/store/StoreSupport.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/helpers/TypeExtend.h"
#include "engine/util/Numbers.h"

namespace cloud {

using namespace engine;
using namespace core;

namespace {

using WeekRanking = std::vector<CloudChallengeMonthData>;

constexpr const char* WeekBucket = "ChallengeWeekRank";
constexpr int WeekRankingSize = 100;
constexpr int RankListSize = 200;
constexpr int RoomSize = 1000;
// A room with no more free places than this is left to those who choose it.
constexpr int ReservedPlaces = 10;
constexpr float RetryPromptDelay = 0.41f;

// False when the server declined.
bool LoadReturnedAttributes(const CloudFields& reply) {
    const CloudFields returned = reply.Object("returnedValue");
    if (returned.Get<std::string>("code") != "1001")
        return false;
    // _customInfo is a string that itself holds JSON, so it is parsed a second time before the
    // user takes it.
    Me()->LoadFrom(CloudFields::Parse(returned.Object("return").Get<std::string>("_customInfo")));
    return true;
}

void AskToRetry(int score, int level) {
    MessageBoxes::Get().Ask({.title = "UIMessageTitle",
                             .text = "ChallengeNetError",
                             .cancelLabel = "Cancel",
                             .confirmLabel = "Confirm",
                             .onCancel = [] { MessageBoxes::Get().Close(); },
                             .onConfirm =
                                 [score, level] {
                                     CloudStore::Instance().UploadChallengeData(score, level);
                                     MessageBoxes::Get().Close();
                                 }});
}

int ThisWeek() {
    return TypeExtend::WeekOfYear(GlobalVars::ServerTime());
}

bool HasRoomForMe(const WeekRanking& ranking) {
    const auto isBelowMine = [mine = Me()->ChallengeReputation()](const auto& row) { return row.Reputation < mine; };
    // A tie is not enough for a full list: with 100 rows and a lowest reputation of 40, a player
    // needs 41.
    return Count(ranking) < WeekRankingSize || std::any_of(ranking.begin(), ranking.end(), isBelowMine);
}

void ShowAsMine(CloudChallengeMonthData& row) {
    row.Head = Me()->HeadUrl();
    row.UserName = Me()->DisplayName();
}

void EnterWeekRanking(const CloudObjects& rows) {
    WeekRanking ranking = WrapObjects<CloudChallengeMonthData>(rows);
    CloudChallengeMonthData* row = FindBy(ranking, &CloudChallengeMonthData::UserId, Me()->UserId());
    if (!row && !HasRoomForMe(ranking))
        return;
    if (!row && Count(ranking) < WeekRankingSize)
        ranking.emplace_back(NewObject(WeekBucket, {{"Reputation", 0}, {"Week", ThisWeek()}}));
    // The address is taken after emplace_back, which may move the rows. back() is the row just
    // added or, in a full list, the last of the descending query, so the lowest entry is
    // overwritten with the player's.
    if (!row)
        row = &ranking.back();
    row->Reputation = Me()->PeriodRankScore();
    row->UserId = Me()->UserId();
    ShowAsMine(*row);
    row->Save();
}

} // namespace

void CloudStore::UploadChallengeData(int score, int level) {
    if (!IsLoggedIn())
        return;
    ReportDesignEvent(fmt::format("Challenge:ChallengeComplete{}", level));
    const User user = Me();
    // The level counts first: level 3 with 10 points beats a stored level 2 with 900. An equal
    // result is not worse and is sent again.
    const bool isWorse = std::pair(level, score) < std::pair(user->ChallengeLevel(), user->ChallengeScore());
    if (score > ChallengeLevelScore || score == 0 || isWorse)
        return;

    ReportDesignEvent("Challenge:UploadingResult");
    // Level and score share one number. If ChallengeLevelScore were 1000, level 2 with 1000 points
    // gives 3000 and level 3 with 1 point gives 3001, so the higher level stays ahead; this holds
    // because larger scores and 0 were turned away above. The 64-bit level keeps the product from
    // overflowing an int.
    const CloudFields result = {{"challengescore", score + int64_t{level} * ChallengeLevelScore},
                                {"challengelevel", level},
                                {"useraccount", LoginSession::Get().Account()},
                                {"emptypos", RoomSize},
                                {"roomid", user->ChallengeRoomId()},
                                {"gameuserid", user->UserId()}};
    CloudServerCodeEntry().Execute("add_challengeData", result, [score, level](const auto& reply, const auto&) {
        if (!reply) {
            ReportDesignEvent("Challenge:UploadFailed");
            Timer::AddDelayFunc(RetryPromptDelay, [score, level] { AskToRetry(score, level); });
            return;
        }
        LoadReturnedAttributes(*reply);
        Debug::Log("[kii cloud]Challenge result commited");
        ReportDesignEvent("Challenge:UploadedResult");
    });
}

void CloudStore::GetChallengeLevelScoreRankList(int level, int minScore, bool clear) {
    if (!IsLoggedIn())
        return;
    std::vector clauses = {
        CloudClause::Equals("RoomId", Me()->ChallengeRoomId()),
        CloudClause::Equals("ChallengeDay", TypeExtend::ToMongoDate(GlobalVars::ServerTime().Date()))};
    // Level 1 takes results up to that level and ignores minScore; another level takes its own
    // results strictly above minScore.
    if (level == 1) {
        clauses.push_back(CloudClause::LessThanOrEqual("ChallengeLevel", 1));
    } else {
        clauses.push_back(CloudClause::Equals("ChallengeLevel", level));
        clauses.push_back(CloudClause::GreaterThan("ChallengeScore", minScore));
    }
    const auto onResults = [this, clear](const CloudObjects& objects) {
        if (clear)
            CurrLevelChallengeRankList.clear();
        int position = 0;
        for (CloudChallenge& result : WrapObjects<CloudChallenge>(objects)) {
            // The place in this reply is added to the score, so 500, 480 and 470 are kept as 500,
            // 481 and 472.
            result.ChallengeScore = WrappingAdd(result.ChallengeScore, position++);
            CurrLevelChallengeRankList.push_back(result);
        }
    };
    CloudQuery query(CloudClause::And(clauses));
    CloudBucket("GameChallenge").Query(query.SortByDesc("ChallengeScore").Limit(RankListSize), OnResults(onResults));
}

void CloudStore::UploadMonthChallengeData() {
    // The list held from GetChallengeWeekRank saves a query when the player cannot enter. An empty
    // list lets the query go ahead, and EnterWeekRanking checks again on fresh rows.
    if (!HasRoomForMe(ChallengeWeekList))
        return;
    CloudQuery query(
        CloudClause::And({CloudClause::GreaterThan("Reputation", 0), CloudClause::Equals("Week", ThisWeek())}));
    CloudBucket(WeekBucket).Query(query.SortByDesc("Reputation"), OnResults(EnterWeekRanking));
}

void CloudStore::GetChallengeWeekRank(Action onSuccess, Action onError) {
    const auto onRows = [this, onSuccess](const CloudObjects& rows) {
        ChallengeWeekList = WrapObjects<CloudChallengeMonthData>(rows);
        for (CloudChallengeMonthData& row : ChallengeWeekList) {
            if (row.UserId == Me()->UserId())
                ShowAsMine(row);
        }
        // The query asks for no order, so the rows are sorted here before onSuccess is told.
        SortDescending(ChallengeWeekList, &CloudChallengeMonthData::Reputation);
        Invoke(onSuccess);
    };
    CloudQuery query(CloudClause::Equals("Week", ThisWeek()));
    CloudBucket(WeekBucket).Query(query.Limit(WeekRankingSize), OnResults(onRows, onError));
}

void CloudStore::QueryChallengeRooms(Callback<const Rooms&> onSuccess, Action onError) {
    const auto onRooms = [onSuccess, onError](Rooms rooms, const CloudObjects&, const CloudRequestState& state) {
        if (!state.ResponseSuccess)
            return Invoke(onError);
        for (CloudRoom& room : rooms)
            room.Top3 = RecordsFromJson<CloudChallenge>(room.Top3User.empty() ? "[]" : room.Top3User);
        Invoke(onSuccess, rooms);
    };
    CloudBucket("GameChallengeRooms").Query<CloudRoom>({}, onRooms);
}

void CloudStore::ChangeChallengeRoom(int roomId, Action suc, Action failed) {
    const CloudFields parameters = {{"gameuserid", Me()->UserId()}, {"roomid", roomId}, {"emptypos", RoomSize}};
    CloudServerCodeEntry().Execute("change_challengeRoom", parameters, [suc, failed](const auto& reply, auto&) {
        // The check of reply comes first, since there is no document to read after a failed
        // request; a declined change also counts as failed.
        Invoke(reply && LoadReturnedAttributes(*reply) ? suc : failed);
    });
}

void CloudStore::AutoJoinRoom(Rooms rooms, Action suc, Action failed) {
    // The rooms are a copy, so the sort leaves the caller's list alone. With the emptiest first,
    // the first room that passes has the most space: 11 free places are enough, 10 are not.
    SortDescending(rooms, &CloudRoom::EmptyPosition);
    for (const CloudRoom& room : rooms) {
        if (room.State != 0 && room.EmptyPosition > ReservedPlaces)
            return ChangeChallengeRoom(room.RoomId, std::move(suc), std::move(failed));
    }
    Invoke(failed);
}

void CloudStore::AutoJoinRoom(Action suc, Action failed) {
    QueryChallengeRooms([this, suc, failed](const Rooms& rooms) { AutoJoinRoom(rooms, suc, failed); }, failed);
}

} // namespace cloud
