#include "map/actions/RoleAnimationAssert.h"
#include "map/characters/Role.h"
#include "story/UIDialog.h"

#include <gtest/gtest.h>

namespace story {

using namespace map::actions;
namespace {

using map::Role;

TEST(DialogTest, NamesEachCharactersExpressionsByNumber) {
    EXPECT_EQ(UIDialog::GetHeadName(Role::MainRole, 0), "Afraid");
    EXPECT_EQ(UIDialog::GetHeadName(Role::MainRole, 31), "ReadMenu2");
    EXPECT_EQ(UIDialog::GetHeadName(Role::Customer1, 7), "Think");
    EXPECT_EQ(UIDialog::GetHeadName(Role::Customer4, 3), "call");
    for (const Role role : {Role::None, Role::Researcher, Role::Fish, Role::Pilot, Role::Car})
        EXPECT_EQ(UIDialog::GetHeadName(role, 0), "") << engine::EnumName(role);
    EXPECT_EQ(UIDialog::GetHeadName(Role::Robot, 1), "");
    EXPECT_EQ(UIDialog::GetHeadName(Role::Brisko, -1), "");
}

TEST(DialogTest, AllowsOnlyTheKnownChangesOfAnimation) {
    struct Case {
        const char* current;
        Role role;
        const char* anim;
        bool error;
    };
    for (const Case& c : {
             Case{"idle", Role::Butler, "dance", false},
             Case{"dance", Role::Butler, "sit", false},
             Case{"talk", Role::Brisko, "shake_head", false},
             Case{"talk", Role::Brisko, "celebrate", true},
             Case{"walk", Role::Parrot, "slip", false},
             Case{"walk", Role::Brisko, "slip", true},
             Case{"carry", Role::Deliveryman, "put_box", false},
             Case{"look_screen", Role::MainRole, "look_45doubt", false},
             Case{"hold_arm", Role::MainRole, "distrust", false},
             Case{"walk", Role::Butler, "stand_unstable", false},
             Case{"walk", Role::Farmer, "sit_sofa", false},
             Case{"walk", Role::Farmer, "run", true},
         })
        EXPECT_EQ(RoleAnimationAssert::isError(c.current, c.role, c.anim), c.error) << c.current << " " << c.anim;
}

} // namespace
} // namespace story
