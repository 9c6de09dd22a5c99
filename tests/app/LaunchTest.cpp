#include "app/Launch.h"

#include "engine/platform/Settings.h"
#include "support/EngineTest.h"

namespace app {
namespace {

using engine::Settings;

class LaunchTest : public test::EngineTest {};

// The pictures decoded while the window opens are those of what it shows first: a level that a developer build tests
// goes in without the login, and only the loading screen comes before it.
TEST_F(LaunchTest, TheFirstWindowsLeaveOutTheLoginOnlyForADevelopersTestLevel) {
    struct Case {
        const char* developerBuild;
        const char* testLevel;
        std::vector<std::string> first;
    };
    const Case cases[] = {
        {"false", "0", {"UILogin", "UILoading"}},
        {"false", "12", {"UILogin", "UILoading"}},
        {"true", "0", {"UILogin", "UILoading"}},
        {"true", "12", {"UILoading"}},
    };
    for (const Case& c : cases) {
        Settings::Set("DeveloperBuild", c.developerBuild);
        Settings::Set("EditorTestLevel", c.testLevel);
        EXPECT_EQ(FirstWindows(), c.first) << c.developerBuild << " " << c.testLevel;
    }
}

} // namespace
} // namespace app
