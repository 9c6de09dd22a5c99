/*
 * Checks that calls to the local analytics, attribution, crash and social services become JSON
 * lines in one record file, and that their answers wait for a later update. The services are
 * separate objects but write to the same file, so lines from different services follow each other
 * in the order of the calls. Tests read the file back through Lines and run the waiting callbacks
 * through Answer. The record has a size cap, sets a full file aside and carries on after a failed
 * write.
 */
#include "services/analytics/LocalAnalytics.h"

#include "core/base/ThreadManager.h"
#include "engine/platform/Settings.h"
#include "engine/storage/Files.h"
#include "engine/util/Json.h"
#include "engine/util/Strings.h"
#include "services/analytics/AnalyticsRecord.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <csignal>

namespace services {
namespace {

using namespace ads_analytics;
using engine::Json;

class LocalAnalyticsTest : public test::EngineTest {
protected:
    // A missing file counts as empty and gives no lines, and the empty piece after the last
    // newline is skipped. Parsing throws on a line that was cut short, so each use also checks
    // that the lines in the file are whole.
    static std::vector<Json> Lines() {
        std::vector<Json> lines;
        for (const std::string& line : engine::Split(engine::TryReadFile(AnalyticsRecord::File()).value_or(""), '\n')) {
            if (!line.empty())
                lines.push_back(Json::parse(line));
        }
        return lines;
    }

    static void Answer() { core::ThreadManager::Update(); }
};

TEST_F(LocalAnalyticsTest, EveryCallIsALineWithTypedParametersInTheirOrder) {
    LocalAppAnalyticsSdk app;
    app.LogEvent("level_up", {{"level", 12}, {"LeftSteps", "3"}, {"value", 0.5}});
    LocalGameAnalyticsSdk game;
    game.AddResourceEvent(GAResourceFlow::Sink, "Coins", 300, "Booster", "Hammer");
    LocalSocialEventsSdk social;
    social.LogAppEvent("fb_mobile_level_achieved", std::nullopt, {});

    const std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    // Comparing the text instead of the parsed object makes the order of the keys count. It also
    // keeps the types apart: 12 stays a number and "3" a string.
    EXPECT_EQ(lines[0].dump(), R"({"service":"app_analytics","call":"LogEvent","name":"level_up",)"
                               R"("parameters":{"level":12,"LeftSteps":"3","value":0.5}})");
    EXPECT_EQ(lines[1]["name"], "Coins");
    EXPECT_EQ(lines[1]["parameters"].dump(),
              R"({"flow":"Sink","amount":300.0,"itemType":"Booster","itemId":"Hammer"})");
    EXPECT_EQ(lines[2]["service"], "social_events");
    // A call without a value leaves the key out altogether instead of writing null.
    EXPECT_FALSE(lines[2].contains("value"));
}

TEST_F(LocalAnalyticsTest, AFullRecordIsSetAsideAndANewOneStarts) {
    LocalEngineAnalyticsSdk engineAnalytics;
    const std::string big(64 * 1024, 'x');
    // Each line carries 64 KiB of text plus the JSON around it, so Cap / size lines already come
    // to more than the cap when the division is exact; the two added lines cover the rounding.
    // With a cap of 1 MiB this would be 16 + 2 = 18 lines.
    const int lines = static_cast<int>(AnalyticsRecord::Cap / big.size()) + 2;
    for (int i = 0; i < lines; ++i)
        engineAnalytics.CustomEvent("Big", {{"data", big}, {"index", i}});

    EXPECT_LE(std::filesystem::file_size(AnalyticsRecord::File()), AnalyticsRecord::Cap);
    EXPECT_LE(std::filesystem::file_size(AnalyticsRecord::OldFile()), AnalyticsRecord::Cap);
    const std::vector<Json> kept = Lines();
    ASSERT_FALSE(kept.empty());
    // The newest line is found in the current file, not in the one set aside.
    EXPECT_EQ(kept.back()["parameters"]["index"], lines - 1);
}

TEST_F(LocalAnalyticsTest, ARecordThatCannotBeWrittenLosesItsLinesButNotTheCall) {
    LocalAppAnalyticsSdk app;
    app.LogEvent("before", {});
    // The record's place is taken by a folder, so that every append fails as on a full disk.
    std::filesystem::remove(AnalyticsRecord::File());
    std::filesystem::create_directory(AnalyticsRecord::File());
    EXPECT_NO_THROW(app.LogEvent("lost", {}));
    EXPECT_NO_THROW(app.LogEvent("lost too", {}));
    // Two lines are lost but one notice is expected, so the log does not gain a line for each
    // failure.
    EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("analytics lines are dropped")).Times(1));

    std::filesystem::remove(AnalyticsRecord::File());
    app.LogEvent("after", {});
    const std::vector<Json> lines = Lines();
    // The first line went with the removed file, and the two lost ones are not written later,
    // which leaves one.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "after");
}

TEST_F(LocalAnalyticsTest, ALineThatTheDiskHasNoRoomForIsNotLeftHalfWritten) {
    LocalAppAnalyticsSdk app;
    app.LogEvent("before", {});
    {
        // The file may grow by ten bytes more, as a disk that fills in the middle of a line.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. The hard limit stays as it was, since a process without
        // privileges could not raise it again.
        const rlimit nearlyFull{std::filesystem::file_size(AnalyticsRecord::File()) + 10, limit.rlim_max};
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // leaves the write to fail with an error.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &nearlyFull);
        app.LogEvent("lost", {{"text", std::string(200, 'x')}});
        // The limit and the handler belong to the whole process, so both are put back before
        // anything else writes.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
    }
    app.LogEvent("after", {});
    const std::vector<Json> lines = Lines();
    // Had the ten bytes that still fitted stayed in the file, "after" would be joined to them and
    // Lines would throw.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["name"], "after");
}

TEST_F(LocalAnalyticsTest, AnswersComeOnALaterFrameAsTheRealServicesGiveThem) {
    LocalAppAnalyticsSdk app;
    std::optional<DependencyStatus> status;
    app.CheckAndFixDependencies([&status](DependencyStatus answer) { status = answer; });
    std::string token;
    app.GetInstallationToken(true, [&token](const std::string& answer) { token = answer; });

    LocalInstallAttributionSdk install;
    std::optional<std::string> conversion;
    engine::Settings::Set("InstallConversionData", R"({"media_source":"houseads","campaign":"spring"})");
    install.Start("secret-developer-key", "local-attribution-app", false,
                  [&conversion](const std::string& json) { conversion = json; });

    LocalSocialEventsSdk social;
    int socialDone = 0;
    social.Init([&socialDone] { ++socialDone; });
    // Asked again before the first answer has come; one callback is expected for the two calls.
    social.Init([&socialDone] { ++socialDone; });

    LocalAdvertisingIdSource advertising;
    std::string id;
    bool allowed = false;
    advertising.Request([&](const std::string& answer, bool tracking, const std::string& error) {
        id = answer;
        allowed = tracking && error.empty();
    });

    // The expression is false only if none of the five answers has arrived. One update then
    // delivers them all.
    EXPECT_FALSE(status || conversion || social.IsInitialized() || !id.empty() || !token.empty());
    Answer();
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_THAT(token, testing::StartsWith("local-installation-"));
    EXPECT_EQ(conversion, R"({"media_source":"houseads","campaign":"spring"})");
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_EQ(socialDone, 1);
    EXPECT_EQ(id, engine::Settings::Text("AdvertisingId"));
    EXPECT_TRUE(allowed);
}

TEST_F(LocalAnalyticsTest, KeysAndSecretsAreNeverWrittenDown) {
    LocalInstallAttributionSdk install;
    install.Start("secret-developer-key", "local-attribution-app", false, nullptr);
    LocalGameAnalyticsSdk game;
    game.Start("secret-game-key", "secret-secret-key", "1.1.13");
    LocalCrashReportSdk crash;
    crash.Start("secret-crash-app");
    Answer();

    const std::string record = engine::ReadFile(AnalyticsRecord::File());
    EXPECT_THAT(record, testing::Not(testing::HasSubstr("secret")));
    // The application's name is no secret and has to be there, which shows that the search above
    // did not pass merely because nothing was written.
    EXPECT_THAT(record, testing::HasSubstr("local-attribution-app"));
}

TEST_F(LocalAnalyticsTest, TheCrashTrailKeepsItsNewestLines) {
    LocalCrashReportSdk crash;
    for (size_t i = 0; i < LocalCrashReportSdk::TrailLength + 5; ++i)
        crash.AddToTrail(engine::LogLevel::Info, "line " + std::to_string(i));
    const std::vector<std::string> trail = crash.Trail();
    ASSERT_EQ(trail.size(), LocalCrashReportSdk::TrailLength);
    EXPECT_EQ(trail.front(), "line 5");
    EXPECT_EQ(trail.back(), "line " + std::to_string(LocalCrashReportSdk::TrailLength + 4));
}

} // namespace
} // namespace services
