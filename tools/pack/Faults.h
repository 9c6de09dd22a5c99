#pragma once

#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace pack {

// What is wrong with the sources, gathered from all threads so that one run reports everything.
class Faults {
public:
    void Add(const std::string& file, const std::string& name, const std::string& problem);

    // What the work throws becomes a fault. False when it threw.
    template <class Work>
    bool Catch(const std::string& file, const std::string& name, Work&& work) {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            Add(file, name, error.what());
            return false;
        }
    }

    // Sorted, each once.
    std::vector<std::string> Lines() const;

private:
    mutable std::mutex m_mutex;
    std::set<std::string> m_lines;
};

} // namespace pack
