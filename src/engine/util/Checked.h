#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowAbsent(const std::type_info& type);

// Follows a pointer or optional that should be there, and throws when it is not.
template <class Pointer>
auto& Require(Pointer&& pointer) {
    if (!pointer)
        ThrowAbsent(typeid(decltype(*pointer)));
    return *pointer;
}

// A container's size, for arithmetic with the game's signed counts.
template <class Container>
int Count(const Container& container) {
    return static_cast<int>(std::size(container));
}

template <class Container, class Value>
bool Contains(const Container& container, const Value& value) {
    for (const auto& element : container) {
        if (element == value)
            return true;
    }
    return false;
}

// Removes the first equal element. False when there is none.
template <class Container, class Value>
bool RemoveFirst(Container& container, const Value& value) {
    for (auto it = container.begin(); it != container.end(); ++it) {
        if (*it == value) {
            container.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace engine
