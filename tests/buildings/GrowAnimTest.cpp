/*
 * Checks that GrowAnimMaker shows a building's sprites one after another by sorting order and
 * reports once when done. The fixture supplies a single fading sequence and four sprites with
 * selectors; PlayGrowAgile starts the growth, and ShownAfter moves time on and lists the active
 * sprites. Time adds up from one ShownAfter call to the next.
 */
#include "buildings/objects/GrowAnim.h"

#include "content/GameBundleManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "ui/agile/AgileManager.h"
#include "ui/agile/tables/AgileDB.h"

namespace buildings {
namespace {

using namespace engine;

// A building of four sprites whose sequences only fade, so that the order in which they appear is what counts.
class GrowAnimTest : public test::EngineTest {
protected:
    GrowAnimTest() {
        const std::string fade = R"("useAlpha": true, "alphaData": {"duration": 0.1, "from": 0, "to": 1})";
        // The lambda is called on the spot, so this holds the finished JSON of one sequence and
        // not a function.
        const std::string sequence = [&](const char* name) {
            return fmt::format(R"({{"Name": "{}", "datas": [{{"name": "{}0", {}}}]}})", name, name, fade);
        }("GrowAnim");
        ui::AgileDB::Load([&](const std::string& file) {
            return "{\"values\": [" + (file == "Agile.json" ? sequence : std::string()) + "]}";
        });
        content::GameBundleManager::LoadPackagedBundles();
        Node::Create("AgileCamera")->Add<Camera>();
        Node::Create("Agile");
        ui::AgileManager::Init();

        building = Node::Create("Building");
        maker = building->Add<GrowAnimMaker>();
        for (const int order : {5, 1, 3, 1}) {
            const NodeHandle sprite = Node::Create("Sprite" + std::to_string(sprites.size()), building);
            sprite->Add<SpriteRenderer>()->SetSortingOrder(order);
            sprite->Add<GrowAnimSelector>();
            sprites.push_back(sprite);
        }
    }

    // The sprites that show after so many more seconds.
    std::vector<size_t> ShownAfter(float seconds) {
        // Sixty rounds make a second, so 0.25 is 15 of them. The agile manager is updated by hand
        // in each round.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            RunFrames();
            ui::AgileManager::Update();
        }
        std::vector<size_t> shown;
        for (size_t i = 0; i < sprites.size(); ++i) {
            if (sprites[i]->IsActiveSelf())
                shown.push_back(i);
        }
        return shown;
    }

    NodeHandle building;
    Handle<GrowAnimMaker> maker;
    std::vector<NodeHandle> sprites;
};

TEST_F(GrowAnimTest, GrowsBackToFrontAQuarterOfASecondApart) {
    int completions = 0;
    maker->PlayGrowAgile(
        0, nullptr, [&completions] { ++completions; }, false);
    // Sprites are due at 0, 0.25, 0.5 and 0.75 seconds, and the checks fall 0.05 later. Order 1
    // comes first, with sprite 1 before its equal 3, then sprite 2 with order 3 and sprite 0 with
    // order 5.
    EXPECT_THAT(ShownAfter(0.05f), testing::ElementsAre(1));
    EXPECT_THAT(ShownAfter(0.25f), testing::ElementsAre(1, 3));
    EXPECT_THAT(ShownAfter(0.25f), testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(ShownAfter(0.25f), testing::ElementsAre(0, 1, 2, 3));
    // The last fade begins at 0.75 and takes 0.1, so it is over before the 1.1 seconds reached
    // here.
    ShownAfter(0.3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(GrowAnimTest, AMakerWithoutSelectorsCallsNobody) {
    const NodeHandle bare = Node::Create("Bare");
    int completions = 0;
    bare->Add<GrowAnimMaker>()->PlayGrowAgile(
        0, nullptr, [&completions] { ++completions; }, true);
    ShownAfter(1);
    // Without selectors the completion callback is not run at all, so a caller cannot count on it.
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace buildings
