#include "content/GameBundleManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "map/characters/Role.h"
#include "story/StoryManager.h"
#include "story/UIDialog.h"
#include "support/Fixtures.h"
#include "support/TownTablesTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

class DialogWindowTest : public test::TownTablesTest {
protected:
    DialogWindowTest() {
        content::GameBundleManager::LoadPackagedBundles();
        engine::Scene::Load("Roots", engine::Template(engine::Json::parse(test::BareWindowRoots)));
        StoryManager::Create();
    }
};

// The close carries the story on by itself; a tap on the dialog while it leaves must not carry it on a second time,
// which would run the next line into the leaving dialog.
TEST_F(DialogWindowTest, ADialogOnItsWayOutTakesNoTap) {
    UIDialog& dialog = UIDialog::Open();
    int carried = 0;
    dialog.nextCb = [&carried] { ++carried; };
    RunSeconds(1);
    engine::Button& next = *dialog.Owner().FindDeep<engine::Button>("NextBtn");
    next.Click();
    EXPECT_EQ(carried, 1);

    dialog.Close();
    RunFrames(2);
    ASSERT_TRUE(UIDialog::Instance());
    next.Click();
    EXPECT_EQ(carried, 1);
}

} // namespace
} // namespace story
