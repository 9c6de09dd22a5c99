#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "map/characters/Role3DRenderSpaceCustomAnim.h"
#include "map/characters/RoleDataManager.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace map {
namespace {

using namespace engine;

class CustomAnimSpaceTest : public test::EngineTest {
protected:
    CustomAnimSpaceTest() {
        RoleDataManager::Create();
        const Template space(Json::parse(R"({
            "name": "Stranger3DRenderSpace",
            "components": [{"type": "Role3DRenderSpaceCustomAnim", "renderTextureSize": [16, 16]}],
            "children": [
                {"name": "Camera3D", "components": [{"type": "Camera"}]},
                {"name": "Role", "children": [{"name": "Stranger", "components": [{"type": "Animator",
                    "graph": {"parameters": {"AnimSignal": false}, "start": "idle", "states": {"idle": {}}}}]}]}
            ]})"));
        render = space.Instantiate()->Get<Role3DRenderSpaceCustomAnim>();
        render->LoadFBXFinish();
    }

    Handle<Role3DRenderSpaceCustomAnim> render;
};

TEST_F(CustomAnimSpaceTest, AnActionMissingFromTheDataLowersTheOnceFlag) {
    // A script that raised the flag would otherwise wait for ever.
    render->ResetAnimOnceSignal();
    ASSERT_TRUE(render->IsAnimOnceSignal());
    render->ChangeAnim("juggle");
    EXPECT_FALSE(render->IsAnimOnceSignal());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("juggle")));
}

} // namespace
} // namespace map
