/*
 * Answers flag lookups through the installed provider or, while there is none, through a fallback
 * that reads the stored text. Both sit in one Providers object, so the fallback keeps its flags
 * while another provider is in use.
 */
#include "cloud/CloudFlag.h"

#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace cloud {

using namespace engine;

namespace {

struct Providers {
    OmbrixFlag fallback;
    std::shared_ptr<core::CloudFlagInterface> m_instance;
};

} // namespace

void OmbrixFlag::LoadServerFlag(const std::string& serverdata, Action onComplete) {
    const bool hasData = !IsBlank(serverdata);
    if (hasData)
        StoredFlags::Store(serverdata);
    // Lookups see only this parsed copy, so text stored elsewhere shows up after the next call.
    m_serverExtend = StoredFlags::Load();
    if (hasData)
        Invoke(onComplete);
}

int OmbrixFlag::GetIntFlag(const std::string& key, int defaultValue) {
    // The default covers only an absent key; a present value is parsed whatever it holds.
    return m_serverExtend.contains(key) ? ParseInt(m_serverExtend.at(key)) : defaultValue;
}

std::string OmbrixFlag::GetStringFlag(const std::string& key) {
    return m_serverExtend.contains(key) ? m_serverExtend.at(key) : std::string();
}

core::CloudFlagInterface& CloudFlag::Instance() {
    Providers& providers = Singletons::Get<Providers>();
    return providers.m_instance ? *providers.m_instance : providers.fallback;
}

void CloudFlag::SetInstance(std::shared_ptr<core::CloudFlagInterface> provider) {
    // Null brings the fallback back.
    Singletons::Get<Providers>().m_instance = std::move(provider);
}

OmbrixFlag& CloudFlag::Default() {
    return Singletons::Get<Providers>().fallback;
}

} // namespace cloud
