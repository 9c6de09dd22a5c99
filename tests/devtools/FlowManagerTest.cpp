/*
 * Drives the flow manager one frame at a time and compares the callbacks it runs. A context is
 * opened with Begin, filled by Charge and closed with End; Step registers callbacks that write
 * into a shared log, and Frame clears that log, calls Update once and returns what was added.
 * Taking up a context, starting a step and completing it fall on separate Updates, so the expected
 * lists also fix the frame on which each thing happens.
 */
#include "devtools/flow/FlowManager.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace devtools {
namespace {

using Priority = FlowManager::ContextPriority;
using testing::ElementsAre;
using testing::IsEmpty;

class FlowManagerTest : public test::EngineTest {
protected:
    FlowManagerTest() : flows(FlowManager::Create()) {}

    // A step that writes its start and its end into the log.
    FlowManager::Flow& Step(const std::string& name) {
        // Charge returns the new step, so a test can chain Parallel or If onto the result. The
        // name is captured by value because the callbacks run frames later.
        return flows.Charge(name)
            .Then([this, name] { log.push_back(name + " starts"); })
            .OnComplete([this, name] { log.push_back(name + " ends"); })
            .OnInterrupt([this, name] { log.push_back(name + " interrupted"); });
    }

    // The log of one frame.
    std::vector<std::string> Frame() {
        log.clear();
        flows.Update();
        return log;
    }

    FlowManager& flows;
    std::vector<std::string> log;
};

TEST_F(FlowManagerTest, StepsRunOneAfterAnotherAndTheContextEndsAfterTheLast) {
    bool ended = false;
    flows.Begin("ctx", Priority::Normal, [&ended] { ended = true; });
    Step("a");
    Step("b");
    flows.End();
    EXPECT_THAT(Frame(), IsEmpty());
    EXPECT_THAT(Frame(), ElementsAre("a starts"));
    // A started step does not finish by itself. It stays current until GoToNextFlow, and even then
    // its completion runs in the next Update, not inside that call.
    EXPECT_THAT(Frame(), IsEmpty());
    flows.GoToNextFlow();
    EXPECT_THAT(Frame(), ElementsAre("a ends"));
    EXPECT_THAT(Frame(), ElementsAre("b starts"));
    flows.GoToNextFlow();
    EXPECT_FALSE(ended);
    EXPECT_THAT(Frame(), ElementsAre("b ends"));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(flows.Playing());
}

TEST_F(FlowManagerTest, ParallelStepsRunAsOneGroupAndRefusedStepsNeverRun) {
    flows.Begin("ctx");
    Step("a");
    Step("b").Parallel();
    Step("c").Parallel().If([] { return false; });
    Step("d").Parallel();
    Step("e").If([] { return false; });
    Step("f");
    flows.End();
    Frame();
    EXPECT_THAT(Frame(), ElementsAre("a starts"));
    flows.GoToNextFlow();
    Frame();
    // The refused c does not split the group, so b and d still start together. One GoToNextFlow
    // ends both, and the refused e costs no frame between d and f.
    EXPECT_THAT(Frame(), ElementsAre("b starts", "d starts"));
    flows.GoToNextFlow();
    EXPECT_THAT(Frame(), ElementsAre("b ends", "d ends"));
    EXPECT_THAT(Frame(), ElementsAre("f starts"));
}

TEST_F(FlowManagerTest, AHighContextCutsInAndTheNormalOneGoesOnAfterTheCutStep) {
    flows.Begin("normal");
    Step("a");
    Step("b");
    flows.End();
    Frame();
    Frame();
    flows.Begin("urgent", Priority::High);
    Step("x");
    flows.End();
    // The cut step does not run its completion.
    EXPECT_THAT(Frame(), IsEmpty());
    // The Update above only swaps the contexts; x starts on the one after it.
    EXPECT_EQ(flows.Playing()->Name(), "urgent");
    EXPECT_THAT(Frame(), ElementsAre("x starts"));
    flows.GoToNextFlow();
    EXPECT_THAT(Frame(), ElementsAre("x ends"));
    Frame();
    EXPECT_EQ(flows.Playing()->Name(), "normal");
    EXPECT_THAT(Frame(), ElementsAre("b starts"));
}

TEST_F(FlowManagerTest, InterruptingRunsTheInterruptCallbackAndMovesOn) {
    flows.Begin("ctx");
    Step("a");
    Step("b");
    flows.End();
    Frame();
    Frame();
    flows.Interrupt();
    EXPECT_THAT(Frame(), ElementsAre("a interrupted"));
    EXPECT_THAT(Frame(), ElementsAre("b starts"));
}

TEST_F(FlowManagerTest, APausedContextWaitsUntilResumedByItsName) {
    flows.Begin("ctx");
    Step("a");
    Step("b");
    flows.End();
    Frame();
    Frame();
    flows.Pause("ctx");
    flows.GoToNextFlow();
    // GoToNextFlow during a pause is not lost: it takes effect on the first Update after Resume.
    EXPECT_THAT(Frame(), IsEmpty());
    EXPECT_FALSE(flows.Resume("other"));
    EXPECT_TRUE(flows.Playing()->IsPause());
    EXPECT_TRUE(flows.Resume("ctx"));
    EXPECT_THAT(Frame(), ElementsAre("a ends"));
}

TEST_F(FlowManagerTest, MisuseIsRefusedWithItsMessage) {
    const auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(message([this] { flows.Charge("a"); }), "调用Begin后才能Charge");
    EXPECT_EQ(message([this] { flows.End(); }), "调用流程应为Begin()--->Charge()---->End()");
    flows.Begin("first");
    EXPECT_EQ(message([this] { flows.End(); }), "调用流程应为Begin()--->Charge()---->End()");
    EXPECT_EQ(message([this] { flows.Begin("second"); }), "first 尚未调用End()!");
    EXPECT_EQ(message([] { FlowManager::Create(); }), "重复的单例!");
    // A flow made outside the manager can be started directly, but only once.
    FlowManager::Flow flow("a");
    flow.Start();
    EXPECT_EQ(message([&flow] { flow.Start(); }), "重复执行的Flow!");
}

} // namespace
} // namespace devtools
