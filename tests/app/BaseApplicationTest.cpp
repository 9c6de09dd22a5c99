/*
 * Drives the application's frame loop with a fixture that is itself the application and two states
 * that write to one shared journal. Frames runs the engine and then the application, and hands
 * back what was written, with a bar for each update that got as far as DoUpdate, so the tests can
 * read the order of events within and across frames. The day count is checked alone, without the
 * fixture.
 */
#include "app/BaseApplication.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace app {
namespace {

using namespace engine;
using testing::ElementsAre;

using Journal = std::vector<std::string>;

class NotingState : public State {
public:
    NotingState(std::string name, Journal& journal) : m_name(std::move(name)), m_journal(journal) {}

    void Update() override { Invoke(onUpdate); }
    void OnBackKey() override { m_journal.push_back(m_name + " back"); }
    void OnInit() override { m_journal.push_back(m_name + " init"); }
    void OnRelease() override { m_journal.push_back(m_name + " release"); }

    Action onUpdate;

private:
    std::string m_name;
    Journal& m_journal;
};

class ApplicationTest : public test::EngineTest, public BaseApplication {
protected:
    // Init is called in the body, once the journal and both states exist and virtual calls reach
    // this class's overrides.
    ApplicationTest() { Init(*Node::Create("Launcher")->Add<Component>()); }

    State& StateOf(StateEnum state) override { return state == StateEnum::Map ? map : game; }
    void OnInit() override { ChangeState(StateEnum::Map); }
    void DoUpdate() override { journal.emplace_back("|"); }
    void DoFixedStep() override {}

    Journal Frames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames();
            Update();
        }
        // Emptying the journal limits each expectation to what was written since the call before.
        return std::exchange(journal, {});
    }

    // Declared before the states, which hold a reference to it, and so destroyed after them.
    Journal journal;
    NotingState map{"map", journal};
    NotingState game{"game", journal};
};

TEST_F(ApplicationTest, ANewStateIsEnteredAFrameBeforeTheOldOneIsReleased) {
    // The first frame enters the game state, the second releases the map and the third is quiet.
    ChangeStateNextFrame(StateEnum::Game);
    EXPECT_THAT(Frames(3), ElementsAre("map init", "game init", "|", "map release", "|", "|"));
}

// A desktop window may be resized at any time: it counts as a notched screen for as long as it is twice as wide as
// high, not for as long as it was so at the start.
TEST_F(ApplicationTest, AResizedWindowIsANotchedScreenWhileItIsTwiceAsWideAsHigh) {
    // 2160 by 1080 is exactly twice as wide and already counts. The sizes alternate, so the flag
    // has to go off as well as on.
    for (const auto& [pixels, notched] :
         {std::pair(Vec2Int(1920, 1080), false), std::pair(Vec2Int(2400, 1080), true),
          std::pair(Vec2Int(1440, 1080), false), std::pair(Vec2Int(2160, 1080), true)}) {
        Screen::SetPixels(pixels);
        Frames(1);
        EXPECT_EQ(isNotchScreen, notched) << pixels.x << "x" << pixels.y;
    }
}

TEST_F(ApplicationTest, BackIsSeenOnceOnRelease) {
    Frames(1);
    Input::InjectKey(Key::Escape, true);
    EXPECT_THAT(Frames(2), ElementsAre("|", "|"));
    Input::InjectKey(Key::Escape, false);
    EXPECT_THAT(Frames(2), ElementsAre("map back", "|", "|"));

    // A press and release between two frames still count as one back.
    Input::InjectKey(Key::Escape, true);
    Input::InjectKey(Key::Escape, false);
    EXPECT_THAT(Frames(2), ElementsAre("map back", "|", "|"));
}

TEST_F(ApplicationTest, AThrowSkipsOnlyTheRestOfThatFrame) {
    Frames(1);
    map.onUpdate = [this] {
        // Clearing the action before the throw leaves the second frame undisturbed, so two frames
        // give one bar.
        map.onUpdate = nullptr;
        throw std::runtime_error("dropped a plate");
    };
    EXPECT_THAT(Frames(2), ElementsAre("|"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("dropped a plate")));
}

TEST_F(ApplicationTest, EachReasonScoresOnce) {
    // Five calls name three reasons, and the repeats add nothing to the total.
    for (const char* reason : {"AddStep", "BattlePass", "AddStep", "Luck", "Luck"})
        AddHighValueUserScore(reason);
    EXPECT_EQ(Preferences::GetInt("HighValueUserScore"), 11);
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST(PlayDay, CountsFromOneAndStartsOverAfterTwoYears) {
    // Exactly one day is already day 2, while exactly two days are still day 2. A start that lies
    // ahead counts as day 1, and 720 is the last day before the count starts over.
    const std::pair<double, int> cases[] = {{-3, 1}, {0.99, 1}, {1, 2}, {2, 2}, {2.01, 3}, {720, 720}, {720.5, 1}};
    for (const auto& [days, expected] : cases)
        EXPECT_EQ(BaseApplication::GetLT(days * 1440), expected) << days;
}

} // namespace
} // namespace app
