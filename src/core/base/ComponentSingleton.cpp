/*
 * Writes the log lines for the outcomes of MBSingleton's Instance and its search of the scene; the
 * template itself decides what is returned.
 */
#include "core/base/ComponentSingleton.h"

#include "core/base/Debug.h"

namespace core {

using namespace engine;

// Instance calls this on every request after the destruction, so the warning can repeat.
void ComponentSingletonLog::AlreadyDestroyed(const std::type_info& type) {
    Debug::LogWarning("[Singleton] Instance '" + TypeName(type) +
                      "' already destroyed on application quit. Won't create again - returning null.");
}

// Logging does not stop the search: the caller goes on with the first component found.
void ComponentSingletonLog::TooMany() {
    Debug::LogError("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopening the scene might fix it.");
}

void ComponentSingletonLog::Created(const std::type_info& type) {
    Debug::LogFormat("[Singleton] The scene needed a {}, so one was made as a persistent object.", TypeName(type));
}

void ComponentSingletonLog::Found(const Node& node) {
    Debug::Log("[Singleton] Using instance already created: " + node.Name());
}

} // namespace core
