#pragma once

/// What the process holds in memory now, from /proc/self/status, in kilobytes.
struct Status {
    long resident = 0; ///< VmRSS
    long peak = 0;     ///< VmHWM: the most it has held since it started

    static Status now();
};
