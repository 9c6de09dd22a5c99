/*
 * Plays table-driven sequences of move, scale, rotate and colour tracks on scene nodes and checks
 * where they end, when they report and what they leave behind. A test first loads JSON tables into
 * the one AgileDB, then starts plays through AgileManager or a component, and moves time on with
 * Run, which steps the engine and the manager together. The database accepts a single load per
 * run, so a test must put what it needs into its first load. The expected times follow from the
 * sample sequences: "slide" lasts 1 s and "both" 1.5 s.
 */
#include "content/GameBundleManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "ui/agile/AgileManager.h"
#include "ui/agile/GrowAnimForScene.h"
#include "ui/agile/UIWindowAnimation.h"
#include "ui/agile/tables/AgileDB.h"

namespace ui {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Tables = std::map<std::string, std::string>;

const std::string Slide = R"("usePos": true, "posData": {"duration": 1, "to": {"x": 100}})";
const std::string Grow = R"("useScale": true, "scaleData": {"duration": 0.5, "to": {"x": 2, "y": 2, "z": 1}})";

// Builds one agile record whose steps are named after it plus their index, such as "both0" and
// "both1". Those names matter, because a row in a tweener table applies to the step whose name
// equals its id.
std::string Sequence(const std::string& name, const std::vector<std::string>& steps) {
    std::string datas;
    for (size_t i = 0; i < steps.size(); ++i)
        datas += fmt::format(R"({}{{"name": "{}{}", {}}})", i > 0 ? "," : "", name, i, steps[i]);
    return fmt::format(R"({{"Name": "{}", "datas": [{}]}})", name, datas);
}

class AgileTest : public test::EngineTest {
protected:
    static void LoadTables(Tables tables) {
        // Each entry is a comma-separated run of objects that is wrapped into a "values" array
        // here. A file the test does not list yields an empty array, since indexing the map
        // inserts an empty string.
        AgileDB::Load([&](const std::string& file) { return "{\"values\": [" + tables[file] + "]}"; });
    }

    static void LoadSamples(const std::string& schemas = "") {
        // Unlike the other two samples, this one does not hold up completion: its play reports
        // complete as soon as it is started, and a window does not wait for it.
        const std::string spin = R"("useRotation": true, "rotateData": {"type": 1, "duration": 1, "to": {"z": 360}})";
        LoadTables({{"WindowSchema.json", schemas},
                    {"Agile.json", Sequence("slide", {Slide}) + "," + Sequence("both", {Slide, Grow}) + "," +
                                       Sequence("spin", {spin})}});
    }

    static void InitCarriers() {
        content::GameBundleManager::LoadPackagedBundles();
        Node::Create("AgileCamera")->Add<Camera>();
        Node::Create("Agile");
        AgileManager::Init();
    }

    static NodeHandle MakeSprite(const std::string& name = "Roof", NodeHandle parent = nullptr) {
        const NodeHandle node = Node::Create(name, parent);
        node->Add<SpriteRenderer>();
        return node;
    }

    // Converts seconds to whole frames at 60 a second, so 0.45 s is 27 frames. The manager is
    // updated after each frame because no scene component does it in these tests; without that,
    // delayed and queued plays would not move on.
    void Run(float seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            RunFrames();
            AgileManager::Update();
        }
    }
};

TEST_F(AgileTest, EveryKindOfTrackEndsWhereItShould) {
    // The values index both the track prefixes and the array inside read, so the three orders must
    // stay the same.
    enum Measure { Position, Scale, Angles, Tint };
    struct Case {
        Measure measure;
        std::string track;
        Vec3 end;
    };
    const std::string swing = R"("from": {"x": 10, "y": 1}, "to": {"x": 5, "y": 5, "z": 5})";
    const std::string ends = R"("from": {"x": 1, "y": 1, "z": 1}, "to": {"x": 3, "y": 4, "z": 5})";
    // Each object starts at (10, 20), scale 2 and 30 degrees; the play's target is (300, 200) in a parent at (100, 0).
    const std::vector<Case> cases = {
        {Position, R"("posType": 0, )" + ends, {13, 24, 5}},
        {Position, R"("posType": 0, "useCurve": true, "curveMoves": {"y": 50}, )" + ends, {13, 24, 5}},
        {Position, R"("posType": 0, "mode": 1, "to": {"x": 847, "y": 10})", {-837, 30, 0}},
        {Position, R"("posType": 1)", {200, 200, 0}},
        {Position, R"("posType": 2, )" + swing, {10, 20, 0}},
        {Position, R"("posType": 3, )" + swing, {10, 20, 0}},
        {Position, R"("posType": 4, "curve1": "OutBack", )" + ends, {3, 4, 0}},
        {Position, R"("posType": 5)", {200, 200, 0}},
        {Position, R"("posType": 6, "from": {"x": 50, "y": 0, "z": -1}, "to": {"x": 2})", {10, 20, 0}},
        {Scale, R"("scaleType": 0, )" + ends, {6, 8, 10}},
        {Scale, R"("scaleType": 1)", {7, 8, 9}},
        {Scale, R"("scaleType": 2, )" + swing, {2, 2, 2}},
        {Scale, R"("scaleType": 3, )" + swing, {2, 2, 2}},
        {Scale, R"("scaleType": 5, )" + ends, {3, 4, 5}},
        {Scale, R"("scaleType": 6, )" + ends, {6, 8, 2}},
        {Scale, R"("scaleType": 7)", {300, 200, 2}},
        {Angles, R"("rotateType": 0, "to": {"z": 720})", {0, 0, 750}},
        {Angles, R"("rotateType": 1)", {0, 0, 400}},
        {Angles, R"("rotateType": 2, )" + swing, {0, 0, 30}},
        {Angles, R"("rotateType": 3, )" + swing, {0, 0, 30}},
        {Angles, R"("rotateType": 4, )" + ends, {3, 4, 5}},
        {Angles, R"("rotateType": 5)", {0, 0, 400}},
        {Angles, R"("rotateType": 6, "from": {"z": 15})", {0, 0, -75}},
        {Tint, R"("from": 1, "to": 0.25)", {1, 1, 0.25f}},
        {Tint, R"("to": {"r": 0.5, "g": 0, "a": 0.75})", {0.5f, 0, 0.75f}},
    };
    const std::array<std::string, 4> uses = {R"("usePos": true, "posData")", R"("useScale": true, "scaleData")",
                                             R"("useRotation": true, "rotateData")",
                                             R"("useAlpha": true, "alphaData")"};
    std::string agiles;
    for (size_t i = 0; i < cases.size(); ++i) {
        // The last case is the only one that uses the colour track; the other Tint case uses the
        // alpha track. New cases therefore go before the last one.
        const std::string use = i + 1 == cases.size() ? R"("useColor": true, "colorData")" : uses[cases[i].measure];
        agiles +=
            (i > 0 ? "," : "") + Sequence(std::to_string(i), {use + R"(: {"duration": 0.5, )" + cases[i].track + "}"});
    }
    LoadTables({{"Agile.json", agiles}});
    InitCarriers();
    const NodeHandle parent = Node::Create("Parent");
    parent->SetLocalPosition({100, 0, 0});

    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].track);
        const NodeHandle node = MakeSprite("Roof", parent);
        node->SetLocalScale(Vec3(2));
        node->SetLocalAngles({0, 0, 30});
        const auto read = [&]() -> Vec3 {
            // Red, green and alpha are packed into a vector so that tints can be compared by
            // distance like the rest; blue is not checked.
            const Color color = node->Get<SpriteRenderer>()->GetColor();
            return std::array{node->LocalPosition(), node->LocalScale(), node->LocalAngles(),
                              Vec3(color.r, color.g, color.a)}[cases[i].measure];
        };
        int completions = 0;
        UIAgileObject& player = *node->Add<UIAgileObject>();
        // The targets are set for each case, and the track's type decides which of them is used.
        player.MoveFromTo({110, 20, 0}, {300, 200, 0}).ScaleTo({7, 8, 9}).RotateTo({0, 0, 400});
        // A time scale of 2 stretches the 0.5 s track to 1 s. So at 0.4 s the value must be away
        // from its end, at 0.9 s nothing has completed, and at 1.1 s the single completion is in.
        player.RotateToPos({500, 20, 0}, Vec3(0)).SetTimeScale(2).OnAllComplete([&] { ++completions; });
        player.Play(std::to_string(i));

        Run(0.4f);
        EXPECT_GT(glm::distance(read(), cases[i].end), 0.01f);
        Run(0.5f);
        EXPECT_EQ(completions, 0);
        Run(0.2f);
        EXPECT_EQ(completions, 1);
        EXPECT_LT(glm::distance(read(), cases[i].end), 0.01f) << read().x << " " << read().y << " " << read().z;
    }
    EXPECT_FALSE(AgileManager::IsPlaying());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(AgileTest, TablesFillStepsAndSurviveABadFile) {
    // The row's id matches the step "pop0", so its values replace the inline ones from Slide. The
    // delay is read from the key "dely". The longest time is then 0.25 with the flag set and 0.25
    // + 2 = 2.25 without it.
    LoadTables({{"TweenerPos.json", R"({"id": "pop0", "type": 1, "dely": 0.25, "duration": 2, "posType": 2})"},
                {"TweenerColor.json", "{broken"},
                {"Agile.json", Sequence("pop", {Slide})}});
    // The broken file costs one reported error and does not keep the other tables from loading.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("TweenerColor.json")));
    const AgileData& step = AgileDB::GetAgile("pop")->datas.at(0);
    EXPECT_EQ(step.posData->posType, MoveType::MoveToShake);
    EXPECT_EQ(step.GetMaxTime(true), 0.25f);
    EXPECT_EQ(step.GetMaxTime(false), 2.25f);
    EXPECT_FALSE(AgileDB::Contains("   "));
}

TEST_F(AgileTest, TablesLoadOnceAndShareARecordBetweenTheStepsThatNameIt) {
    EXPECT_EQ(AgileDB::Instance(), nullptr);
    const std::string step = R"({"name": "pop", "usePos": true, "posData": {"duration": 1, "to": {"x": 5}}})";
    LoadTables(
        {{"TweenerPos.json", R"({"id": "pop", "duration": 2, "to": {"x": 9}})"},
         {"Agile.json", R"({"Name": "a", "datas": [)" + step + R"(]}, {"Name": "b", "datas": [)" + step + "]}"}});
    ASSERT_NE(AgileDB::Instance(), nullptr);
    const auto& first = AgileDB::GetAgile("a")->datas.at(0).posData;
    // Compares the records by identity, not by value: both steps point at the one table row. Its x
    // of 9 also wins over the inline 5.
    EXPECT_EQ(first, AgileDB::GetAgile("b")->datas.at(0).posData);
    EXPECT_EQ(first->to.x, 9);

    // Loaded once for the run: a second source is not read.
    bool read = false;
    AgileDB::Load([&](const std::string&) -> std::optional<std::string> {
        read = true;
        return std::nullopt;
    });
    EXPECT_FALSE(read);
    EXPECT_TRUE(AgileDB::Contains("a"));
}

TEST_F(AgileTest, ARepeatedIdStopsTheLoadForGood) {
    const std::string twice = R"({"id": "pop", "duration": 1, "to": {"x": 1}}, {"id": "pop", "duration": 1})";
    EXPECT_THROW(LoadTables({{"TweenerScale.json", twice}, {"Agile.json", Sequence("slide", {Slide})}}),
                 std::invalid_argument);
    // The failed load leaves its instance in place, so the next call counts as a repeat and reads
    // nothing. That is why "slide" stays unknown although both calls offered it.
    ASSERT_NE(AgileDB::Instance(), nullptr);
    EXPECT_NO_THROW(LoadTables({{"Agile.json", Sequence("slide", {Slide})}}));
    EXPECT_FALSE(AgileDB::Contains("slide"));
}

TEST_F(AgileTest, TheBuildingSceneComponentLoadsTheTablesAndRunsThePlays) {
    content::GameBundleManager::LoadPackagedBundles();
    Node::Create("Scene")->Add<GrowAnimForScene>();
    RunFrames();
    ASSERT_NE(AgileDB::Instance(), nullptr);
    const NodeHandle node = MakeSprite();
    bool done = false;
    // Delayed, so that only the sequence player starts it.
    AgileManager::Mode2("GrowAnim", node)->Delay(0.1f).OnAllComplete([&] { done = true; }).Play();
    for (int frame = 0; frame < 60 && !done; ++frame)
        RunFrames();
    EXPECT_TRUE(done);
}

TEST_F(AgileTest, ADelayedPlayRunsItsStepsAndCallbacksInOrderAndCanGoOn) {
    LoadSamples();
    const NodeHandle node = MakeSprite();
    std::vector<std::string> calls;
    const auto play = AgileManager::Mode2("both", node);
    play->Delay(0.5f)
        .OnStart([&](NodeHandle) { calls.emplace_back("start"); })
        .TimeAction(1.2f, [&](NodeHandle) { calls.emplace_back("timed"); })
        .OnSubItemComplete([&](int step) { calls.push_back(fmt::format("step {}", step)); })
        .OnTweenComplete([&](int step, int, UITweenType) { calls.push_back(fmt::format("tween {}", step)); })
        .OnAllComplete([&] { play->HangOn(); })
        .Play();
    Run(0.45f);
    EXPECT_TRUE(calls.empty());
    Run(2);
    // Times count from the end of the delay: step 1 ends at 0.5 + 1 = 1.5 s and the timed action
    // comes at 0.5 + 1.2 = 1.7 s, hence after it. Steps are numbered from 1, and the last one
    // reports its tween but no step of its own.
    EXPECT_THAT(calls, ElementsAre("start", "tween 1", "step 1", "timed", "tween 2"));
    EXPECT_NE(AgileManager::Mode2("slide", node), play);

    play->GoOn("slide").Play();
    Run(1.1f);
    // The second slide starts where the first ended, 100 + 100 = 200. Once it is over the play is
    // free again, and the next request on this node receives the same object.
    EXPECT_EQ(node->LocalPosition().x, 200);
    EXPECT_EQ(AgileManager::Mode2("slide", node), play);
}

TEST_F(AgileTest, MisuseThrows) {
    LoadSamples();
    const NodeHandle node = MakeSprite();
    const auto play = [&] { return AgileManager::Mode2("slide", node); };
    // Each case starts its own play and matches only part of the message. In the second, the text
    // gives both times: "slide" lasts 1 s, so an action at 2 s lies past its end.
    const std::pair<Action, std::string> cases[] = {
        {[&] { AgileManager::Mode2("nope", node)->Play(); }, "AgileObject nope not found"},
        {[&] { play()->TimeAction(2, nullptr).Play(); }, "总播放时长:1s, 设置时长:2s"},
        {[&] { play()->ThenMoveTo({}); }, "调用FromTo后"},
        {[&] { play()->ChangeTarget(node); }, "ChangeTarget只能"},
        {[&] { play()->HangOn().Play(); }, "已经被挂起"},
        {[&] { play()->OpenEndTrigger().OpenEndTrigger(); }, "不要连续调用2次"},
        {[] { AgileManager::Mode1("slide")->Image("Star").Object(); }, "互斥"},
    };
    for (const auto& [misuse, text] : cases)
        EXPECT_THAT(misuse, ThrowsMessage<std::exception>(HasSubstr(text)));
}

TEST_F(AgileTest, AnInterruptedAgileLeavesNoStepsForTheNextAndStopAllCompletes) {
    LoadSamples();
    const NodeHandle node = MakeSprite();
    AgileManager::Mode2("both", node)->OnAllComplete([] { FAIL(); }).Play();
    // Switching the node off breaks "both" off without completing it. The next play must then run
    // its own step only; a leftover Grow step would show as a scale of 2.
    node->SetActive(false);
    AgileManager::Mode2("slide", node)->Play();
    Run(2);
    EXPECT_EQ(node->LocalScale(), Vec3(1));

    int completions = 0;
    AgileManager::Mode2("spin", MakeSprite())->OnAllComplete([&] { ++completions; }).Play();
    // No frame has run yet: "spin" reports at once, and StopAll does not report it a second time.
    EXPECT_EQ(completions, 1);
    AgileManager::Mode2("both", node)->OnAllComplete([&] { ++completions; }).Play();
    AgileManager::StopAll();
    EXPECT_EQ(completions, 2);
    // Stopping does not freeze the object part way: it jumps to the end of the sequence, including
    // the Grow step that had not begun.
    EXPECT_EQ(node->LocalScale(), Vec3(2, 2, 1));
}

TEST_F(AgileTest, EndTriggersRunDownAChainAndPutTheirTargetsBack) {
    LoadSamples();
    const NodeHandle second = MakeSprite();
    const NodeHandle third = MakeSprite();
    std::vector<std::string> reported;
    AgileManager::Mode2("slide", MakeSprite())
        ->OpenEndTrigger()
        .SetTriggers("slide", second, true)
        .OpenEndTrigger()
        .SetTriggers("both", third, false)
        .OnTriggerComplete([&](const std::string& agile) { reported.push_back(agile); })
        .Play();
    // The chain runs one after the other: the first slide until 1 s, the second until 2 s, then
    // "both" on the third node. At 2.5 s the second has been put back to 0 because of the true
    // flag, and the third is half way along its slide. The tolerance of 6 allows for a few frames
    // of about 1.7 units each.
    Run(2.5f);
    EXPECT_EQ(second->LocalPosition().x, 0);
    EXPECT_NEAR(third->LocalPosition().x, 50, 6);
    Run(2);
    EXPECT_THAT(reported, ElementsAre("slide"));
}

TEST_F(AgileTest, GroupsReportEveryMemberAndCopiesStandIn) {
    LoadSamples();
    std::vector<int> finished;
    AgileManager::Mode2s("slide", {MakeSprite(), MakeSprite(), MakeSprite()})
        ->DelySapce(0.2f)
        .OnComplete([&](const auto& member) { finished.push_back(member.IsOmega ? -member.index : member.index); })
        .Play();
    const NodeHandle original = MakeSprite();
    NodeHandle copy;
    // Mode3 plays on a copy and hides the original meanwhile. The start callback runs within Play,
    // so the copy is known on the next line.
    AgileManager::Mode3("slide", original)->OnStart([&](NodeHandle started) { copy = started; }).Play();
    EXPECT_EQ(copy->Name(), "Agile_Roof");
    EXPECT_FALSE(original->IsActiveSelf());

    Run(2);
    EXPECT_THAT(finished, ElementsAre(0, 1, -2));
    // The handle to the copy turns false once its node is destroyed, and the original is switched
    // back on.
    EXPECT_TRUE(original->IsActiveSelf() && !copy);
}

TEST_F(AgileTest, CarriersHangInStagesAndDestroyWhatTheyCarried) {
    LoadSamples();
    InitCarriers();
    Run(1.1f);
    const NodeHandle cargo = MakeSprite();
    const auto head = AgileManager::Mode1("slide");
    head->Object(cargo).Order(AgileOrder::Middle).Merge("slide").MergeBrother("slide").Merge("slide").Play();
    const NodeHandle carrier = head->GetTrans();
    EXPECT_EQ(carrier->Get<SortingGroup>()->SortingOrder(), 1000);
    ASSERT_EQ(carrier->ChildCount(), 3);
    EXPECT_EQ(carrier->Child(1)->ChildCount(), 1);
    Run(1.2f);
    // The carrier owns what it carries: the cargo node goes with it when the play is over, so a
    // caller must not expect it back.
    EXPECT_FALSE(cargo);

    const auto part = [](int group) { return AgileComplexData{"slide", group, "", AgileMode1Type::Object}; };
    // Four parts in three groups are all playing right after Play, and all are done after 1.2 s.
    // One group after another would take 3 s.
    AgileDB::AddComplex({"burst", {part(0), part(1), part(1), part(2)}});
    bool done = false;
    AgileManager::Mode4("burst")->OnAllComplete([&] { done = true; }).Play();
    EXPECT_EQ(UIAgileObject::GetPlayingAgileCount(), 4);
    Run(1.2f);
    EXPECT_TRUE(done && !AgileManager::IsPlaying());
}

TEST_F(AgileTest, AWindowMomentWaitsForEveryFiniteAgile) {
    LoadSamples(R"({"objectId": "Shop", "Show": "slide", "ShowSubs": [{"objectId": "glow", "agile": "spin"},
        {"objectId": "lost", "agile": "slide"}, {"objectId": "sign", "agile": "both"}]})");
    const auto window = Node::Create("Shop")->Add<UIWindowAnimation>();
    window->id = "Shop";
    // The ids and the child nodes have to be in place before BindWindow, which connects the
    // schema's entries to objects by id.
    for (const char* id : {"glow", "sign"})
        Node::Create(id, window->GetNode())->Add<UIAgileObject>()->id = id;
    int ends = 0;
    window->OnWindowPlayOver.Subscribe([&] { ++ends; });
    window->BindWindow();
    window->Play(UIWindowAnimationType::Show);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Shop lose agile slide objectId:lost")));
    Run(1.3f);
    // At 1.3 s the window's own slide is over but "both" on the sign runs until 1.5 s, so the
    // window is not finished. At 1.7 s it has reported once, even though the glow is still
    // spinning.
    EXPECT_EQ(ends, 0);
    Run(0.4f);
    EXPECT_EQ(ends, 1);
    // The schema had three sub-entries; the one whose object was not found has been dropped from
    // the loaded record.
    EXPECT_EQ(AgileDB::GetWindowSchema("Shop")->ShowSubs.size(), 2u);
}

TEST_F(AgileTest, TheShippedSequencesLeaveABuildingInPlaceWithAnyTracksOff) {
    content::GameBundleManager::LoadPackagedBundles();
    AgileDB::Load();
    for (const char* name : {"GrowAnim", "PressAnim", "PressAnim1", "PressAnim2", "PressAnim3"}) {
        // The three low bits of the number each switch one kind of track off, so 0 plays them all
        // and 7 closes all three. Even then the play has to complete, and it must leave position,
        // scale and alpha as they were.
        for (int tracks = 0; tracks < 8; ++tracks) {
            SCOPED_TRACE(fmt::format("{} {}", name, tracks));
            const NodeHandle node = MakeSprite();
            bool done = false;
            AgileManager::Mode2(name, node)
                ->ForceCloseType(tracks & 1, tracks & 2, tracks & 4, false, false)
                .OnAllComplete([&] { done = true; })
                .Play();
            Run(0.6f);
            EXPECT_TRUE(done);
            EXPECT_EQ(node->LocalPosition(), Vec3(0));
            EXPECT_EQ(node->LocalScale(), Vec3(1));
            EXPECT_EQ(node->Get<SpriteRenderer>()->GetColor().a, 1);
        }
    }
    EXPECT_TRUE(AgileDB::GetAgile("ClearAnim")->datas.at(0).Valid());
}

} // namespace
} // namespace ui
