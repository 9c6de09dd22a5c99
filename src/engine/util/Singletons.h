#pragma once

#include "engine/util/Checked.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace engine {

// The owner of everything that exists once a run. It destroys them in reverse order, at exit and between tests, so
// no class keeps mutable static data: a class-wide service holds its state in a struct that it gets from here.
// Main thread only, except for reading an object that already exists.
class Singletons {
public:
    // The T, made on first use. It can be reached from the moment its constructor starts.
    template <class T>
    static T& Get() {
        return s_instance<T> ? *s_instance<T> : Create<T>();
    }

    // Makes the T; throws when there is one already.
    template <class T, class... Args>
    static T& Create(Args&&... args) {
        if (s_instance<T>)
            ThrowDuplicate(typeid(T));
        s_instance<T> = std::allocator<T>().allocate(1);
        try {
            ::new (static_cast<void*>(s_instance<T>)) T(std::forward<Args>(args)...);
        } catch (...) {
            std::allocator<T>().deallocate(std::exchange(s_instance<T>, nullptr), 1);
            throw;
        }
        AtShutdown(&Destroy<T>);
        return *s_instance<T>;
    }

    // Null until it is made.
    template <class T>
    static T* Find() {
        return s_instance<T>;
    }

    // The T that start-up should have made; throws when it has not.
    template <class T>
    static T& Existing() {
        return Require(s_instance<T>);
    }

    template <class T>
    static void Destroy() {
        if (T* instance = std::exchange(s_instance<T>, nullptr)) {
            instance->~T();
            std::allocator<T>().deallocate(instance, 1);
        }
    }

    // Runs in turn with the destructors, latest first.
    static void AtShutdown(std::function<void()> action);
    static void DestroyAll();

private:
    [[noreturn]] static void ThrowDuplicate(const std::type_info& type);

    template <class T>
    static inline T* s_instance = nullptr;
};

} // namespace engine
