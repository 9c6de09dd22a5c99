#pragma once

#include <algorithm>
#include <vector>

namespace level {

// A queue in one array, which grows only when it is really filling up. Asking for what is not there gives T().
template <class T>
class LinkedListOptimized {
public:
    static constexpr int BUF_SIZE = 100;

    int Count() const { return m_lastIndex - m_firstIndex; }
    int Capacity() const { return static_cast<int>(m_data.size()); }
    T operator[](int i) const { return i >= 0 && i < Count() ? m_data[m_firstIndex + i] : T(); }
    T First() const { return (*this)[0]; }
    T Last() const { return (*this)[Count() - 1]; }

    void AddLast(T value) {
        m_data[m_lastIndex++] = std::move(value);
        if (m_lastIndex < Capacity())
            return;
        if (Count() >= Capacity() / 2)
            m_data.resize(m_data.size() * 2);
        ResetPointer();
    }

    void RemoveFirst() {
        if (Count() > 0)
            m_data[m_firstIndex++] = T();
    }

    void RemoveLast() {
        if (Count() > 0)
            m_data[--m_lastIndex] = T();
    }

    void Clear() {
        while (Count() > 0)
            RemoveLast();
    }

private:
    // The slots before the first are empty, so turning the array leaves empty ones behind the last.
    void ResetPointer() {
        std::rotate(m_data.begin(), m_data.begin() + m_firstIndex, m_data.end());
        m_lastIndex = Count();
        m_firstIndex = 0;
    }

    std::vector<T> m_data = std::vector<T>(BUF_SIZE);
    int m_firstIndex = 0;
    int m_lastIndex = 0;
};

} // namespace level
