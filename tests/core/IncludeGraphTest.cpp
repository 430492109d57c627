// The game's include graph runs one way, floor by floor, and a file's floor is the folder it stands
// in: the engine layer, then the services (the host bridges and the sound manager), the core with
// the texts, the widgets, the screens and the runner.
// A file may include its own floor or a lower one; the game's files include no circle (a header
// and its source count as one unit; screens, which lead to one another through their scene()
// functions, may name each other in their sources, but their headers form no circle); and no
// header of the core reaches <jni.h>.

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kFolders[] = {"stage", "economy", "online", "platform", "ui",   "core",
                                "match", "championship", "flow", "menus",  "app"};

constexpr int kScreensFloor = 4;

/// The floor of a file by its folder, from the source root; -1 for a file outside the game.
/// The deepest folder that names a floor decides: online/ holds services, online/screens/ screens.
int floorOf(const std::string& path)
{
    static const std::pair<const char*, int> kFloors[] = {
        {"stage/", 0},         {"economy/", 1},      {"online/", 1},      {"platform/", 1},
        {"core/", 2},          {"ui/", 3},           {"match/", kScreensFloor},
        {"championship/", kScreensFloor},            {"flow/", kScreensFloor},
        {"menus/", kScreensFloor},                   {"online/screens/", kScreensFloor},
        {"app/", 5}};
    int floor = -1;
    std::size_t longest = 0;
    for (const auto& [folder, level] : kFloors) {
        const std::size_t length = std::char_traits<char>::length(folder);
        if (path.compare(0, length, folder) == 0 && length > longest) {
            floor = level;
            longest = length;
        }
    }
    return floor;
}

/// A file's path without its extension: a header and its source are one unit.
std::string unitOf(const std::string& path)
{
    return path.substr(0, path.rfind('.'));
}

struct SourceTree {
    /// Every file of the scanned folders, by path from the root, with what it includes:
    /// quoted includes as paths from the root, system ones as "<name>".
    std::map<std::string, std::vector<std::string>> includes;

    explicit SourceTree(const fs::path& root)
    {
        for (const char* folder : kFolders) {
            if (!fs::is_directory(root / folder)) {
                continue;
            }
            for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
                const std::string extension = entry.path().extension().string();
                if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
                    continue;
                }
                std::vector<std::string>& found = includes[fs::relative(entry.path(), root).generic_string()];
                std::ifstream in(entry.path());
                std::string line;
                while (std::getline(in, line)) {
                    if (std::string target = includedName(line); !target.empty()) {
                        found.push_back(std::move(target));
                    }
                }
            }
        }
    }

    /// What an #include line names: a quoted path as it stands, a system header as "<name>";
    /// "" for any other line.
    static std::string includedName(const std::string& line)
    {
        std::size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line[at] != '#') {
            return "";
        }
        at = line.find_first_not_of(" \t", at + 1);
        if (at == std::string::npos || line.compare(at, 7, "include") != 0) {
            return "";
        }
        at = line.find_first_not_of(" \t", at + 7);
        if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) {
            return "";
        }
        const char close = line[at] == '<' ? '>' : '"';
        const std::size_t end = line.find(close, at + 1);
        if (end == std::string::npos) {
            return "";
        }
        const std::string name = line.substr(at + 1, end - at - 1);
        return close == '>' ? "<" + name + ">" : name;
    }

    /// Each include that goes up a floor, as "from -> to".
    std::vector<std::string> upwardIncludes() const
    {
        std::vector<std::string> found;
        for (const auto& [file, targets] : includes) {
            for (const std::string& target : targets) {
                const int to = floorOf(target);
                if (to >= 0 && to > floorOf(file)) {
                    found.push_back(file + " -> " + target);
                }
            }
        }
        return found;
    }

    /// One circle of units of the game (above the engine layer), as "a -> b -> a"; "" for none.
    std::string circle() const
    {
        std::map<std::string, std::set<std::string>> edges;
        for (const auto& [file, targets] : includes) {
            for (const std::string& target : targets) {
                if (floorOf(file) <= 0 || floorOf(target) <= 0 || unitOf(file) == unitOf(target)) {
                    continue;
                }
                // A screen's source naming the screen it leads to is how screens meet.
                const bool screenSourceToScreen = floorOf(file) == kScreensFloor && floorOf(target) == kScreensFloor &&
                                                  file.substr(file.rfind('.')) == ".cpp";
                if (!screenSourceToScreen) {
                    edges[unitOf(file)].insert(unitOf(target));
                }
            }
        }
        std::map<std::string, int> state; // 1 on the current path, 2 done
        std::vector<std::string> path;
        std::string found;
        std::function<bool(const std::string&)> visit = [&](const std::string& unit) {
            state[unit] = 1;
            path.push_back(unit);
            for (const std::string& next : edges[unit]) {
                if (state[next] == 1) {
                    for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) {
                        found += *it + " -> ";
                    }
                    found += next;
                    return true;
                }
                if (state[next] == 0 && visit(next)) {
                    return true;
                }
            }
            path.pop_back();
            state[unit] = 2;
            return false;
        };
        for (const auto& [unit, targets] : edges) {
            if (state[unit] == 0 && visit(unit)) {
                break;
            }
        }
        return found;
    }

    /// Each core header that reaches <jni.h> through the headers of the tree.
    std::vector<std::string> coreHeadersReachingJni() const
    {
        std::vector<std::string> found;
        for (const auto& [file, targets] : includes) {
            if (file.rfind("core/", 0) != 0 || file.substr(file.size() - 2) != ".h") {
                continue;
            }
            std::set<std::string> seen;
            std::function<bool(const std::string&)> reaches = [&](const std::string& header) {
                if (header == "<jni.h>") {
                    return true;
                }
                auto it = includes.find(header);
                if (!seen.insert(header).second || it == includes.end()) {
                    return false;
                }
                return std::any_of(it->second.begin(), it->second.end(), reaches);
            };
            if (reaches(file)) {
                found.push_back(file);
            }
        }
        return found;
    }
};

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

void write(const fs::path& root, const std::string& file, const std::string& text)
{
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
}

} // namespace

TEST(IncludeGraph, TheGameRunsOneWay)
{
    const SourceTree tree(BRIMFROST_SOURCE_DIR);
    ASSERT_GT(tree.includes.count("core/GameEngine.h"), 0u) << "the source tree was not found";
    EXPECT_EQ(joined(tree.upwardIncludes()), "") << "these go up a floor";
    EXPECT_EQ(tree.circle(), "");
    EXPECT_EQ(joined(tree.coreHeadersReachingJni()), "");
}

TEST(IncludeGraph, EachBreachIsFound)
{
    stage::test::TempDir folder;
    const fs::path root = folder.path();
    write(root, "stage/jni/Bridge.h", "#include <jni.h>\n");
    write(root, "economy/Shop.cpp", "#include \"economy/Shop.h\"\n#include \"core/Engine.h\"\n");
    write(root, "core/Engine.h", "#pragma once\n#include \"stage/jni/Bridge.h\"\n");
    write(root, "core/Engine.cpp", "#include \"core/Engine.h\"\n  #  include \"core/Report.h\"\n");
    write(root, "core/Report.cpp", "#include \"core/Engine.h\"\n");
    write(root, "platform/sound/Soundmanager.cpp", "#include \"ui/Button.h\"\n");
    write(root, "menus/Menu.cpp", "#include \"core/Engine.h\"\n#include \"platform/sound/Soundmanager.h\"\n");
    // Two screens leading to each other through their sources is no circle.
    write(root, "menus/About.cpp", "#include \"menus/About.h\"\n#include \"menus/Head.h\"\n");
    write(root, "menus/About.h", "#pragma once\n");
    write(root, "menus/Head.cpp", "#include \"menus/Head.h\"\n#include \"menus/About.h\"\n");
    write(root, "menus/Head.h", "#pragma once\n");
    write(root, "online/screens/Leaderboard.cpp", "#include \"ui/Button.h\"\n#include \"menus/Menu.h\"\n");
    write(root, "online/LeaderboardData.cpp", "#include \"ui/Button.h\"\n");

    const SourceTree tree(root);
    EXPECT_EQ(joined(tree.upwardIncludes()), "economy/Shop.cpp -> core/Engine.h\n"
                                             "online/LeaderboardData.cpp -> ui/Button.h\n"
                                             "platform/sound/Soundmanager.cpp -> ui/Button.h\n");
    EXPECT_EQ(tree.circle(), "core/Engine -> core/Report -> core/Engine");
    EXPECT_EQ(joined(tree.coreHeadersReachingJni()), "core/Engine.h\n");
}
