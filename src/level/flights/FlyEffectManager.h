#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/Handle.h"
#include "engine/util/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace level {

// The parameters of a curved flight that is thrown and then pulled to its target.
struct FlyAttractor {
    float attractorAcc = 0;
    engine::Vec2 attractorPos{0};
    engine::Vec2 fromPos{0};
    float startAttractWaitTime = 0;
    engine::Vec2 gravity{0};
    // In real seconds.
    float startTime = 0;
    engine::Vec2 startSpeed{0};
    engine::Vec3 scale{1};
    float resistance = 0;
};

// An object that flies for a while and is then done with.
struct FlyData {
    virtual ~FlyData() = default;
    virtual void Update();

    bool isFinish = false;
    engine::NodeHandle obj;
    float existTime = 0;
    float time = 0;
};

// One that crosses the screen in a straight line, and rests at the end of it until its time is up.
struct FlyDirect final : FlyData {
    FlyDirect(engine::NodeHandle flying, engine::Vec3 start, engine::Vec3 end, float seconds, float lifetime);

    void Update() override;

    engine::Vec3 from;
    engine::Vec3 to;
    float duration = 0;
};

// Flies sprites and particles across the screen, and knows the space and the parent of all that flies over a level.
class FlyEffectManager : public core::Manager<FlyEffectManager> {
public:
    static constexpr const char* DuplicateError = "重复的单例:FlyEffectManager";

    // Null outside a level.
    engine::NodeHandle GetParentGame() const { return m_gameParent; }
    void SetFlyEffectParent(engine::NodeHandle parent) { m_gameParent = parent; }

    // The effects' space has the screen's units, with its origin in the middle.
    static engine::Vec3 ScreenToEffectPosition(engine::Vec3 screenPos);

    // Each returns the flying object. The particles are those of the template "Match3Effect_" + `name`.
    engine::NodeHandle AddFlyEffect(const std::string& atlasName, const std::string& spriteName, engine::Vec3 from,
                                    engine::Vec3 to, float duration, float existTime);
    engine::NodeHandle AddFlyPartile(const std::string& name, engine::Vec3 from, engine::Vec3 to, float duration,
                                     float existTime);
    engine::NodeHandle AddFlyEffectScreenPos(const std::string& atlasName, const std::string& spriteName,
                                             engine::Vec3 from, engine::Vec3 to, float duration, float existTime);
    engine::NodeHandle AddFlyPartileScreenPos(const std::string& name, engine::Vec3 from, engine::Vec3 to,
                                              float duration, float existTime);

    int GetFlyingEffectCount() const { return static_cast<int>(m_flyData.size()); }
    void Update();
    void ClearData();

private:
    engine::NodeHandle Launch(std::unique_ptr<FlyData> flight);

    engine::NodeHandle m_gameParent;
    std::vector<std::unique_ptr<FlyData>> m_flyData;
};

} // namespace level
