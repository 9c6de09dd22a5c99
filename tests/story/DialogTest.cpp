#include "map/characters/Role.h"
#include "story/UIDialog.h"

#include <gtest/gtest.h>

namespace story {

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

} // namespace
} // namespace story
