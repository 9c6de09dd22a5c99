/*
 * Moves values between server objects and plain record structs. Constructors copy the object's
 * fields into members, and the classes with a Save keep the shared object so that later edits can
 * be written into it and uploaded. A record made without an object therefore has nothing to save
 * to.
 */
#include "cloud/records/ChallengeRecords.h"

#include "cloud/records/RecordFields.h"
#include "core/base/Debug.h"
#include "engine/platform/WallClock.h"
#include "engine/util/Checked.h"

namespace cloud {

using namespace engine;

namespace {

// Sets only the members that Record::Members visits. CloudChallengeMonthData leaves Gold and
// PetPoint out of its list, so changes to them stay local.
template <class Record>
CloudObject& WriteBack(const Record& record, const std::shared_ptr<CloudObject>& data) {
    CloudObject& object = Require(data);
    Record::Members(record, [&](const char* key, const auto& member) { object.Set(key, member); });
    return object;
}

} // namespace

CloudLevelData::CloudLevelData(std::shared_ptr<CloudObject> data) : m_gamedata(std::move(data)) {
    ReadMembers(Require(m_gamedata).Fields(), *this);
}

void CloudLevelData::Save(Action callback) const {
    WriteBack(*this, m_gamedata).Save([callback](const auto&, const CloudRequestState& state) {
        if (!state.ResponseSuccess)
            return;
        core::Debug::Log("[kiicloud] upload level data success!");
        Invoke(callback);
    });
}

CloudCommentData::CloudCommentData(std::shared_ptr<CloudObject> data) : m_data(std::move(data)) {
    const CloudFields& fields = Require(m_data).Fields();
    // These fields must be present before any member is filled; Rank, Score and Level are not
    // demanded here.
    for (const char* key : {"DisplayName", "Sentiment", "Comment", "CommentState", "HeadUrl"})
        fields.Require(key);
    Id = m_data->Id();
    DisplayName = fields.Get<std::string>("DisplayName");
    UserId = m_data->Owner();
    Sentiment = fields.Get<int>("Sentiment");
    Comment = fields.Get<std::string>("Comment");
    CommentState = fields.Get<int>("CommentState");
    // An object without a creation stamp takes the present UTC time instead.
    CreateTime = fields.Has("_created") ? m_data->CreateTime() : WallClock::UtcNow();
    HeadUrl = fields.Get<std::string>("HeadUrl");
    Rank = fields.Get<int>("Rank");
    Score = fields.Get<int>("Score");
    Level = fields.Get<int>("Level");
}

void CloudCommentData::Save() const {
    Require(m_data).Set("Sentiment", Sentiment);
    m_data->Save();
}

// Keeps no reference to the object, so later changes cannot be written back. OrderIndex and
// TempScore are outside Members and stay zero.
CloudChallenge::CloudChallenge(const std::shared_ptr<CloudObject>& data) {
    ReadMembers(Require(data).Fields(), *this);
}

CloudChallengeMonthData::CloudChallengeMonthData(std::shared_ptr<CloudObject> data) : m_data(std::move(data)) {
    Require(m_data).Fields().Require("Reputation");
    ReadMembers(m_data->Fields(), *this);
}

void CloudChallengeMonthData::Save() const {
    WriteBack(*this, m_data).Save();
}

} // namespace cloud
