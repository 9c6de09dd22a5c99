/*
 * Runs the store's player-to-player features against the test backend, once per dialect:
 * friendships, hearts, nominations, comments, level boards and challenges. Tests change players by
 * logging in again, so what one player does reaches the next through the backend. Callbacks leave
 * words with Note(), and Outcome() hands over the words gathered since its last call, in order, so
 * a callback that should have stayed silent shows up as an extra word. Records written with Put()
 * need not come from the store's own methods, which is how odd and surplus data gets in.
 */
#include "cloud/CloudTest.h"
#include "cloud/StoredKeys.h"
#include "core/player/GameUserItemManager.h"

namespace cloud {
namespace {

using namespace engine;
using namespace testing;

// Keeps each question together with its callbacks, so that a test can press onConfirm itself.
struct RecordingQuestions : core::MessageBoxes {
    void Ask(const Question& question) override { asked.push_back(question); }

    std::vector<Question> asked;
};

class CommunityTest : public test::CloudTest {
protected:
    void RequestFriendship(int number) {
        // The failure callback's argument is dropped. Note() only builds a callable, hence the
        // second pair of parentheses to run it.
        Store().SendAddGameFriendRequest(number, Note("sent"), [this](const auto&) { Note("refused")(); });
    }

    // DataType 1 makes the record a message, while the tests use 2 for a friend. Value4 holds the
    // same id for every message made here.
    static void PutMessage(KiiMsgType kind, const std::string& payload = "") {
        Put(ShareDataBucketName,
            {{"DataType", 1}, {"Value1", ToInt(kind)}, {"Value2", payload}, {"Value4", SomeId(0)}});
    }

    static std::string SomeId(int number) { return fmt::format("{}{}", SpeaksKii() ? "id-" : "id", number); }

    template <class List, class Key>
    static auto Column(const List& list, Key key) {
        // The list is not evaluated inside decltype, so it may be empty. decay_t drops references,
        // so the values are copies that outlive the list.
        std::vector<std::decay_t<decltype(std::invoke(key, list.front()))>> values;
        values.reserve(list.size());
        for (const auto& element : list)
            values.push_back(std::invoke(key, element));
        return values;
    }
};

INSTANTIATE_TEST_SUITE_P(, CommunityTest, test::CloudTest::Dialects(), test::CloudTest::DialectName);

// Accounts are numbered by first login: bob gets 100001 and ann 100002. Swapping the first two
// logins would make ann ask herself.
TEST_P(CommunityTest, AFriendshipFromRequestToDeletion) {
    LogIn("bob");
    const User ann = LogIn("ann");
    ann->SetAvailabeStage(12);
    ann->SetStars({3, 2});
    ann->SetScores({500, 700});
    ann->SetHeadUrl("4");
    RequestFriendship(999);
    EXPECT_THAT(Outcome(), ElementsAre("refused"));
    RequestFriendship(100001);
    EXPECT_THAT(Outcome(), ElementsAre("sent"));

    const User bob = LogIn("bob");
    // Name, stage, stars, head picture and scores, joined by "&". The stars travel as their sum, 3
    // + 2 = 5.
    EXPECT_EQ(bob->Messages.at(0)->MsgData(), "ann&12&5&4&500,700");
    // ann's request is still waiting, so asking her back makes the two friends without a message
    // being read.
    RequestFriendship(100002);
    EXPECT_THAT(Outcome(), ElementsAre("sent"));
    EXPECT_EQ(bob->Friends.at(0)->TotalStars(), 5);
    EXPECT_THAT(bob->Friends[0]->Scores(), ElementsAre(500, 700, 0));
    bob->SetAvailabeStage(30);
    bob->Update(nullptr);

    EXPECT_EQ(LogIn("ann")->Friends.at(0)->DisplayName(), "bob");
    Store().SyncFriendsDatas();
    Settle();
    EXPECT_EQ(CloudStore::GetFriend(bob->UserId())->AvailabeStage(), 30);
    bob->SetDisplayName("Robert");
    bob->Update(nullptr);
    Settle();
    // The seed is emptied, but the accounts and their friendship outlive the restart. bob was
    // renamed after ann's last sync, so her list has yet to learn it.
    RestartWithSeed("{}");
    LogIn("ann");
    Store().GetOtherUserInfo(bob->UserId(), true, [&](const User& player) { Note(player->DisplayName())(); });
    EXPECT_THAT(Outcome(), ElementsAre("Robert"));
    EXPECT_EQ(LogIn("ann")->Friends.at(0)->DisplayName(), "Robert");

    Store().DeleteFriend(bob->UserId(), Note("deleted"));
    EXPECT_THAT(Outcome(), ElementsAre("deleted"));
    EXPECT_THAT(ObjectsIn(ShareDataBucketName), IsEmpty());
}

TEST_P(CommunityTest, AskingForAHeartEndsInOne) {
    auto& items = core::GameUserItemManager::Create();
    const int before = items.GetItemCount(core::PurchasedItem::Item_AddOneHeart);
    const std::string bob = LogIn("bob")->UserId();
    LogIn("ann");
    Store().UploadGameMessage(bob, KiiMsgType::AskHeart, nullptr, nullptr, "");
    // With an empty receiver neither callback runs: no "?" turns up in the outcome.
    Store().UploadGameMessage("", KiiMsgType::AskHeart, Note("?"), Note("?"), "");
    LogIn("bob")->Messages.at(0)->Read(Note("answered"), nullptr);
    LogIn("ann")->Messages.at(0)->Read(Note("taken"), nullptr);

    EXPECT_THAT(Outcome(), ElementsAre("answered", "taken"));
    EXPECT_EQ(items.GetItemCount(core::PurchasedItem::Item_AddOneHeart), before + 1);
    EXPECT_THAT(ObjectsIn(ShareDataBucketName), IsEmpty());
}

TEST_P(CommunityTest, MalformedRecordsFromOthersHarmNothing) {
    LogIn("ann");
    // A readable request has five parts, the second a number. These have two parts, six parts, and
    // five with "x" as the stage. Each must end in a refusal and add no friend.
    for (const char* payload : {"short&1", "a&b&1&2&3&4", "name&x&1&2&3"})
        PutMessage(KiiMsgType::SendFriendRequest, payload);
    Put(ShareDataBucketName, {{"DataType", 1}, {"Value1", "junk"}});
    Put(ShareDataBucketName, {{"DataType", 2}, {"Value7", "junk"}});
    Put(ShareDataBucketName, {{"Value1", "no kind"}});

    const User ann = LogIn("ann");
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    for (const auto& message : ann->Messages)
        message->Read(Note("accepted"), Note("refused"));
    EXPECT_THAT(Outcome(), ElementsAre("refused", "refused", "refused"));
    EXPECT_THAT(ann->Friends, IsEmpty());
    EXPECT_THAT(ObjectsIn(ShareDataBucketName), SizeIs(2));
}

// Of the 24 messages in twelve rounds 21 stay: the twelve gifts in front, then the nine newest
// requests, "11" down to "3". The one of kind MAX is dropped.
TEST_P(CommunityTest, ARefreshTrimsOrdersAndCapsTheLists) {
    LogIn("ann");
    for (int i = 0; i < 12; ++i) {
        PutMessage(KiiMsgType::AskHeart, std::to_string(i));
        PutMessage(KiiMsgType::SendGiftHeart);
        RunFrames();
    }
    PutMessage(KiiMsgType::MAX);
    // These 53 records hold 52 ids, as i = 0 and i = 52 both give id 0, and the cap leaves 50.
    // Stage 51 in front shows that the later copy of id 0, with stage 52, does not lead the list.
    // Invite is 1 for odd i, so 51 is new and the entry after it is not.
    for (int i = 0; i <= 52; ++i)
        Put(ShareDataBucketName, {{"DataType", 2}, {"Value5", SomeId(i % 52)}, {"Value7", i}, {"Invite", i % 2}});

    const User ann = LogIn("ann");
    ASSERT_EQ(ann->Messages.size(), 12u + 9u);
    EXPECT_EQ(ann->Messages.front()->MsgType(), KiiMsgType::SendGiftHeart);
    EXPECT_EQ(ann->Messages[12]->MsgData(), "11");
    EXPECT_EQ(ann->Messages.back()->MsgData(), "3");
    ASSERT_EQ(ann->Friends.size(), 50u);
    EXPECT_EQ(ann->Friends[0]->AvailabeStage(), 51);
    EXPECT_TRUE(ann->Friends[0]->IsNew);
    EXPECT_FALSE(ann->Friends[1]->IsNew);

    Store().AgreeToBeFriend(SomeId(99), {}, Note("done"), nullptr);
    EXPECT_THAT(Outcome(), ElementsAre("Withdraw " + ann->UserId(), "done"));
}

TEST_P(CommunityTest, NominationsLeaveOutOneselfAndRepeats) {
    const User ann = LogIn("ann");
    const auto ask = [&] {
        Store().GetNominationFriends([&](const auto& list) { Note(fmt::format("{} proposed", list.size()))(); },
                                     Note("none"));
        return Outcome();
    };
    Put("GameFriendNomination202661", {{"UserId", ann->UserId()}});
    EXPECT_THAT(ask(), ElementsAre("none"));
    // The bucket now holds ann, 1, 2 and 1 again. Without ann and the repeat, two remain.
    for (const int number : {1, 2, 1})
        Put("GameFriendNomination202661", {{"UserId", SomeId(number)}});
    EXPECT_THAT(ask(), ElementsAre("2 proposed"));
}

TEST_P(CommunityTest, CommentsAreCountedLikedAndOrdered) {
    const auto noteCount = [&](int count) { Note(std::to_string(count))(); };
    LogIn("bob");
    Store().GetStageCommentCount(7, noteCount, nullptr);
    // A comment starts with no likes and gains them one at a time.
    for (int likes = 6; likes >= 1; --likes) {
        const auto comment = Put("StageComment", {{"DisplayName", "bob"},
                                                  {"HeadUrl", "1"},
                                                  {"Comment", std::to_string(likes)},
                                                  {"Sentiment", 0},
                                                  {"CommentState", 0},
                                                  {"Level", 7}});
        Settle(2);
        for (int like = 1; like <= likes; ++like) {
            comment->Set("Sentiment", like);
            comment->Save();
            Settle();
        }
    }
    LogIn("ann");
    CloudStore::Comments shown;
    const auto show = [&](const CloudStore::Comments& comments) { shown = comments; };
    Store().UploadStageComment("mine", 7, show, nullptr);
    Settle();
    Store().GetStageComment(7, 200, show, nullptr);
    // The count is kept apart from the comments: the six put straight into the bucket do not raise
    // it, only ann's upload does.
    Store().GetStageCommentCount(7, noteCount, nullptr);

    EXPECT_THAT(Outcome(), ElementsAre("0", "1"));
    // One's own comment leads even without likes. "6" to "3" follow by likes, but the last two are
    // newest first, as "1" was stored after "2".
    ASSERT_THAT(Column(shown, &CloudCommentData::Comment), ElementsAre("mine", "6", "5", "4", "3", "1", "2"));
    Store().SentimentComment(7, shown[1].Id);
    EXPECT_EQ(ObjectsIn("StageComment").at(0)->Get<int>("Sentiment"), 7);
}

TEST_P(CommunityTest, AFullBoardGivesUpItsLastRowOnlyToABetterResult) {
    // Each row is its own player's.
    for (int i = 0; i < 20; ++i)
        Put("NewGameLevel", {{"Level", 1},
                             {"Tag", "Stage"},
                             {"Score", 1000 + i},
                             {"UserId", LogIn(fmt::format("rival{}", i))->UserId()},
                             {"NumberId", int64_t{3'000'000'000}}});
    LogIn("ann");
    CloudStore::LevelBoard board;
    const auto read = [&] {
        Store().GetLevelScoreData(
            1, "", [&](const auto& rows) { board = rows; }, Note("unreadable"));
        Settle();
    };
    read();
    // The number is beyond a 32-bit int, which ends at 2,147,483,647.
    EXPECT_EQ(board.at(0).NumberId, 3'000'000'000);

    RestartWithSeed("{}");
    const User ann = LogIn("ann");
    read();
    EXPECT_FALSE(board.at(0).IsServerData());
    Store().UploadLevelData(1, 1'000'001, 3, "", Note("too high"));
    // A board score is stars times 10,000,000 plus points. 900 without stars stays below the
    // lowest row, 1000, while 900 with three stars becomes 30,000,900 and takes that row over. The
    // callback runs both times, so it reports the end of the upload and not a place on the board.
    // For 1,000,001 points it does not run at all.
    Store().UploadLevelData(1, 900, 0, "", Note("too low"));
    Store().UploadLevelData(1, 900, 3, "", Note("entered"));
    EXPECT_THAT(Outcome(), ElementsAre("too low", "entered"));
    // This makes 10,000,100, more than the rivals have but less than ann's own row, which must
    // therefore stay as it is.
    Store().UploadLevelData(1, 100, 1, "", nullptr);

    const CloudObjects rows = ObjectsIn("NewGameLevel");
    ASSERT_EQ(rows.size(), 20u);
    const CloudLevelData mine(rows[0]);
    EXPECT_EQ(mine.Score, 30'000'900);
    EXPECT_EQ(mine.NumberId, ann->NumberId());

    // An unreadable local copy is reported and also deleted, so the next read does not meet it
    // again.
    core::DB::SetString(cloud::keys::LevelScore_.With("2_Stage"), "junk");
    Store().GetLevelScoreData(2, "", nullptr, Note("unreadable"));
    EXPECT_THAT(Outcome(), ElementsAre("unreadable"));
    EXPECT_FALSE(core::DB::HasKey(cloud::keys::LevelScore_.With("2_Stage")));
}

TEST_P(CommunityTest, AChallengeFromJoiningARoomToTheRankings) {
    const auto boxes = std::make_shared<RecordingQuestions>();
    core::MessageBoxes::Wire(boxes);
    LogIn("bob");
    Store().AutoJoinRoom(Note("joined"), Note("failed"));
    Settle();
    Store().UploadChallengeData(500, 2);
    const User ann = LogIn("ann");
    Store().ChangeChallengeRoom(99, Note("joined"), Note("failed"));
    Store().ChangeChallengeRoom(1, Note("joined"), Note("failed"));
    EXPECT_THAT(Outcome(), ElementsAre("joined", "failed", "joined"));

    // The prepared answer serves one request. The upload that gets it fails and raises the
    // question, and confirming sends the score again.
    Answer("add_challengeData", 500);
    Store().UploadChallengeData(500, 2);
    Settle();
    EXPECT_EQ(boxes->asked.at(0).text, "ChallengeNetError");
    boxes->asked[0].onConfirm();
    Settle();
    Store().UploadChallengeData(499, 2);
    Store().GetChallengeLevelScoreRankList(2, 0, true);
    Store().UploadChallangeComment("gg", 1, 2, 500, nullptr, nullptr);
    Store().GetChallangeComments(1, [&](const auto& comments) { Note(comments.at(0).Comment)(); });
    Store().QueryChallengeRooms([&](const auto& rooms) { Note(rooms.at(0).Top3.at(1).ChallengeName)(); }, nullptr);
    EXPECT_THAT(Outcome(), ElementsAre("gg", "ann"));
    EXPECT_EQ(ann->ChallengeScore(), 500);
    EXPECT_THAT(Column(Store().CurrLevelChallengeRankList, &CloudChallenge::ChallengeScore), ElementsAre(500, 501));

    // The second upload replaces the first: the ranking shows one row with 8, not two.
    for (const int reputation : {5, 8}) {
        ann->SetPeriodRankScore(reputation);
        Store().UploadMonthChallengeData();
        Settle();
    }
    Store().GetChallengeWeekRank(nullptr, nullptr);
    Settle();
    EXPECT_THAT(Column(Store().ChallengeWeekList, &CloudChallengeMonthData::Reputation), ElementsAre(8));
}

} // namespace
} // namespace cloud
