#pragma once

#include "core/base/SingletonClass.h"

namespace devtools {

// Switches for the makers' test runs.
class TestEnviroment : public core::SingletonClass<TestEnviroment> {
public:
    // Screenshots for the store: levels skip their opening and widgets show in their resting pose.
    bool isCaptureScreen = false;
};

} // namespace devtools
