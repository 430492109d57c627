// Every asset the game names exists in the generated folder, and every text key is in all three
// languages with the same printf conversions.

#include "tests/tools/assetgen/AssetFolder.h"

#include "stage/io/PropertyList.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

using namespace assets::test;

namespace {

const char* const kLanguages[] = {"en.plist", "ru.plist", "fi.plist"};
const char* const kGameFolders[] = {"core", "match", "championship", "flow", "economy", "online", "menus", "ui",
    "platform"};

std::vector<std::string> catalogue()
{
    std::vector<std::string> names;
    std::istringstream lines(readFile(std::filesystem::path(BRIMFROST_SOURCE_DIR) / "assets" / "catalogue.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != '#') {
            names.push_back(line);
        }
    }
    return names;
}

// String literals of the game's sources that name an asset or a text key. Pieces of names
// that the code completes ("_110x110.png", "%s.plist") are left out: the catalogue lists the
// whole names they make.
struct CodeNames {
    std::set<std::string> assets;
    std::set<std::string> keys;
};

CodeNames namesInCode()
{
    static const std::regex asset(R"re("([^"\\%]+\.(png|plist|fnt|mp3))")re");
    static const std::regex key(R"re("(LOC_[A-Z0-9_]+)")re");
    CodeNames names;
    for (const char* folder : kGameFolders) {
        std::filesystem::path root = std::filesystem::path(BRIMFROST_SOURCE_DIR) / folder;
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(root, error);
             it != std::filesystem::recursive_directory_iterator(); ++it) {
            std::string extension = it->path().extension().string();
            if (extension != ".cpp" && extension != ".h") {
                continue;
            }
            std::string text = readFile(it->path());
            for (auto m = std::sregex_iterator(text.begin(), text.end(), asset); m != std::sregex_iterator(); ++m) {
                std::string name = (*m)[1];
                if (name[0] != '_' && name[0] != '.') {
                    names.assets.insert(name);
                }
            }
            for (auto m = std::sregex_iterator(text.begin(), text.end(), key); m != std::sregex_iterator(); ++m) {
                names.keys.insert((*m)[1]);
            }
        }
    }
    return names;
}

stage::ValueMap language(const char* file)
{
    return stage::PropertyList::readDictionary((assetDir() / file).string());
}

} // namespace

TEST(AssetCoverage, EveryCatalogueNameIsAFileOrAnAtlasFrame)
{
    const std::set<std::string> loadable = loadableNames();
    const std::vector<std::string> names = catalogue();
    ASSERT_GT(names.size(), 300u) << "the catalogue could not be read";
    for (const std::string& name : names) {
        EXPECT_TRUE(loadable.count(name)) << "missing asset: " << name;
    }
}

TEST(AssetCoverage, EveryAssetNamedInTheGameCodeExists)
{
    const std::set<std::string> loadable = loadableNames();
    for (const std::string& name : namesInCode().assets) {
        EXPECT_TRUE(loadable.count(name)) << "the game loads \"" << name << "\", which the asset folder lacks";
    }
}

TEST(AssetCoverage, EveryTextKeyIsInAllThreeLanguages)
{
    std::set<std::string> keys = namesInCode().keys;
    for (const char* file : kLanguages) {
        for (const auto& [key, text] : language(file)) {
            keys.insert(key);
        }
    }
    ASSERT_GE(keys.size(), 108u);
    for (const char* file : kLanguages) {
        stage::ValueMap texts = language(file);
        for (const std::string& key : keys) {
            // A count's own forms ("LOC_POINTS.few") are a language's grammar: the plain key,
            // which every language has, stands for the forms a language does not tell apart.
            if (key.find('.') != std::string::npos) {
                EXPECT_TRUE(texts.count(key.substr(0, key.find('.')))) << key << " has no plain text in " << file;
                continue;
            }
            auto found = texts.find(key);
            ASSERT_TRUE(found != texts.end()) << key << " is missing from " << file;
            EXPECT_EQ(found->second.getType(), stage::Value::Type::kString) << key << " in " << file;
            EXPECT_FALSE(found->second.asString().empty()) << key << " is empty in " << file;
        }
    }
}

TEST(AssetCoverage, TranslationsKeepTheFormatConversions)
{
    stage::ValueMap english = language("en.plist");
    ASSERT_FALSE(english.empty());
    for (const char* file : {"ru.plist", "fi.plist"}) {
        stage::ValueMap texts = language(file);
        for (const auto& [key, text] : english) {
            EXPECT_EQ(placeholders(texts[key].asString()), placeholders(text.asString()))
                << key << ": \"" << texts[key].asString() << "\" in " << file << " against \"" << text.asString()
                << "\"";
        }
    }
}

TEST(AssetCoverage, FormatsTakeTheArgumentsTheScreensPass)
{
    // The screens format these texts with fixed arguments; a translation must keep them.
    const std::vector<std::pair<const char*, std::vector<std::string>>> formats = {
        {"LOC_USERNAME_MAX", {"%d", "%d"}},
        {"LOC_IAP_AMOUNT_COINS", {"%d"}},
        {"LOC_IAP_AMOUNT_VIDEOAD", {"%d"}},
        {"LOC_IAP_AMOUNT_STICK", {"%d"}},
        {"LOC_IAP_AMOUNT_PADS", {"%d"}},
        {"LOC_AFTERMATCH_TEAM_GOES_SEMIFINAL", {"%s"}},
        {"LOC_AFTERMATCH_TEAM_GOES_FINAL", {"%s"}},
        {"LOC_AFTERMATCH_TEAM_GOES_BRONZE", {"%s"}},
        {"LOC_AFTERMATCH_TEAM_WINS_GOLD", {"%s"}},
        {"LOC_AFTERMATCH_TEAM_WINS_SILVER", {"%s"}},
        {"LOC_AFTERMATCH_TEAM_WINS_BRONZE", {"%s"}},
        {"LOC_AFTERMATCH_TEAM_LOST", {"%s"}},
        // Passed as the argument of "%s %dd %dh %dm": a conversion of its own would be shown raw.
        {"LOC_LEADER_INFO", {}},
    };
    for (const char* file : kLanguages) {
        stage::ValueMap texts = language(file);
        for (const auto& [key, expected] : formats) {
            EXPECT_EQ(placeholders(texts[key].asString()), expected) << key << " in " << file;
        }
    }
}

TEST(AssetCoverage, PlaceholderScannerReadsConversionsInOrder)
{
    EXPECT_EQ(placeholders("From %d to %d characters"), (std::vector<std::string>{"%d", "%d"}));
    EXPECT_EQ(placeholders("%s wins, 100%% sure, %.2d:%02d"), (std::vector<std::string>{"%s", "%%", "%.2d", "%02d"}));
    EXPECT_TRUE(placeholders("Save percentage").empty());
}
