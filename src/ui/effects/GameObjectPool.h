#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/Handle.h"
#include "engine/util/OrderedMap.h"

#include <deque>
#include <map>
#include <set>
#include <string>

namespace engine {
class Template;
}

namespace ui {

// Keeps copies of scene objects and of templates for reuse. A copy is in use from CreateObject until FreeToPool, and
// then waits for the next request for the same original. Copies that other code destroys are forgotten when met.
class GameObjectPool : public core::SingletonClass<GameObjectPool> {
public:
    // The two Hide modes deactivate the copy. ActiveReset restores its transforms at once, HideReset on its next use.
    enum class FreeMode { None, Hide, Active, HideReset, ActiveReset };
    // NoCache bypasses the pool, NoRelease is exempt from PoolUpdate and NoRefrence keeps no record of the path.
    // Nothing ever expires.
    enum class CacheLevel { NoCache, Cache5min, Cache10min, Cache30min, NoRelease, NoRefrence };

    // Active, beside the original and placed like it.
    engine::NodeHandle CreateObject(engine::NodeHandle original, CacheLevel level);
    // The path includes its suffix. Null when there is no such template.
    engine::NodeHandle CreatePrefab(const std::string& resourcePath, engine::NodeHandle parent, CacheLevel level);
    // An object that is not the pool's is destroyed.
    void FreeToPool(engine::NodeHandle object, FreeMode mode = FreeMode::Hide);

    void PreLoadGameObject(engine::NodeHandle original, int cacheCount, engine::NodeHandle parent, CacheLevel level,
                           FreeMode mode);
    void PreLoadPrefab(const std::string& resourcePath, engine::NodeHandle parent, int cacheCount, CacheLevel level);

    // Copies the placement and active flag of every descendant; of the object itself only when it has no children.
    static void RestTransfromToDefalut(engine::Node& copy, const engine::Node& origin);

    bool IsCacheObject(engine::NodeHandle object) const { return m_allCacheObjects.contains(object.InstanceId()); }
    // Several paths may be joined by "|"; one of them is enough.
    bool IsCacheResource(const std::string& resourcePath) const;

    void FreeResource(const std::string& resourcePath);
    void FreeToDispose(engine::NodeHandle object, bool clearRefrence);
    // Takes back copies that their users switched off and forgot.
    void PoolUpdate();
    void DisposeAll();

private:
    using Id = uint32_t;

    struct CacheObject {
        // Of the original.
        Id InstanceId = 0;
        engine::NodeHandle Object;
        CacheLevel Level = CacheLevel::NoCache;
        float FreeStartTime = 0;
        float UsingStartTime = 0;
        FreeMode lastFreeMode = FreeMode::None;
    };

    engine::NodeHandle OriginalAt(const std::string& resourcePath, CacheLevel level);
    engine::NodeHandle LoadOriginal(const std::string& resourcePath);
    engine::NodeHandle ParentOf(const engine::Node& original) const;
    engine::NodeHandle TakeFreeCopy(Id original);
    void RestoreFromOriginal(const CacheObject& record) const;

    std::map<Id, std::deque<Id>> m_objectPools;
    std::set<Id> m_usingObjs;
    std::map<Id, CacheObject> m_allCacheObjects;
    std::map<Id, engine::NodeHandle> m_cacheOrignObjs;
    engine::OrderedMap<std::string, CacheObject> m_cacheObjectRefrence;
    // Work lists of the maintenance pass: copies to take back, and records of copies that are gone.
    std::vector<engine::NodeHandle> m_autoFrees;
    float m_lastFreeUpdateTime = 0;
    std::vector<Id> m_removeIds;

    // Each template has one instance that serves as its original. They lie under an inactive object and never wake.
    engine::NodeHandle m_shelf;
    std::map<std::shared_ptr<engine::Template>, engine::NodeHandle> m_shelved;
};

// Puts an object at its new parent's origin, unturned and at scale one.
void PlaceAtOrigin(engine::Node& object, engine::NodeHandle parent);

} // namespace ui
