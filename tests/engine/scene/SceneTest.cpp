/*
 * Builds small node trees from JSON templates, runs the engine frame by frame and checks what the
 * scene did. The Probe component writes a line to a shared journal for the hooks it overrides, and
 * the routines write there too. Taking the lines empties the journal, so each comparison covers
 * just what happened since the last one. Errors thrown inside a frame are read back through the
 * fixture.
 */
#include "engine/scene/Scene.h"

#include "engine/platform/Time.h"
#include "engine/scene/Template.h"
#include "engine/util/Singletons.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Journal {
    std::vector<std::string> lines;

    static void Note(std::string line) { Singletons::Get<Journal>().lines.push_back(std::move(line)); }
    static std::vector<std::string> Take() { return std::exchange(Singletons::Get<Journal>().lines, {}); }
};

class Probe : public Component {
public:
    struct Link {
        Handle<Probe> other;
        float weight = 1;

        void Describe(Fields& fields) {
            fields("other", other);
            fields("weight", weight);
        }
    };

    // These names are the ones JSON may use: a member such as "size" is refused as no such field.
    // onUpdate is not among them and is set from code.
    void Describe(Fields& fields) override {
        fields("target", target);
        fields("links", links);
        fields("color", color);
    }

    NodeHandle target;
    std::vector<Link> links;
    Color color;
    Action onUpdate;

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnMessage(const Message& message) override { Note(message.name); }
    void LateUpdate() override { Note("late"); }

    void Update() override {
        Note("update");
        Invoke(onUpdate);
    }

    // Gives lines such as "A awake". The owner's name is read in OnDestroy too, so the node must
    // still be usable then.
    void Note(std::string_view hook) const { Journal::Note(fmt::format("{} {}", Owner().Name(), hook)); }
};

REGISTER_COMPONENT(Probe);

Routine Inner() {
    Journal::Note("inner");
    co_await EndOfFrame();
    Journal::Note("end of frame");
}

// Counts its live copies.
struct Counted {
    static inline int live = 0;
    Counted() { ++live; }
    Counted(const Counted&) { ++live; }
    ~Counted() { --live; }
};

// The routine holds the counted object as a parameter and its condition holds another copy; moving
// the condition copies too, as Counted declares no move. The flag is held by reference, so the
// caller's bool must outlive the routine.
Routine WaitWith(Counted counted, const bool& over) {
    auto isOver = [counted, &over] { return over; };
    co_await Until(std::move(isOver));
}

Routine Outer() {
    co_await Inner();
    co_await NextFrame();
    Journal::Note("next frame");
    co_await Seconds(1);
    throw std::runtime_error("burnt");
}

class SceneTest : public test::EngineTest {
protected:
    static NodeHandle Make(std::string_view json, NodeHandle parent = nullptr) {
        return Template(Json::parse(json)).Instantiate(parent);
    }

    // A names its child, which comes later in the text, and B names its parent with "..", so
    // references must resolve in both directions.
    static constexpr std::string_view Pair = R"({"name": "A",
        "components": [{"type": "Probe", "target": "B", "links": [{"other": "B", "weight": 2}], "color": "#FF000080"}],
        "children": [{"name": "B", "components": [{"type": "Probe", "target": ".."}]}]})";
};

TEST_F(SceneTest, HooksRunInOrderFromWakingToDestruction) {
    const NodeHandle a = Make(Pair);
    EXPECT_THAT(Journal::Take(), ElementsAre("A awake", "A enable", "B awake", "B enable"));

    const NodeHandle b = a->Find("B");
    // Destruction waits for the next frame to finish its updates, so b is still alive below and
    // the start and update hooks come first. The second call must add no further lines.
    a->Destroy();
    a->Destroy();
    EXPECT_TRUE(b);
    RunFrames();
    EXPECT_THAT(Journal::Take(), ElementsAre("A start", "B start", "A update", "B update", "A late", "B late",
                                             "A disable", "B disable", "A destroy", "B destroy"));
    EXPECT_FALSE(b);
    EXPECT_EQ(b, nullptr);
    EXPECT_THROW(b->Name(), std::logic_error);

    // A new node may take the freed slot; the old handle must not come to mean it.
    Node::Create("takes the slot");
    EXPECT_FALSE(b);
}

TEST_F(SceneTest, NothingWakesUnderAnInactiveParent) {
    const NodeHandle parent = Node::Create("Parent");
    parent->SetActive(false);
    const NodeHandle a = Make(Pair, parent);
    a->Get<Probe>()->SetEnabled(false);
    RunFrames();
    EXPECT_THAT(Journal::Take(), ElementsAre());
    EXPECT_FALSE(Scene::Find("A/B"));

    // As a root, A is free of the inactive parent, so both nodes wake now. A's probe was disabled,
    // so it wakes without being enabled, yet it still gets the message sent up from B.
    a->SetParent(nullptr);
    EXPECT_THAT(Journal::Take(), ElementsAre("A awake", "B awake", "B enable"));
    Scene::Find("A/B")->SendUpwards({"OnClick"});
    EXPECT_THAT(Journal::Take(), ElementsAre("B OnClick", "A OnClick"));
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    // The action calls through an empty handle, which throws in A's update; B, updated after it,
    // must still get its turn.
    Make(Pair)->Get<Probe>()->onUpdate = [] { NodeHandle()->Destroy(); };
    RunFrames();
    EXPECT_THAT(Journal::Take(), testing::Contains("B update"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Node that is absent")));
}

TEST_F(SceneTest, ACopyRefersToItsOwnPartsAndSharesOutsideOnes) {
    const NodeHandle outside = Node::Create("Outside");
    const NodeHandle a = Make(Pair);
    a->FindDeep<Probe>("B")->target = outside;

    const NodeHandle copy = a->Clone();
    const Handle<Probe> probe = copy->Get<Probe>();
    EXPECT_EQ(probe->target, copy->Find("B"));
    EXPECT_EQ(probe->links.at(0).other, copy->FindDeep<Probe>("B"));
    EXPECT_EQ(probe->links.at(0).weight, 2);
    EXPECT_EQ(probe->color, Color::FromRgba(0xFF000080));
    EXPECT_EQ(copy->FindDeep<Probe>("B")->target, outside);
}

TEST_F(SceneTest, AnIllFormedTemplateSaysWhereAndLeavesNothing) {
    // Each text becomes a member of B inside A, hence the path "A/B". In the fourth case ".."
    // finds A, but A has no Probe to refer to.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("components": [{"type": "Lamp"}])", "A/B: there is no component \"Lamp\""},
        {R"("components": [{"type": "Probe", "size": 1}])", "A/B: Probe: \"size\": there is no such field"},
        {R"("components": [{"type": "Probe", "target": "C"}])", "there is no object \"C\""},
        {R"("components": [{"type": "Probe", "links": [{"other": ".."}]}])", "\"..\" has no Probe"},
        {R"("position": "left")", "A/B: \"position\": expected an array"},
    };
    const int nodes = Scene::NodeCount();
    for (const auto& [member, message] : cases) {
        const std::string json = fmt::format(R"({{"name": "A", "children": [{{"name": "B", {}}}]}})", member);
        EXPECT_THAT([&] { Make(json); }, testing::ThrowsMessage<std::exception>(HasSubstr(message)));
    }
    EXPECT_EQ(Scene::NodeCount(), nodes);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementEvenUnderAZeroScale) {
    const NodeHandle parent = Make(R"({"name": "Flat", "position": [10, 0, 0], "angles": 90, "scale": [2, 2, 0]})");
    const NodeHandle child = Make(R"({"name": "Child", "position": [10, 4, 0]})");
    // The child lies 4 above the parent in the world. Turned back by 90 degrees that is 4 along
    // the parent's x, and its scale of 2 halves it to 2. The zero z scale cannot be divided out,
    // so the child's stays 1.
    child->SetParent(parent);
    EXPECT_TRUE(NearlyEqual(child->LocalPosition(), Vec3(2, 0, 0)));
    EXPECT_TRUE(NearlyEqual(child->Position(), Vec3(10, 4, 0)));
    EXPECT_EQ(child->LocalScale(), Vec3(0.5f, 0.5f, 1));
    EXPECT_EQ(child->Angles(), Vec3(0));

    parent->SetLocalAngles({20, 30, 40});
    child->SetAngles({10, 200, 300});
    EXPECT_LT(glm::distance(child->Angles(), Vec3(10, 200, 300)), 0.01f);
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
}

TEST_F(SceneTest, UnloadingASceneSparesWhatWasMovedOutOfIt) {
    const NodeHandle keeper = Node::Create("Keeper");
    Scene::Load("Town", Template(Json::parse(R"({"children": [{"name": "Road"}, {"name": "Car"}]})")));
    Scene::Find("Car")->SetParent(keeper);
    // Unloading takes effect during the next frame, so "Town" still counts as loaded right after
    // the call.
    Scene::Unload("Town");
    EXPECT_TRUE(Scene::IsLoaded("Town"));
    RunFrames();
    EXPECT_FALSE(Scene::IsLoaded("Town"));
    EXPECT_FALSE(Scene::Find("Road"));
    EXPECT_TRUE(Scene::Find("Car"));
}

TEST_F(SceneTest, RoutinesNestWaitAndEndAloneWhenTheyThrow) {
    const RoutineId id = Routines::Start(Outer());
    EXPECT_THAT(Journal::Take(), ElementsAre("inner"));
    RunFrames();
    EXPECT_THAT(Journal::Take(), ElementsAre("end of frame"));
    RunFrames();
    EXPECT_THAT(Journal::Take(), ElementsAre("next frame"));
    // The wait of one second began in the frame that noted "next frame": after 0.9 seconds it
    // still runs, after 1.1 it is over, and the exception thrown then ends the routine and is
    // logged.
    RunSeconds(0.9f);
    EXPECT_TRUE(Routines::IsRunning(id));
    RunSeconds(0.2f);
    EXPECT_FALSE(Routines::IsRunning(id));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("burnt")));
}

// What a routine's condition holds goes once, as the routine ends or is stopped while it waits.
TEST_F(SceneTest, AConditionReleasesWhatItCapturedOnce) {
    for (const bool stopped : {false, true}) {
        bool over = false;
        {
            const Counted mine;
            const RoutineId id = Routines::Start(WaitWith(mine, over));
            RunFrames();
            // The waiting routine holds copies besides mine. Once it is over the count must be
            // exactly one; a copy destroyed twice would bring it lower.
            EXPECT_GT(Counted::live, 1);
            if (stopped)
                Routines::Stop(id);
            else
                over = true;
            RunFrames(2);
            EXPECT_FALSE(Routines::IsRunning(id));
            EXPECT_EQ(Counted::live, 1) << (stopped ? "stopped" : "ended");
        }
        EXPECT_EQ(Counted::live, 0);
    }
}

TEST_F(SceneTest, DeactivationEndsAComponentsRoutines) {
    const NodeHandle a = Make(Pair);
    const RoutineId id = a->FindDeep<Probe>("B")->StartRoutine(Outer());
    a->SetActive(false);
    // Activating A again must not bring back the routine that its deactivation ended on the child.
    a->SetActive(true);
    EXPECT_FALSE(Routines::IsRunning(id));
}

TEST_F(SceneTest, FixedStepsFollowScaledTimeAndAPauseStopsAllButRealTime) {
    struct Stepper : Component {
        void FixedUpdate() override { total += Time::Delta(); }
        float total = 0;
    };
    const Handle<Stepper> stepper = Node::Create("Stepper")->Add<Stepper>();
    Time::SetScale(0.5f);
    // Two real seconds at half scale make one scaled second; the two paused ones add to real time
    // alone, giving 4. The wider margin on total allows for a fixed step not yet due.
    RunSeconds(2);
    runtime->SetPaused(true);
    RunSeconds(2);
    EXPECT_NEAR(stepper->total, 1, 0.021);
    EXPECT_NEAR(Time::Now(), 1, 0.001);
    EXPECT_NEAR(Time::Real(), 4, 0.01);
}

} // namespace
} // namespace engine
