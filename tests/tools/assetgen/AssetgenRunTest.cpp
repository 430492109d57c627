// assetgen as the build runs it: without its flag SVGs or its font it stops with one clear
// line and a failing exit code, before it writes anything; and two runs make the same bytes.

#include <gtest/gtest.h>

#include "tests/tools/assetgen/AssetFolder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// The tool sits in the build tree beside the asset folder it makes.
const fs::path kAssetgen = BRIMFROST_ASSETGEN_PATH;

// An exit code of -1 means that the command could not be started or did not exit normally.
struct ToolRun {
    int exitCode = -1;
    std::string output;
};

ToolRun runAssetgen(const std::string& arguments)
{
    ToolRun run;
    // The shell joins the error stream to the output, so the line count in the tests covers
    // messages on either stream.
    std::string command = kAssetgen.string() + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    char buffer[512];
    // Reads to the end of the output before closing the pipe; closing early could break a tool
    // that is still writing. The buffer has no terminating zero, hence the explicit length.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        run.output.append(buffer, n);
    }
    int status = pclose(pipe);
    // pclose returns a wait status, not the exit code, so it has to be unpacked before a test can
    // compare it with 1 or 0.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

TEST(AssetgenRun, MissingInputsStopTheRunWithOneLine)
{
    const fs::path out = fs::temp_directory_path() / ("assetgen-run-" + std::to_string(::getpid()));
    // Lies inside the folder that is removed before each case, so it cannot exist when the tool
    // looks for it.
    const fs::path missing = out / "missing";
    struct Case {
        const char* what;
        std::string arguments;
        const char* says;
    };
    const Case cases[] = {
        {"flags", "--flags " + missing.string(), "npm ci"},
        {"fonts", "--fonts " + missing.string(), "LiberationSans"},
        {"flags of the contact sheet", "--contact-sheet " + (out / "sheets").string() + " --flags " + missing.string(),
            "npm ci"},
    };
    for (const Case& c : cases) {
        // Clears what an earlier case may have left, so the check for "assets" below speaks of
        // this run alone.
        fs::remove_all(out);
        ToolRun run = runAssetgen("--out " + (out / "assets").string() + " " + c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.what << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.what << "\n" << run.output;
        // Counts line feeds, so the one line has to end with one; a message without it would count
        // as 0.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << c.what << "\n" << run.output;
        EXPECT_FALSE(fs::exists(out / "assets")) << c.what;
    }
    fs::remove_all(out);
}

TEST(AssetgenRun, TwoRunsMakeTheSameFiles)
{
    const fs::path out = fs::temp_directory_path() / ("assetgen-twice-" + std::to_string(::getpid()));
    fs::remove_all(out);
    ASSERT_EQ(runAssetgen("--out " + (out / "first").string()).exitCode, 0);
    ASSERT_EQ(runAssetgen("--out " + (out / "second").string()).exitCode, 0);
    // The loop over the first folder finds files that differ; the two counts find files that only
    // the second run made. The counts also catch an empty file missing from the second folder,
    // since readFile gives an empty string for both.
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out / "first")) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const fs::path relative = fs::relative(entry.path(), out / "first");
        ++files;
        const std::string second = assets::test::readFile(out / "second" / relative);
        // Compared inside EXPECT_TRUE so that a mismatch prints the file's path and not the bytes
        // of both files.
        EXPECT_TRUE(assets::test::readFile(entry.path()) == second) << relative;
    }
    std::size_t secondFiles = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out / "second")) {
        secondFiles += entry.is_regular_file();
    }
    // Two empty folders would agree with each other, so at least one file is required.
    EXPECT_GT(files, 0u);
    EXPECT_EQ(files, secondFiles);
    fs::remove_all(out);
}
