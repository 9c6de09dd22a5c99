#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace account {
class UIVelmoraChangeName;
}
namespace mapwindows {
class UIChangeBuilding;
class UIGetReward;
class UIMission;
} // namespace mapwindows

namespace devtools {

// Walks the mission chain by itself up to a target chapter and major step, answering the style, reward and naming
// windows on the way. It does not notice a chain that is stuck.
class MissionAutoTest : public engine::Component {
public:
    void AutoStart();
    void StartMission();
    void ExecuteMission();
    void SelBuilding();
    void GetChapterReward();
    void SelVelmoraName();

    int testChapter = 0;
    int testMajorProgress = 0;

    std::shared_ptr<mapwindows::UIMission> m_uiMission;
    std::shared_ptr<mapwindows::UIChangeBuilding> m_uiChangeBuilding;
    std::shared_ptr<mapwindows::UIGetReward> m_uiGetReward;
    std::shared_ptr<account::UIVelmoraChangeName> m_uiVelmoraChangeName;
    bool m_inStory = false;
    bool m_isAutoSelChangeBuilding = false;
    bool m_isAutoGetChapterReward = false;
    bool m_isAutoVelmoraChangeName = false;
    float m_time = 0;

private:
    void Update() override;
    // Runs the step later, unless this component is gone by then.
    void After(float seconds, void (MissionAutoTest::*step)());
};

} // namespace devtools
