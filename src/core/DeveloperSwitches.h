#pragma once

#include "core/Ports.h"

#include <string>

namespace core {

// The developers' switches of the start scene, as the features read them. The scene's component offers them while it
// exists, and some behaviour, such as the map characters' depth, works only where it does.
class DeveloperSwitches : public Port<DeveloperSwitches> {
public:
    // Null while the start scene has no switches.
    static const DeveloperSwitches* Find() {
        const DeveloperSwitches& switches = Get();
        return switches.Exists() ? &switches : nullptr;
    }
    // Screenshots for the store: levels skip their opening and widgets show in their resting pose.
    static bool CaptureScreen() {
        const DeveloperSwitches* switches = Find();
        return switches && switches->IsCaptureScreen();
    }

    virtual bool SkipDialog() const { return false; }
    virtual bool IsCaptureScreen() const { return false; }
    // A start date of the consecutive pass, as "yyyy-MM-dd-hh:mm:ss"; blank when unused.
    virtual std::string ConsencutivePassOrgionTime() const { return {}; }

protected:
    virtual bool Exists() const { return false; }
};

} // namespace core
