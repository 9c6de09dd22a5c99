/*
 * Pins down the layer that turns accounts, objects, buckets and queries into HTTP requests and
 * their replies into results. The wire tests start recording after login, make a series of calls
 * and compare method, path, body and headers exactly, with separate expectations for the two
 * dialects. Others answer with error statuses, broken bodies or silence and check that callbacks
 * still end, that unsent changes are kept and what is logged. The tests at the end cover clauses,
 * fields, dates and flags as plain values, without logging in.
 */
#include "cloud/CloudFlag.h"
#include "cloud/CloudTest.h"
#include "cloud/objects/CloudFileBucket.h"
#include "cloud/rest/CloudServerCodeEntry.h"
#include "core/StoredKeys.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Texture.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace cloud {
namespace {

using namespace engine;
using namespace testing;
using core::DB;
using services::BackendFault;

class RequestLayerTest : public test::CloudTest {
protected:
    // Each request as "Method path body | header: value | ...", with the values that vary put back into names.
    std::vector<std::string> TakeWire(const std::vector<std::pair<std::string, std::string>>& names) {
        // Calls only start their requests, so they have to finish before the recorded list is
        // taken.
        Settle();
        std::vector<std::string> lines;
        for (const HttpRequest& request : backend->TakeRequests()) {
            std::string line = fmt::format("{} {} {}", EnumName(request.method), request.url, request.body);
            for (const auto& [name, value] : request.headers.Fields()) {
                // These two depend on the backend's address and on the body's length, so they
                // would add noise to the comparison.
                if (name != "Host" && name != "Content-Length")
                    line += fmt::format(" | {}: {}", name, value);
            }
            // Here the changing value comes first in the pair and its name second. The replacement
            // covers path, body and headers alike.
            for (const auto& [value, name] : names)
                line = Replace(line, value, name);
            lines.push_back(line);
        }
        return lines;
    }

    // The whole header set of a request, in the server's alphabetical order.
    static std::string Heads(const std::string& kii, const std::string& ombrixType = "application/json",
                             const std::string& last = "") {
        // The extra header has to land at its alphabetical place: X-HTTP-Method-Override sorts
        // before x-kii-appid but after ombrix-token.
        if (SpeaksKii())
            return kii + last + " | x-kii-appid: quessel | x-kii-appkey: local";
        // An empty type means that the request carries none of these headers, so "last" is left
        // out as well.
        if (ombrixType.empty())
            return "";
        return " | Content-Type: " + ombrixType + ";charset=utf-8 | ombrix-appid: quessel | ombrix-token: TOKEN" + last;
    }

    const std::string bearer = " | Authorization: Bearer TOKEN";
    // Members are initialised in the order they are declared, so this one has to stay below
    // bearer.
    const std::string bearerAnd = bearer + " | Content-Type: ";
};

INSTANTIATE_TEST_SUITE_P(, RequestLayerTest, test::CloudTest::Dialects(), test::CloudTest::DialectName);

TEST_P(RequestLayerTest, AccountRequestsOnTheWire) {
    const User me = LogIn("first");
    const std::string token = me->HeadPars.Token;
    // Recording starts here so that the login above is not part of the expected list.
    backend->RecordRequests();
    const User user = NewUser("a/b");
    user->Register(nullptr);
    // The refused token request ends this login, so no request for the account's data follows it.
    Answer("oauth2", 400);
    user->Login(nullptr);
    std::make_shared<CloudUser>()->LoginWithToken(nullptr);
    // An account without an id is looked up by login name, with the slash escaped as %2F. Once it
    // has a number, the next call uses that as an e-mail address. An account with an id, like me,
    // is looked up by the id.
    user->Refresh(nullptr);
    user->SetNumberId(1234567);
    user->Refresh(nullptr);
    me->Refresh(nullptr);
    me->Set("Coins", 5);
    me->SetLoginTime(DateTime(2026, 3, 2));
    me->Update(nullptr);
    me->Delete(nullptr);

    const std::string mail = SpeaksKii() ? "@players.quessel.invalid" : "";
    // One dialect sends the account's whole set of fields, the other just what changed. In the
    // second the login time is not sent, although it was set as well.
    const std::string update =
        SpeaksKii() ? R"({"loginName":"first","displayName":"first","userID":"ID",)"
                      R"("emailAddress":"100001@players.quessel.invalid","Coins":5,"LoginTime":"03/02/2026 00:00:00"})"
                    : R"({"Coins":5})";
    EXPECT_THAT(
        TakeWire({{token, "TOKEN"}, {me->UserId(), "ID"}}),
        ElementsAre(R"(Post /api/apps/quessel/users {"loginName":"a/b","password":"open-sesame","displayName":"a/b"})" +
                        Heads(" | Content-Type: application/vnd.kii.RegistrationRequest+json"),
                    R"(Post /api/oauth2/token {"username":"a/b","password":"open-sesame"})" +
                        Heads(" | Content-Type: application/json"),
                    "Get /api/apps/quessel/users/me " + Heads(bearer),
                    "Get /api/apps/quessel/users/LOGIN_NAME:a%2Fb " + Heads(bearer),
                    "Get /api/apps/quessel/users/EMAIL:1234567" + mail + " " + Heads(bearer),
                    "Get /api/apps/quessel/users/ID " + Heads(bearer),
                    "Post /api/apps/quessel/users/ID " + update +
                        Heads(bearerAnd + "application/vnd.kii.UserUpdateRequest+json"),
                    "Delete /api/apps/quessel/users/me " + Heads(bearer)));
}

TEST_P(RequestLayerTest, BucketRequestsOnTheWire) {
    const User me = LogIn("ann");
    const CloudBucket bucket("B");
    const auto object = Put("B", {{"a", 1}});
    Settle();
    backend->RecordRequests();
    const auto own = me->CreateBucket("Own").CreateNewObj();
    // Adds "coverid" to the body in one dialect and leaves the other's body empty.
    own->CoverIdWithUserId = true;
    own->Save();
    object->Set("b", "x");
    object->Save();
    object->Refresh(nullptr);
    object->Body().UploadImgBody("jpeg", nullptr);
    object->Body().UploadTextBody("text", nullptr);
    object->Body().DownLoadText(nullptr);
    object->Body().Publish(nullptr);
    // The expiry lies fifty years after the test's day, at the time of day when Publish() ran. It
    // is read right after that call, before the clock can move on.
    const std::string expiry = ToText((DateTime(2076, 3, 2) + WallClock::Now().TimeOfDay()).Ticks());
    object->Delete();
    // Ten entries from offset 20: the page becomes the key "10/20" and the limit 10.
    bucket.Query(CloudQuery().SortByDesc("a").SetPage(10, 20), nullptr);
    bucket.Count({}, nullptr);
    bucket.Delete(nullptr);
    CloudServerCodeEntry().Execute("f", std::nullopt, nullptr);

    const std::string path = "/api/apps/quessel/buckets/B/";
    const std::string json = Heads(bearerAnd + "application/json");
    const std::string query = Heads(bearerAnd + "application/vnd.kii.QueryRequest+json");
    // As with accounts, one dialect repeats the whole object, with the server's own fields in it,
    // and the other sends only "b".
    const std::string patch = SpeaksKii() ? R"({"a":1,"_id":"ID","_created":"TIME","b":"x"})" : R"({"b":"x"})";
    EXPECT_THAT(
        TakeWire({{me->HeadPars.Token, "TOKEN"}, {object->Id(), "ID"}, {object->Get<std::string>("_created"), "TIME"}}),
        ElementsAre("Post /api/apps/quessel/users/me/buckets/Own/objects " +
                        std::string(SpeaksKii() ? "{}" : R"({"coverid":1})") + json,
                    "Post " + path + "objects/ID " + patch +
                        Heads(bearerAnd + "application/json", "application/json", " | X-HTTP-Method-Override: PATCH"),
                    "Get " + path + "objects/ID " + json,
                    "Put " + path + "objects/ID/body jpeg" + Heads(bearerAnd + "image/jpeg", ""),
                    "Put " + path + "objects/ID/body text" + Heads(bearerAnd + "text/plain", "text/plain"),
                    "Get " + path + "objects/ID/body " + Heads(" | Accept: */*" + bearer),
                    "Post " + path + R"(objects/ID/body/publish {"expiresAt":)" + expiry + "}" +
                        Heads(" | Accept: application/vnd.kii.ObjectBodyPublicationResponse+json" + bearerAnd +
                                  "application/vnd.kii.ObjectBodyPublicationRequest+json",
                              ""),
                    "Delete " + path + "objects/ID " + Heads(bearer),
                    "Post " + path +
                        R"(query {"bucketQuery":{"clause":{"type":"all"},"orderBy":"a","descending":true},)" +
                        R"("paginationKey":"10/20","bestEffortLimit":10})" + query,
                    "Post " + path + R"(query {"bucketQuery":{"clause":{"type":"all"},)" +
                        R"("aggregations":[{"type":"COUNT","putAggregationInto":"count_field"}]}})" + query,
                    "Delete " + path + (SpeaksKii() ? " " : "query ") + query,
                    "Post /api/apps/quessel/server-code/versions/current/f " + json));
}

TEST_P(RequestLayerTest, AnUploadReachesTheNextLoginByToken) {
    const User first = LogIn("User0");
    first->SetStars({3, 2, 0});
    first->Save(Note("saved"), Note("failed"));
    // On success the caller's callback comes before "EndUpload". On failure, in a later test, the
    // order is the reverse.
    EXPECT_THAT(Outcome(), ElementsAre("saved", "EndUpload"));
    EXPECT_FALSE(first->Has("password"));
    int status = 0;
    // The name is already taken, so this registration has to end in 409. The login after it leaves
    // time for the reply.
    NewUser("User0")->Register([&](int code, const auto&) { status = code; });
    LogIn("User0");
    EXPECT_EQ(status, 409);

    // A fresh object that knows nothing but the token, so all the values checked below must have
    // come from the server.
    const auto again = std::make_shared<CloudGameUser>();
    again->HeadPars.Token = first->HeadPars.Token;
    again->LoginWithToken(nullptr);
    Settle();
    EXPECT_TRUE(CloudStore::ValidateUserId(again->UserId()));
    // The login name "User0" is shown as "User" plus the account's number.
    EXPECT_EQ(again->DisplayName(), "User100001");
    EXPECT_EQ(again->Version(), "10113");
    EXPECT_THAT(again->Stars(), ElementsAre(3, 2, 0));
    // The server's time is taken out of the reply and kept apart, so it is not sent back as a
    // field.
    EXPECT_FALSE(again->Has("_time"));
    EXPECT_NEAR((again->ServerTime() - WallClock::UtcNow()).TotalSeconds(), 0, 1);
}

TEST_P(RequestLayerTest, WhatChangesWhileASaveIsInFlightIsSentNextTime) {
    const User me = LogIn("ann");
    me->Set("Coins", 1);
    me->Update(nullptr);
    // Set after the request left but before its reply. The reply may only settle what was sent; if
    // it cleared this change too, the next Update() would leave it out. The object below is tested
    // the same way.
    me->SetHeadUrl("late");
    const auto object = Put("B", {{"early", 1}});
    object->Set("late", 2);
    Settle();
    me->Update(nullptr);
    object->Save();

    EXPECT_EQ(ObjectsIn("B").at(0)->Get<int>("late"), 2);
    EXPECT_EQ(LogIn("ann")->HeadUrl(), "late");

    // The text "1" equals the stored number 1, so the dialect that sends only changes has nothing
    // to send. It answers within the call, with success and an empty State, as no request was
    // made. The other dialect sends everything and answers later.
    me->Set("Coins", "1");
    bool answeredAtOnce = false;
    me->Update(
        [&](const auto&, const CloudRequestState& state) { answeredAtOnce = !state.State && state.ResponseSuccess; });
    EXPECT_EQ(answeredAtOnce, !SpeaksKii());
    // The callback writes to a local variable, so a reply still on its way has to arrive before
    // the test returns.
    Settle();
}

TEST_P(RequestLayerTest, AFailedUploadEndsInItsStateAndLosesNothing) {
    // A reply with an error status still counts as Finished and keeps its code. A cut or absent
    // reply has no usable status and gets -9999.
    struct Case {
        BackendFault fault;
        HttpOutcome outcome;
        int code;
    };
    // None of them writes a trace: either a reply came, or none did.
    const Case cases[] = {{{.status = 401}, HttpOutcome::Finished, 401},
                          {{.status = 409}, HttpOutcome::Finished, 409},
                          {{.status = 500}, HttpOutcome::Finished, 500},
                          {{.kind = BackendFault::Kind::Truncate}, HttpOutcome::Error, -9999},
                          {{.kind = BackendFault::Kind::Silence}, HttpOutcome::TimedOut, -9999}};
    const User me = LogIn("ann");
    for (const Case& failure : cases) {
        const size_t linesBefore = LogLines().size();
        // Each case marks the account with its own key, such as "Finished401", so that the end of
        // the test can tell which change was lost.
        const std::string key = fmt::format("{}{}", EnumName(failure.outcome), failure.code);
        me->Set(key, 1);
        backend->AddFault(failure.fault);
        // The silent case gets a short patience, so that the test does not sit through the full
        // wait.
        HttpClient::SetLockstepPatience(failure.outcome == HttpOutcome::TimedOut ? 0.01f : 10);
        std::optional<CloudRequestState> state;
        me->Update([&](const auto& user, const CloudRequestState& ended) {
            EXPECT_FALSE(user);
            state = ended;
        });
        ASSERT_TRUE(RunUntil([&] { return state.has_value(); }, 61));
        EXPECT_EQ(state->State, failure.outcome);
        EXPECT_EQ(state->ResponseCode, failure.code);
        EXPECT_FALSE(state->ResponseSuccess);
        const std::vector<std::string> lines = LogLines();
        EXPECT_THAT(std::vector(lines.begin() + static_cast<std::ptrdiff_t>(linesBefore), lines.end()),
                    Each(Not(HasSubstr("[Cloud] "))));
        EXPECT_TRUE(CloudRequestState::ErrorMap().empty());
    }
    // The patience is a static setting of the client, so it is put back for whatever runs next.
    HttpClient::SetLockstepPatience(10);
    backend->ClearFaults();
    // One upload without faults has to deliver the changes of all five failed ones.
    me->Update(nullptr);
    const User again = LogIn("ann");
    for (const Case& failure : cases)
        EXPECT_TRUE(again->Has(fmt::format("{}{}", EnumName(failure.outcome), failure.code)));

    // With the backend gone nothing answers at all. Refresh() still hands its user back, with the
    // reason in the message.
    backend.reset();
    me->Save(Note("saved"), Note("failed"));
    me->Refresh([&](const auto& user, const CloudRequestState& state) { Note(user ? state.Message : "no user")(); });
    EXPECT_THAT(Outcome(), ElementsAre("EndUpload", "failed", "can't connect server!"));
}

TEST_P(RequestLayerTest, AnUnreadableReplyEndsEveryStepOfALoginAndLogsNoSecret) {
    const User me = LogIn("ann");
    const std::string token = me->HeadPars.Token;
    const auto noteEnd = [&](const auto& user, const auto& state) { Note(user || state ? "?" : "failed")(); };
    // Three ways to be unreadable: JSON broken off after a real token, a list where an object
    // belongs, and an object without the needed fields. Each is given to a different step in turn,
    // because a login consists of several requests.
    for (const std::string& body : {R"({"access_token":")" + token, std::string("[]"), std::string("{}")}) {
        Answer("oauth2", 200, body);
        NewUser("ann")->Login(noteEnd);
        Answer("users/me", 200, body);
        NewUser("ann")->LoginWithToken(noteEnd);
        Answer("GET /api/apps/quessel/users/" + me->UserId(), 200, body);
        NewUser("ann")->Login(noteEnd);
        Answer(ShareDataBucketName, 200, body);
        Store().RefreshPublicData(me, Note("?"), Note("failed"));
        Answer(FileServerBucketName, 200, body);
        // This callback is not run on an unreadable reply. Hence four words but five errors in
        // each round.
        CloudBucket(FileServerBucketName).Query({}, [&](const auto&, const auto&) { Note("?")(); });

        EXPECT_THAT(Outcome(), ElementsAre("failed", "failed", "failed", "failed"));
        EXPECT_THAT(TakeErrors(), SizeIs(5));
    }
    // The broken reply contained the token, so an error message that quoted it in full would be
    // caught here.
    EXPECT_THAT(LogLines(), Each(Not(AnyOf(HasSubstr(token), HasSubstr(Password)))));

    // For an ordinary bucket the unreadable content is quoted in the error, which helps to
    // recognise a foreign page.
    Answer("buckets/B", 200, "<html>");
    CloudBucket("B").Query({}, [&](const auto&, const auto&) { Note("?")(); });
    EXPECT_THAT(Outcome(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith(",content=<html>")));
}

TEST_P(RequestLayerTest, AnAvatarGoesThroughTheFileServerAndIsPublished) {
    LogIn("ann");
    const std::string picture = Bitmap({4, 2}).EncodePng();
    const auto object = CloudFileBucket("HeadBucket").CreateNewObj();
    object->Save();
    // The body is stored under the object's id, so the object must have been created before the
    // upload starts.
    Settle();
    std::optional<std::string> address;
    int width = 0;
    object->Body().UploadImgBody(picture, nullptr);
    object->Body().Publish([&](const auto& url) { address = url; });
    object->Body().DownLoadImg(
        [&](const auto&, const auto& texture, const auto&) { width = Require(texture).Width(); });
    Settle();

    // The width starts at 0, so 4 proves that the callback ran and the picture could be decoded.
    EXPECT_EQ(width, 4);
    EXPECT_THAT(address.value(), HasSubstr("kii"));
    const auto fetch = WebRequest::Get(*address);
    Settle();
    EXPECT_EQ(fetch->Data(), picture);
}

TEST_P(RequestLayerTest, AWipeEmptiesTheAccountAndLogsOut) {
    const User me = LogIn("ann");
    me->SetAvailabeStage(9);
    me->Update(nullptr);
    Put(ShareDataBucketName, {{"DataType", 3}});
    // ann is logged in, not bob, so the wipe is refused. The stage is gone from the local object
    // by then, but the server still has 9, and the next login brings it back.
    me->Clear1("bob", Note("cleared"), Note("refused"));
    EXPECT_FALSE(me->Has("AvailabeStage"));
    EXPECT_THAT(Outcome(), ElementsAre("refused"));
    EXPECT_EQ(LogIn("ann")->AvailabeStage(), 9);

    me->Clear(Note("cleared"), Note("refused"));
    EXPECT_THAT(Outcome(), ElementsAre("LogOut", "cleared"));
    EXPECT_EQ(LogIn("ann")->AvailabeStage(), 0);
    // The DataType 3 record stored above must be gone too, or the new login would find it.
    EXPECT_THAT(login->user->UseCodes, IsEmpty());
}

TEST_P(RequestLayerTest, TheEndpointPicksItsAddressAndSetsShortTokensAside) {
    CloudInitializing& endpoint = CloudInitializing::Instance();
    Settings::Set("KiiUrlJapan", "https://jp.example/");
    // Site, then the address expected in each dialect. The slash at the end of the configured
    // address is dropped, and an unknown site gives an empty one.
    for (const auto& [site, kii, ombrix] : std::vector<std::array<std::string, 3>>{
             {"JP", "https://jp.example", backend->Url()}, {"bj", "", backend->Url()}, {"moon", "", ""}}) {
        endpoint.Site = site;
        endpoint.Init();
        EXPECT_EQ(endpoint.Url, SpeaksKii() ? kii : ombrix) << site;
    }
    struct Trace {
        HttpOutcome outcome;
        const char* line;
    };
    // The timeout line has its code before the method, the other three after it. A finished
    // request, tried below, writes no line.
    const Trace traces[] = {
        {HttpOutcome::Error, "  Bad Gateway  Post code:502  http://h/x\r\n request error!"},
        {HttpOutcome::Aborted, "  Bad Gateway  Post code:502  http://h/x\r\n request cancel!"},
        {HttpOutcome::ConnectionTimedOut, "  Bad Gateway  Post code:502  http://h/x\r\n connect to server timeout!"},
        {HttpOutcome::TimedOut, "  Bad Gateway code:502  Post http://h/x\r\n request timeout!"}};
    CloudRequestState state;
    state.Message = "Bad Gateway";
    state.Method = "Post";
    state.ResponseCode = 502;
    state.Url = "http://h/x";
    for (const Trace& trace : traces) {
        state.State = trace.outcome;
        endpoint.Log(state);
        EXPECT_THAT(LogLines().back(), AllOf(HasSubstr("[Cloud] "), EndsWith(trace.line)));
    }
    const size_t traced = LogLines().size();
    state.State = HttpOutcome::Finished;
    endpoint.Log(state);
    EXPECT_EQ(LogLines().size(), traced);
    EXPECT_THAT([] { CloudInitializing::Create(); },
                ThrowsMessage<std::logic_error>(StrEq("重复的单例:CloudInitializing")));

    // In one dialect a token of fewer than 60 characters is moved to savedtoken and not used: 60
    // stays, 59 goes. The long one comes first, while savedtoken has not been written yet.
    for (const size_t length : {60, 59}) {
        DB::SetString(core::keys::kiitoken, std::string(length, 't'));
        endpoint.Init();
        const bool kept = length == 60 || SpeaksKii();
        EXPECT_EQ(endpoint.Token.size(), kept ? length : 0);
        EXPECT_EQ(DB::HasKey(core::keys::kiitoken), kept);
        EXPECT_EQ(DB::HasKey(core::keys::savedtoken), !kept);
    }
}

// Not parameterised, so these tests run once and not per dialect.
class CloudValuesTest : public test::EngineTest {};

TEST_F(CloudValuesTest, ClausesHaveTheirShapesAndRefuseNonsense) {
    using C = CloudClause;
    const C level = C::GreaterThanOrEqual("Level", 5);
    // A single clause is not wrapped in an "and" but returned as it is.
    EXPECT_EQ(C::And({level}).ToJson().ToJson(),
              R"({"type":"range","field":"Level","lowerLimit":5,"lowerIncluded":true})");
    EXPECT_EQ(C::Or({C::NotEquals("a", true), C::InWithStringValue("b", {"x"}), C::StartsWith("c", "p"),
                     C::LessThan("d", 1.5), C::Equals("e", DateTime(2026, 3, 2))})
                  .ToJson()
                  .ToJson(),
              R"({"type":"or","clauses":[{"type":"not","clause":{"type":"eq","field":"a","value":true}},)"
              R"({"type":"in","field":"b","values":["x"]},{"type":"prefix","field":"c","prefix":"p"},)"
              R"({"type":"range","field":"d","upperLimit":1.5,"upperIncluded":false},)"
              R"({"type":"eq","field":"e","value":"2026-03-02T00:00:00Z"}]})");

    // engine:: is needed because namespace testing, also opened above, has an Action of its own.
    // The texts are compared letter by letter, odd spelling included.
    const std::pair<engine::Action, const char*> mistakes[] = {
        {[] { C::And({}); }, "No clause found"},
        {[] { C::NotEquals("a", nullptr); }, "value is null"},
        {[] { C::InWithIntValue("a", {}); }, "value is null"},
        {[] { CloudQuery().SortByAsc(""); }, "Empty key is not acceptable."},
        {[] { CloudQuery().SortByAsc("a").SortByDesc("b"); }, "Invalid arugment."},
        {[] { CloudQuery().Limit(0); }, "Expects value higher than 0 for limit"}};
    for (const auto& [mistake, message] : mistakes)
        EXPECT_THAT(mistake, ThrowsMessage<std::invalid_argument>(StrEq(message)));

    // A failure while a clause is made carries its cause.
    const auto cause = [](const engine::Action& mistake) -> std::pair<std::string, std::string> {
        try {
            mistake();
        } catch (const std::exception& outer) {
            try {
                // Throws the inner exception if there is one and otherwise does nothing, in which
                // case the code runs on to the return with an empty cause.
                std::rethrow_if_nested(outer);
            } catch (const std::exception& inner) {
                return {outer.what(), inner.what()};
            }
            return {outer.what(), ""};
        }
        return {};
    };
    EXPECT_THAT(cause([] { C::LessThan("a", true); }), Pair("Invalid param given!", "Unsupported type: bool"));
    EXPECT_THAT(cause([] { CloudQuery().SortByAsc("a").SortByAsc("a"); }), Pair("Invalid arugment.", Not(IsEmpty())));
    // Equals() accepts null and writes it out, whereas NotEquals() above refuses it.
    EXPECT_THAT(CloudQuery(C::Equals("e", nullptr)).Limit(5).ToString(),
                StrEq(R"({"bucketQuery":{"clause":{"type":"eq","field":"e","value":null}},"bestEffortLimit":5})"));
}

TEST_F(CloudValuesTest, FieldsConvertLenientlyButNeverSilentlyWrong) {
    const CloudFields fields = CloudFields::Parse(R"({"text":" 12","null":null,"big":3000000000,"junk":"abc"})");
    EXPECT_EQ(fields.Get<int>("text"), 12);
    EXPECT_EQ(fields.Get<int>("null"), 0);
    EXPECT_EQ(fields.Get<std::optional<std::string>>("absent"), std::nullopt);
    EXPECT_EQ(fields.Get<int64_t>("big"), 3'000'000'000);
    // 3,000,000,000 fits into 64 bits but not into an int, and that throws instead of wrapping
    // round to another number. Null gives 0, but unreadable text throws as well.
    EXPECT_THROW(fields.Get<int>("big"), FormatError);
    EXPECT_THROW(fields.Get<int>("junk"), FormatError);
    // Nesting this deep must end in the ordinary error and not exhaust the stack.
    EXPECT_THROW(CloudFields::Parse(std::string(100'000, '[')), FormatError);
}

TEST_F(CloudValuesTest, ReadsTheServersDateHeader) {
    // All four name the same instant: 09:00 at +8 hours and 06:30 at +5:30 are both 01:00 UTC.
    for (const char* text : {"Tue, 03 Mar 2026 01:00:00 GMT", "Tue, 03 Mar 2026 09:00:00 GMT+0800",
                             "Tue, 03 Mar 2026 06:30:00 +05:30", "2026-03-03T01:00:00Z"})
        EXPECT_EQ(CloudUser::GMT2Local(text), DateTime(2026, 3, 3, 1)) << text;
    // Unreadable text falls back to the current UTC time.
    EXPECT_EQ(CloudUser::GMT2Local("soon"), WallClock::UtcNow());
}

TEST_F(CloudValuesTest, FlagsSkipMalformedEntriesAndDifferOnEmptyText) {
    ServerFlag& flags = ServerFlag::Create();
    // Entries are split at "|" and then at ",". For "a" the first entry counts and its third part
    // is ignored, so the value is 1 and not 5. The empty entry and "lone", which has no value, are
    // skipped.
    flags.LoadServerFlag("a,1,9||lone|a,5|b,x");
    EXPECT_EQ(flags.GetIntFlag("a"), 1);
    EXPECT_FALSE(flags.ContainsKey("lone"));
    EXPECT_THROW(flags.GetIntFlag("b"), FormatError);

    // Blank text leaves the loaded flags alone and does not run the callback. The values loaded
    // through ServerFlag can be read here too.
    CloudFlag::Instance().LoadServerFlag(" ", [] { FAIL(); });
    EXPECT_EQ(CloudFlag::Instance().GetStringFlag("b"), "x");
    EXPECT_EQ(CloudFlag::Instance().GetIntFlag("absent", 7), 7);
    // Here empty text does replace the flags, so "a" falls back to 0.
    flags.LoadServerFlag("");
    EXPECT_EQ(flags.GetIntFlag("a"), 0);
}

} // namespace
} // namespace cloud
