#include "engine/scene/Registrations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace app {
namespace {

// This program links every library as the game does, so what registers here registers in the game.
TEST(GameRegistrationsTest, EveryScriptActionComponentAndAssetClassHasANameOfItsOwn) {
    EXPECT_THAT(engine::Registrations::Clashes(), testing::IsEmpty());
}

} // namespace
} // namespace app
