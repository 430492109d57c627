// brimfrost-leaderboard: the daily leaderboard service. Runs until SIGINT or SIGTERM.

#include "server/src/Database.h"
#include "server/src/HttpServer.h"
#include "server/src/LeaderboardService.h"
#include "server/src/Metrics.h"
#include "server/src/OperatorCommand.h"
#include "server/src/Secrets.h"
#include "server/src/Settings.h"

#include "stage/base/Log.h"

#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>

extern char** environ;

int main(int argc, char** argv)
{
    const char* tag = "Leaderboard";
    std::string error;
    leaderboard::SettingsAction action = leaderboard::SettingsAction::kServe;
    std::optional<leaderboard::Settings> settings =
        leaderboard::parseSettings(std::vector<std::string>(argv + 1, argv + argc), environ, error, action);
    // Help and the printed statement are answered before the settings are checked, so neither
    // needs a valid configuration, a key or a database.
    if (action == leaderboard::SettingsAction::kHelp) {
        std::fputs(leaderboard::settingsHelp().c_str(), stdout);
        return 0;
    }
    if (action == leaderboard::SettingsAction::kPrintUpsert) {
        std::puts(leaderboard::Database::kAddResultSql);
        return 0;
    }
    if (!settings) {
        std::fprintf(stderr, "brimfrost-leaderboard: %s (see --help)\n", error.c_str());
        return 2;
    }
    // The key file lies in this folder unless another path is set, hence owner-only access. A
    // folder that already exists is left as it is, mode included.
    mkdir(settings->dataDir.c_str(), 0700);
    std::string key;
    if (!leaderboard::loadOrCreateKey(settings->keyFilePath(), key, error)) {
        std::fprintf(stderr, "brimfrost-leaderboard: %s\n", error.c_str());
        return 1;
    }
    // Wall-clock milliseconds since the Unix epoch, because results belong to calendar days; a
    // steady clock has no fixed relation to a date.
    auto now = [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    };
    if (action == leaderboard::SettingsAction::kBan || action == leaderboard::SettingsAction::kResetName) {
        leaderboard::Database database(*settings, settings->databaseUrl);
        std::string outcome;
        bool done = leaderboard::runOperatorCommand(action, settings->operand, database, key, now(), outcome);
        std::fprintf(done ? stdout : stderr, "%s\n", outcome.c_str());
        return done ? 0 : 1;
    }

    // No thread of the service may take the stop signals: only the wait below does.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so it must be set before the objects below can start any.
    // sigwait also requires the signals to be blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the peer has closed then fails with EPIPE instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    leaderboard::Database database(*settings, settings->databaseUrl);
    if (database.open() != leaderboard::DbStatus::kOk) {
        stage::logInfo(tag, "the database cannot be reached yet: answering 503 until it can");
    }
    // The day's tables may come from a hot standby, which this service never writes.
    std::optional<leaderboard::Database> standby;
    if (!settings->boardDatabaseUrl.empty()) {
        standby.emplace(*settings, settings->boardDatabaseUrl, false);
    }
    // The server goes last: the service's pending answers are handed to its event loops.
    leaderboard::Metrics metrics(leaderboard::LeaderboardService::routes());
    leaderboard::HttpServer server(*settings, metrics);
    // Locals are destroyed in reverse order, so the service goes first, while the server, metrics
    // and databases it was given still exist.
    leaderboard::LeaderboardService service(*settings, database, standby ? *standby : database, metrics, key, now);
    if (!server.start([&service](leaderboard::HttpRequest r, leaderboard::Respond done) {
            service.handle(std::move(r), std::move(done));
        },
                      error)) {
        std::fprintf(stderr, "brimfrost-leaderboard: %s\n", error.c_str());
        return 1;
    }
    int received = 0;
    // A stop signal that arrived during start-up is still pending because it was blocked, so this
    // returns at once for it.
    sigwait(&stopSignals, &received);
    stage::logInfo(tag, "stopping on signal %d", received);
    // Has to happen before the return: the handler refers to `service`, which is destroyed before
    // `server`.
    server.stop();
    return 0;
}
