#include "ui/effects/GameObjectPool.h"

#include "content/GameBundleManager.h"
#include "core/base/Debug.h"
#include "engine/platform/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/util/Strings.h"

namespace ui {

using namespace engine;

namespace {

constexpr float MaintenanceInterval = 0.5f;
constexpr float ShortestUse = 1;

void CopyPlacement(Node& copy, const Node& origin) {
    copy.SetLocalPosition(origin.LocalPosition());
    copy.SetLocalScale(origin.LocalScale());
    copy.SetLocalAngles(origin.LocalAngles());
}

void CopyState(Node& copy, const Node& origin) {
    CopyPlacement(copy, origin);
    copy.SetActive(origin.IsActiveSelf());
}

} // namespace

void PlaceAtOrigin(Node& object, NodeHandle parent) {
    object.SetParent(parent, Keep::Local);
    object.SetLocalScale(Vec3(1));
    object.SetLocalPosition(Vec3(0));
    object.SetLocalAngles(Vec3(0));
}

NodeHandle GameObjectPool::CreateObject(NodeHandle original, CacheLevel level) {
    const NodeHandle parent = ParentOf(*original);
    if (level == CacheLevel::NoCache) {
        const NodeHandle copy = original->Clone(parent);
        copy->SetActive(true);
        return copy;
    }

    const Id originalId = original.InstanceId();
    m_cacheOrignObjs[originalId] = original;
    NodeHandle copy = TakeFreeCopy(originalId);
    if (!copy) {
        copy = original->Clone(parent);
        m_allCacheObjects[copy.InstanceId()] = {originalId, copy, level};
    } else if (parent && copy->Parent() != parent) {
        copy->SetParent(parent, Keep::Local);
    }
    CopyPlacement(*copy, *original);

    CacheObject& record = m_allCacheObjects.at(copy.InstanceId());
    record.UsingStartTime = Time::Now();
    record.FreeStartTime = 0;
    m_usingObjs.insert(copy.InstanceId());
    const CacheObject handedOut = record;
    if (record.lastFreeMode == FreeMode::HideReset)
        record.lastFreeMode = FreeMode::None;

    copy->SetActive(true);
    if (handedOut.lastFreeMode == FreeMode::HideReset)
        RestoreFromOriginal(handedOut);
    return copy;
}

NodeHandle GameObjectPool::CreatePrefab(const std::string& resourcePath, NodeHandle parent, CacheLevel level) {
    NodeHandle copy;
    if (level == CacheLevel::NoCache) {
        if (const auto asset = content::GameBundleManager::GetAsset<Template>(resourcePath))
            copy = asset->Instantiate();
    } else if (const NodeHandle original = OriginalAt(resourcePath, level)) {
        copy = CreateObject(original, level);
    } else {
        core::Debug::LogError(" res " + resourcePath + " not exist!");
    }
    if (copy && parent)
        PlaceAtOrigin(*copy, parent);
    return copy;
}

void GameObjectPool::FreeToPool(NodeHandle object, FreeMode mode) {
    const Id id = object.InstanceId();
    const bool show = mode != FreeMode::Hide && mode != FreeMode::HideReset;
    if (m_usingObjs.erase(id) > 0) {
        CacheObject& record = m_allCacheObjects.at(id);
        record.UsingStartTime = 0;
        record.FreeStartTime = Time::Now();
        record.lastFreeMode = mode;
        if (!object)
            return;
        const CacheObject returned = record;
        object->SetActive(show);
        if (mode == FreeMode::ActiveReset)
            RestoreFromOriginal(returned);
        m_objectPools[returned.InstanceId].push_back(id);
    } else if (object && m_allCacheObjects.contains(id)) {
        object->SetActive(show);
    } else if (object) {
        object->Destroy();
    }
}

void GameObjectPool::PreLoadGameObject(NodeHandle original, int cacheCount, NodeHandle parent, CacheLevel level,
                                       FreeMode mode) {
    std::vector<NodeHandle> copies;
    for (int i = 0; i < cacheCount; ++i)
        copies.emplace_back(CreateObject(original, level))->SetParent(parent, Keep::Local);
    for (const NodeHandle& copy : copies)
        FreeToPool(copy, mode);
}

void GameObjectPool::PreLoadPrefab(const std::string& resourcePath, NodeHandle parent, int cacheCount,
                                   CacheLevel level) {
    const NodeHandle first = CreatePrefab(resourcePath, nullptr, level);
    if (!first)
        return;
    FreeToPool(first);

    const NodeHandle original = LoadOriginal(resourcePath);
    std::vector<NodeHandle> copies;
    for (int i = 0; i < cacheCount; ++i)
        PlaceAtOrigin(*copies.emplace_back(CreateObject(original, CacheLevel::NoRelease)), parent);
    for (const NodeHandle& copy : copies)
        FreeToPool(copy);
}

void GameObjectPool::RestTransfromToDefalut(Node& copy, const Node& origin) {
    if (origin.ChildCount() == 0)
        CopyState(copy, origin);
    for (int i = 0; i < std::min(origin.ChildCount(), copy.ChildCount()); ++i) {
        CopyState(*copy.Child(i), *origin.Child(i));
        if (origin.Child(i)->ChildCount() > 0)
            RestTransfromToDefalut(*copy.Child(i), *origin.Child(i));
    }
}

bool GameObjectPool::IsCacheResource(const std::string& resourcePath) const {
    return std::ranges::any_of(Split(resourcePath, '|', EmptyParts::Drop),
                               [this](const std::string& path) { return m_cacheObjectRefrence.contains(path); });
}

void GameObjectPool::FreeResource(const std::string& resourcePath) {
    const auto record = m_cacheObjectRefrence.find(resourcePath);
    if (record == m_cacheObjectRefrence.end())
        return;
    const NodeHandle original = record->second.Object;
    std::erase_if(m_shelved, [&](const auto& entry) { return entry.second == original; });
    if (original)
        original->Destroy();
    m_cacheObjectRefrence.erase(resourcePath);
}

void GameObjectPool::FreeToDispose(NodeHandle object, bool clearRefrence) {
    const auto entry = m_allCacheObjects.extract(object.InstanceId());
    if (!entry)
        return;
    m_usingObjs.erase(entry.key());
    if (object)
        object->Destroy();
    if (!clearRefrence)
        return;

    const Id originalId = entry.mapped().InstanceId;
    m_cacheOrignObjs.erase(originalId);
    const auto path = std::ranges::find_if(m_cacheObjectRefrence,
                                           [&](const auto& known) { return known.second.InstanceId == originalId; });
    if (path != m_cacheObjectRefrence.end())
        m_cacheObjectRefrence.erase(std::string(path->first));
}

void GameObjectPool::PoolUpdate() {
    const float now = Time::Now();
    if (m_usingObjs.empty() || now - m_lastFreeUpdateTime <= MaintenanceInterval)
        return;
    m_lastFreeUpdateTime = now;

    m_autoFrees.clear();
    m_removeIds.clear();
    for (const Id id : m_usingObjs) {
        const CacheObject& record = m_allCacheObjects.at(id);
        if (record.UsingStartTime <= 0 || now - record.UsingStartTime <= ShortestUse)
            continue;
        if (!record.Object)
            m_removeIds.push_back(id);
        else if (record.Level != CacheLevel::NoRelease && !record.Object->IsActiveInHierarchy())
            m_autoFrees.push_back(record.Object);
    }
    for (const Id id : std::exchange(m_removeIds, {})) {
        m_usingObjs.erase(id);
        m_allCacheObjects.erase(id);
    }
    for (const NodeHandle& copy : std::exchange(m_autoFrees, {}))
        FreeToPool(copy);
}

void GameObjectPool::DisposeAll() {
    m_cacheObjectRefrence.clear();
    for (const auto& [id, record] : std::exchange(m_allCacheObjects, {})) {
        if (record.Object)
            record.Object->Destroy();
    }
    m_cacheOrignObjs.clear();
    m_usingObjs.clear();
    m_objectPools.clear();
}

NodeHandle GameObjectPool::OriginalAt(const std::string& resourcePath, CacheLevel level) {
    if (const auto known = m_cacheObjectRefrence.find(resourcePath); known != m_cacheObjectRefrence.end()) {
        CacheObject& record = known->second;
        record.UsingStartTime = Time::Now();
        if (!record.Object) {
            record.Object = LoadOriginal(resourcePath);
            record.InstanceId = record.Object.InstanceId();
        }
        return record.Object;
    }

    const NodeHandle original = LoadOriginal(resourcePath);
    if (original && level != CacheLevel::NoRefrence)
        m_cacheObjectRefrence[resourcePath] = {original.InstanceId(), original, level, 0, Time::Now()};
    return original;
}

NodeHandle GameObjectPool::LoadOriginal(const std::string& resourcePath) {
    const auto asset = content::GameBundleManager::GetAsset<Template>(resourcePath);
    if (!asset)
        return nullptr;
    if (!m_shelf) {
        m_shelf = Node::Create("GameObjectPool");
        m_shelf->SetActive(false);
    }
    NodeHandle& original = m_shelved[asset];
    if (!original)
        original = asset->Instantiate(m_shelf);
    return original;
}

NodeHandle GameObjectPool::ParentOf(const Node& original) const {
    return original.Parent() == m_shelf ? nullptr : original.Parent();
}

NodeHandle GameObjectPool::TakeFreeCopy(Id original) {
    std::deque<Id>& queue = m_objectPools[original];
    while (!queue.empty()) {
        const auto record = m_allCacheObjects.find(queue.front());
        queue.pop_front();
        if (record == m_allCacheObjects.end())
            continue;
        if (const NodeHandle copy = record->second.Object; copy && !copy->IsDying())
            return copy;
        m_allCacheObjects.erase(record);
    }
    return nullptr;
}

void GameObjectPool::RestoreFromOriginal(const CacheObject& record) const {
    const auto original = m_cacheOrignObjs.find(record.InstanceId);
    if (original != m_cacheOrignObjs.end() && original->second)
        RestTransfromToDefalut(*record.Object, *original->second);
}

} // namespace ui
