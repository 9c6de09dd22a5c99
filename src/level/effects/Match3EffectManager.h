#pragma once

#include "board/model/EMatch3Effect.h"
#include "board/model/GameTimer.h"
#include "board/model/Position.h"
#include "core/base/SingletonClass.h"
#include "level/flights/FlyEffectManager.h"

#include <map>

namespace engine {
class ParticleSystem;
class Template;
} // namespace engine

namespace level {

class BlockAreaGame;

// Shows the board's short effects. An effect's name, which may end in a suffix, picks the template "Match3Effect_" +
// name; its object goes back to a pool when its particles have died. A custom effect stays until it is removed.
// Whatever makes an object returns null when the template is missing.
class Match3EffectManager : public core::SingletonClass<Match3EffectManager> {
public:
    using EMatch3Effect = board::EMatch3Effect;
    using Position = board::Position;
    using NodeHandle = engine::NodeHandle;

    void Init(const BlockAreaGame& blockArea);
    void Update();
    // Both end all that is showing or waiting, and the custom effects. FreeAll keeps the pools for the next level.
    void FreeAll();
    void Clear();

    // Makes objects until so many are free.
    void AddBuffer(EMatch3Effect e, int num);
    void AddBuffer(EMatch3Effect e, int sufix, int num);
    void AddBuffer(const std::string& name, int num);
    int FreeCount(const std::string& name) const;

    // Midway between two cells.
    NodeHandle Show(EMatch3Effect e, Position p1, Position p2);
    NodeHandle Show(EMatch3Effect e, int x, int y);
    NodeHandle Show(EMatch3Effect e, Position p) { return Show(e, p.x, p.y); }
    NodeHandle Show(EMatch3Effect e, int sufix, Position p);
    NodeHandle Show(EMatch3Effect e, const std::string& sufix, Position p);
    NodeHandle Show(EMatch3Effect e, int sufix, int x, int y) { return Show(e, sufix, Position(x, y)); }
    // At a point of the board's layers.
    NodeHandle Show(EMatch3Effect e, engine::Vec2 pos);
    NodeHandle Show(EMatch3Effect e, int sufix, engine::Vec2 pos);
    NodeHandle Show(const std::string& name, engine::Vec2 pos);
    // At a point of the world.
    NodeHandle ShowPosition(EMatch3Effect e, int sufix, engine::Vec3 pos);
    NodeHandle ShowPosition(const std::string& name, engine::Vec3 pos);

    void ShowDelay(EMatch3Effect e, Position p, float time);
    void ShowDelay(EMatch3Effect e, int x, int y, float time) { ShowDelay(e, Position(x, y), time); }
    void ShowDelay(EMatch3Effect e, engine::Vec2 pos, float time);
    void ShowDelay(EMatch3Effect e, int sufix, Position p, float time);
    void ShowDelay(EMatch3Effect e, int sufix, int x, int y, float time) { ShowDelay(e, sufix, Position(x, y), time); }
    void ShowDelay(EMatch3Effect e, int sufix, engine::Vec2 pos, float time);

    // Only those without a suffix.
    void Free(EMatch3Effect e);
    void Free(EMatch3Effect e, float delay);

    NodeHandle AddCustomEffect(const std::string& name, engine::Vec3 pos = engine::Vec3(0));
    NodeHandle AddCustomEffect(EMatch3Effect e, engine::Vec3 pos);
    // Among the things that fly over the widgets.
    NodeHandle AddCustomEffectUIGameParent(const std::string& name, engine::Vec3 pos = engine::Vec3(0));
    // For an object that ends itself.
    NodeHandle AddCustomEffectSelfDestroy(const std::string& name, engine::Vec3 pos);
    void RemoveCustomEffect(NodeHandle obj);

    // For a flight that starts now.
    FlyAttractor GetCollectAttractor();

private:
    struct Effect {
        bool IsStop() const { return time > lifeTime; }
        void SetScale(float newScale);

        NodeHandle obj;
        std::string name;
        std::vector<engine::Handle<engine::ParticleSystem>> particles;
        float time = 0;
        float scale = 1;
        float lifeTime = 0;
    };

    Effect Load(const std::string& name);
    Effect Take(const std::string& name);
    NodeHandle Activate(Effect effect);
    void Free(Effect effect);
    void DestroyCustomEffects();
    NodeHandle _AddCustomEffect(NodeHandle parent, const std::string& name, engine::Vec3 pos);
    engine::Vec2 CenterOf(Position cell) const;

    // A template that is missing is remembered as null.
    std::map<std::string, std::shared_ptr<engine::Template>> m_prefabs;
    std::map<std::string, std::vector<Effect>> m_pool;
    std::vector<Effect> m_activeEffects;
    std::vector<NodeHandle> m_customEffects;
    NodeHandle m_parent;
    NodeHandle m_gameUIParent;
    board::GameTimer m_timer;
    std::shared_ptr<engine::Template> m_collectAttractor;
    const BlockAreaGame* m_blockArea = nullptr;
    bool m_isScale = false;
    float m_scale = 1;
};

} // namespace level
