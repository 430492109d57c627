#pragma once

#include "stage/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace stage::test {

/// Collects the log lines written while it lives, as "tag: message" (from any thread: host
/// call-backs log on the thread they arrive on). One at a time.
class LogLines {
public:
    LogLines()
    {
        clear();
        setLogSink([](const char* tag, const char* message) {
            std::lock_guard<std::mutex> lock(mutex());
            lines().push_back(std::string(tag) + ": " + message);
        });
    }
    ~LogLines() { setLogSink(nullptr); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> get() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        return lines();
    }
    /// Every line so far, each followed by a line feed.
    std::string text() const
    {
        std::string all;
        for (const std::string& line : get()) {
            all += line + "\n";
        }
        return all;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex());
        lines().clear();
    }
    /// Lines whose tag is `tag`.
    int countTagged(const std::string& tag) const
    {
        int count = 0;
        for (const std::string& line : get()) {
            count += line.rfind(tag + ": ", 0) == 0;
        }
        return count;
    }

private:
    static std::vector<std::string>& lines()
    {
        static std::vector<std::string> collected;
        return collected;
    }
    static std::mutex& mutex()
    {
        static std::mutex lock;
        return lock;
    }
};

} // namespace stage::test
