/*
 * Scans the kernel's text for two keys; a field whose line is missing stays zero.
 */
#include "Status.h"

#include <fstream>
#include <sstream>
#include <string>

Status Status::now()
{
    Status status;
    std::ifstream file("/proc/self/status");
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string key;
        long kilobytes = 0;
        // From "VmRSS: 5120 kB" this takes the key and 5120, and leaves the unit unread.
        fields >> key >> kilobytes;
        if (key == "VmRSS:")
            status.resident = kilobytes;
        else if (key == "VmHWM:")
            status.peak = kilobytes;
    }
    return status;
}
