#pragma once

#include "online/LeaderboardData.h"
#include "server/src/Database.h"
#include "server/src/HttpServer.h"
#include "server/src/LeaderboardService.h"

#include <gtest/gtest.h>

#include <csignal>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

/// A leaderboard answer as the game reads it, with the raw text beside it.
struct ReadBoard {
    int status = 0;
    std::string raw;
    LeaderboardUserData me;
    LeaderboardDurationData period;
    std::vector<LeaderboardScoreData> scores;
    std::vector<LeaderboardMedalData> medals;
};

/// Runs the service in-process on a free loopback port against the throwaway cluster, with
/// a clock the test moves. Every test starts with empty tables.
class ServerTest : public ::testing::Test {
protected:
    static constexpr int64_t kDayMs = 86400000;
    /// Noon of a day in 2026, UTC.
    static constexpr int64_t kNoonMs = 20811 * kDayMs + kDayMs / 2;

    static std::string clusterDir();
    static std::string databaseUrl();
    /// Runs a command of server/pg-cluster on the test cluster ("stop", "start").
    static void cluster(const std::string& command);
    /// Sends `signal` to every process of the cluster in `dir` (by default the test cluster):
    /// SIGSTOP freezes it as a hung machine would (connections stay open, nothing answers),
    /// SIGCONT thaws it.
    static void signalCluster(int signal, const std::string& dir = clusterDir());

    void SetUp() override;
    void TearDown() override;

    /// Loose limits, so that tests that are not about them are not slowed by them.
    leaderboard::Settings looseSettings() const;
    void startService(const leaderboard::Settings& settings);
    void stopService();
    uint16_t port() const { return mServer->port(); }
    void advance(int64_t ms) { mNowMs += ms; }

    /// Registers through the endpoint and reads the answer with the game's parser.
    LeadeboardLoginData registerPlayer(const std::string& country = "FI");
    /// Posts the body the game writes for `player`; the status.
    int post(const LeadeboardLoginData& player, int score, int gold = 0, int silver = 0, int bronze = 0);
    /// The same with an "Idempotency-Key" header.
    int postWithKey(const LeadeboardLoginData& player, const std::string& key, int score, int gold = 0);
    ReadBoard readBoard(const std::string& id);
    /// A cluster (by default the test cluster) frozen while this lives (thawed also when the
    /// test fails).
    struct FrozenDatabase {
        explicit FrozenDatabase(std::string dir = clusterDir()) : mDir(std::move(dir))
        {
            signalCluster(SIGSTOP, mDir);
        }
        ~FrozenDatabase() { signalCluster(SIGCONT, mDir); }
        std::string mDir;
    };
    /// The single number a query gives.
    int64_t queryNumber(const std::string& sql);

    std::atomic<int64_t> mNowMs{kNoonMs};
    std::string mKey = std::string(32, 'k');
    std::unique_ptr<leaderboard::Database> mDatabase;
    std::unique_ptr<leaderboard::Metrics> mMetrics;
    /// Where the tables are read when the settings name a database of their own for it.
    std::unique_ptr<leaderboard::Database> mBoardDatabase;
    std::unique_ptr<leaderboard::HttpServer> mServer;
    std::unique_ptr<leaderboard::LeaderboardService> mService;
};
