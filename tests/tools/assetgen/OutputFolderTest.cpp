// The output folder of assetgen: writes that fail say so, and clearing the files of an earlier
// run never reaches outside the folder, whatever its list of earlier files says.

#include "tools/assetgen/OutputFolder.h"

#include "tests/tools/assetgen/AssetFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using assetgen::OutputFolder;

namespace {

// A fresh scratch folder per test.
fs::path scratch(const std::string& name)
{
    fs::path dir = fs::temp_directory_path() / ("assetgen-output-" + name + "-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left behind.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Creates the missing parent folders first. The stream is a temporary, so the file is written and
// closed by the end of its statement.
void touch(const fs::path& path, const std::string& text = "x")
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

} // namespace

TEST(OutputFolder, ClearsOnlyStaleFilesInsideItself)
{
    fs::path dir = scratch("clear");
    fs::path out = dir / "out";
    touch(dir / "outside" / "victim.txt");
    touch(dir / "victim.txt");
    touch(out / "stale..name.png");
    touch(out / "kept.png");
    touch(out / "deep" / "stale.png");
    fs::create_directory_symlink(dir / "outside", out / "linked");
    // Besides two stale files and one that is written again, the list has four entries that lead
    // outside: through a link, by a parent step, by an absolute path, and by "deep/../../", which
    // climbs from out to dir.
    touch(out / ".assetgen-files",
        "stale..name.png\nkept.png\ndeep/stale.png\nlinked/victim.txt\n../victim.txt\n" +
            (dir / "victim.txt").string() + "\ndeep/../../victim.txt\n");

    OutputFolder folder(out);
    ASSERT_TRUE(folder.isUsable());
    ASSERT_TRUE(folder.writeText("kept.png", "new"));
    folder.finish();

    EXPECT_TRUE(fs::exists(dir / "outside" / "victim.txt")) << "deleted through a link out of the folder";
    EXPECT_TRUE(fs::exists(dir / "victim.txt"));
    // The two dots here are part of a name, not a parent step, so refusing every entry that
    // contains ".." would fail this.
    EXPECT_FALSE(fs::exists(out / "stale..name.png")) << "a stale file with two dots in its name stays";
    EXPECT_FALSE(fs::exists(out / "deep" / "stale.png"));
    EXPECT_EQ(assets::test::readFile(out / "kept.png"), "new");
    // The new list names this run's files only, without the entries of the old one.
    EXPECT_EQ(assets::test::readFile(out / ".assetgen-files"), "kept.png\n");
    fs::remove_all(dir);
}

TEST(OutputFolder, RefusesNamesThatLeaveIt)
{
    fs::path dir = scratch("names");
    OutputFolder folder(dir / "out");
    // The first three names all resolve to escape.txt in dir, so the single check after the loop
    // covers them. The last one is empty.
    for (const std::string& name : {std::string("../escape.txt"), std::string("a/../../escape.txt"), (dir / "escape.txt").string(), std::string()}) {
        EXPECT_FALSE(folder.writeText(name, "x")) << name;
    }
    EXPECT_FALSE(fs::exists(dir / "escape.txt"));
    EXPECT_TRUE(folder.hadErrors());
    fs::remove_all(dir);
}

TEST(OutputFolder, AWriteThatCannotLandFails)
{
    fs::path dir = scratch("blocked");
    touch(dir / "blocker");
    // The source exists, so the copy below can fail only because of its target.
    touch(dir / "source.txt");
    OutputFolder folder(dir);
    // "blocker" is a file, so nothing can go below it.
    EXPECT_FALSE(folder.writeText("blocker/a.txt", "x"));
    EXPECT_FALSE(folder.copyFile(dir / "source.txt", "blocker/b.txt"));
    // A failed write must not be counted among the files this run produced.
    EXPECT_FALSE(folder.produced("blocker/a.txt"));
    EXPECT_FALSE(folder.produced("blocker/b.txt"));
    EXPECT_TRUE(folder.hadErrors());
    fs::remove_all(dir);
}
