/*
 * Brings up the leaderboard service for a test, talks to it over HTTP and takes it down again.
 * SetUp starts it with loose settings, opens its database and empties the tables; a test can then
 * call startService again with other settings. The request helpers build bodies and parse answers
 * with the game's own NetworkData code, so both ends of the protocol are exercised together. The
 * cluster helpers and queryNumber go around the service, straight to the processes and the tables.
 */
#include "server/tests/support/TestServer.h"

#include "online/NetworkData.h"
#include "server/tests/support/TestHttpClient.h"

#include <pqxx/pqxx>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <fstream>

// Only the first line of the state file counts. A missing file gives an empty string, which SetUp
// turns into a failure.
std::string ServerTest::clusterDir()
{
    std::ifstream state(BRIMFROST_TEST_PG_STATE);
    std::string dir;
    std::getline(state, dir);
    return dir;
}

std::string ServerTest::databaseUrl()
{
    // With an absolute path as host, libpq connects through the Unix socket in that directory
    // instead of over TCP.
    return "host=" + clusterDir() + " user=brimfrost dbname=brimfrost";
}

void ServerTest::cluster(const std::string& command)
{
    std::string line = std::string(BRIMFROST_PG_CLUSTER) + " " + command + " " + clusterDir();
    ASSERT_EQ(std::system(line.c_str()), 0) << line;
}

void ServerTest::signalCluster(int signal, const std::string& dir)
{
    // The first line of postmaster.pid is the server's main process id; the other server processes
    // are its direct children, found below by parent id.
    std::ifstream pidFile(dir + "/data/postmaster.pid");
    pid_t postmaster = 0;
    ASSERT_TRUE(pidFile >> postmaster) << "the test cluster is not running";
    std::vector<pid_t> processes = {postmaster};
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // Skips entries of /proc that are not processes and processes that ended during the scan.
        if (!std::getline(stat, line)) {
            continue;
        }
        // "pid (name) state ppid ...": the name may hold spaces, so read after its last ")".
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t parent = 0;
        // For "4242 (postgres: writer) S 4200 ..." this reads state S and parent 4200, so 4242 is
        // added when the postmaster is 4200.
        if (rest >> state >> parent && parent == postmaster) {
            processes.push_back(std::stoi(entry.path().filename()));
        }
    }
    for (pid_t process : processes) {
        kill(process, signal);
    }
}

void ServerTest::SetUp()
{
    // A fatal failure here skips the test body, but TearDown still runs, so stopService has to
    // cope with members that were never set.
    ASSERT_FALSE(clusterDir().empty()) << "no test cluster: run through ctest (fixture server_db_start)";
    startService(looseSettings());
    ASSERT_EQ(mDatabase->open(), leaderboard::DbStatus::kOk);
    pqxx::connection connection(databaseUrl());
    // A nontransaction commits each statement by itself, so no commit call is needed. RESTART
    // IDENTITY makes generated ids start over for each test.
    pqxx::nontransaction(connection).exec("TRUNCATE challenge_results, daily_totals, post_keys, players RESTART IDENTITY");
}

void ServerTest::TearDown()
{
    stopService();
}

leaderboard::Settings ServerTest::looseSettings() const
{
    leaderboard::Settings settings;
    settings.port = 0;
    settings.databaseUrl = databaseUrl();
    settings.postLimit = {1000000, 0};
    settings.registerLimit = {1000000, 0};
    settings.threads = 4;
    // Long enough that a board read under way is always waited for, on the slowest machine.
    settings.boardWaitMs = 10000;
    settings.postBounds = {0, 0, 1000000000, 1000000};
    return settings;
}

void ServerTest::startService(const leaderboard::Settings& settings)
{
    // Makes a restart within a test possible. The clock, the key and the table contents carry
    // over, since only SetUp truncates.
    stopService();
    mDatabase = std::make_unique<leaderboard::Database>(settings, settings.databaseUrl);
    if (!settings.boardDatabaseUrl.empty()) {
        mBoardDatabase = std::make_unique<leaderboard::Database>(settings, settings.boardDatabaseUrl, false);
    }
    mMetrics = std::make_unique<leaderboard::Metrics>(leaderboard::LeaderboardService::routes());
    mServer = std::make_unique<leaderboard::HttpServer>(settings, *mMetrics);
    // Without a board database of its own, the service reads boards from the main one. The clock
    // lambda loads mNowMs on every call, so advance() affects a running service at once.
    mService = std::make_unique<leaderboard::LeaderboardService>(
        settings, *mDatabase, mBoardDatabase ? *mBoardDatabase : *mDatabase, *mMetrics, mKey,
        [this] { return mNowMs.load(); });
    std::string error;
    // The handler reaches the service through mService, so that must be set before the server
    // starts taking requests.
    ASSERT_TRUE(mServer->start(
        [this](leaderboard::HttpRequest request, leaderboard::Respond respond) {
            mService->handle(std::move(request), std::move(respond));
        },
        error))
        << error;
}

void ServerTest::stopService()
{
    // The loops stop first, then the service's pending work ends, then the loops go.
    if (mServer) {
        mServer->stop();
    }
    mService.reset();
    mServer.reset();
    mMetrics.reset();
    mBoardDatabase.reset();
    mDatabase.reset();
}

// Uses EXPECT because ASSERT needs a void function; after a failure the caller still gets a login,
// possibly with default fields.
LeadeboardLoginData ServerTest::registerPlayer(const std::string& country)
{
    TestHttpAnswer answer = httpRequest(port(), "POST", "/v1/register", {}, "{\"country\":\"" + country + "\"}");
    LeadeboardLoginData login;
    EXPECT_EQ(answer.status, 200) << answer.body;
    EXPECT_TRUE(NetworkData::parseRegister(answer.body.c_str(), login)) << answer.body;
    return login;
}

int ServerTest::post(const LeadeboardLoginData& player, int score, int gold, int silver, int bronze)
{
    std::string body =
        NetworkData::createPostScore(player.id, player.name, player.country, score, gold, silver, bronze);
    return httpRequest(port(), "POST", "/v1/results", player.id, body).status;
}

int ServerTest::postWithKey(const LeadeboardLoginData& player, const std::string& key, int score, int gold)
{
    std::string body = NetworkData::createPostScore(player.id, player.name, player.country, score, gold, 0, 0);
    return httpRequest(port(), "POST", "/v1/results", player.id, body, "Idempotency-Key: " + key + "\r\n").status;
}

ReadBoard ServerTest::readBoard(const std::string& id)
{
    TestHttpAnswer answer = httpRequest(port(), "GET", "/v1/leaderboard", id);
    ReadBoard board;
    board.status = answer.status;
    board.raw = answer.body;
    // For any other status the parsed fields keep their defaults, while status and raw still show
    // what came.
    if (answer.status == 200) {
        EXPECT_TRUE(NetworkData::parseLeaderboards(answer.body.c_str(), board.me, board.period, board.scores,
                                                   board.medals))
            << answer.body;
    }
    return board;
}

int64_t ServerTest::queryNumber(const std::string& sql)
{
    pqxx::connection connection(databaseUrl());
    // The query must give at least one row, with a non-null number in its first column.
    return pqxx::nontransaction(connection).exec(sql)[0][0].as<int64_t>();
}
