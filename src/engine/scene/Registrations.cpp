#include "engine/scene/Registrations.h"

#include "engine/util/Log.h"

#include <fmt/format.h>

namespace engine {

namespace {

// Filled before main, like the registries themselves, so it must exist before any of them is first used.
std::vector<std::string>& TheClashes() {
    static std::vector<std::string> clashes;
    return clashes;
}

} // namespace

void Registrations::NoteClash(std::string_view registry, std::string_view name) {
    TheClashes().push_back(
        fmt::format("two {} classes are registered as \"{}\"; only one of them is used", registry, name));
}

const std::vector<std::string>& Registrations::Clashes() {
    return TheClashes();
}

void Registrations::ReportClashes() {
    for (const std::string& clash : TheClashes())
        Log::Error("{}", clash);
}

} // namespace engine
