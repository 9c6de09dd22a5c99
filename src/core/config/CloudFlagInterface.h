#pragma once

#include "engine/util/Event.h"

#include <string>

namespace core {

// A source of named switches and numbers that the backend can change without a new build.
class CloudFlagInterface {
public:
    virtual ~CloudFlagInterface() = default;

    virtual void LoadServerFlag(const std::string& serverData, engine::Action onComplete) = 0;
    virtual int GetIntFlag(const std::string& key, int defaultValue) = 0;
    virtual std::string GetStringFlag(const std::string& key) = 0;
    virtual bool IsActive() = 0;
    // Once a frame.
    virtual void Update() = 0;

    int GetIntFlag(const std::string& key) { return GetIntFlag(key, 0); }
};

} // namespace core
