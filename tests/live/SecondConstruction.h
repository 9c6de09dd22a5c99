#pragma once

#include <stdexcept>
#include <string>

namespace live {

// What a second construction of the manager says: each refuses it by its name.
template <class Manager>
std::string SecondConstruction() {
    Manager::Create();
    try {
        Manager::Create();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "no error";
}

} // namespace live
