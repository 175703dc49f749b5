#pragma once

#include "utils/ZQUtils.h"

/// Spaces out something that every move of the finger would set off. It starts out ready.
class Throttle {
public:
    /// True when more than `milliseconds` have passed since the last time; it then restarts.
    bool allows(std::int64_t milliseconds)
    {
        if (ZQUtils::millisecond() - m_last <= milliseconds)
            return false;
        restart();
        return true;
    }

    void restart() { m_last = ZQUtils::millisecond(); }

private:
    std::int64_t m_last = 0;
};
