#pragma once

#include "cloud/rest/CloudRequest.h"

namespace cloud {

// Calls named functions on the server.
class CloudServerCodeEntry {
public:
    // There is no reply document after a failure.
    using Callback = std::function<void(const std::optional<CloudFields>& reply, const CloudRequestState&)>;

    CloudServerCodeEntry();

    void Execute(const std::string& name, const std::optional<CloudFields>& parameters, Callback callback) const;

    HeadParameters HeadPars;
};

} // namespace cloud
