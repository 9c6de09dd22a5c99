#include "app/CrashANR.h"

#include "ads_analytics/sdk/AdSdks.h"
#include "core/base/Debug.h"

namespace app {

void CrashANR::TrySolveSpANR() {
    ads_analytics::NativeClasses& classes = ads_analytics::NativeClasses::Get();
    if (!classes.IsAndroid())
        return;
    // Without the helper the game runs on as it would without the work-around.
    try {
        classes.CallStatic(HelperClass, "TryHackActivityThread", {});
    } catch (const std::exception& error) {
        core::Debug::LogWarning(std::string("SpHelper: ") + error.what());
    }
}

} // namespace app
