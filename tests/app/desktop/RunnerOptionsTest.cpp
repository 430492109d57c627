/*
 * Checks how a command line becomes a RunnerOptions and which folder the assets are taken from.
 * Two tables drive parseArguments(): lines that must be accepted, compared field by field with the
 * result, and lines that must be refused, where a part of the error text is looked for. words()
 * splits the line as a shell would split plain words. The four sources of the asset folder are
 * passed to resolveAssetDirectory() as arguments, so no environment variable has to be set.
 */
#include "app/desktop/runner/RunnerOptions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace desktop {
namespace {

// Splits at whitespace and knows no quotes, so a value with a space in it cannot be written in
// these tables. An empty line gives an empty list: the program started without arguments.
std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

TEST(RunnerOptionsTest, GoodCommandLines)
{
    // In `screenshots`, frame 0 is what a PATH given without a frame is stored as.
    struct Case {
        const char* line;
        int width, height, frames;
        bool headless, fullscreen, drawEveryFrame;
        const char* screenshots; // path@frame, comma-separated
    };
    const Case cases[] = {
        {"", 1200, 800, 0, false, false, false, ""},
        {"--size 960x640 --fullscreen", 960, 640, 0, false, true, false, ""},
        {"--headless", 1200, 800, 1, true, false, false, ""},
        {"--headless --frames 120 --screenshot /tmp/a.png", 1200, 800, 120, true, false, false, "/tmp/a.png@0"},
        {"--headless --frames 90 --screenshot a.png@30 --screenshot b.png --draw-every-frame", 1200, 800, 90, true,
         false, true, "a.png@30,b.png@0"},
        {"--headless --frames 5 --screenshot we@ird.png@5", 1200, 800, 5, true, false, false, "we@ird.png@5"},
        {"--frames 10 --screenshot mail@home.png", 1200, 800, 10, false, false, false, "mail@home.png@0"},
    };
    for (const Case& c : cases) {
        RunnerOptions options;
        std::string error;
        ASSERT_TRUE(parseArguments(words(c.line), options, error)) << c.line << ": " << error;
        EXPECT_EQ(options.width, c.width) << c.line;
        EXPECT_EQ(options.height, c.height) << c.line;
        EXPECT_EQ(options.frames, c.frames) << c.line;
        EXPECT_EQ(options.headless, c.headless) << c.line;
        EXPECT_EQ(options.fullscreen, c.fullscreen) << c.line;
        EXPECT_EQ(options.drawEveryFrame, c.drawEveryFrame) << c.line;
        // Flattening the list lets one comparison check the number, order, paths and frames of the
        // screenshots.
        std::string shots;
        for (const Screenshot& shot : options.screenshots) {
            shots += (shots.empty() ? "" : ",") + shot.path + "@" + std::to_string(shot.frame);
        }
        EXPECT_EQ(shots, c.screenshots) << c.line;
    }
    RunnerOptions options;
    std::string error;
    ASSERT_TRUE(parseArguments(words("--script s.txt --assets /a --help"), options, error));
    EXPECT_EQ(options.scriptPath, "s.txt");
    EXPECT_EQ(options.assetDirectory, "/a");
    EXPECT_TRUE(options.help);
    // A script or an asset folder does not count as viewing a given state; --scene, --state and
    // --lang each do, as the loop below checks.
    EXPECT_FALSE(options.viewsAGivenState());
    EXPECT_FALSE(options.realtime);
    ASSERT_TRUE(parseArguments(words("--headless --realtime --frames 60"), options, error));
    EXPECT_TRUE(options.realtime);
    for (const char* line : {"--scene about", "--state s.txt", "--lang fi"}) {
        ASSERT_TRUE(parseArguments(words(line), options, error)) << line << ": " << error;
        EXPECT_TRUE(options.viewsAGivenState()) << line;
    }
    ASSERT_TRUE(parseArguments(words("--scene about --state s.txt --lang ru --list-scenes"), options, error));
    EXPECT_EQ(options.sceneName, "about");
    EXPECT_EQ(options.statePath, "s.txt");
    EXPECT_EQ(options.language, "ru");
    EXPECT_TRUE(options.listScenes);
}

TEST(RunnerOptionsTest, BadCommandLinesSayWhy)
{
    struct Case {
        const char* line;
        const char* reasonPart;
    };
    // Near misses matter here: "12OOx800" has letters O for zeros, 8193 is too wide, 99999999999
    // does not fit a 32-bit int, and frame 11 lies one past a run of 10.
    const Case cases[] = {
        {"--bogus", "unknown option '--bogus'"},
        {"--size", "--size needs a value"},
        {"--size 1200", "WIDTHxHEIGHT"},
        {"--size 0x800", "WIDTHxHEIGHT"},
        {"--size 8193x800", "WIDTHxHEIGHT"},
        {"--size 12OOx800", "WIDTHxHEIGHT"},
        {"--size -5x10", "WIDTHxHEIGHT"},
        {"--frames 0", "from 1 up"},
        {"--frames ten", "from 1 up"},
        {"--frames 99999999999", "from 1 up"},
        {"--headless --frames 10 --screenshot a.png@11", "past the last frame"},
        {"--screenshot a.png", "needs --frames"},
        {"--screenshot @5", "PATH or PATH@FRAME"},
        {"--script", "needs a value"},
        {"--lang", "--lang needs a value"},
        {"--lang EN", "--lang takes en, ru or fi, not 'EN'"},
        {"--scene", "--scene needs a value"},
        {"--state", "--state needs a value"},
        {"--until-log", "--until-log needs a value"},
    };
    for (const Case& c : cases) {
        RunnerOptions options;
        std::string error;
        EXPECT_FALSE(parseArguments(words(c.line), options, error)) << c.line;
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << c.line << " gave: " << error;
    }
}

TEST(RunnerOptionsTest, AssetFolderComesFromTheArgumentThenTheEnvironmentThenTheInstallThenTheBuild)
{
    // The first source that is not empty wins. The result ends in one slash: "/given" gains it,
    // "/env/" keeps the one it has.
    EXPECT_EQ(resolveAssetDirectory("/given", "/env", "/usr/share/x", "/built/"), "/given/");
    EXPECT_EQ(resolveAssetDirectory("", "/env/", "/usr/share/x", "/built/"), "/env/");
    EXPECT_EQ(resolveAssetDirectory("", "", "/usr/share/x", "/built/"), "/usr/share/x/");
    EXPECT_EQ(resolveAssetDirectory("", "", "", "/built/"), "/built/");
    // A null environment value, as getenv() gives for an unset variable, is passed over like an
    // empty one.
    EXPECT_EQ(resolveAssetDirectory("", nullptr, "", "/built"), "/built/");
}

} // namespace
} // namespace desktop
