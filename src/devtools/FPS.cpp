#include "devtools/FPS.h"

#include "engine/platform/Time.h"
#include "engine/util/Singletons.h"

namespace devtools {

REGISTER_COMPONENT(FPS);

namespace {

struct Current {
    FPS* instance = nullptr;
};

} // namespace

FPS* FPS::Instance() {
    return engine::Singletons::Get<Current>().instance;
}

void FPS::Awake() {
    engine::Singletons::Get<Current>().instance = this;
}

void FPS::Update() {
    // Real time, so that a slowed game clock does not read as a fast frame rate.
    m_elapsed += engine::Time::UnscaledDelta();
    ++m_frames;
    if (m_elapsed < SampleSeconds)
        return;
    m_rate = static_cast<float>(m_frames) / m_elapsed;
    m_elapsed = 0;
    m_frames = 0;
}

void FPS::OnDestroy() {
    Current& current = engine::Singletons::Get<Current>();
    if (current.instance == this)
        current.instance = nullptr;
}

} // namespace devtools
