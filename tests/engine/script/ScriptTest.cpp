/*
 * Plays short JSON scripts through a ScriptRunner and checks when their actions start, wait,
 * branch and fail. Start puts a script on a new object named Story, and the test then runs frames
 * to move it along. The Say action writes to the Stage singleton, which the fixture reads through
 * a reference. A waiting Say also leaves its finish there, so the test decides when the script may
 * go on.
 */
#include "engine/scene/Scene.h"
#include "engine/script/ScriptRunner.h"
#include "engine/util/Singletons.h"
#include "support/EngineTest.h"
#include "support/Instances.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Stage {
    std::vector<std::string> lines;
    // Holds one finish: a second waiting Say overwrites it, so a test that needs the older one
    // copies it first.
    Action next;
};

// Says its line and, if it waits, leaves its finish with the stage.
class Say : public ScriptAction {
    void Describe(Fields& fields) override {
        fields("line", m_line);
        fields("waits", m_waits);
    }

    void OnEnter() override {
        Stage& stage = Singletons::Get<Stage>();
        stage.lines.push_back(Get(m_line));
        if (m_waits)
            stage.next = Finisher();
        else
            Finish();
    }

    Var<std::string> m_line;
    bool m_waits = false;
};

REGISTER_SCRIPT_ACTION(Say);

class ScriptTest : public test::EngineTest {
protected:
    static Handle<ScriptRunner> Start(const std::string& script) {
        // The script goes in as raw JSON, so it may be a plain list of actions or an object with
        // states.
        const std::string json =
            R"({"name": "Story", "components": [{"type": "ScriptRunner", "script": )" + script + "}]}";
        return test::Instantiate(json)->Get<ScriptRunner>();
    }

    Stage& stage = Singletons::Get<Stage>();
};

TEST_F(ScriptTest, MovesOnOnlyInItsOwnUpdateAndIgnoresStaleFinishes) {
    Start(R"([{"type": "WaitUntil", "flag": "$go"}, {"type": "Say", "line": "a", "waits": true},
              {"type": "Say", "line": "b", "waits": true}, "DestroyObject", {"type": "Say", "line": "never"}])");
    RunFrames(3);
    EXPECT_THAT(stage.lines, IsEmpty());
    Variables::Global().Set("go", true);
    RunFrames();

    const Action first = stage.next;
    first();
    EXPECT_THAT(stage.lines, ElementsAre("a"));
    RunFrames();
    // By now "b" is waiting. If this old finish of "a" counted for it, the next frame would reach
    // DestroyObject and Story would be gone.
    first();
    RunFrames();
    EXPECT_TRUE(Scene::Find("Story"));

    stage.next();
    RunFrames();
    EXPECT_FALSE(Scene::Find("Story"));
    EXPECT_THAT(stage.lines, ElementsAre("a", "b"));
    first();
}

TEST_F(ScriptTest, EventsCutAStateShortAndOwnVariablesHideGlobalOnes) {
    Variables::Global().Set("laps", 100);
    // Compare stands first in the lap: with laps at 0 and 1 the word is said, at 2 "enough" leaves
    // for rest before a third. Read from the global 100, laps would never equal 2.
    const auto runner = Start(R"({"variables": {"laps": 0, "word": null}, "start": "lap", "any": {"again": "lap"},
        "states": {"lap": {"on": {"enough": "rest"}, "next": "lap", "actions": [
                      {"type": "Compare", "value": "$laps", "with": 2, "equal": "enough"},
                      {"type": "AddNumber", "variable": "$laps"},
                      {"type": "RandomItem", "list": ["lap"], "result": "$word"}, {"type": "Say", "line": "$word"}]},
                   "rest": []}})");
    RunFrames();
    EXPECT_THAT(stage.lines, ElementsAre("lap", "lap"));
    EXPECT_EQ(runner->StateName(), "rest");
    EXPECT_TRUE(runner->IsDone());
    EXPECT_EQ(Variables::Global().Get("laps").As<int>(), 100);

    // From 1 there is one more lap before Compare meets 2, hence three lines in all.
    runner->Locals().Set("laps", 1);
    runner->SendEvent("again");
    RunFrames();
    EXPECT_EQ(stage.lines.size(), 3u);
}

TEST_F(ScriptTest, WaitsForEveryActionOfAGroupAndStandsStillWhileDisabled) {
    // The inner list is a group that runs together: the move takes 50 / 100 = 0.5 s, the wait 1 s.
    // After 0.7 s about 0.3 s remain, which the disabled second must not use up.
    const auto runner = Start(R"([{"type": "CreateObject", "template": {"name": "Cart"}, "result": "$cart"},
        [{"type": "MoveTo", "object": "$cart", "to": [50, 0], "speed": 100}, {"type": "Wait", "seconds": 1}]])");
    RunSeconds(0.7f);
    EXPECT_EQ(Scene::Find("Cart")->LocalPosition().x, 50);
    runner->SetEnabled(false);
    RunSeconds(1);
    EXPECT_FALSE(runner->IsDone());
    runner->SetEnabled(true);
    RunSeconds(0.4f);
    EXPECT_TRUE(runner->IsDone());
}

TEST_F(ScriptTest, SurvivesAFailingActionAndACircleThatNeverWaits) {
    Start(R"([{"type": "SetActive", "object": "$nobody"}, {"type": "Say", "line": "on"}])");
    // This state has no actions and leads to itself, so the check is that RunFrames returns at
    // all.
    Start(R"({"states": {"round": {"next": "round"}}})");
    RunFrames(2);
    EXPECT_THAT(stage.lines, ElementsAre("on"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SetActive in the script Story")));
    EXPECT_THAT([] { Start(R"(["Juggle"])"); }, testing::ThrowsMessage<std::exception>(HasSubstr("\"Juggle\"")));
}

} // namespace
} // namespace engine
