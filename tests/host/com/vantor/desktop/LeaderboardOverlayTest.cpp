// The leaderboard overlay opened from the main menu in the host as players run it (its own
// process and VM, headless at the wall clock's pace), against the real service and against a
// service that is down, refuses, answers garbage or never answers.

#include "online/screens/LeaderboardRow.h"
#include "tests/host/com/vantor/desktop/HostFixture.h"
#include "tests/host/com/vantor/desktop/HostProcess.h"
#include "tests/host/com/vantor/desktop/TestServices.h"
#include "tests/support/TempDir.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The main menu's leaderboard button in a 1200 × 800 window (from the bottom left), tapped once
// the menu stands.
constexpr const char* kOpenTheOverlay = "30 tap 955 745\n";
// The run ends one frame after the overlay has shown what it waits for (its rows, or its error
// text), or after this many frames of wall-clock time: every request is answered within the
// host's time-out (10 s, 1 s for a silent service here), and the overlay looks every 2 s.
constexpr int kFramesAtMost = 900;
// The time-out the host gets against a service that never answers.
constexpr const char* kShortTimeOut = "1";

hosttest::HostRun openOverlay(const std::string& url, const std::string& state, const std::string& awaited,
                              const std::string& screenshot)
{
    stage::test::TempDir files;
    std::ofstream(files.path() + "state.txt") << state;
    std::ofstream(files.path() + "script.txt") << kOpenTheOverlay;
    std::filesystem::create_directories(std::filesystem::path(screenshot).parent_path());
    return hosttest::runHost({"--headless", "--realtime", "--scene", "main", "--frames", std::to_string(kFramesAtMost),
                              "--until-log", awaited, "--state", files.path() + "state.txt", "--script",
                              files.path() + "script.txt", "--screenshot", screenshot},
                             {{"BRIMFROST_LEADERBOARD_URL", url}, {"BRIMFROST_LEADERBOARD_TIMEOUT", kShortTimeOut}});
}

using LeaderboardOverlayTest = hosttest::LeaderboardHostTest;

} // namespace

TEST_F(LeaderboardOverlayTest, ShowsThePlayersRowAndRankFromTheService)
{
    hosttest::ServiceProcess service;
    ASSERT_FALSE(service.url().empty());
    useService(service.url());

    // A player registered by the game's own code, who won the final 9-0 today.
    engine().leaderboardLogin();
    ASSERT_TRUE(frameUntil([] { return !engine().isLoginPending(); }));
    ASSERT_FALSE(prefs().userid.empty());
    prefs().champRound = 4;
    prefs().team1Goals = 9;
    prefs().team2Goals = 0;
    engine().postLeaderboardScore();
    // The service's own view of the day, read back the same way: where the player stands.
    ASSERT_TRUE(frameUntil([&] {
        engine().reloadLeaderboards();
        return frameUntil([] { return !engine().isLeaderboardPending(); }) &&
               LeaderboardRow::rankOf(engine().getScores(), prefs().userid) != 0;
    }));
    const int scoreRank = LeaderboardRow::rankOf(engine().getScores(), prefs().userid);
    const int medalRank = LeaderboardRow::rankOf(engine().getMedals(), prefs().userid);
    ASSERT_NE(medalRank, 0);

    const std::string state = "lang = 1\nflagusername = 1\nuserid = \"" + prefs().userid + "\"\nusername = \"" +
                              prefs().username + "\"\n";
    const hosttest::HostRun run =
        openOverlay(service.url(), state, "I/Leaderboard: shown:", "host-overlay/leaderboard-from-service.png");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    // The tables came through the host, and the overlay shows the player where the service has it.
    EXPECT_NE(run.log.find("I/Java_com_vantor_network_Network_nativeRequestLeaderboard(): errorCode=0"), std::string::npos)
        << run.log;
    // Other tests post to the same service's day meanwhile, so the tables may have grown since
    // the game read them, and a better score may have come in; the player's row stays its own.
    const std::size_t line = run.log.find("I/Leaderboard: shown: ");
    ASSERT_NE(line, std::string::npos) << run.log;
    int scoreRows = 0, shownScoreRank = 0, medalRows = 0, shownMedalRank = 0, points = 0;
    ASSERT_EQ(std::sscanf(run.log.c_str() + line,
                          "I/Leaderboard: shown: %d score rows (the player's rank %d), %d medal rows (the player's "
                          "rank %d); the player's row: %d points",
                          &scoreRows, &shownScoreRank, &medalRows, &shownMedalRank, &points),
              5)
        << run.log;
    EXPECT_GE(scoreRows, static_cast<int>(engine().getScores().size()));
    EXPECT_GE(medalRows, static_cast<int>(engine().getMedals().size()));
    EXPECT_TRUE(shownScoreRank >= scoreRank && shownScoreRank <= scoreRows) << shownScoreRank;
    EXPECT_TRUE(shownMedalRank >= medalRank && shownMedalRank <= medalRows) << shownMedalRank;
    EXPECT_EQ(points, 90);
    EXPECT_EQ(run.log.find("I/Leaderboard: status:"), std::string::npos) << run.log;
    // The player's own id never reaches the log.
    EXPECT_EQ(run.log.find(prefs().userid), std::string::npos) << run.log;
}

namespace {

struct OverlayFailure {
    const char* name;
    hosttest::FakeService::Mode mode;
    bool down;
    bool registered;
};

class LeaderboardOverlayFailureTest : public ::testing::TestWithParam<OverlayFailure> {};

} // namespace

// Whatever goes wrong, the request is answered, the overlay stops waiting (its pending flag is
// clear) and says what failed: the log-in for a player without an id, the tables for one with.
TEST_P(LeaderboardOverlayFailureTest, ShowsItsErrorText)
{
    const OverlayFailure& failing = GetParam();
    std::unique_ptr<hosttest::FakeService> fake;
    std::string url = hosttest::closedAddress();
    if (!failing.down) {
        fake = std::make_unique<hosttest::FakeService>(failing.mode);
        url = fake->url();
    }
    const std::string state =
        failing.registered ? "lang = 1\nuserid = \"0123456789abcdef0123456789abcdef\"\nusername = \"Puck\"\n" : "lang = 1\n";
    const hosttest::HostRun run = openOverlay(url, state, "I/Leaderboard: status:",
                                              std::string("host-overlay/leaderboard-") + failing.name + ".png");
    ASSERT_EQ(run.exitCode, 0) << run.log;

    const char* answer = failing.registered ? "I/Java_com_vantor_network_Network_nativeRequestLeaderboard(): errorCode="
                                            : "I/Java_com_vantor_network_Network_nativeRequestLogin(): errorCode=";
    EXPECT_NE(run.log.find(answer), std::string::npos) << run.log;
    const std::string status =
        std::string("I/Leaderboard: status: ") + (failing.registered ? "LOC_LEADER_DATA" : "LOC_LOLGIN_ERROR");
    EXPECT_NE(run.log.find(status), std::string::npos) << "no line '" << status << "' in:\n" << run.log;
    EXPECT_EQ(run.log.find("I/Leaderboard: shown:"), std::string::npos) << run.log;
}

INSTANTIATE_TEST_SUITE_P(
    Services, LeaderboardOverlayFailureTest,
    ::testing::Values(OverlayFailure{"DownAtLogIn", hosttest::FakeService::kGarbage, true, false},
                      OverlayFailure{"RefusingLogIn", hosttest::FakeService::kRefusing, false, false},
                      OverlayFailure{"GarbageAtLogIn", hosttest::FakeService::kGarbage, false, false},
                      OverlayFailure{"SilentAtLogIn", hosttest::FakeService::kSilent, false, false},
                      OverlayFailure{"DownForTables", hosttest::FakeService::kGarbage, true, true},
                      OverlayFailure{"RefusingTables", hosttest::FakeService::kRefusing, false, true},
                      OverlayFailure{"GarbageForTables", hosttest::FakeService::kGarbage, false, true},
                      OverlayFailure{"SilentForTables", hosttest::FakeService::kSilent, false, true}),
    [](const auto& info) { return std::string(info.param.name); });
