#pragma once

#include "engine/util/OrderedMap.h"
#include "engine/util/Singletons.h"
#include "ui/agile/plays/BaseMode.h"

#include <utility>

namespace engine {
class Camera;
}

namespace ui {

// What AgileManager and its plays share.
struct AgileState {
    static constexpr int BandCount = 3;

    static AgileState& Get() { return engine::Singletons::Get<AgileState>(); }

    std::vector<std::shared_ptr<BaseMode>> m_list;
    std::vector<AgileTimeAction> m_agileTimeActions;
    // Destroyed once no play is waiting.
    std::vector<engine::NodeHandle> m_destoryObjs;

    bool m_init = false;
    engine::NodeHandle m_agileGamePanel;
    engine::OrderedMap<std::string, engine::NodeHandle> m_agilGameCacheMap;
    engine::Handle<engine::Camera> agileCamera;

    // The upper bound of each band, and the last order handed out in it.
    std::array<int, BandCount> m_orderSplit{};
    std::array<int, BandCount> m_orders{};
    float m_lastOrderChangeTime = 0;
};

// The idle plays or groups of one class, first in first out.
template <class T>
class AgilePool {
public:
    static std::shared_ptr<T> Take() {
        auto& idle = engine::Singletons::Get<AgilePool>().m_idle;
        if (idle.empty())
            return std::make_shared<T>();
        std::shared_ptr<T> first = std::move(idle.front());
        idle.pop_front();
        return first;
    }

    static void Give(T& finished) {
        engine::Singletons::Get<AgilePool>().m_idle.push_back(std::static_pointer_cast<T>(finished.shared_from_this()));
    }

private:
    std::deque<std::shared_ptr<T>> m_idle;
};

} // namespace ui
