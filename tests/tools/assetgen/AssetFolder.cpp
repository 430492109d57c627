/*
 * Reads the generated asset folder for the tests: the file list is the base, the atlases are
 * picked out of it by content, and the loadable names join both. Nothing is cached, so each call
 * walks the folder again. The text helpers below work on plain strings and share no state with the
 * folder walk.
 */
#include "tests/tools/assetgen/AssetFolder.h"

#include "stage/io/PropertyList.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace assets::test {

std::filesystem::path assetDir()
{
    return BRIMFROST_ASSET_DIR;
}

std::set<std::string> assetFiles()
{
    std::set<std::string> files;
    // With the error code, a folder that cannot be opened gives the end iterator, and so an empty
    // set instead of an exception.
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(assetDir(), error);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        if (it->is_regular_file()) {
            files.insert(std::filesystem::relative(it->path(), assetDir()).generic_string());
        }
    }
    return files;
}

std::map<std::string, stage::ValueMap> atlases()
{
    std::map<std::string, stage::ValueMap> result;
    for (const std::string& file : assetFiles()) {
        // The length test keeps size() - 6 from wrapping around on names shorter than the suffix.
        if (file.size() > 6 && file.compare(file.size() - 6, 6, ".plist") == 0) {
            stage::ValueMap root = stage::PropertyList::readDictionary((assetDir() / file).string());
            // Both keys are required, so other plists, such as the language texts, are passed
            // over.
            if (root.count("frames") && root.count("metadata")) {
                result[file] = std::move(root);
            }
        }
    }
    return result;
}

std::set<std::string> loadableNames()
{
    std::set<std::string> names = assetFiles();
    for (const auto& [file, root] : atlases()) {
        for (const auto& [frame, value] : root.at("frames").asValueMap()) {
            names.insert(frame);
        }
    }
    return names;
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> placeholders(const std::string& text)
{
    // "%%" is matched as a whole, so in "100%% sure" the second sign cannot start a conversion
    // with the text after it.
    static const std::regex conversion(R"(%[-+ #0]*[0-9]*(\.[0-9]+)?(hh|h|ll|l|z)?[diouxXfFeEgGcsp%])");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), conversion); it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

std::vector<int> numbersOf(const std::string& text)
{
    static const std::regex shape(R"(^\{\{-?\d+,-?\d+\},\{-?\d+,-?\d+\}\}$|^\{-?\d+,-?\d+\}$)");
    std::vector<int> numbers;
    // The whole string must fit, without spaces or fractions: "{{1,2},{30,40}}" gives 1, 2, 30,
    // 40, while "{1, 2}" gives nothing.
    if (!std::regex_match(text, shape)) {
        return numbers;
    }
    static const std::regex number(R"(-?\d+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
        numbers.push_back(std::stoi(it->str()));
    }
    return numbers;
}

} // namespace assets::test
