#pragma once

#include "cloud/ServerFlag.h"
#include "core/config/CloudFlagInterface.h"

#include <memory>

namespace cloud {

// The flag provider that reads the stored server flags.
class OmbrixFlag : public core::CloudFlagInterface {
public:
    using CloudFlagInterface::GetIntFlag;

    // A blank text only reads the stored flags again, and does not call back.
    void LoadServerFlag(const std::string& serverdata, engine::Action onComplete) override;
    int GetIntFlag(const std::string& key, int defaultValue) override;
    std::string GetStringFlag(const std::string& key) override;
    bool IsActive() override { return true; }
    void Update() override {}

    const FlagMap& GetDatas() const { return m_serverExtend; }
    void Dump() const {}

private:
    FlagMap m_serverExtend = StoredFlags::Load();
};

// Holds the flag provider in use.
class CloudFlag {
public:
    // The installed provider, or the default while there is none.
    static core::CloudFlagInterface& Instance();
    static void SetInstance(std::shared_ptr<core::CloudFlagInterface> provider);
    static OmbrixFlag& Default();
};

} // namespace cloud
