#pragma once

#include <ctime>

/// A stopwatch of processor time, for measuring loads. No game logic may depend on it.
class PCTimer {
public:
    void Restart() { m_start = std::clock(); }
    /// In seconds.
    double Elapsed() const { return static_cast<double>(std::clock() - m_start) / CLOCKS_PER_SEC; }

private:
    std::clock_t m_start = std::clock();
};
