#pragma once

#include "engine/util/Singletons.h"

#include <stdexcept>
#include <utility>

namespace core {

// The base of a class whose one object is made on first use.
template <class T>
class SingletonClass {
public:
    static T& Instance() { return engine::Singletons::Get<T>(); }
    static T& Singleton() { return Instance(); }
    static void CheckInstance() { Instance(); }
    // Null before the first use.
    static T* Find() { return engine::Singletons::Find<T>(); }
};

// The base of a manager that start-up makes at a fixed point, with Create. It can be reached from the moment its
// constructor starts. A class that words the error for a second object its own way declares a public `DuplicateError`.
template <class T>
class Manager {
public:
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    template <class... Args>
    static T& Create(Args&&... args) {
        if (Find()) {
            if constexpr (requires { T::DuplicateError; })
                throw std::logic_error(T::DuplicateError);
            else
                throw std::logic_error("重复的单例:" + engine::TypeName(typeid(T)));
        }
        return engine::Singletons::Create<T>(std::forward<Args>(args)...);
    }

    // Throws when it has not been made.
    static T& Instance() { return engine::Singletons::Existing<T>(); }
    // Null when it has not been made.
    static T* Find() { return engine::Singletons::Find<T>(); }

protected:
    Manager() = default;
    ~Manager() = default;
};

} // namespace core
