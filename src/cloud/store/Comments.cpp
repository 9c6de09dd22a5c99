/*
 * Reads, writes and likes the comments on stages, and reads and writes those of challenge rooms.
 * Stage comments are cached per stage in m_stageCommentMap and their counters in
 * m_stageCommentCounts, so repeated requests can be answered without the server. GetStageComment
 * fetches one page, CreateStageComment has it parsed and merges it into the cache, and the first
 * page also brings in the player's own comments. m_currentStage, m_targetNum and m_pageNum carry
 * the latest request through these steps and are shared by all stages.
 */
#include "cloud/Background.h"
#include "cloud/records/RecordFields.h"
#include "cloud/store/StoreSupport.h"
#include "core/GlobalVars.h"
#include "engine/util/Numbers.h"

namespace cloud {

using namespace engine;
using Comments = CloudStore::Comments;

namespace {

constexpr const char* CountBucket = "StageCommentCount";
constexpr const char* StageBucket = "StageComment";
constexpr const char* RoomBucket = "ChallengeComment";
constexpr int PageSize = 200;
constexpr int BestLikedShown = 4;

std::shared_ptr<CloudObject> NewComment(const char* bucket, const std::string& text) {
    return NewObject(bucket, {{"DisplayName", Me()->DisplayName()},
                              {"HeadUrl", Me()->HeadUrl()},
                              {"Comment", text},
                              {"Sentiment", 0},
                              {"CommentState", 0}});
}

void AppendUnknown(Comments& list, const Comments& comments) {
    for (const CloudCommentData& comment : comments) {
        // The list grows while it is searched, so a comment that comes twice in one reply is added
        // once; a copy already held wins over the new one.
        if (!FindBy(list, &CloudCommentData::Id, comment.Id))
            list.push_back(comment);
    }
}

// A comment that cannot be read is logged, and the whole reply is then lost.
void ReadComments(CloudObjects objects, std::function<void(Comments)> callback) {
    ParseInBackground([objects = std::move(objects)] { return WrapObjects<CloudCommentData>(objects); },
                      [callback](std::optional<Comments> comments) {
                          if (comments)
                              callback(std::move(*comments));
                      });
}

} // namespace

void CloudStore::GetStageCommentCount(int stage, Callback<int> callback, Action onError) {
    const auto answer = [this, stage, callback] {
        Invoke(callback, m_stageCommentCounts.at(stage)->Get<int>("Count"));
    };
    if (m_stageCommentCounts.contains(stage))
        return answer();

    const auto onCounters = [this, stage, callback, answer](const CloudObjects& counters) {
        m_stageCommentCounts.clear();
        for (const std::shared_ptr<CloudObject>& counter : counters) {
            // emplace refuses a second counter for the same stage. The first in the reply is kept
            // and the extra object is deleted.
            if (!m_stageCommentCounts.emplace(counter->Get<int>("Stage"), counter).second)
                counter->Delete();
        }
        if (m_stageCommentCounts.contains(stage))
            return answer();
        NewObject(CountBucket, {{"Stage", stage}, {"Count", 0}})
            ->Save([this, stage, callback](const std::shared_ptr<CloudObject>& saved, const CloudRequestState&) {
                if (saved)
                    m_stageCommentCounts[stage] = saved;
                // A new counter starts at 0; -1 tells the caller that it could not be saved, as
                // onError is passed to the query alone.
                Invoke(callback, saved ? 0 : -1);
            });
    };
    CloudBucket(CountBucket).Query({}, OnResults(onCounters, onError));
}

void CloudStore::UploadStageComment(const std::string& text, int stage, Callback<const Comments&> callback,
                                    Action errorCallback) {
    if (!IsLoggedIn())
        return;
    const auto object = NewComment(StageBucket, text);
    object->Set("Level", stage);
    const Action onSaved = [this, user = Me(), object, stage, callback] {
        CloudCommentData comment(object);
        // Time and writer are filled in by hand, so that SortStageComment can place the new
        // comment without a fresh read from the server.
        comment.CreateTime = user->ServerTime();
        comment.UserId = user->UserId();
        Comments& comments = m_stageCommentMap[stage];
        comments.insert(comments.begin(), comment);
        if (const auto counter = m_stageCommentCounts.find(stage); counter != m_stageCommentCounts.end()) {
            counter->second->Set("Count", WrappingAdd(counter->second->Get<int>("Count"), 1));
            counter->second->Save();
        }
        // The callback gets a copy, because it may call back into the store and change the cached
        // list.
        Invoke(callback, Comments(comments));
    };
    object->Save(OnSaved(onSaved, errorCallback));
}

void CloudStore::SentimentComment(int stage, const std::string& commentId) {
    if (!IsLoggedIn() || !m_stageCommentMap.contains(stage))
        return;
    if (CloudCommentData* comment = FindBy(m_stageCommentMap.at(stage), &CloudCommentData::Id, commentId)) {
        comment->Sentiment = WrappingAdd(comment->Sentiment, 1);
        comment->Save();
    }
}

void CloudStore::GetAllStageComment(int stage, Callback<const Comments&> callback, Action onError) {
    if (m_stageCommentMap.contains(stage))
        Invoke(callback, Comments(m_stageCommentMap.at(stage)));
    else
        GetStageComment(stage, PageSize, std::move(callback), std::move(onError));
}

void CloudStore::GetStageComment(int stage, int target, Callback<const Comments&> callback, Action onError) {
    // A new stage starts at page 0 and a repeated target keeps its page. For the same stage, going
    // from target 200 to 300 gives page 300 / 200 = 1 and the pagination key "200/200".
    if (stage != m_currentStage)
        m_pageNum = 0;
    else if (target != m_targetNum)
        m_pageNum = target / PageSize;
    m_currentStage = stage;
    m_targetNum = target;
    if (m_stageCommentMap.contains(stage) && Count(m_stageCommentMap.at(stage)) >= target)
        return Invoke(callback, FirstComments(stage));

    CloudQuery query(
        CloudClause::And({CloudClause::Equals("Level", stage), CloudClause::GreaterThanOrEqual("Sentiment", 0)}));
    query.SortByDesc("Sentiment").Limit(PageSize).NextPaginationKey("200/" + std::to_string(m_pageNum * PageSize));
    const auto onPage = [this, stage, callback](const CloudObjects& objects) {
        // An empty page is answered with an empty list, not with the comments already cached.
        if (objects.empty())
            Invoke(callback, Comments());
        else
            CreateStageComment(objects, stage, callback);
    };
    CloudBucket(StageBucket).Query(query, OnResults(onPage, onError));
}

void CloudStore::CreateStageComment(CloudObjects objects, int stage, Callback<const Comments&> callback) {
    // The page number is captured now, since another request may change m_pageNum while the
    // parsing runs.
    ReadComments(std::move(objects), [this, stage, callback, isFirstPage = m_pageNum == 0](Comments page) {
        // A later page is sorted by itself and appended, so comments already shown keep their
        // places. The first page is sorted in AddOwnComments together with the player's own.
        if (!isFirstPage)
            SortDescending(page, &CloudCommentData::Sentiment);
        AppendUnknown(m_stageCommentMap[stage], page);
        if (isFirstPage)
            AddOwnComments(stage, callback);
        else
            Invoke(callback, FirstComments(stage));
    });
}

// The player sees their own comments, however few liked them.
void CloudStore::AddOwnComments(int stage, Callback<const Comments&> callback) {
    const auto show = [this, stage, callback](const Comments& own) {
        Comments& comments = m_stageCommentMap[stage];
        AppendUnknown(comments, own);
        comments = SortStageComment(comments);
        Invoke(callback, FirstComments(stage));
    };
    // These are asked for separately because the first page stops at 200 and may not hold them;
    // AppendUnknown drops those that it does.
    const CloudQuery query(CloudClause::And({CloudClause::Equals("Level", stage), OwnedBy(Me()->UserId())}));
    CloudBucket(StageBucket).Query(query, [show](const CloudObjects& own, const auto&) { ReadComments(own, show); });
}

Comments CloudStore::FirstComments(int stage) {
    const Comments& comments = m_stageCommentMap[stage];
    // The clamp keeps the end iterator in range: target 300 with 240 cached gives 240, and a
    // negative target gives none.
    return {comments.begin(), comments.begin() + std::clamp(m_targetNum, 0, Count(comments))};
}

Comments CloudStore::SortStageComment(Comments comments) {
    const auto isOwn = [myId = Me()->UserId()](const CloudCommentData& comment) { return comment.UserId == myId; };
    // The player's own comments move to the front. The spans below are views of this vector, so
    // sorting them reorders the result in place.
    const auto firstOther = std::stable_partition(comments.begin(), comments.end(), isOwn);
    std::span own(comments.begin(), firstOther);
    std::span others(firstOther, comments.end());
    // With fewer than four others the offset is their count and rest is empty; a larger offset
    // would be out of range.
    std::span rest = others.subspan(std::min(Count(others), BestLikedShown));

    SortDescending(own,
                   [](const CloudCommentData& comment) { return std::pair(comment.Sentiment, comment.CreateTime); });
    SortDescending(others, &CloudCommentData::Sentiment);
    // Must follow the sort by Sentiment, which decides the first four. With values 9, 7, 5, 3, 2
    // and 1, the first four stay and the last two are put newest first.
    SortDescending(rest, &CloudCommentData::CreateTime);
    return comments;
}

void CloudStore::UploadChallangeComment(const std::string& text, int roomId, int rank, int score, Action callback,
                                        Action onError) {
    const auto object = NewComment(RoomBucket, text);
    object->LoadFromJObject({{"Rank", rank},
                             {"Score", score},
                             {"RoomId", roomId},
                             {"ChallengeDay", core::GlobalVars::ServerTime().Date()}});
    object->Save(OnSaved(std::move(callback), std::move(onError)));
}

void CloudStore::GetChallangeComments(int roomId, Callback<const Comments&> callback) {
    const CloudQuery query(CloudClause::And(
        {CloudClause::Equals("RoomId", roomId), CloudClause::Equals("ChallengeDay", Me()->ChallengeDay())}));
    const auto onResults = [callback](const CloudObjects& objects) {
        // Wrapped on the spot, without the ReadComments step that stage comments go through.
        Invoke(callback, WrapObjects<CloudCommentData>(objects));
    };
    CloudBucket(RoomBucket).Query(query, OnResults(onResults));
}

} // namespace cloud
