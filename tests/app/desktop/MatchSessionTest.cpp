// Matches played by the runner from the match scene, start to end, by the autoplayer.

#include "tests/app/desktop/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

namespace {

// Runs the built program headless with `arguments`; its output goes to `output`.
int runMatches(const std::string& arguments, std::string& output)
{
    stage::test::TempDir data;
    return desktop::test::runProgram(data.path(), arguments, output);
}

TEST(MatchSessionTest, AutoplayedMatchesEndWithConsistentStatistics)
{
    std::string output;
    ASSERT_EQ(runMatches("--match --autoplay --matches 5", output), 0) << output;
    // match N round R: AAA g1 - g2 BBB | AAA shots s on goal o goals g saves v attempts a coins c | BBB ...
    const std::regex line(R"(match (\d) round (\d): (\w{3}) (\d+) - (\d+) (\w{3})( \(overtime\))?( \(assisted\))? )"
                          R"(\| \w{3} shots (\d+) on goal (\d+) goals (\d+) saves \d+ attempts \d+ coins (\d+) )"
                          R"(\| \w{3} shots (\d+) on goal (\d+) goals (\d+) saves \d+ attempts \d+)");
    std::istringstream lines(output);
    std::string text;
    int matches = 0;
    while (std::getline(lines, text)) {
        std::smatch m;
        if (!std::regex_match(text, m, line)) {
            continue;
        }
        SCOPED_TRACE(text);
        ++matches;
        EXPECT_EQ(std::stoi(m[2]), matches);  // every round in turn
        const int goals1 = std::stoi(m[4]);
        const int goals2 = std::stoi(m[5]);
        EXPECT_NE(goals1, goals2);
        // The three skills play without the assist first, then with it.
        EXPECT_EQ(m[8].matched, matches > 3);
        EXPECT_EQ(std::stoi(m[11]), goals1);
        EXPECT_EQ(std::stoi(m[12]), goals1);  // a coin per goal
        EXPECT_LE(goals1, std::stoi(m[10]));
        EXPECT_LE(std::stoi(m[10]), std::stoi(m[9]));
        EXPECT_EQ(std::stoi(m[15]), goals2);
        EXPECT_LE(goals2, std::stoi(m[14]));
        EXPECT_LE(std::stoi(m[14]), std::stoi(m[13]));
    }
    EXPECT_EQ(matches, 5) << output;
    for (const char* skill : {"0.00", "0.50", "1.00"}) {
        EXPECT_NE(output.find(std::string("autoplay skill ") + skill + ": scores"), std::string::npos) << output;
        EXPECT_NE(output.find("; with the assist scores "), std::string::npos) << output;
    }
}

TEST(MatchSessionTest, OneMatchOfTheGivenTeamsAndRound)
{
    std::string output;
    ASSERT_EQ(runMatches("--match --autoplay --skill good --teams SWE-CZE --round 4", output), 0) << output;
    EXPECT_NE(output.find("match 1 round 4: SWE "), std::string::npos) << output;
    EXPECT_NE(output.find(" CZE"), std::string::npos) << output;
    EXPECT_NE(output.find("| SWE shots"), std::string::npos) << output;
    EXPECT_EQ(output.find("match 2"), std::string::npos) << output;
}

} // namespace

namespace {

// The puck's movements of one autoplayed challenge match, frame by frame, and its result line.
std::string challengeRun(const std::string& seed)
{
    std::string output;
    EXPECT_EQ(runMatches("--match --autoplay --skill good --teams SWE-CZE --challenge " + seed, output), 0) << output;
    std::istringstream lines(output);
    std::string run;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("frame ", 0) == 0 || line.rfind("match 1 ", 0) == 0) {
            run += line + "\n";
        }
    }
    return run;
}

TEST(MatchSessionTest, TwoPlayersOfTheSameChallengeSeeTheSamePassesAndShots)
{
    const std::string first = challengeRun("424242");
    // Passes (1) and the user's shots (2) with their directions, start points and aims.
    EXPECT_NE(first.find(": puck 1 direction "), std::string::npos) << first;
    EXPECT_NE(first.find(": puck 2 direction "), std::string::npos) << first;
    EXPECT_NE(first.find("match 1 round 0: SWE "), std::string::npos) << first;
    EXPECT_EQ(challengeRun("424242"), first);
    EXPECT_NE(challengeRun("7"), first);
}

} // namespace
