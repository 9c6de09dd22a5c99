#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The names that two classes were registered under, in any of the engine's registries of named types. Only the first
// of each is used, and which one that is depends on the order of static initialisation, so every clash is a fault.
class Registrations {
public:
    // `registry` says what was registered, as "component" or "ScriptAction".
    static void NoteClash(std::string_view registry, std::string_view name);

    // One line for each clash, naming the type.
    static const std::vector<std::string>& Clashes();

    // Logs each clash as an error.
    static void ReportClashes();
};

} // namespace engine
