#pragma once

namespace core {

// A manager that can reload its data. Only the first living object of each class is asked to.
class BaseManager {
public:
    BaseManager(const BaseManager&) = delete;
    BaseManager& operator=(const BaseManager&) = delete;
    virtual ~BaseManager();

    // In the order in which they were made.
    static void ReloadAll();

    virtual void Reload() = 0;

protected:
    BaseManager();
};

} // namespace core
