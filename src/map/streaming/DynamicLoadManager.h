#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/Handle.h"

#include <list>
#include <map>
#include <unordered_map>

namespace map {

class MapTreeNode;

// Keeps the pictures of map objects loaded only where the player looks. It loads what the visibility tree shows, and
// unloads the nodes that left the view: one at a time after a wait, or in bulk for a level.
class DynamicLoadManager : public core::SingletonClass<DynamicLoadManager> {
public:
    static constexpr int unloadUnseeTime = 10;

    void Update();
    // Of the timed unloading.
    void SetUnloadEnable(bool enable) { m_enableUnload = enable; }
    bool IsUnloadEnabled() const { return m_enableUnload; }
    void NodeVisibilityChanged(MapTreeNode& treeNode);
    // For a change of map.
    void ForgetNodes();

    // At once.
    void LoadVisibleDynamicObject();
    // The same, after which UpdateDynamicLoad loads in the background.
    void EnableAsyncResLoad();
    bool IsAsyncResLoadEnabled() const { return m_enableAsyncLoad; }
    void UpdateDynamicLoad();
    void LoadPreload(engine::NodeHandle) {}

    void UnloadPatialResourceGotoGame();
    void UnloadPatialResourceRetry();
    // The budget counts objects. A device with much memory uses half of it, and one with little ignores it.
    void UnloadPatialResource(int maxUnloadNum);
    // How many of its objects were loaded.
    static int UnloadNodeRefObjectRes(const MapTreeNode& node);

    bool IsDynamicLoadMap() const;

private:
    using NodeList = std::list<engine::Handle<MapTreeNode>>;

    void AddInVisibleNodeAndChildren(MapTreeNode& node);
    void RemoveInvisibleNode(const MapTreeNode& node);
    void ProcessUnload();
    // Unloads the first waiting node or, when it has nothing loaded, retires it. Gives the number unloaded.
    int UnloadFirstWaiting();
    void RetireFirstWaiting();

    bool m_enableAsyncLoad = false;
    bool m_enableUnload = false;
    // In the order in which they left the view. The two maps are by instance id.
    NodeList m_waitUnloadNodeList;
    std::unordered_map<uint32_t, NodeList::iterator> m_waitUnloadNodeSet;
    std::map<uint32_t, engine::Handle<MapTreeNode>> m_unloadedNodeSet;
    // Stands still while a window is open or atlases are loading.
    float m_curTime = 0;
};

} // namespace map
