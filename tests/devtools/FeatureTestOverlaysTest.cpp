/*
 * Checks that a feature's debug overlay appears when its stored switch is on. The fixture's
 * constructor wires the switches to the overlays, a test turns a switch on and has the feature's
 * manager created, and after a frame the drawn lines are read back as plain text. The switch lives
 * in the key store, so it can be set through the manager or by writing the key directly.
 */
#include "devtools/overlays/FeatureTestOverlays.h"

#include "app/wiring/Wiring.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/OverlayText.h"
#include "live/LiveTest.h"
#include "live/StoredKeys.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/piggy_bank/PiggyBankManager.h"
#include "live/version_update/VersionUpdateManager.h"

namespace devtools {
namespace {

using engine::OverlayText;
using testing::ElementsAre;
using testing::IsEmpty;

class FeatureTestOverlaysTest : public live::LiveTest {
protected:
    // As the game wires the switches to the overlays.
    FeatureTestOverlaysTest() { app::WireDeveloperTools(); }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const OverlayText::Line& line : OverlayText::Lines())
            texts.push_back(line.text);
        return texts;
    }
};

TEST_F(FeatureTestOverlaysTest, TheSwitchAttachesTheOverlayOfItsFeature) {
    live::PiggyBankManager& bank = live::PiggyBankManager::Create();
    // This frame shows that creating the manager attaches nothing while the switch is off.
    RunFrames(1);
    EXPECT_THAT(Texts(), IsEmpty());
    bank.SetShowDebug(true);
    core::LocalUser::Current().PiggyBank_Coins = 120;
    RunFrames(1);
    EXPECT_THAT(Texts(), ElementsAre("<color=red>购买次数：0</color>", "<color=red>当前金币数：120</color>",
                                     testing::StartsWith("<color=red>下次开启时间：")));
    EXPECT_EQ(OverlayText::Lines().at(1).position, engine::Vec2(20, 130));

    // Switching it off takes effect at the next start.
    bank.SetShowDebug(false);
    // Switching off removes the key rather than storing 0.
    EXPECT_FALSE(core::DB::HasKey(live::keys::PiggyBank_ShowDebug));
    RunFrames(1);
    EXPECT_EQ(Texts().size(), 3u);
}

TEST_F(FeatureTestOverlaysTest, TheVersionOverlayHasSevenLargerRows) {
    core::DB::SetInt(live::keys::VersionUpdate_ShowDebug, 1);
    live::VersionUpdateManager::Create();
    RunFrames(1);
    const std::vector<OverlayText::Line>& lines = OverlayText::Lines();
    ASSERT_EQ(lines.size(), 7u);
    // Seven rows, 50 apart: 80 + 6 * 50 = 380.
    EXPECT_EQ(lines.front().position.y, 80);
    EXPECT_EQ(lines.back().position.y, 380);
    EXPECT_EQ(lines.back().size, 36);
    EXPECT_EQ(lines.back().text, "<color=red>是否可以领取奖励：False</color>");
}

TEST_F(FeatureTestOverlaysTest, TheFeastOverlayIsThereAndDrawsNothing) {
    core::DB::SetInt(live::keys::Feast_ShowDebug, 1);
    live::FeastChallengeManager::Create();
    RunFrames(1);
    EXPECT_THAT(Texts(), IsEmpty());
    // With no text to look for, the component itself is counted, under every root of the scene
    // since its node is not known here.
    int attached = 0;
    for (const engine::NodeHandle& root : engine::Scene::Roots())
        attached += static_cast<int>(root->GetAllInChildren<TestFeastChallenge>().size());
    EXPECT_EQ(attached, 1);
}

} // namespace
} // namespace devtools
