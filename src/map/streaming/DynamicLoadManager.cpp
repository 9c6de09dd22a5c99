/*
 * Tracks tree nodes that left the view and frees their objects' resources later. MapTreeNode
 * reports a change, which puts a node with its subtree on the waiting list or takes the node off
 * it; Update works from the front of that list, and UnloadPatialResource drains it in bulk. Live
 * nodes that are done with move to m_unloadedNodeSet. Loading runs separately, by walking the
 * visible part of the tree.
 */
#include "map/streaming/DynamicLoadManager.h"

#include "content/atlases/AssetBundleAsyncLoader.h"
#include "core/CampaignPosition.h"
#include "core/device/DeviceInfo.h"
#include "engine/platform/Time.h"
#include "map/scene/MapGlobal.h"
#include "map/streaming/DynamicLoadObject.h"
#include "map/streaming/MapTreeNode.h"
#include "ui/windows/UIManager.h"

namespace map {

using namespace engine;

namespace {

int DisplayedChapter() {
    const core::CampaignPosition* missions = core::CampaignPosition::Find();
    return missions ? missions->DisplayCurrentChapter() : 0;
}

// Parents first, and only where the tree is visible.
template <class Visit>
void WalkVisible(const MapTreeNode& node, const Visit& visit) {
    if (!node.visible)
        return;
    for (const Handle<DynamicLoadObject>& object : node.refDynamicObject) {
        if (object)
            visit(*object);
    }
    for (const Handle<MapTreeNode>& sub : node.subNodes) {
        if (sub)
            WalkVisible(*sub, visit);
    }
}

} // namespace

void DynamicLoadManager::Update() {
    if (m_enableUnload)
        ProcessUnload();
}

// Reads the new state from the node, so the caller sets `visible` first.
void DynamicLoadManager::NodeVisibilityChanged(MapTreeNode& treeNode) {
    if (treeNode.visible)
        RemoveInvisibleNode(treeNode);
    else
        AddInVisibleNodeAndChildren(treeNode);
}

void DynamicLoadManager::ForgetNodes() {
    m_waitUnloadNodeList.clear();
    m_waitUnloadNodeSet.clear();
    m_unloadedNodeSet.clear();
}

// Takes in the whole subtree, because the tree reports only the node that left the view and
// switches those below it off silently. A node already waiting keeps its place and its time.
void DynamicLoadManager::AddInVisibleNodeAndChildren(MapTreeNode& node) {
    const uint32_t id = node.InstanceId();
    if (!m_waitUnloadNodeSet.contains(id)) {
        node.inVisibleTime = static_cast<int>(m_curTime);
        m_waitUnloadNodeList.emplace_back(&node);
        // The stored iterator allows removal from the middle without a search; it stays valid
        // while other entries come and go.
        m_waitUnloadNodeSet.emplace(id, std::prev(m_waitUnloadNodeList.end()));
    }
    for (const Handle<MapTreeNode>& sub : node.subNodes) {
        if (sub)
            AddInVisibleNodeAndChildren(*sub);
    }
}

// Takes off this node alone: those below report for themselves as they come into view.
void DynamicLoadManager::RemoveInvisibleNode(const MapTreeNode& node) {
    const uint32_t id = node.InstanceId();
    if (const auto waiting = m_waitUnloadNodeSet.find(id); waiting != m_waitUnloadNodeSet.end()) {
        m_waitUnloadNodeList.erase(waiting->second);
        m_waitUnloadNodeSet.erase(waiting);
        return;
    }
    m_unloadedNodeSet.erase(id);
}

void DynamicLoadManager::LoadVisibleDynamicObject() {
    if (const Handle<MapTreeRoot> root = MapGlobal::Instance().treeRoot)
        WalkVisible(*root, [](DynamicLoadObject& object) { object.Load(); });
}

void DynamicLoadManager::EnableAsyncResLoad() {
    m_enableAsyncLoad = true;
    LoadVisibleDynamicObject();
}

void DynamicLoadManager::UpdateDynamicLoad() {
    if (!m_enableAsyncLoad)
        return;
    if (const Handle<MapTreeRoot> root = MapGlobal::Instance().treeRoot)
        WalkVisible(*root, [](DynamicLoadObject& object) { object.LoadAsync(); });
}

int DynamicLoadManager::UnloadNodeRefObjectRes(const MapTreeNode& node) {
    int unloaded = 0;
    for (const Handle<DynamicLoadObject>& object : node.refDynamicObject) {
        if (object && object->IsLoaded()) {
            object->Unload();
            ++unloaded;
        }
    }
    return unloaded;
}

void DynamicLoadManager::RetireFirstWaiting() {
    // Needs a waiting node, as front() is undefined on an empty list. The id is taken from the
    // handle before the null test, so that a dead node leaves both containers too.
    const Handle<MapTreeNode> node = m_waitUnloadNodeList.front();
    const uint32_t id = node.InstanceId();
    m_waitUnloadNodeList.pop_front();
    m_waitUnloadNodeSet.erase(id);
    if (node)
        m_unloadedNodeSet.emplace(id, node);
}

// A node that had something to unload stays in front, and the next call retires it once nothing is
// loaded. Every call thus either counts objects or shortens the list, which is what ends the loop
// in UnloadPatialResource.
int DynamicLoadManager::UnloadFirstWaiting() {
    const Handle<MapTreeNode> node = m_waitUnloadNodeList.front();
    const int unloaded = node ? UnloadNodeRefObjectRes(*node) : 0;
    if (unloaded == 0)
        RetireFirstWaiting();
    return unloaded;
}

void DynamicLoadManager::ProcessUnload() {
    if (!m_enableUnload || !content::AssetBundleAsyncLoader::Instance().IsRequestClear())
        return;
    const ui::UIManager* windows = ui::UIManager::Find();
    if (windows && windows->HasUI())
        return;
    m_curTime += Time::Delta();
    if (m_waitUnloadNodeList.empty())
        return;
    // Looking at the front is enough: nodes are appended under a clock that only moves forward, so
    // the first has waited longest.
    const Handle<MapTreeNode> first = m_waitUnloadNodeList.front();
    if (!first) {
        // Its map is gone.
        RetireFirstWaiting();
        return;
    }
    // The stored time has lost its fraction: a node that left at 12.7 holds 12 and is due once the
    // clock passes 22, which is 9.3 later.
    if (m_curTime - static_cast<float>(first->inVisibleTime) > unloadUnseeTime)
        UnloadFirstWaiting();
}

void DynamicLoadManager::UnloadPatialResourceGotoGame() {
    const int chapter = DisplayedChapter();
    UnloadPatialResource(chapter < 10 ? 40 : chapter < 15 ? 80 : 120);
}

void DynamicLoadManager::UnloadPatialResourceRetry() {
    UnloadPatialResource(DisplayedChapter() < 12 ? 40 : 60);
}

void DynamicLoadManager::UnloadPatialResource(int maxUnloadNum) {
    // Retired nodes are gone over again, outside the budget, for objects that have been loaded
    // since.
    for (const auto& [id, node] : m_unloadedNodeSet) {
        if (node)
            UnloadNodeRefObjectRes(*node);
    }
    const core::DeviceInfo::MemoryLevel memory = core::DeviceInfo::Memory();
    if (memory == core::DeviceInfo::MemoryLevel::Low) {
        for (const Handle<MapTreeNode>& node : m_waitUnloadNodeList) {
            if (!node)
                continue;
            UnloadNodeRefObjectRes(*node);
            m_unloadedNodeSet.emplace(node.InstanceId(), node);
        }
        m_waitUnloadNodeList.clear();
        m_waitUnloadNodeSet.clear();
        return;
    }
    // A limit of 80 stays 80 at Medium and is 40 otherwise. It is tested between nodes, so it can
    // be overshot: at 38 of 40, a node with five loaded objects brings the count to 43.
    const int budget = memory == core::DeviceInfo::MemoryLevel::Medium ? maxUnloadNum : maxUnloadNum / 2;
    int count = 0;
    while (count < budget && !m_waitUnloadNodeList.empty())
        count += UnloadFirstWaiting();
}

bool DynamicLoadManager::IsDynamicLoadMap() const {
    return DisplayedChapter() > 0;
}

} // namespace map
