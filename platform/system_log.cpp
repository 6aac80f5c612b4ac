/*
 * Formats one number into a bounded buffer, cutting text beyond 127 characters, then calls
 * write().
 */
#include "platform/system_log.hpp"

#include <cstdio>

namespace platform {

void SystemLog::writef(const char* format, double value) const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, value);
    write(buffer);
}

}  // namespace platform
