/*
 * Swaps the native class bridge for a recorder and runs CrashANR::TrySolveSpANR off Android, on
 * Android, and on Android with the helper class absent. The recorder's flags change between the
 * calls while its list keeps growing, so the last check covers the whole run.
 */
#include "app/CrashANR.h"

#include "ads_analytics/sdk/AdSdks.h"
#include "support/EngineTest.h"

namespace app {
namespace {

class RecordingClasses : public ads_analytics::NativeClasses {
public:
    bool IsAndroid() override { return android; }
    std::optional<std::string> CallStatic(const std::string& className, const std::string& method,
                                          const std::vector<std::string>& arguments) override {
        // Noted before the throw below, so a call to a missing class still leaves its entry.
        calls.push_back(className + "." + method + "/" + std::to_string(arguments.size()));
        if (missing)
            throw std::runtime_error("there is no class " + className);
        return std::nullopt;
    }

    bool android = false;
    bool missing = false;
    std::vector<std::string> calls;
};

using CrashANRTest = test::EngineTest;

TEST_F(CrashANRTest, CallsTheHelperWithoutArgumentsOnlyOnAndroidAndGoesOnWithoutIt) {
    const auto classes = std::make_shared<RecordingClasses>();
    ads_analytics::NativeClasses::Wire(classes);
    CrashANR::TrySolveSpANR();
    EXPECT_TRUE(classes->calls.empty());

    classes->android = true;
    CrashANR::TrySolveSpANR();
    classes->missing = true;
    EXPECT_NO_THROW(CrashANR::TrySolveSpANR());
    // One entry from the call that returned and one from the call that threw.
    EXPECT_EQ(classes->calls, (std::vector<std::string>(2, "com.ombrix.crashanr.SpHelper.TryHackActivityThread/0")));
}

} // namespace
} // namespace app
