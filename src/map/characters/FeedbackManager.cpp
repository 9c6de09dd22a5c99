/*
 * Swaps the reaction script of a character: the running one is destroyed before the next is
 * instantiated from its template. The handle kept for each role decides whether a repeated request
 * is ignored.
 */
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
    feedback.roleName = EnumName(role);
    // A reaction that ended by itself counts as none.
    if (feedback.fsm && feedback.name == name)
        return;
    // The old script goes before the new one is looked up, so a name without a template leaves the
    // role with no reaction.
    if (feedback.fsm) {
        feedback.fsm->Destroy();
        feedback.fsm = nullptr;
    }
    const auto reaction = Resources::Load<Template>("Map/Feedback/" + name);
    if (!reaction)
        return;
    ads_analytics::Analytics::Event2("Feedback", name);
    feedback.name = name;
    feedback.fsm = reaction->Instantiate(MapGlobal::Instance().fsmParent);
    feedback.fsm->SetName("Feedback_" + feedback.fsm->Name());
}

void FeedbackManager::ClearFeedback() {
    for (auto& entry : m_current) {
        if (entry.second.fsm)
            entry.second.fsm->Destroy();
    }
    m_current.clear();
}

} // namespace map
