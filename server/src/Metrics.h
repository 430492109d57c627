#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace leaderboard {

/// Why a request or a connection was turned away by a limit, as counted in the metrics.
enum class Refusal {
    kPostLimit,
    /// A post past the game's pace of points, of medals, or the day's caps.
    kPostPace,
    kMedalPace,
    kDailyCap,
    kRegisterLimit,
    kAuthFailureLimit,
    kConnectionCap,
    kAddressCap,
    kHeaderTimeout,
    kDeadline,
    kDatabaseQueue,
    kCount,
};

/// The service's counters, read by GET /metrics in Prometheus' text format: requests by route
/// and status, a latency histogram by route, open connections and limit refusals. Lock-free,
/// so that counting costs a request next to nothing.
class Metrics {
public:
    /// The paths counted under their own name; any other path counts as "other".
    explicit Metrics(std::vector<std::string> routes);

    void observe(const std::string& path, int status, double seconds);
    void refuse(Refusal refusal) { mRefusals[static_cast<int>(refusal)].fetch_add(1, std::memory_order_relaxed); }
    void connectionOpened() { mConnections.fetch_add(1, std::memory_order_relaxed); }
    void connectionClosed() { mConnections.fetch_sub(1, std::memory_order_relaxed); }
    uint64_t refusals(Refusal refusal) const { return mRefusals[static_cast<int>(refusal)]; }

    /// The exposition text of everything counted here.
    std::string render() const;

private:
    static constexpr int kMaxRoutes = 8;
    static constexpr std::array<int, 15> kStatuses = {200, 204, 400, 401, 403, 404, 405, 413,
                                                      422, 429, 431, 500, 501, 503, 0};
    static constexpr std::array<double, 12> kBuckets = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                        0.05,   0.1,   0.25,   0.5,   1,    2.5};

    struct Route {
        std::string name;
        std::array<std::atomic<uint64_t>, kStatuses.size()> byStatus{};
        std::array<std::atomic<uint64_t>, kBuckets.size()> buckets{};
        std::atomic<uint64_t> count{0};
        std::atomic<uint64_t> sumMicros{0};
    };

    std::vector<std::string> mPaths;
    std::array<Route, kMaxRoutes> mRoutes;
    std::array<std::atomic<uint64_t>, static_cast<int>(Refusal::kCount)> mRefusals{};
    std::atomic<int64_t> mConnections{0};
};

/// One line of the exposition format: `name{labels} value`.
std::string metricLine(const std::string& name, const std::string& labels, double value);
/// A metric of one value without labels, with its HELP and TYPE lines.
std::string metricFamily(const std::string& name, const char* type, const char* help, double value);

} // namespace leaderboard
