/*
 * Checks which animator trigger a Role3DRenderSpaceCustomAnim raises for a once-only action, and
 * what it does with an action that the data lacks. The fixture wires the texts, creates the role
 * data, instantiates the space and then reports its model as loaded, in that order. A test can
 * then register clips with ShipClips, which has to come before ChangeAnim, and read the triggers
 * or the once flag straight afterwards.
 */
#include "content/GameBundleManager.h"
#include "core/Ports.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleFile.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "map/characters/Role3DRenderSpaceCustomAnim.h"
#include "map/characters/RoleDataManager.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace map {
namespace {

using namespace engine;

// Configuration texts as the cloud would deliver them.
struct Texts : core::DownloadedConfig {
    std::optional<std::string> Find(const std::string& name) override {
        const auto text = files.find(name);
        return text == files.end() ? std::nullopt : std::optional(text->second);
    }

    std::map<std::string, std::string> files;
};

class CustomAnimSpaceTest : public test::EngineTest {
protected:
    CustomAnimSpaceTest() {
        auto texts = std::make_shared<Texts>();
        // The one action, bow, stands in the .once file, which makes it a once-only action. No
        // .loop text is given.
        texts->files = {{"Role/Role", "Stranger\n"}, {"Role/Anim/Stranger.once", "Stranger bow\n"}};
        core::DownloadedConfig::Wire(texts);
        RoleDataManager::Create();
        // Each of the three triggers leads from idle back to idle, so the graph has a transition
        // for whichever one ChangeAnim raises.
        const Template space(Json::parse(R"({
            "name": "Stranger3DRenderSpace",
            "components": [{"type": "Role3DRenderSpaceCustomAnim", "renderTextureSize": [16, 16]}],
            "children": [
                {"name": "Camera3D", "components": [{"type": "Camera"}]},
                {"name": "Role", "children": [{"name": "Stranger", "components": [{"type": "Animator",
                    "graph": {"parameters": {"AnimSignal": false}, "start": "idle", "states": {"idle": {"on": {
                        "custom_once": "idle", "custom_once3clip": "idle", "custom_once5clip": "idle"}}}}}]}]}
            ]})"));
        render = space.Instantiate()->Get<Role3DRenderSpaceCustomAnim>();
        // The model already sits under Role in the template, so the fixture itself reports the
        // load as finished.
        render->LoadFBXFinish();
    }

    Handle<Role3DRenderSpaceCustomAnim> render;
};

// The bundle clips of the character's actions, by the names that the render space asks for.
void ShipClips(const std::vector<std::string>& names) {
    // All clips share this text: half a second long and without tracks, since the tests look at
    // the choice of clips and not at the motion.
    const std::string bytes = R"({"length": 0.5, "tracks": {}})";
    std::vector<std::string> paths;
    // The paths are complete before the first entry is made, and the reserve keeps the list from
    // moving, so the entries below stay valid even if they merely refer to these strings.
    paths.reserve(names.size());
    for (const std::string& name : names)
        paths.push_back("stranger/" + name + ".anim");
    std::vector<BundleEntry> entries;
    entries.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i)
        entries.push_back({paths[i], names[i], Clip::Kind, bytes});
    content::GameBundleManager::Register("stranger", Bundle::FromBytes(BundleFile::Encode(entries)), "0", true);
}

TEST_F(CustomAnimSpaceTest, AOnceOnlyActionWithBothPairsOfClipsPlaysWithItsFirstPair) {
    ShipClips({"stranger.bow", "stranger.idle_to_bow", "stranger.bow_to_idle", "stranger.idle_to_bow2",
               "stranger.bow_to_idle2"});
    render->ChangeAnim("bow");
    // Its second pair has no state to play in; without the first pair's trigger nothing would start.
    const Animator& animator = *render->Owner().FindDeep("Stranger")->Get<Animator>();
    // The action's own clip and its first pair make three clips. No frame has run since
    // ChangeAnim, so the trigger has not been used up and can still be read.
    EXPECT_TRUE(animator.GetBool("custom_once3clip"));
    EXPECT_FALSE(animator.GetBool("custom_once"));
    EXPECT_FALSE(animator.GetBool("custom_once5clip"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CustomAnimSpaceTest, AnActionMissingFromTheDataLowersTheOnceFlag) {
    // A script that raised the flag would otherwise wait for ever.
    render->ResetAnimOnceSignal();
    // ResetAnimOnceSignal raises the flag. Asserting that first makes sure that the false below is
    // the work of ChangeAnim.
    ASSERT_TRUE(render->IsAnimOnceSignal());
    render->ChangeAnim("juggle");
    EXPECT_FALSE(render->IsAnimOnceSignal());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("juggle")));
}

} // namespace
} // namespace map
