#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/Handle.h"
#include "map/characters/Role.h"

#include <map>
#include <string>

namespace map {

// Starts the scripts with which characters react to taps on the map, at most one for each character.
class FeedbackManager : public core::SingletonClass<FeedbackManager> {
public:
    // Replaces the character's running reaction, unless it is the same one.
    void OnFeedback(const std::string& name, Role role);
    void ClearFeedback();
    void FillEmpty() {}

private:
    struct Feedback {
        engine::NodeHandle fsm;
        // The last reaction started.
        std::string name;
        std::string roleName;
    };

    std::map<Role, Feedback> m_current;
};

} // namespace map
