#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "level/controller/ControllerTest.h"
#include "level/pieces/BlockInstance.h"
#include "level/pieces/GameBlock.h"

namespace test {
namespace {

using board::TBlockColor;

class PieceViewTest : public ControllerTest {};

// A filled jar shows its jam from the first frame on, also when it is drawn while the board is still being built.
TEST_F(PieceViewTest, AJarShowsTheJamThatFillsIt) {
    Define('J', TBlockColor::JamJar3);
    Define('E', TBlockColor::JamJarEmpty);
    Start({"1J21", "2E12", "1213"});
    Run(0.5f);
    const engine::Handle<level::BlockInstance> full = game->GetBlock(1, 0)->blockInstance;
    const engine::Handle<level::BlockInstance> empty = game->GetBlock(1, 1)->blockInstance;
    ASSERT_TRUE(full && empty);
    EXPECT_TRUE(full->blockAnim->IsInState("JamJar3"));
    EXPECT_TRUE(empty->blockAnim->IsInState("Empty"));

    game->GetBlock(1, 1)->ChangeColor(TBlockColor::JamJar5);
    Run(0.5f);
    EXPECT_TRUE(game->GetBlock(1, 1)->blockInstance->blockAnim->IsInState("JamJar5"));

    // Hidden under a cover and shown again, it keeps its jam.
    game->GetBlock(1, 0)->SetVisible(false);
    Run(0.2f);
    game->GetBlock(1, 0)->SetVisible(true);
    Run(0.5f);
    EXPECT_TRUE(full->blockAnim->IsInState("JamJar3"));
}

} // namespace
} // namespace test
