/*
 * Drives the effect of one packaged window through opening, a triggered animation and closing. The
 * fixture loads the bundles before it looks the template up, and its callbacks append words to one
 * shared list. The tests compare that list, order included, and read the alpha of the front panel
 * to see whether the window is really in sight.
 */
#include "content/GameBundleManager.h"
#include "engine/assets/PackageResolver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/widgets/CanvasGroup.h"
#include "support/EngineTest.h"
#include "ui/transitions/UIEffect.h"
#include "ui/windows/UIBase.h"

namespace ui {
namespace {

using namespace engine;
using testing::ElementsAre;

// The animator that the widget library gives every window, with a report for each callback of its effect.
class ThemeWindowTest : public test::EngineTest {
protected:
    ThemeWindowTest() {
        content::GameBundleManager::LoadPackagedBundles();
        root = Require(PackageResolver::TryFind<Template>("SamplerControls")).Instantiate();
        effect = root->Get<UIEffect>();
        effect->SetFinishStep1(Report("step"));
    }

    Action Report(std::string what) {
        return [this, what] { reports.push_back(what); };
    }

    float Alpha() const { return root->FindDeep<CanvasGroup>("WindowFront")->Alpha(); }

    UIBase window;
    NodeHandle root;
    Handle<UIEffect> effect;
    std::vector<std::string> reports;
};

TEST_F(ThemeWindowTest, ReportsEachPhaseOnceWhateverTriggerClosesIt) {
    for (const char* trigger : {"move_out", "move_out_play"}) {
        // The step callback is set once, in the constructor, and must still report in the second
        // round, so only the list is emptied here.
        reports.clear();
        root->SetActive(true);
        effect->Init(Report("shown"), window);
        RunFrames();
        EXPECT_LT(Alpha(), 0.5f);
        RunSeconds(1);
        EXPECT_EQ(Alpha(), 1);

        effect->PlayAnimByTrigger("item1");
        RunSeconds(1);
        effect->moveOutTrigger = trigger;
        effect->Close(Report("closed"));
        RunSeconds(1);
        EXPECT_EQ(Alpha(), 0);
        EXPECT_THAT(reports, ElementsAre("shown", "step", "closed")) << trigger;
        root->SetActive(false);
    }
}

TEST_F(ThemeWindowTest, OpensAgainWhileItIsStillClosing) {
    effect->Init(Report("shown"), window);
    RunSeconds(1);
    effect->Close(Report("closed"));
    RunFrames(3);
    effect->Init(Report("shown again"), window);
    RunSeconds(1);
    // The new opening cancels the closing that was three frames old: its "closed" must not turn up
    // later, and alpha and scale must be back at 1.
    EXPECT_THAT(reports, ElementsAre("shown", "shown again"));
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(root->Find("WindowFront")->LocalScale(), Vec3(1));
}

} // namespace
} // namespace ui
