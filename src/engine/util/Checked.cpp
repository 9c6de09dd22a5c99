/*
 * Shortens a type's runtime name to a readable class name and puts it into the error for an absent
 * object.
 */
#include "engine/util/Checked.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    if (name.ends_with('*'))
        name.pop_back();
    // The search stops at the first '<', so "engine::Box<engine::Node>" gives "Box<engine::Node>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowAbsent(const std::type_info& type) {
    throw std::logic_error("used a " + TypeName(type) + " that is absent or destroyed");
}

} // namespace engine
