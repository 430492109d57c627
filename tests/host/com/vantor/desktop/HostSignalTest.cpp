// Ctrl-C in the terminal, or a TERM, ends the game started through the host the way closing its
// window does: the game leaves as for the background, so the progress is saved first.

#include "tests/host/com/vantor/desktop/HostProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace {

// How many keys the game's store holds; -1 when it cannot be read.
int storedKeys(const std::string& path)
{
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT count(*) FROM data",
            [](void* out, int, char** values, char**) {
                *static_cast<int*>(out) = values[0] ? std::stoi(values[0]) : -1;
                return 0;
            },
            &count, nullptr);
    }
    sqlite3_close(db);
    return count;
}

} // namespace

TEST(HostSignalTest, ATerminateSavesTheProgressAsClosingTheWindowDoes)
{
    stage::test::TempDir data;
    // A window on SDL's dummy display; the game is up once it has asked for a log-in.
    const hosttest::HostRun run =
        hosttest::runHost({}, {{"SDL_VIDEODRIVER", "dummy"}, {"BRIMFROST_DATA_DIR", data.path()},
                               {"BRIMFROST_LEADERBOARD_URL", "http://127.0.0.1:1"}},
                          "I/C++ Network::login(): -IN");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_GT(storedKeys(data.path() + "UserDefault.sqlite"), 0) << run.log;
}
