#pragma once
// A table of the shared state: a fixed number of rows indexed from 1, allocated once for the run.
// Each writer keeps its own count; an index outside 1..Capacity throws instead of writing past
// the table, so a limit of the program can never become an overrun.

#include <stdexcept>
#include <string>
#include <vector>

template <class T, int Capacity>
class FixedTable {
public:
    static constexpr int capacity = Capacity;

    FixedTable() : m_rows(Capacity + 1) {}

    T &operator[](int i) {
        check(i);
        return m_rows[static_cast<size_t>(i)];
    }
    const T &operator[](int i) const {
        check(i);
        return m_rows[static_cast<size_t>(i)];
    }
    static bool inRange(int i) { return i >= 1 && i <= Capacity; }
    void reset() { m_rows.assign(Capacity + 1, T()); }

private:
    static void check(int i) {
        if (!inRange(i))
            throw std::out_of_range("table index " + std::to_string(i) + " outside 1.." + std::to_string(Capacity));
    }
    std::vector<T> m_rows;
};
