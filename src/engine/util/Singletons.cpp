/*
 * Keeps the shutdown actions on a stack and runs them latest first.
 */
#include "engine/util/Singletons.h"

#include "engine/util/Log.h"

namespace engine {

namespace {

std::vector<std::function<void()>>& ShutdownActions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

} // namespace

void Singletons::AtShutdown(std::function<void()> action) {
    ShutdownActions().push_back(std::move(action));
}

void Singletons::DestroyAll() {
    auto& actions = ShutdownActions();
    while (!actions.empty()) {
        // Taken off the list before it runs, since an action may register another, which then runs
        // next. One that throws a std::exception is logged and the rest still run.
        const std::function<void()> action = std::move(actions.back());
        actions.pop_back();
        Guarded(action);
    }
}

void Singletons::ThrowDuplicate(const std::type_info& type) {
    throw std::logic_error("重复的单例:" + TypeName(type));
}

} // namespace engine
