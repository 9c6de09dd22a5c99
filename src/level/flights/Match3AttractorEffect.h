#pragma once

#include "engine/scene/Component.h"
#include "level/flights/FlyEffectManager.h"

#include <optional>
#include <string>

namespace engine {
class Template;
}

namespace level {

// The tuning of a trail, held by a template.
class Match3FlyAttractorConfig : public engine::Component {
public:
    // For a flight that starts now. The caller fills in its two ends.
    FlyAttractor ToAttractor() const;
    static FlyAttractor ToAttractor(const engine::Template& holder);

    void Describe(engine::Fields& fields) override;

private:
    FlyAttractor m_tuning{.resistance = 2};
};

// Flies trails of particles to the top bar: each is thrown, and then pulled in. Its action runs when it arrives, or at
// once if its template "Match3Effect_" + name is missing.
class Match3AttractorEffect {
public:
    // The target is a point of the world; the start is one of the screen in the first, and of the world in the second.
    void GameAreaScreenPosToUIWoldPos(FlyAttractor attractor, const std::string& name, engine::Action action);
    void UIWoldPosToUIWorldPos(FlyAttractor attractor, const std::string& name, engine::Action action);

    void Update(float dt);
    int GetFlyingEffectCount() const { return static_cast<int>(m_effectList.size()); }
    // No action runs.
    void Clear();

private:
    struct FlyEffectData {
        void Move(float dt);
        bool HasArrived() const;

        engine::NodeHandle obj;
        // The template's name without its prefix.
        std::string partileName;
        FlyAttractor attractor;
        engine::Action action;
        engine::Vec2 curSpeed{0};
        // When a trail that has arrived is destroyed.
        float m_waitForEnd = 0;
        // The real time since the trail set off, added up frame by frame from its own start: the same frames give the
        // same flight whenever in the run it began, where a difference of two readings of the clock is rounded by how
        // far the run has come.
        float realFlown = 0;
        int countedFrame = 0;
    };

    enum class StartSpace { Screen, World };

    void Add(FlyAttractor attractor, StartSpace space, const std::string& name, engine::Action action);
    void AddWaitRemoveParticle(FlyEffectData trail);
    // Null, or empty, when the template or the fly parent is missing.
    static engine::NodeHandle LoadEffect(const std::string& name);
    static std::optional<FlyEffectData> GetEffectData(const std::string& name);

    std::vector<FlyEffectData> m_effectList;
    std::vector<FlyEffectData> m_waitToRemove;
};

} // namespace level
