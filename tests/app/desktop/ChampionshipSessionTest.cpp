// Whole championships played by the autoplayer through every screen, as a soak of the game.

#include "app/desktop/catalogue/SceneCatalogue.h"
#include "tests/app/desktop/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using desktop::test::runProgram;

// Runs the game as a program of its own with --autoplay and judges it by its exit code and by the
// lines it prints. Each run gets a fresh temporary data folder; where progress must survive, the
// program is started twice on the same folder and the second output is compared with the first.
// Regular expressions pick rounds, goals and coins out of the output, and count() tells how many
// times a pattern occurs by walking its matches to the end iterator.
int count(const std::string& output, const std::regex& pattern)
{
    return int(std::distance(std::sregex_iterator(output.begin(), output.end(), pattern), std::sregex_iterator()));
}

TEST(ChampionshipSessionTest, TwoChampionshipsArePlayedToTheirEnd)
{
    stage::test::TempDir data;
    std::string output;
    ASSERT_EQ(runProgram(data.path(), "--scene championship --autoplay --championships 2", output), 0) << output;
    // The two raw literals join into one pattern, so the bar that ends the first carries the
    // choice on into the second. [12] accepts either number; the count of 2 asks for two endings
    // in all.
    EXPECT_EQ(count(output, std::regex(R"(championship [12] over: \w{3} (gold|silver|bronze|fourth place|)"
                                       R"(out in the (qualification|quarter-final))\n)")),
              2)
        << output;
    EXPECT_NE(output.find("championships played: 2 of 2\n"), std::string::npos) << output;
    // Every championship begins with its qualification match; each match is printed once.
    const std::regex match(R"(championship (\d) match (\d) ([a-z -]+): \w{3} (\d+) - (\d+) \w{3})");
    // Keys are championship and match number: "championship 2 match 1 ..." is stored as "2/1", and
    // a second line with the same key makes insert() report false.
    std::set<std::string> seen;
    int qualifications = 0;
    for (std::sregex_iterator m(output.begin(), output.end(), match), end; m != end; ++m) {
        EXPECT_TRUE(seen.insert((*m)[1].str() + "/" + (*m)[2].str()).second) << (*m)[0];
        // The two goal counts are compared as text; they must differ, since no match may end
        // level.
        EXPECT_NE((*m)[4], (*m)[5]) << (*m)[0];
        qualifications += (*m)[3] == "qualification";
        // Holds in both directions: match 1 is a qualification, and no later match is one.
        EXPECT_EQ((*m)[3] == "qualification", (*m)[2] == "1") << (*m)[0];
    }
    EXPECT_EQ(qualifications, 2) << output;
}

TEST(ChampionshipSessionTest, TheGameIsPlayedFromTheSplashAndItsProgressKept)
{
    stage::test::TempDir data;
    std::string first;
    ASSERT_EQ(runProgram(data.path(), "--autoplay --skill good --championships 2", first), 0) << first;
    // An empty data folder gives the fresh record: nothing won, 30 coins, round 0.
    EXPECT_NE(first.find("record: score 0 gold 0 silver 0 bronze 0 shutouts 0 coins 30 round 0"), std::string::npos)
        << first;
    EXPECT_NE(first.find("championship 2 over: "), std::string::npos) << first;
    // Between the two, the leaderboard overlay and the options were looked at, and left as they were.
    EXPECT_EQ(count(first, std::regex("main menu: tournament\n")), 2) << first;
    EXPECT_EQ(count(first, std::regex("main menu: options\n")), 1) << first;

    // The next start reads what the first left: the championship over, its last round processed.
    std::string second;
    // Started on the same folder without a skill or a scene; only the record line it prints is
    // needed here, so two frames do.
    ASSERT_EQ(runProgram(data.path(), "--autoplay --frames 2", second), 0) << second;
    const std::regex matchLine(R"(match \d [a-z -]+: .* coins (\d+) draw [0-9a-f]{16}\n)");
    std::string lastCoins;
    for (std::sregex_iterator m(first.begin(), first.end(), matchLine), end; m != end; ++m) {
        // Overwritten by each match in turn, so after the loop it holds the coins printed with the
        // last one.
        lastCoins = (*m)[1];
    }
    // Group 1 is the coins, group 2 the round and group 3 the round last processed. A record
    // ending in "coins 45 round 4 processed 4 over 1" would give 45, 4 and 4.
    const std::regex resumed(R"(record: score \d+ gold \d silver \d bronze \d shutouts \d+ coins (\d+) round ([1-5]) )"
                             R"(processed ([1-5]) over 1)");
    std::smatch again;
    // The groups are read below, so the test must stop here when nothing matched.
    ASSERT_TRUE(std::regex_search(second, again, resumed)) << second;
    EXPECT_EQ(again[2], again[3]);
    EXPECT_EQ(again[1], lastCoins) << first << second;
}

} // namespace

// Started on any screen of the catalogue, in its own saved state, the autoplayer gets to an end by
// itself (a championship played out, or the screen's own way out) and the referee finds nothing.
class CatalogueAutoplayTest : public ::testing::TestWithParam<std::string> {};

// The number after "championships played:" is left open, because a screen may also end by its own
// way out. The frame count puts a bound on the run.
TEST_P(CatalogueAutoplayTest, EndsByItselfWithTheRecordSound)
{
    stage::test::TempDir data;
    std::string output;
    EXPECT_EQ(desktop::test::runProgram(data.path(), "--scene " + GetParam() + " --autoplay --frames 400000", output), 0)
        << output;
    EXPECT_NE(output.find("championships played:"), std::string::npos) << output;
}

// The lambda is called on the spot and lists the catalogue, so a scene added there is tested
// without a change here.
INSTANTIATE_TEST_SUITE_P(Scenes, CatalogueAutoplayTest, ::testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const desktop::SceneEntry& entry : desktop::sceneCatalogue()) {
                                 names.push_back(entry.name);
                             }
                             return names;
                         }()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names: "grid-qf" becomes "grid_qf".
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(ChampionshipSessionTest, ADamagedChampionshipInProgressIsEndedNotContinuedForEver)
{
    stage::test::TempDir data;
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the program starts. The state claims a championship in progress, but its team 40 lies
    // outside the sixteen teams, numbered 0 to 15.
    std::ofstream(data.path() + "damaged.txt") << "champOver = false\nchampRound = 2\nteam1 = 40\nsceneID = 1024\n";
    std::string output;
    EXPECT_EQ(desktop::test::runProgram(data.path(), "--scene main --state '" + data.path() +
                                                         "damaged.txt' --autoplay --frames 400000",
                                        output),
              0)
        << output;
    // Leaving the damaged championship shows in the menu choice: a new tournament is started and
    // nothing is continued.
    EXPECT_EQ(output.find("main menu: continued"), std::string::npos) << output;
    EXPECT_NE(output.find("main menu: tournament"), std::string::npos) << output;
}

// A damaged picture of the main menu (a truncated indicator, a button that is noise, an atlas
// frame beyond its texture) shows the engine's stand-in; the menu is still there and leads on.
TEST(ChampionshipSessionTest, BrokenPicturesStillLeaveAWorkingMainMenu)
{
    namespace fs = std::filesystem;
    // Each damage is done to a private copy of the assets folder, whose path is passed in.
    struct Damage {
        const char* what;
        std::function<void(const fs::path&)> apply;
    };
    const Damage damages[] = {
        {"a truncated picture", [](const fs::path& assets) { fs::resize_file(assets / "hud-indicator-large.png", 2000); }},
        {"a picture of noise",
         [](const fs::path& assets) {
             // The bytes come from a formula, so every run writes the same noise. The first is 0,
             // which already differs from the 0x89 that begins a PNG.
             std::ofstream noise(assets / "Buttons-champ.png", std::ios::binary | std::ios::trunc);
             for (int i = 0; i < 4096; ++i) {
                 noise.put(char((i * 7919) ^ (i >> 3)));
             }
         }},
        {"an atlas frame beyond its texture",
         [](const fs::path& assets) {
             std::ifstream in(assets / "hud.plist");
             // The whole text is in memory before the same file is opened again and truncated
             // below.
             std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             const std::size_t at = text.find("<key>frame</key>");
             // A failure here returns from the lambda only; it is recorded, and the loop goes on
             // to run the program.
             ASSERT_NE(at, std::string::npos);
             // The 8 is the length of "<string>", so open is the first character of the value.
             // Only the first frame in the file is replaced.
             const std::size_t open = text.find("<string>", at) + 8;
             text.replace(open, text.find("</string>", open) - open, "{{9000,9000},{60,60}}");
             std::ofstream(assets / "hud.plist", std::ios::trunc) << text;
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        stage::test::TempDir data;
        const fs::path assets = fs::path(data.path()) / "assets";
        // A new copy for each damage, so that damages do not add up and the real assets stay as
        // they are.
        fs::copy(BRIMFROST_ASSET_DIR, assets, fs::copy_options::recursive);
        damage.apply(assets);
        std::string output;
        // Only the output is judged here: reaching the tournament choice shows that the menu
        // appeared and could be used.
        desktop::test::runProgram(data.path(), "--assets '" + assets.string() + "' --autoplay --frames 1500", output);
        EXPECT_NE(output.find("main menu: tournament"), std::string::npos) << output;
    }
}
