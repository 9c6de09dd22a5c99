#pragma once

#include "engine/util/Checked.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Something that handles can point to. Main thread only.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Never zero and never used again in this process.
    uint32_t InstanceId() const { return m_generation; }

protected:
    Object();

    // Makes every handle to this object test false from now on.
    void Expire();

private:
    template <class T>
    friend class Handle;

    // The generation that lives in each slot, or zero.
    static std::vector<uint32_t> s_generations;

    uint32_t m_slot;
    uint32_t m_generation;
};

// A weak, checked pointer to a scene object or component. Once the object is destroyed the handle tests false and
// equals null, and following it throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object) : m_object(object) {
        if (object) {
            m_slot = object->Object::m_slot;
            m_generation = object->Object::m_generation;
        }
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    // Null when there is nothing, or nothing any more. Do not keep the pointer beyond the frame.
    T* Get() const { return m_object && Object::s_generations[m_slot] == m_generation ? m_object : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* object = Get();
        if (!object)
            ThrowAbsent(typeid(T*));
        return *object;
    }

    // Null unless the object is a U.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // Stays the same after the object is gone, so it can serve as a key.
    uint32_t InstanceId() const { return m_generation; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* m_object = nullptr;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

template <class T>
Handle(T*) -> Handle<T>;

class Node;
using NodeHandle = Handle<Node>;

} // namespace engine
