#pragma once

#include "core/config/CloudFlagInterface.h"

namespace core {

// The remote service's keys as flags. They are copied into the store once a run, so the last known ones answer until
// the service does.
class FireBaseFlag : public CloudFlagInterface {
public:
    using CloudFlagInterface::GetIntFlag;

    // Does nothing, and never completes, while the service is not active.
    void LoadServerFlag(const std::string& serverData, engine::Action onComplete) override;
    int GetIntFlag(const std::string& key, int defaultValue) override;
    std::string GetStringFlag(const std::string& key) override;
    bool IsActive() override;
    void Update() override;

private:
    float m_lastLookTime = 0;
    bool m_copied = false;
};

} // namespace core
