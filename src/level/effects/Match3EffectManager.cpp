/*
 * Shows the board's effects and reuses their objects through pools keyed by effect name. A shown
 * effect is taken from its pool or loaded, placed, switched on and listed as active; Update adds
 * up its time and returns it to the pool once it has stopped. Delayed calls wait in a timer that
 * Update also drives. Custom effects bypass the pools: they are created on request and destroyed
 * rather than reused. Init must come first, since it sets the parent, the scale and the board area
 * that the others use.
 */
#include "level/effects/Match3EffectManager.h"

#include "board/model/GameUtil.h"
#include "content/GameBundleManager.h"
#include "core/base/Debug.h"
#include "core/helpers/Util.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/util/Numbers.h"
#include "level/GameViewUtil.h"
#include "level/flights/Match3AttractorEffect.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Root.h"

namespace level {

using namespace engine;

namespace {

// Added only when a template is looked up; the pools and the active list use names without it.
constexpr const char* Prefix = "Match3Effect_";
// An effect whose particles say nothing of their length is kept this long.
constexpr float UnknownLife = 20;
// Extra time after the last particle, in the same unit as the particles' own times.
constexpr float LifeMargin = 0.2f;

std::string NameOf(board::EMatch3Effect e) {
    return EnumName(e);
}

std::string NameOf(board::EMatch3Effect e, int suffix) {
    return NameOf(e) + ToText(suffix);
}

// From the longest of the particle systems, which play once.
float LifeTimeOf(const std::vector<Handle<ParticleSystem>>& particles) {
    float longest = 0;
    for (const Handle<ParticleSystem>& system : particles)
        longest = std::max(longest, system->StartDelay() + system->StartLifetime());
    return longest < 0.01f ? UnknownLife : longest + LifeMargin;
}

} // namespace

// Keeps the address of `blockArea`, so that object must live for as long as cells are turned into
// positions, or until the next Init. The attractor is loaded once and kept across levels.
void Match3EffectManager::Init(const BlockAreaGame& blockArea) {
    m_blockArea = &blockArea;
    if (!m_collectAttractor)
        m_collectAttractor = content::GameBundleManager::GetGameObject("Match3Attractor_Collect");
    const Handle<Match3Root> root = Match3Root::Instance();
    m_gameUIParent = root->uiRoot.flyEffectParent;
    m_parent = root->effectPool;
    // Moves the pool's origin half a screen left and up, so that positions count from the top left
    // with y negative downward. A 1000 by 2000 screen gives (-500, 1000).
    m_parent->SetLocalPosition(
        {static_cast<float>(-(Screen::Width() / 2)), static_cast<float>(Screen::Height() / 2), 0});
    const float nominal = board::GameUtil::BlockWidth();
    // Compared as whole numbers, so a difference in the fraction alone does not count as scaling.
    // Blocks of 72 against a nominal 90 give a scale of 0.8.
    m_isScale = static_cast<int>(blockArea.CurBlockWidth) != static_cast<int>(nominal);
    m_scale = blockArea.CurBlockWidth / nominal;
}

void Match3EffectManager::Effect::SetScale(float newScale) {
    for (const Handle<ParticleSystem>& system : particles)
        GameViewUtil::ScaleParticleSystem(*system, newScale / scale);
    scale = newScale;
}

// The lookup result is stored even when it is null, so a missing effect is searched for once and
// afterwards only logs its warning. The effect returned then has a name but no object, which the
// callers check for.
Match3EffectManager::Effect Match3EffectManager::Load(const std::string& name) {
    Effect effect;
    effect.name = name;
    auto prefab = m_prefabs.find(name);
    if (prefab == m_prefabs.end())
        prefab = m_prefabs.emplace(name, content::GameBundleManager::GetGameObject(Prefix + name, false)).first;
    if (!prefab->second) {
        core::Debug::LogWarning("effect not exist " + name);
        return effect;
    }
    effect.obj = prefab->second->Instantiate(m_parent);
    // The copy takes its parent's layer, children included, so that it is drawn with the rest of
    // the pool.
    effect.obj->SetLayerRecursively(m_parent->Layer());
    effect.particles = core::Util::GetComponentsInSelfAndChildren<ParticleSystem>(effect.obj);
    effect.lifeTime = LifeTimeOf(effect.particles);
    return effect;
}

// Takes the copy freed last. An empty pool never fails the caller; it loads a new copy instead.
Match3EffectManager::Effect Match3EffectManager::Take(const std::string& name) {
    std::vector<Effect>& pool = m_pool[name];
    if (pool.empty())
        return Load(name);
    Effect effect = std::move(pool.back());
    pool.pop_back();
    return effect;
}

void Match3EffectManager::Free(Effect effect) {
    if (effect.obj)
        effect.obj->SetActive(false);
    // The time must go back to zero, or the effect would count as partly played when it is next
    // shown.
    effect.time = 0;
    // The name is used for the lookup before push_back moves the effect's contents, so the key is
    // still intact.
    m_pool[effect.name].push_back(std::move(effect));
}

// Uses find rather than the index operator, so asking about an unknown name does not create a
// pool.
int Match3EffectManager::FreeCount(const std::string& name) const {
    const auto pool = m_pool.find(name);
    return pool == m_pool.end() ? 0 : static_cast<int>(pool->second.size());
}

void Match3EffectManager::AddBuffer(EMatch3Effect e, int num) {
    AddBuffer(NameOf(e), num);
}

void Match3EffectManager::AddBuffer(EMatch3Effect e, int sufix, int num) {
    AddBuffer(NameOf(e, sufix), num);
}

// Counts idle copies only, not those being shown. With 3 idle, asking for 5 loads 2 and asking for
// 2 loads nothing. The number missing is worked out once, before Free starts to raise the count.
void Match3EffectManager::AddBuffer(const std::string& name, int num) {
    for (int missing = num - FreeCount(name); missing > 0; --missing)
        Free(Load(name));
}

// Relies on Init having set the board area.
Vec2 Match3EffectManager::CenterOf(Position cell) const {
    const Vec3 centre = Require(m_blockArea).GetPos(cell);
    return {centre.x, centre.y};
}

// Callers place the object before this switches it on, so it does not appear at its previous spot.
// The handle is copied first because the effect is moved into the active list.
NodeHandle Match3EffectManager::Activate(Effect effect) {
    const NodeHandle obj = effect.obj;
    if (obj) {
        obj->SetLocalScale({m_scale, m_scale, 1});
        if (m_isScale)
            effect.SetScale(m_scale);
        obj->SetActive(true);
    }
    m_activeEffects.push_back(std::move(effect));
    return obj;
}

// The position is local to the pool's parent, as the cell centres are.
NodeHandle Match3EffectManager::Show(const std::string& name, Vec2 pos) {
    Effect effect = Take(name);
    if (effect.obj)
        effect.obj->SetLocalPosition({pos.x, pos.y, 0});
    return Activate(std::move(effect));
}

// Takes a world position, unlike Show.
NodeHandle Match3EffectManager::ShowPosition(const std::string& name, Vec3 pos) {
    Effect effect = Take(name);
    if (effect.obj)
        effect.obj->SetPosition(pos);
    return Activate(std::move(effect));
}

// Placed halfway between the centres of the two cells.
NodeHandle Match3EffectManager::Show(EMatch3Effect e, Position p1, Position p2) {
    return Show(NameOf(e), (CenterOf(p1) + CenterOf(p2)) / 2.0f);
}

NodeHandle Match3EffectManager::Show(EMatch3Effect e, int x, int y) {
    return Show(NameOf(e), CenterOf(Position(x, y)));
}

NodeHandle Match3EffectManager::Show(EMatch3Effect e, int sufix, Position p) {
    return Show(NameOf(e, sufix), CenterOf(p));
}

NodeHandle Match3EffectManager::Show(EMatch3Effect e, const std::string& sufix, Position p) {
    return Show(NameOf(e) + sufix, CenterOf(p));
}

NodeHandle Match3EffectManager::Show(EMatch3Effect e, Vec2 pos) {
    return Show(NameOf(e), pos);
}

NodeHandle Match3EffectManager::Show(EMatch3Effect e, int sufix, Vec2 pos) {
    return Show(NameOf(e, sufix), pos);
}

NodeHandle Match3EffectManager::ShowPosition(EMatch3Effect e, int sufix, Vec3 pos) {
    return ShowPosition(NameOf(e, sufix), pos);
}

// The cell becomes a position now, not when the delay ends.
void Match3EffectManager::ShowDelay(EMatch3Effect e, Position p, float time) {
    ShowDelay(e, CenterOf(p), time);
}

void Match3EffectManager::ShowDelay(EMatch3Effect e, Vec2 pos, float time) {
    // Name and position are captured by value, since the arguments are gone by the time the call
    // runs.
    m_timer.AddDelayFunc(time, [this, name = NameOf(e), pos] { Show(name, pos); });
}

void Match3EffectManager::ShowDelay(EMatch3Effect e, int sufix, Position p, float time) {
    ShowDelay(e, sufix, CenterOf(p), time);
}

void Match3EffectManager::ShowDelay(EMatch3Effect e, int sufix, Vec2 pos, float time) {
    m_timer.AddDelayFunc(time, [this, name = NameOf(e, sufix), pos] { Show(name, pos); });
}

// Returns every active copy with exactly this name to the pool; a copy shown with a suffix has
// another name and plays on. Walking backward keeps the remaining indexes valid after each erase.
void Match3EffectManager::Free(EMatch3Effect e) {
    const std::string name = NameOf(e);
    for (size_t i = m_activeEffects.size(); i-- > 0;) {
        if (m_activeEffects[i].name != name)
            continue;
        Effect effect = std::move(m_activeEffects[i]);
        m_activeEffects.erase(m_activeEffects.begin() + static_cast<std::ptrdiff_t>(i));
        Free(std::move(effect));
    }
}

// What is freed is decided when the delay ends, so copies shown in the meantime are freed too.
void Match3EffectManager::Free(EMatch3Effect e, float delay) {
    m_timer.AddDelayFunc(delay, [this, e] { Free(e); });
}

// The object is recorded but gets no lifetime, so it stays until RemoveCustomEffect, FreeAll or
// Clear destroys it.
NodeHandle Match3EffectManager::_AddCustomEffect(NodeHandle parent, const std::string& name, Vec3 pos) {
    const NodeHandle obj = content::GameBundleManager::GetInstantiatePrefab(Prefix + name, parent);
    if (!obj)
        return nullptr;
    obj->SetLayerRecursively(parent->Layer());
    obj->SetLocalPosition(pos);
    m_customEffects.push_back(obj);
    return obj;
}

NodeHandle Match3EffectManager::AddCustomEffect(const std::string& name, Vec3 pos) {
    return _AddCustomEffect(m_parent, name, pos);
}

NodeHandle Match3EffectManager::AddCustomEffect(EMatch3Effect e, Vec3 pos) {
    return _AddCustomEffect(m_parent, NameOf(e), pos);
}

NodeHandle Match3EffectManager::AddCustomEffectUIGameParent(const std::string& name, Vec3 pos) {
    return _AddCustomEffect(m_gameUIParent, name, pos);
}

// Not recorded in m_customEffects, so nothing here destroys it later; it has to end by itself.
NodeHandle Match3EffectManager::AddCustomEffectSelfDestroy(const std::string& name, Vec3 pos) {
    const NodeHandle obj = content::GameBundleManager::GetInstantiatePrefab(Prefix + name, m_parent);
    if (!obj)
        return nullptr;
    obj->SetLayerRecursively(m_parent->Layer());
    obj->SetLocalPosition(pos);
    return obj;
}

// Objects that are not recorded are left alone, so removing one twice does nothing the second
// time.
void Match3EffectManager::RemoveCustomEffect(NodeHandle obj) {
    const auto found = std::find(m_customEffects.begin(), m_customEffects.end(), obj);
    if (found == m_customEffects.end())
        return;
    m_customEffects.erase(found);
    if (obj)
        obj->Destroy();
}

// Without a loaded template the caller gets a default attractor.
FlyAttractor Match3EffectManager::GetCollectAttractor() {
    return m_collectAttractor ? Match3FlyAttractorConfig::ToAttractor(*m_collectAttractor) : FlyAttractor{};
}

void Match3EffectManager::Update() {
    const float dt = Time::Delta();
    for (size_t i = m_activeEffects.size(); i-- > 0;) {
        if (!m_activeEffects[i].IsStop()) {
            m_activeEffects[i].time += dt;
            continue;
        }
        Effect effect = std::move(m_activeEffects[i]);
        m_activeEffects.erase(m_activeEffects.begin() + static_cast<std::ptrdiff_t>(i));
        Free(std::move(effect));
    }
    // Runs after the loop, so an effect shown by a due call starts counting on the next frame, and
    // no callback changes the active list while it is walked.
    m_timer.Update(dt);
}

// Ends a level but keeps the objects: active effects go back to their pools, while delayed calls
// are dropped and custom effects destroyed.
void Match3EffectManager::FreeAll() {
    std::vector<Effect> active = std::move(m_activeEffects);
    m_activeEffects.clear();
    for (Effect& effect : active)
        Free(std::move(effect));
    // The pools serve the next level; what was shown or waiting for this one must not reach it.
    m_timer.Clear();
    DestroyCustomEffects();
}

void Match3EffectManager::DestroyCustomEffects() {
    for (const NodeHandle& obj : m_customEffects) {
        // A recorded object may already be gone, so each handle is checked first.
        if (obj)
            obj->Destroy();
    }
    m_customEffects.clear();
}

// Goes further than FreeAll: pooled objects are destroyed and templates dropped, so the next use
// of an effect loads it again, including names remembered as missing. The attractor is kept.
void Match3EffectManager::Clear() {
    for (Effect& effect : m_activeEffects) {
        if (effect.obj)
            effect.obj->Destroy();
    }
    m_activeEffects.clear();
    for (auto& pool : m_pool) {
        for (Effect& effect : pool.second) {
            if (effect.obj)
                effect.obj->Destroy();
        }
        pool.second.clear();
    }
    m_prefabs.clear();
    m_timer.Clear();
    DestroyCustomEffects();
}

} // namespace level
