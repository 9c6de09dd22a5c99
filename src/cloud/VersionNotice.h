#pragma once

#include "core/Ports.h"

#include <vector>

namespace cloud {

struct GameVersion;

// Who hears of the versions that the cloud's game information lists: the version-update offer, above, which offers
// this once it is made.
class VersionNotice : public core::Port<VersionNotice> {
public:
    virtual void NewVersions(const std::vector<GameVersion>& /*versions*/) {}
};

} // namespace cloud
