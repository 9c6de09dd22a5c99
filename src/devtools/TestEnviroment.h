#pragma once

#include "core/device/DeviceInfo.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <string>
#include <vector>

namespace devtools {

// The developers' switches of the start scene. Some features read them, and the map's characters work only where it
// exists; the values are authored in the scene.
class TestEnviroment : public engine::Component {
public:
    // Null until the component wakes.
    static TestEnviroment* Instance();

    void Describe(engine::Fields& fields) override;

    // Screenshots for the store: levels skip their opening and widgets show in their resting pose.
    static bool CaptureScreen() { return Instance() && Instance()->isCaptureScreen; }

    // Each item followed by ", ".
    static std::string GetStringArrayStr(const std::vector<std::string>& list);

    bool SkipNewPlayer = false;
    bool SkipDialog = false;
    bool RoleAnimationAssert = false;
    std::vector<engine::Vec2> testMatch3Pos;
    bool LevelAnalyseLog = false;
    bool ManualLanguage = false;
    bool ManualLoginTest = false;
    bool ManualLoadTest = false;
    bool ShowGrid = false;
    std::string LoginName;
    std::string BattlePassOrgionTime;
    core::DeviceInfo::PerformanceLevel editorPerformance = core::DeviceInfo::PerformanceLevel::High;
    core::DeviceInfo::MemoryLevel editorMemory = core::DeviceInfo::MemoryLevel::High;
    // A start date of the consecutive pass, as "yyyy-MM-dd-hh:mm:ss"; blank when unused.
    std::string ConsencutivePassOrgionTime;
    bool DebugUserPrice = false;
    bool isCaptureScreen = false;

    // The overlay's font size, for the lines that have no size of their own.
    float _style = 24;

private:
    void Awake() override;
    // Draws the overlay: the user segment, the download switches, silent downloads and the bundle server.
    void Update() override;
    void OnDestroy() override;
};

} // namespace devtools
