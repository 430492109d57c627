/*
 * Reads asset names from a text file, one per line, and counts those the output folder has not
 * produced.
 */
#include "tools/assetgen/Catalogue.h"

#include "stage/base/Log.h"

#include <fstream>

namespace assetgen {

std::vector<std::string> readCatalogue(const std::filesystem::path& path)
{
    std::vector<std::string> names;
    std::ifstream file(path);
    if (!file) {
        stage::logInfo("assetgen", "cannot read the asset catalogue %s", path.c_str());
        // An unreadable file gives the same empty list as an empty one; only the log tells them
        // apart.
        return names;
    }
    for (std::string line; std::getline(file, line);) {
        // Strips Windows line ends and trailing spaces, which would keep a name from matching;
        // leading spaces stay.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        if (!line.empty() && line[0] != '#') {
            names.push_back(line);
        }
    }
    return names;
}

int reportMissing(const OutputFolder& out, const std::vector<std::string>& names)
{
    int missing = 0;
    for (const std::string& name : names) {
        // A name listed twice is counted twice.
        if (!out.produced(name)) {
            stage::logInfo("assetgen", "missing asset: \"%s\"", name.c_str());
            ++missing;
        }
    }
    if (missing > 0) {
        stage::logInfo("assetgen", "%d of %zu catalogue assets are not made yet", missing, names.size());
    }
    return missing;
}

} // namespace assetgen
