#pragma once

#include "stage/base/Log.h"

#include <string>
#include <vector>

namespace stage::test {

/// Collects the log lines written while it lives, as "tag: message".
class LogLines {
public:
    LogLines()
    {
        lines().clear();
        setLogSink([](const char* tag, const char* message) { lines().push_back(std::string(tag) + ": " + message); });
    }
    ~LogLines() { setLogSink(nullptr); }

    const std::vector<std::string>& get() const { return lines(); }
    /// Lines whose tag is `tag`.
    int countTagged(const std::string& tag) const
    {
        int count = 0;
        for (const std::string& line : lines()) {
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
};

} // namespace stage::test
