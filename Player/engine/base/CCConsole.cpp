/*
 * Formats a message into a buffer of the exact size, then hands it to the sink or to standard
 * error under a lock shared with setLogSink().
 */
#include "base/CCConsole.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace cocos2d {

namespace {
std::mutex s_logMutex;
std::function<void(const std::string&)> s_logSink;
} // namespace

void setLogSink(std::function<void(const std::string&)> sink)
{
    std::lock_guard<std::mutex> lock(s_logMutex);
    s_logSink = std::move(sink);
}

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // Measures first, on a copy because a va_list cannot be read twice. "ab" needs 2, so the
    // buffer gets 3 bytes; an error (negative) leaves 1.
    const int needed = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::vector<char> buffer(static_cast<size_t>(needed > 0 ? needed : 0) + 1);
    vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);

    std::lock_guard<std::mutex> lock(s_logMutex);
    if (s_logSink) {
        // Runs with the mutex held, so a sink must not call log() or setLogSink().
        s_logSink(std::string(buffer.data()));
    } else {
        fprintf(stderr, "%s\n", buffer.data());
    }
}

} // namespace cocos2d
