/*
 * Turns each problem into a line of file, name if there is one, and problem, kept in a set behind
 * a mutex.
 */
#include "pack/Faults.h"

namespace pack {

void Faults::Add(const std::string& file, const std::string& name, const std::string& problem) {
    const std::lock_guard lock(m_mutex);
    m_lines.insert(file + ": " + (name.empty() ? "" : name + ": ") + problem);
}

std::vector<std::string> Faults::Lines() const {
    const std::lock_guard lock(m_mutex);
    return {m_lines.begin(), m_lines.end()};
}

} // namespace pack
