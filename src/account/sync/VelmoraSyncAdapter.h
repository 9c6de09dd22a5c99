#pragma once

#include "core/base/SingletonClass.h"

namespace account {

// Brings the game's own state in line when the cloud record has been downloaded or rolled back.
class VelmoraSyncAdapter : public core::Manager<VelmoraSyncAdapter> {
public:
    VelmoraSyncAdapter();
};

} // namespace account
