/*
 * Runs a real Backend on a local port, with its data in a temporary folder, and checks it over
 * HTTP: accounts, ownership, queries, challenge rooms, files, storage and the handling of
 * connections. Most tests sign players up with Join and then use Read for requests that must
 * succeed and ExpectRefused for those that must not, both built on Ask and the engine's client.
 * Tests about timing, threads or the exact bytes sent use plain sockets through Connect, Send and
 * Exchange. Restart builds a new backend from setup, so a test changes the options or the seed
 * first and restarts after. The data folder stays the same, and accounts and objects outlive the
 * restart.
 */
#include "services/backend/Backend.h"

#include "engine/net/HttpClient.h"
#include "engine/platform/Settings.h"
#include "engine/render/Bitmap.h"
#include "engine/util/Json.h"
#include "engine/util/Strings.h"
#include "support/EngineTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <map>
#include <thread>

namespace services {
namespace {

using namespace engine;
using enum HttpMethod;
namespace fs = std::filesystem;

const std::string App = "/api/apps/quessel/";
const std::string Shared = App + "buckets/GameUserShareData/";
const std::string Code = App + "server-code/versions/current/";
// Matches whatever the caller may see, which can be less than the bucket holds: two players can
// get different results for the same query.
const std::string Everything = R"({"bucketQuery":{"clause":{"type":"all"}}})";

// A default Player has no id and no token and stands for a client that has not signed in; calls
// pass it as {}.
struct Player {
    std::string id;
    std::string token;
};

class BackendTest : public test::EngineTest {
protected:
    BackendTest() { Restart(); }

    // The old backend is destroyed before the new one is built, so its port and data folder are
    // free again. The address is read afresh each time because a new backend may listen elsewhere.
    // If building throws, backend stays empty.
    void Restart() {
        backend.reset();
        url = backend.emplace(setup).Url();
    }

    HttpResponse Ask(const Player& player, HttpMethod method, const std::string& path, const std::string& body = {}) {
        HttpResponse response;
        const HttpHeaders headers = {{"ombrix-token", player.token}, {"X-HTTP-Method-Override", "PATCH"}};
        // The callback fills a local by reference, so the request must be over when this method
        // returns; the frames run below bring the reply in. value() throws when there is no
        // response, rather than letting an empty one pass for an answer.
        HttpClient::Send({method, url + path, headers, body},
                         [&](const HttpRequest&, const HttpResult& result) { response = result.response.value(); });
        RunFrames();
        return response;
    }

    // For requests that must succeed. The body is parsed in any case, so even a deletion has to
    // answer with JSON, or the parse throws and ends the test.
    Json Read(const Player& player, HttpMethod method, const std::string& path, const std::string& body = {}) {
        const HttpResponse response = Ask(player, method, path, body);
        EXPECT_TRUE(response.IsSuccess()) << path << ": " << response.body;
        return Json::parse(response.body);
    }

    void ExpectRefused(int status, const Player& player, HttpMethod method, const std::string& path,
                       const std::string& body = {}) {
        const HttpResponse response = Ask(player, method, path, body);
        // The body is cut to 200 characters in the message because one test sends several
        // megabytes.
        EXPECT_EQ(response.status, status) << path << " " << body.substr(0, 200);
        // With exceptions turned off, text that is not JSON parses to a discarded value. That
        // contains no "error", so the check fails without throwing.
        EXPECT_TRUE(Json::parse(response.body, nullptr, false).contains("error")) << response.body;
    }

    // Takes two requests, one to make the account and one to exchange its password for an id and a
    // token. The name must be new to the data folder, since signing up with a taken one is
    // answered with 409.
    Player Join(const std::string& name) {
        Read({}, Post, App + "users", Json{{"loginName", name}, {"password", "open-sesame"}}.dump());
        const Json login =
            Read({}, Post, "/api/oauth2/token", Json{{"username", name}, {"password", "open-sesame"}}.dump());
        return {login["id"], login["access_token"]};
    }

    // Returns the object's path without the server's address, ready to hand to Ask. It stays
    // usable after a restart on another port.
    std::string Create(const Player& player, const std::string& bucket, const std::string& fields) {
        return bucket + "objects/" + Read(player, Post, bucket + "objects", fields)["objectID"].get<std::string>();
    }

    // Declared before setup, which takes paths from it, and before backend, so that it is
    // destroyed after the backend has let go of its files.
    TemporaryFolder folder;
    BackendOptions setup{.dataFolder = folder.Path() / "data",
                         .seedFile = test::SourcePath("assets/backend/seed.json"),
                         .contentFolder = folder.Path() / "content",
                         .passwordRounds = 10};
    std::optional<Backend> backend;
    std::string url;
};

TEST_F(BackendTest, RefusesMissingAndForeignTokensAndWrongPasswords) {
    const Player ann = Join("ann");
    // One stranger sends an empty token, the other a token of plausible form that was not given
    // out. Both get 401, before any question of ownership.
    for (const Player& stranger : {Player{}, Player{"", std::string(64, 'a')}}) {
        ExpectRefused(401, stranger, Get, App + "users/me");
        ExpectRefused(401, stranger, Get, App + "users/" + ann.id);
        ExpectRefused(401, stranger, Post, Shared + "query", Everything);
        ExpectRefused(401, stranger, Post, Code + "clear_user1", R"({"loginName":"ann"})");
    }
    // A wrong password and an unknown name get the same status, so it does not tell which names
    // exist.
    ExpectRefused(400, {}, Post, "/api/oauth2/token", R"({"username":"ann","password":"guess"})");
    ExpectRefused(400, {}, Post, "/api/oauth2/token", R"({"username":"nobody","password":"open-sesame"})");
    ExpectRefused(409, {}, Post, App + "users", R"({"loginName":"ann","password":"mine"})");
}

TEST_F(BackendTest, OnePlayerCannotChangeWipeOrSpyOnAnother) {
    const Player ann = Join("ann");
    const Player bob = Join("bob");
    Read(ann, Post, App + "users/me", R"({"Coins":5,"AntiIndulgenceName":"Ann Real","AntiIndulgenceID":"1101"})");
    // The two records differ in DataType: others cannot read the one with 4, but a query shows
    // them the one with 1. That is why bob counts one row below and ann two.
    const std::string backup = Create(ann, Shared, R"({"DataType":4,"Value2":"Ann Real"})");
    const std::string message = Create(ann, Shared, R"({"DataType":1})");
    const std::string comment = Create(ann, App + "buckets/StageComment/", R"({"Comment":"hi","Sentiment":0})");
    const std::string diary = Create(ann, App + "users/me/buckets/Diary/", "{}");
    const std::string info = Read(bob, Post, App + "buckets/GameInfoBucket/query", Everything)["results"][0]["_id"];

    ExpectRefused(403, bob, Post, App + "users/" + ann.id, R"({"Coins":0})");
    ExpectRefused(403, bob, Delete, App + "users/LOGIN_NAME:ann");
    ExpectRefused(409, bob, Post, App + "users/me", R"({"loginName":"ann"})");
    ExpectRefused(403, bob, Post, Code + "clear_user", Json{{"userid", ann.id}}.dump());
    ExpectRefused(403, bob, Post, Code + "clear_user1", R"({"loginName":"ann"})");
    ExpectRefused(403, bob, Post, Code + "change_challengeRoom", Json{{"gameuserid", ann.id}, {"roomid", 1}}.dump());
    ExpectRefused(403, bob, Get, backup);
    ExpectRefused(403, bob, Delete, message);
    ExpectRefused(403, bob, Post, message, R"({"Value2":"forged"})");
    // Naming another player as the owner of a new record is refused as well, so nobody can plant a
    // record in someone else's name.
    ExpectRefused(403, bob, Post, Shared + "objects", Json{{"DataType", 4}, {"_owner", ann.id}}.dump());
    ExpectRefused(403, bob, Post, comment, R"({"Comment":"forged"})");
    ExpectRefused(403, bob, Put, App + "buckets/GameInfoBucket/objects/" + info + "/body", "forged");
    // The path says "me", which for bob means his own Diary. The object is not in there, so the
    // answer is 404 and not 403.
    ExpectRefused(404, bob, Get, diary);
    Read(bob, Post, comment, R"({"Comment":"hi","Sentiment":1})");
    // Deleting a whole bucket succeeds but takes only what the caller may delete: ann's two
    // records are still counted below.
    Read(bob, Delete, Shared);

    // The whole object is compared, so an additional field would fail the test. Ann's two
    // AntiIndulgence fields are missing for bob, while she still reads them herself.
    EXPECT_EQ(Read(bob, Get, App + "users/" + ann.id), Json({{"Coins", 5}, {"_id", ann.id}, {"numid", 100001}}));
    EXPECT_EQ(Read(bob, Post, Shared + "query", Everything)["results"].size(), 1u);
    EXPECT_EQ(Read(ann, Post, Shared + "query", Everything)["results"].size(), 2u);
    EXPECT_EQ(Read(ann, Get, App + "users/me")["AntiIndulgenceName"], "Ann Real");
}

TEST_F(BackendTest, OnlyJoiningMovesAPlayerBetweenRoomsAndNoRoomCountsBeyondItsPlaces) {
    setup.seedFile = folder.Path() / "seed.json";
    const std::string rooms = R"({"GameChallengeRooms":[
        {"RoomId":1,"State":1,"EmptyPosition":1000,"UserCount":0},{"RoomId":2,"State":1,"EmptyPosition":1000,"UserCount":0},
        {"RoomId":3,"State":1,"EmptyPosition":1,"UserCount":0}]})";
    WriteFile(setup.seedFile, rooms);
    Restart();
    const Player ann = Join("ann");
    const Player bob = Join("bob");
    // Returns "1001" when the player has a place in the room and "1002" when it is full. The call
    // claims 1000 empty places even for room 3, which has one; bob is turned away there all the
    // same, so the claim does not decide.
    const auto join = [&](const Player& player, int room) {
        const Json parameters = {{"gameuserid", player.id}, {"roomid", room}, {"emptypos", 1000}};
        return Read(player, Post, Code + "change_challengeRoom", parameters.dump())["returnedValue"]["code"]
            .get<std::string>();
    };
    // Gives pairs of UserCount and EmptyPosition. The expectations rely on the rooms coming back
    // in the order of the seed.
    const auto counts = [&] {
        std::vector<std::pair<int, int>> found;
        const Json reply = Read(ann, Post, App + "buckets/GameChallengeRooms/query", Everything);
        for (const Json& room : reply["results"])
            found.emplace_back(room["UserCount"], room["EmptyPosition"]);
        return found;
    };

    EXPECT_EQ(join(ann, 1), "1001");
    // The client writes its room with the rest of its record; that moves nobody.
    for (int i = 0; i < 3; ++i) {
        Read(ann, Post, App + "users/me", R"({"ChallengeRoomId":2,"Coins":1})");
        EXPECT_EQ(join(ann, 1), "1001");
    }
    EXPECT_EQ(Read(ann, Get, App + "users/me")["ChallengeRoomId"], 1);
    // Ann has joined room 1 four times and is counted once: 1 taken, 999 left.
    EXPECT_EQ(counts(), (std::vector<std::pair<int, int>>{{1, 999}, {0, 1000}, {0, 1}}));
    // A result goes to the room the player is counted in, whatever room the call names.
    const Json result = {{"gameuserid", ann.id}, {"challengelevel", 2}, {"challengescore", 20'000'500},
                         {"useraccount", "ann"}, {"emptypos", 1000},    {"roomid", 2}};
    Read(ann, Post, Code + "add_challengeData", result.dump());
    const Json podiums = Read(ann, Post, App + "buckets/GameChallengeRooms/query", Everything)["results"];
    // Top3User holds JSON as text inside a field and needs a parse of its own. The default of "[]"
    // covers a room that has no such field.
    EXPECT_EQ(Json::parse(podiums[0].value("Top3User", "[]")).size(), 1u) << podiums.dump();
    EXPECT_EQ(Json::parse(podiums[1].value("Top3User", "[]")).size(), 0u) << podiums.dump();
    EXPECT_EQ(Read(ann, Post, App + "buckets/GameChallenge/query", Everything)["results"][0]["RoomId"], 1);
    EXPECT_EQ(join(ann, 3), "1001");
    EXPECT_EQ(join(bob, 3), "1002");
    Read(ann, Post, Code + "clear_user", Json{{"userid", ann.id}}.dump());
    // Ann's move to room 3 gave her place in room 1 back and took the only one there, so bob was
    // refused. Clearing her data leaves that place taken: the last pair is 1 and 0.
    EXPECT_EQ(counts(), (std::vector<std::pair<int, int>>{{0, 1000}, {0, 1000}, {1, 0}}));

    // Published afresh, the rooms count nobody, though ann is still recorded in room 3.
    WriteFile(setup.seedFile, rooms + " ");
    // The added space changes the seed file's text but not its rooms, and that is enough for the
    // restart to publish it again.
    Restart();
    EXPECT_EQ(join(ann, 2), "1001");
    EXPECT_EQ(join(bob, 2), "1001");
    Read(bob, Delete, App + "users/me");
    // Ann left a room that counted nobody, and it stays at 0 and 1 instead of going to -1 and 2.
    // Bob's deleted account gave his place back, so room 2 falls from two players to one.
    EXPECT_EQ(counts(), (std::vector<std::pair<int, int>>{{0, 1000}, {1, 999}, {0, 1}}));
}

TEST_F(BackendTest, OthersRowsCountsAndLikesChangeOnlyAsTheGameChangesThem) {
    const Player ann = Join("ann");
    const Player bob = Join("bob");
    const std::string levels = App + "buckets/NewGameLevel/";
    const std::string weeks = App + "buckets/ChallengeWeekRank/";
    const std::string counts = App + "buckets/StageCommentCount/";
    const std::string comments = App + "buckets/StageComment/";
    const std::string nominations = App + "buckets/GameFriendNomination202660/";
    const std::string row =
        Create(ann, levels, Json{{"Level", 3}, {"Tag", "Stage"}, {"Score", 500}, {"UserId", ann.id}}.dump());
    const std::string week = Create(ann, weeks, Json{{"Week", 9}, {"Reputation", 40}, {"UserId", ann.id}}.dump());
    const std::string comment = Create(ann, comments, R"({"Comment":"hi","Sentiment":0,"Level":3})");
    const std::string count = Create(ann, counts, R"({"Stage":3,"Count":1})");
    const std::string nomination = Create(ann, nominations, Json{{"UserId", ann.id}}.dump());
    // Adds bob's UserId to the fields, which is how a player claims a row. update returns nothing,
    // so the comma passes on the text instead; fields is a copy and can be changed.
    const auto mine = [&](Json fields) { return fields.update(Json{{"UserId", bob.id}}), fields.dump(); };

    for (const std::string& object : {row, week, comment, count, nomination})
        ExpectRefused(403, bob, Delete, object);
    // A takeover needs a better score, the same Level and the new player's own UserId: 400 does
    // not beat 500, and an equal 40 does not beat 40. A like moves Sentiment by one step and
    // leaves the text alone. The count cannot go to 2 while the stage has one comment; the same
    // change is accepted below, after bob has written the second.
    const std::pair<std::string, std::string> refused[] = {
        {row, mine({{"Score", 400}})},
        {row, mine({{"Score", 900}, {"Level", 4}})},
        {row, R"({"Score":900})"},
        {row, mine({{"Score", -1}})},
        {week, mine({{"Reputation", 40}})},
        {comment, R"({"Sentiment":-1000000})"},
        {comment, R"({"Sentiment":2})"},
        {comment, R"({"Sentiment":1,"Comment":"forged"})"},
        {count, R"({"Count":1000000})"},
        {count, R"({"Count":2})"},
        {count, R"({"Count":0})"},
        {count, R"({"Stage":4})"},
        {nomination, R"({"UserId":"forged"})"},
    };
    for (const auto& [object, changes] : refused)
        ExpectRefused(403, bob, Post, object, changes);
    // New objects are held to the same rules, so a refused change cannot be had by creating a
    // fresh object with those values.
    ExpectRefused(403, bob, Post, comments + "objects", R"({"Comment":"loved","Sentiment":1000,"Level":3})");
    ExpectRefused(403, bob, Post, counts + "objects", R"({"Stage":3,"Count":5})");
    ExpectRefused(403, bob, Post, levels + "objects", Json{{"Score", 1}, {"_owner", ann.id}}.dump());
    ExpectRefused(403, bob, Post, levels + "objects", Json{{"Score", 1}, {"UserId", ann.id}}.dump());

    // What the game does: a better score takes a row over, a like adds one, a new comment one to the count, and a
    // second count of a stage goes.
    Read(bob, Post, row, mine({{"Score", 900}, {"Level", 3}, {"Tag", "Stage"}}));
    Read(bob, Post, week, mine({{"Reputation", 41}, {"Week", 9}}));
    Read(bob, Post, comment, R"({"Sentiment":1})");
    Create(bob, comments, R"({"Comment":"me too","Sentiment":0,"Level":3})");
    Read(bob, Post, count, R"({"Count":2})");
    // The row stands at bob's 900 now, so ann's 600 is refused; her 950 further down takes it
    // back.
    ExpectRefused(403, ann, Post, row, Json{{"Score", 600}, {"UserId", ann.id}}.dump());
    // Its maker still owns the row, but it is bob's now.
    ExpectRefused(403, ann, Delete, row);
    // Ann made the row, but it carries bob's UserId, so clearing the bucket passes over it and it
    // can still be read.
    Read(ann, Delete, levels);
    EXPECT_EQ(Read(ann, Get, row)["UserId"], bob.id);
    Read(ann, Post, row, Json{{"Score", 950}, {"UserId", ann.id}}.dump());
    // Makes a second count for stage 3 and deletes it at once. The first count is not touched and
    // stays at 2.
    Read(bob, Delete, Create(bob, counts, R"({"Stage":3,"Count":0})"));
    EXPECT_EQ(Read(ann, Get, count)["Count"], 2);
    EXPECT_EQ(Read(ann, Get, comment)["Sentiment"], 1);

    // Somebody whose friend list is full takes others out of the day's suggestions.
    for (int i = 0; i < 20; ++i)
        Create(bob, Shared, Json{{"DataType", 2}, {"Value5", fmt::format("friend{}", i)}}.dump());
    // The same deletion was refused at the start of the test, before bob had the twenty records.
    Read(bob, Delete, nomination);
}

TEST_F(BackendTest, RefusesMalformedInput) {
    const Player ann = Join("ann");
    // Closes the two objects that it opened. The last body below uses this: it ends the query
    // itself and opens an object "y" for those two braces to close, so that a paginationKey can
    // stand outside the query.
    const auto query = [](const std::string& clause) { return R"({"bucketQuery":{"clause":)" + clause + "}}"; };
    // Ends up wrapped in twenty "not" clauses. It is well-formed JSON with known clause types, so
    // its depth is the one thing left to refuse it for.
    std::string deepClause = R"({"type":"all"})";
    for (int i = 0; i < 20; ++i)
        deepClause.insert(0, R"({"type":"not","clause":)").append("}");

    for (const std::string& body :
         {std::string("{"), std::string("[]"), std::string("{}"), std::string(100'000, '['), query(deepClause),
          query(R"({"type":"like"})"), query(R"({"type":"eq","field":7})"), query(R"({"type":"and","clauses":1})"),
          query(R"({"type":"range","field":"a"})"), query(R"({"type":"all"}},"paginationKey":"x","y":{"z":1)")})
        ExpectRefused(400, ann, Post, Shared + "query", body);
    ExpectRefused(400, {}, Post, App + "users", R"({"loginName":7,"password":"p"})");
    ExpectRefused(400, ann, Post, Code + "syncfriends");
    ExpectRefused(400, ann, Get, App + "users/%zz");
    ExpectRefused(404, ann, Post, Code + "drop_tables", "{}");
    ExpectRefused(404, ann, Get, "/api");
    // 5 << 20 bytes are 5 MiB of spaces. They are no JSON either, so 413 instead of 400 shows that
    // the size is checked first.
    ExpectRefused(413, ann, Post, Shared + "objects", std::string(5 << 20, ' '));
}

TEST_F(BackendTest, AnswersEveryKindOfClauseOrderAndPage) {
    const Player ann = Join("ann");
    const std::string bucket = App + "buckets/Fruit/";
    for (const char* fields : {R"({"n":2,"s":"pear"})", R"({"n":1,"s":"peach"})", R"({"n":3,"s":"fig"})"})
        Create(ann, bucket, fields);

    // The left text completes the body begun in the loop and closes the query itself, so a case
    // can put keys inside or outside it. The right one lists "n" of the rows found, in order. The
    // rows were created as 2, 1, 3, and without orderBy they come in that order: "in" with [3,2]
    // gives 23. 1.0 matches the integer 1, a number as limit matches no text, and a field name
    // with quotes in it is just a name that no row has.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type":"eq","field":"n","value":1.0}})", "1"},
        {R"({"type":"not","clause":{"type":"eq","field":"s","value":"fig"}}})", "21"},
        {R"({"type":"range","field":"n","lowerLimit":2,"lowerIncluded":false}})", "3"},
        {R"({"type":"range","field":"n","upperLimit":2,"upperIncluded":true}})", "21"},
        {R"({"type":"range","field":"s","lowerLimit":0}})", ""},
        {R"({"type":"in","field":"n","values":[3,2]}})", "23"},
        {R"({"type":"and","clauses":[{"type":"prefix","field":"s","prefix":"pea"},{"type":"eq","field":"n","value":2}]}})",
         "2"},
        {R"({"type":"or","clauses":[{"type":"eq","field":"n","value":1},{"type":"eq","field":"n","value":3}]}})", "13"},
        {R"({"type":"eq","field":"n' OR '1'='1","value":1}})", ""},
        {R"({"type":"all"},"orderBy":"n","descending":true},"bestEffortLimit":2)", "32"},
        {R"({"type":"all"},"orderBy":"n","descending":false},"paginationKey":"2/1")", "23"},
    };
    for (const auto& [rest, expected] : cases) {
        const Json reply = Read(ann, Post, bucket + "query", R"({"bucketQuery":{"clause":)" + rest + "}");
        // Joining the digits makes the order count as well as the choice of rows: 32 and 23 are
        // different answers.
        std::string numbers;
        for (const Json& object : reply["results"])
            numbers += object["n"].dump();
        EXPECT_EQ(numbers, expected) << rest;
    }
}

TEST_F(BackendTest, WhatItAcknowledgedSurvivesBeingKilledAndNoSecretIsOnDisk) {
    // Stops this process's backend, so that the server forked below has the data folder to itself.
    backend.reset();
    // Carries the address from the child to the test, because the child's backend settles its port
    // only when it starts.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t server = fork();
    if (server == 0) {
        const Backend doomed(setup);
        std::ignore = write(ready[1], doomed.Url().data(), doomed.Url().size());
        sleep(60);
        // The child must not return into the test runner. It is killed while it sleeps, or else
        // ends here without running the exit handlers it inherited.
        _exit(1);
    }
    // With its own copy of the writing end closed, the parent's read returns 0 if the child dies
    // early, instead of waiting for good.
    close(ready[1]);
    url.resize(100);
    // Cuts the buffer to the bytes received. A failed read returns -1, which max turns into an
    // empty address.
    url.resize(std::max<ssize_t>(read(ready[0], url.data(), url.size()), 0));
    close(ready[0]);
    const Player ann = Join("ann");
    Read(ann, Post, App + "users/me", R"({"Coins":77,"AntiIndulgenceName":"Ann Real"})");
    const std::string object = Create(ann, Shared, R"({"DataType":4,"Value2":"Ann Real"})");
    // SIGKILL cannot be caught, so the server gets no chance to write anything more. What is found
    // afterwards was stored by the time it replied.
    kill(server, SIGKILL);
    // Waits until the process is really gone, so that Restart does not open the folder beside it.
    waitpid(server, nullptr, 0);

    for (const fs::directory_entry& file : fs::directory_iterator(setup.dataFolder)) {
        // Searches the raw bytes of the files for the password, the personal text and the token.
        // c_str gives the list a single type.
        for (const std::string secret : {"open-sesame", "Ann Real", ann.token.c_str()})
            EXPECT_EQ(ReadFile(file.path()).find(secret), std::string::npos) << file << " holds " << secret;
    }
    Restart();
    EXPECT_EQ(Read(ann, Get, App + "users/me")["Coins"], 77);
    EXPECT_EQ(Read(ann, Get, object)["DataType"], 4);
}

TEST_F(BackendTest, EachAccountKeepsTheRoundsOfItsPasswordAndTheGameTakesThemFromASetting) {
    Join("ann");
    setup.passwordRounds = 3;
    Restart();
    // The account was made with 10 rounds and the backend now uses 3. The password still fits, so
    // it is checked with the rounds kept for the account.
    Read({}, Post, "/api/oauth2/token", R"({"username":"ann","password":"open-sesame"})");
    ExpectRefused(400, {}, Post, "/api/oauth2/token", R"({"username":"ann","password":"open-sesamE"})");
    Join("bob");

    Settings::Set("BackendPasswordRounds", "7");
    EXPECT_EQ(BackendOptions::InGame(folder.Path(), folder.Path()).passwordRounds, 7);
    Settings::Set("BackendPasswordRounds", "0");
    // Zero rounds are rejected with an exception, not replaced by a default.
    EXPECT_THROW(BackendOptions::InGame(folder.Path(), folder.Path()), std::runtime_error);
}

// A connection of its own to the backend, as a client that is not the game's would open it.
int Connect(const std::string& url) {
    // The caller owns the socket that is returned and has to close it, or pass it to
    // ReadUntilClosed, which does. The port is whatever follows the last colon of the address.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return socket;
}

void Send(int socket, std::string_view text) {
    // The server may already have closed the connection. MSG_NOSIGNAL turns that into an error
    // instead of a SIGPIPE that would end the test program. The result is dropped because the
    // tests judge by the reply.
    std::ignore = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
}

// True once the server has closed the connection, at the latest by the time given.
bool ClosedBy(int socket, std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    char buffer[4096];
    while (std::chrono::steady_clock::now() < end) {
        pollfd entry{.fd = socket, .events = POLLIN, .revents = 0};
        // Waits at most 50 ms at a time, so the deadline is looked at regularly. recv gives 0 for
        // a closed connection and a negative value for a broken one, and both count as closed.
        // Data that still arrives is read and thrown away.
        if (poll(&entry, 1, 50) > 0 && recv(socket, buffer, sizeof buffer, MSG_DONTWAIT) <= 0)
            return true;
    }
    return false;
}

// Everything that the server sends until it closes the connection; the socket is closed after.
std::string ReadUntilClosed(int socket) {
    std::string received;
    char buffer[4096];
    // Blocks for as long as the server keeps the connection open, so the request must be one after
    // which it closes.
    for (ssize_t got = 0; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;)
        received.append(buffer, got);
    close(socket);
    return received;
}

// One request from a client of its own, answered with the whole reply, after which the server closes.
std::string Exchange(const std::string& url, const std::string& line, const std::string& body = {},
                     const std::string& token = {}) {
    // Asks for "Connection: close", which is what lets ReadUntilClosed come to an end. It has its
    // own socket and shares no state, so several threads can call it at once.
    const int socket = Connect(url);
    std::string request =
        fmt::format("{} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: {}\r\n", line, body.size());
    if (!token.empty())
        request += "ombrix-token: " + token + "\r\n";
    Send(socket, request + "\r\n" + body);
    return ReadUntilClosed(socket);
}

// How many clients the load checks use: a few in every run, and as many as scripts/soak asks for.
int LoadClients(int usual) {
    const char* asked = std::getenv("QUESSEL_LOAD_CLIENTS");
    // atoi gives 0 for text that is not a number, and max then keeps the usual count: the variable
    // can raise the load but not lower it.
    return asked ? std::max(usual, std::atoi(asked)) : usual;
}

TEST_F(BackendTest, ABurstOfWrongPasswordsHoldsUpNobodyElse) {
    using namespace std::chrono;
    // Makes each password check costly enough for ten guessers to keep the server busy. Ann signs
    // up before they start.
    setup.passwordRounds = 400'000;
    Restart();
    const Player ann = Join("ann");
    std::atomic<bool> done = false;
    std::vector<std::thread> guessers;
    for (int i = 0; i < 10; ++i)
        guessers.emplace_back([&] {
            while (!done)
                Exchange(url, "POST /api/oauth2/token", R"({"username":"ann","password":"guess"})");
        });
    // Gives the guessers time to be under way before anything is measured.
    std::this_thread::sleep_for(milliseconds(100));
    steady_clock::duration waited{};
    for (int i = 0; i < 5; ++i) {
        const auto start = steady_clock::now();
        EXPECT_TRUE(Exchange(url, "GET " + App + "users/me", {}, ann.token).starts_with("HTTP/1.1 200"));
        waited += steady_clock::now() - start;
    }
    // Must be set before the joins, or the guessers would loop on and join would not return. The
    // checks in between are EXPECTs because leaving the test with running threads would end the
    // program.
    done = true;
    for (std::thread& guesser : guessers)
        guesser.join();
    // The limit is for the five requests together, 60 ms each on average.
    EXPECT_LT(waited, milliseconds(300));
}

TEST_F(BackendTest, ClientsThatSendSlowlyOrNotAtAllCostOnlyThemselves) {
    using namespace std::chrono;
    setup.requestTime = milliseconds(1500);
    Restart();
    const Player ann = Join("ann");

    // Many more than there are workers, each sending a header line every 200 ms for 3 s, and some that send nothing.
    std::vector<int> slow;
    // Of the usual 40 clients, every fourth sends nothing, which makes 10; the other 30 send the
    // start of a head that they do not finish.
    for (int i = 0, count = LoadClients(40); i < count; ++i) {
        slow.push_back(Connect(url));
        if (i % 4 != 0)
            Send(slow.back(), "GET /api HTTP/1.1\r\n");
    }
    // Fifteen rounds take twice the time allowed for a request, so the clients are still sending
    // when it runs out. Sending on must not earn them more time.
    std::thread trickle([&] {
        for (int round = 0; round < 15; ++round) {
            for (size_t i = 0; i < slow.size(); ++i)
                if (i % 4 != 0)
                    Send(slow[i], "X-Slow: 1\r\n");
            std::this_thread::sleep_for(milliseconds(200));
        }
    });
    std::this_thread::sleep_for(milliseconds(300));
    for (int i = 0; i < 5; ++i) {
        const auto start = steady_clock::now();
        EXPECT_TRUE(Ask(ann, Get, App + "users/me").IsSuccess()) << "request " << i;
        // 700 ms is less than half the request time, so a reply within it cannot have waited for a
        // slow client to be cut off.
        EXPECT_LT(steady_clock::now() - start, milliseconds(700)) << "request " << i;
    }
    // A client that a busy machine holds up between its connection and its request is still served.
    const int late = Connect(url);
    std::this_thread::sleep_for(milliseconds(100));
    Send(late, fmt::format("GET {}users/me HTTP/1.1\r\nHost: 127.0.0.1\r\nombrix-token: {}\r\n\r\n", App, ann.token));
    char reply[16] = {};
    // Twelve bytes are just the version and the status. The zeros left in the array end the text
    // for the comparison below.
    EXPECT_EQ(recv(late, reply, 12, MSG_WAITALL), 12);
    EXPECT_STREQ(reply, "HTTP/1.1 200");
    close(late);
    // Comes before the sockets are closed, since the thread still writes to them and a closed
    // number could be given to another connection.
    trickle.join();
    for (const int socket : slow) {
        EXPECT_TRUE(ClosedBy(socket, milliseconds(1000)));
        close(socket);
    }
}

// The next reply on a connection that stays open: its head, and a body of the length that the head gives.
std::string NextReply(int socket) {
    std::string reply;
    char buffer[4096];
    // The reply is whole once the blank line and the announced number of bytes after it are there:
    // with the head ending at 100 and a length of 20, that is 124 bytes. The number starts 16
    // characters after the start of the header's name. The blank line is looked for first, so that
    // the number is not read half received.
    const auto whole = [&] {
        const size_t end = reply.find("\r\n\r\n");
        const size_t length = reply.find("Content-Length: ");
        return end != std::string::npos && length != std::string::npos &&
               reply.size() >= end + 4 + std::stoul(reply.substr(length + 16));
    };
    while (!whole()) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        // A connection that closes early returns what has come so far, and the caller's checks on
        // the text then fail.
        if (got <= 0)
            break;
        reply.append(buffer, got);
    }
    return reply;
}

// A client may send its requests one after another on one connection, which stays until the client says it is done
// or lets it stand idle.
TEST_F(BackendTest, AConnectionServesRequestsInTurnUntilTheClientIsDoneOrIdle) {
    // The first pass ends with a request that asks to close, the second just stops sending.
    for (const bool done : {true, false}) {
        const int socket = Connect(url);
        for (int i = 0; i < 3; ++i) {
            Send(socket, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            const std::string reply = NextReply(socket);
            EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply;
            EXPECT_TRUE(HasText(reply, "Keep-Alive: timeout=1, max=100")) << reply;
        }
        if (done) {
            Send(socket, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
            EXPECT_TRUE(HasText(NextReply(socket), "Connection: close"));
        }
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(ClosedBy(socket, std::chrono::seconds(3)));
        // A client that is done sees the close within half a second. An idle one is cut off after
        // the one second that the Keep-Alive header announces, and the limit leaves room above
        // that.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(done ? 500 : 2500));
        close(socket);
    }
}

// A request refused before its body is read ends its connection with that one reply: the body, here a request of
// its own, is never served.
TEST_F(BackendTest, ARefusedRequestsBodyIsNeverServedAsTheNextRequest) {
    const std::string inner = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // A chunk gives its size in hexadecimal: the inner request has 35 bytes, written as 23. This
    // form carries no Content-Length, while the second request has one but declares an encoding;
    // both get 411.
    const std::string chunked = fmt::format("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                                            "{:x}\r\n{}\r\n0\r\n\r\n",
                                            inner.size(), inner);
    const std::string encoded = fmt::format("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Encoding: gzip\r\n"
                                            "Content-Length: {}\r\n\r\n{}",
                                            inner.size(), inner);
    for (const std::string& request : {chunked, encoded}) {
        const int socket = Connect(url);
        Send(socket, request);
        const std::string replies = ReadUntilClosed(socket);
        EXPECT_TRUE(replies.starts_with("HTTP/1.1 411")) << replies;
        EXPECT_TRUE(HasText(replies, "Connection: close")) << replies;
        EXPECT_FALSE(HasText(replies, "Keep-Alive")) << replies;
        // Starting at 1 skips the status line of the first reply, so a match would be a second
        // reply on the same connection.
        EXPECT_EQ(replies.find("HTTP/1.1", 1), std::string::npos) << replies;
    }
}

// The server takes what each receive brings: a head and a body larger than that, in one piece or cut anywhere.
TEST_F(BackendTest, ARequestIsReadWholeHoweverItsBytesArrive) {
    const Player ann = Join("ann");
    const std::string value(20'000, 'v');
    const std::string body = Json{{"DataType", 4}, {"Value2", value}}.dump();
    const std::string request = fmt::format("POST {}objects HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n"
                                            "ombrix-token: {}\r\nConnection: close\r\n\r\n{}",
                                            Shared, body.size(), ann.token, body);
    const size_t head = request.find("\r\n\r\n");
    // The first run sends the request in one piece. The second cuts it after one byte, within the
    // request line, inside the blank line, one byte into the body (which starts at head + 4) and
    // 4196 bytes into it. The cuts must ascend, as each piece starts where the last one ended.
    for (const std::vector<size_t>& cuts : {std::vector<size_t>{}, {1, 9, head + 1, head + 5, head + 4200}}) {
        const int socket = Connect(url);
        size_t sent = 0;
        for (const size_t cut : cuts) {
            Send(socket, std::string_view(request).substr(sent, cut - sent));
            sent = cut;
            // The pause makes it likely that the server receives the pieces one by one and not
            // joined together.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        Send(socket, std::string_view(request).substr(sent));
        const std::string reply = ReadUntilClosed(socket);
        ASSERT_TRUE(reply.starts_with("HTTP/1.1 201")) << reply;
        const Json created = Json::parse(reply.substr(reply.find("\r\n\r\n") + 4));
        // Reads the object back, so that bytes lost or doubled at a cut would show in the value.
        EXPECT_EQ(Read(ann, Get, Shared + "objects/" + created["objectID"].get<std::string>())["Value2"], value);
    }
}

TEST_F(BackendTest, PlayersMovingBetweenRoomsAtOnceAreEachCountedOnce) {
    std::vector<Player> players;
    for (int i = 0, count = LoadClients(12); i < count; ++i)
        players.push_back(Join(fmt::format("mover{}", i)));
    std::vector<std::thread> movers;
    for (size_t i = 0; i < players.size(); ++i)
        movers.emplace_back([&, i] {
            const Player& player = players[i];
            for (size_t move = 0; move < 6; ++move) {
                // Sends each player back and forth: player 0 goes to rooms 1, 2, 1, 2, 1, 2 and
                // player 1 the other way round, so both rooms gain and lose players at the same
                // time.
                const Json parameters = {{"gameuserid", player.id}, {"roomid", 1 + (i + move) % 2}, {"emptypos", 1000}};
                Exchange(url, "POST " + Code + "change_challengeRoom", parameters.dump(), player.token);
            }
        });
    for (std::thread& mover : movers)
        mover.join();

    // Counted from the players' own records. A room that nobody is in reads as 0, since the map
    // adds missing keys with that value.
    std::map<int, int> recorded;
    for (const Player& player : players)
        ++recorded[Read(player, Get, App + "users/me")["ChallengeRoomId"].get<int>()];
    const Json rooms = Read(players[0], Post, App + "buckets/GameChallengeRooms/query", Everything);
    for (const Json& room : rooms["results"]) {
        EXPECT_EQ(room["UserCount"], recorded[room["RoomId"].get<int>()]) << room.dump();
        // Each place is either taken or empty. A move that changed one number without the other,
        // or overwrote another player's move, would break the sum.
        EXPECT_EQ(room["UserCount"].get<int>() + room["EmptyPosition"].get<int>(), 1000) << room.dump();
    }
}

TEST_F(BackendTest, KeepsItsPortWhileThatIsFree) {
    const std::string first = url;
    Restart();
    EXPECT_EQ(url, first);
    // The fixture's backend still runs and holds the port, so a second one takes another instead
    // of failing.
    EXPECT_NE(Backend(setup).Url(), first);
    // A port set in the options is binding: when it is taken, the constructor throws and does not
    // look for another.
    setup.port = std::stoi(first.substr(first.rfind(':') + 1));
    EXPECT_THROW(Backend{setup}, std::runtime_error);
}

TEST_F(BackendTest, SetsDataAsideThatIsDamagedOrHasLostItsKey) {
    int count = 0;
    // Spoils first the database and then the key. In both cases the database is the file set
    // aside, numbered 1 and then 2, and the new one is empty, so signing up as ann again is no
    // conflict.
    for (const char* file : {"backend.db", "backend.key"}) {
        Join("ann");
        backend.reset();
        WriteFile(setup.dataFolder / file, std::string(5000, 'x'));
        Restart();
        EXPECT_TRUE(fs::exists(setup.dataFolder / fmt::format("backend.db.damaged-{}", ++count)));
    }
    Join("ann");
}

TEST_F(BackendTest, ANewSeedReplacesTheOldButNotThePlayersData) {
    const Player ann = Join("ann");
    const std::string own = Create(ann, Shared, R"({"DataType":3})");
    setup.seedFile = folder.Path() / "seed.json";
    WriteFile(setup.seedFile, R"({"GameInfoBucket":[{"NewGameVersion":[{"Ban":1}]}]})");
    Restart();
    const Json results = Read(ann, Post, App + "buckets/GameInfoBucket/query", Everything)["results"];
    // The rows of the old seed are gone from the bucket, and only the new one is left.
    ASSERT_EQ(results.size(), 1u);
    // The seed gives this field as an array, but clients get it as JSON text.
    EXPECT_EQ(results[0]["NewGameVersion"], R"([{"Ban":1}])");
    Read(ann, Get, own);

    // A bucket in the seed must be a list. Anything else stops the backend from being built.
    WriteFile(setup.seedFile, R"({"GameInfoBucket":7})");
    EXPECT_THROW(Restart(), std::runtime_error);
}

TEST_F(BackendTest, ServesFilesOnlyFromItsOwnTree) {
    WriteFile(setup.contentFolder / "1.1.7/Android/chapter", "bundle");
    WriteFile(folder.Path() / "secret", "secret");
    fs::create_symlink(folder.Path() / "secret", setup.contentFolder / "link");
    // The three roots lead to the same tree, so one file answers under each of them.
    for (const std::string root : {"/Velmora2/Release/", "/Velmora2/Test/", "/Velmora/DownLoadServer/"})
        EXPECT_EQ(Ask({}, Get, root + "1.1.7/Android/chapter").body, "bundle");
    // Tries to climb out of the tree in plain and in encoded form, then a link that leads outside,
    // a folder, an absolute path and a missing file. The answer is 404 for each, so it does not
    // show which of them exist.
    for (const std::string path : {"../secret", "%2e%2e%2fsecret", "link", "1.1.7", "%2Fetc%2Fhostname", "absent"})
        ExpectRefused(404, {}, Get, "/Velmora2/Release/" + path);
}

TEST_F(BackendTest, StandsInForVerificationAndTheSocialProvider) {
    // The number comes last and is left empty, so each case only has to append its own.
    const std::string form = "username=%E5%BC%A0&uid=u&bizname=qarn&idNum=";
    // The two numbers differ only in their last character, the check character. The right one
    // gives status 0, also with a small x, and the wrong one gives 2.
    EXPECT_EQ(Read({}, Post, "/authentication/", form + "11010519491231002x")["status"], "0");
    EXPECT_EQ(Read({}, Post, "/authentication/", form + "110105194912310021")["status"], "2");
    ExpectRefused(400, {}, Post, "/authentication/", form);
    Read({}, Post, "/userLogInOut/", "uid=u");

    ExpectRefused(400, {}, Get, "/social/v10.0/");
    // Without an access token the picture is refused; with one, the reply decodes to an image 100
    // pixels wide.
    ExpectRefused(400, {}, Get, "/social/v10.0/42/picture");
    EXPECT_EQ(Bitmap::Decode(Ask({}, Get, "/social/v10.0/42/picture?access_token=t").body).Width(), 100);
}

} // namespace
} // namespace services
