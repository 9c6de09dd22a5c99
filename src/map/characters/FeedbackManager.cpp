#include "map/characters/FeedbackManager.h"

#include "ads_analytics/Analytics.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "map/scene/MapGlobal.h"

namespace map {

using namespace engine;

void FeedbackManager::OnFeedback(const std::string& name, Role role) {
    Feedback& feedback = m_current[role];
    // A reaction that ended by itself no longer counts as running.
    if (feedback.fsm && feedback.name == name)
        return;
    if (feedback.fsm)
        feedback.fsm->Destroy();
    feedback.fsm = nullptr;
    const auto script = Resources::Load<Template>("Map/Feedback/" + name);
    if (!script)
        return;
    ads_analytics::Analytics::Event2("Feedback", name);
    feedback.name = name;
    feedback.fsm = script->Instantiate(MapGlobal::Instance().fsmParent);
    feedback.fsm->SetName("Feedback_" + feedback.fsm->Name());
}

void FeedbackManager::ClearFeedback() {
    for (auto& [role, feedback] : m_current) {
        if (feedback.fsm)
            feedback.fsm->Destroy();
    }
    m_current.clear();
}

} // namespace map
