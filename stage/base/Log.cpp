/*
 * Formats a line at its full length, writes it to stderr and then hands it to the sink, if one is
 * set; the sink is atomic, so it can be exchanged while another thread logs.
 */
#include "stage/base/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace stage {

namespace {
std::atomic<LogSink> sSink{nullptr};
}

void logInfo(const char* tag, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Measuring uses up a va_list, so it works on a copy and leaves args for the real formatting.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string message(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) {
        std::vsnprintf(message.data(), message.size() + 1, format, args);
    }
    va_end(args);

    std::fprintf(stderr, "I/%s: %s\n", tag ? tag : "", message.c_str());
    if (LogSink sink = sSink.load()) {
        sink(tag ? tag : "", message.c_str());
    }
}

void setLogSink(LogSink sink)
{
    sSink.store(sink);
}

} // namespace stage
