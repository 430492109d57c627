#pragma once

namespace stage {

/// One information line with a tag, in the shape of the Android log ("I/<tag>: <message>").
/// Goes to stderr on the desktop. printf-style format.
void logInfo(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// Receives every line as well (tests read what was logged). Null restores stderr only.
using LogSink = void (*)(const char* tag, const char* message);
void setLogSink(LogSink sink);

} // namespace stage
