/*
 * Counts answered requests by route, status and duration, and writes these and the other figures
 * as Prometheus text. The constructor fixes the route slots; after that observe only adds to
 * atomic counters, so request threads need no lock. render reads the counters one by one while
 * they may still be moving, so its text is not a snapshot of one instant.
 */
#include "server/src/Metrics.h"

#include <algorithm>
#include <cstdio>

namespace leaderboard {

namespace {

// In the order of Refusal, whose values index it in render; the assertion below checks the count,
// not the order.
const char* const kRefusalNames[] = {
    "post",         "post_pace",    "medal_pace",   "daily_cap", "register", "auth_failure", "connections",
    "connections_per_address",      "header_timeout", "deadline", "database_queue",
};
static_assert(std::size(kRefusalNames) == static_cast<std::size_t>(Refusal::kCount));

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

} // namespace

// Labels come ready formatted: limit="post" with 3 gives name{limit="post"} 3, and empty labels
// leave the braces out.
std::string metricLine(const std::string& name, const std::string& labels, double value)
{
    return name + (labels.empty() ? "" : "{" + labels + "}") + " " + number(value) + "\n";
}

// For a family of one sample. HELP and TYPE may stand only once per family, so render writes them
// itself for those with labels.
std::string metricFamily(const std::string& name, const char* type, const char* help, double value)
{
    return "# HELP " + name + " " + help + "\n# TYPE " + name + " " + type + "\n" + metricLine(name, "", value);
}

Metrics::Metrics(std::vector<std::string> routes) : mPaths(std::move(routes))
{
    // Keeps one slot free for "other". Paths cut off here are counted there, as observe no longer
    // finds them.
    mPaths.resize(std::min<std::size_t>(mPaths.size(), kMaxRoutes - 1));
    for (std::size_t i = 0; i < mPaths.size(); ++i) {
        mRoutes[i].name = mPaths[i];
    }
    mRoutes[mPaths.size()].name = "other";
}

void Metrics::observe(const std::string& path, int status, double seconds)
{
    std::size_t index = std::find(mPaths.begin(), mPaths.end(), path) - mPaths.begin();
    Route& route = mRoutes[index];
    // The search stops before the last entry, so an unlisted status lands in that one.
    std::size_t statusIndex = std::find(kStatuses.begin(), kStatuses.end() - 1, status) - kStatuses.begin();
    route.byStatus[statusIndex].fetch_add(1, std::memory_order_relaxed);
    // Finds the first bound not below the time, so a time equal to a bound counts within it, as
    // "le" demands. A time above the last bound enters no bucket, only the count.
    std::size_t bucket = std::lower_bound(kBuckets.begin(), kBuckets.end(), seconds) - kBuckets.begin();
    if (bucket < kBuckets.size()) {
        route.buckets[bucket].fetch_add(1, std::memory_order_relaxed);
    }
    route.count.fetch_add(1, std::memory_order_relaxed);
    // Kept as whole microseconds: 0.25 s adds 250000, and render divides back to seconds.
    route.sumMicros.fetch_add(static_cast<uint64_t>(seconds * 1e6), std::memory_order_relaxed);
}

std::string Metrics::render() const
{
    std::string text = "# HELP leaderboard_http_requests_total Requests answered, by route and status.\n"
                       "# TYPE leaderboard_http_requests_total counter\n";
    for (std::size_t r = 0; r <= mPaths.size(); ++r) {
        const Route& route = mRoutes[r];
        for (std::size_t s = 0; s < kStatuses.size(); ++s) {
            if (uint64_t n = route.byStatus[s]) {
                std::string status = kStatuses[s] ? std::to_string(kStatuses[s]) : "other";
                text += metricLine("leaderboard_http_requests_total",
                                   "route=\"" + route.name + "\",status=\"" + status + "\"", double(n));
            }
        }
    }
    text += "# HELP leaderboard_http_request_duration_seconds Time from a request's headers to its answer.\n"
            "# TYPE leaderboard_http_request_duration_seconds histogram\n";
    for (std::size_t r = 0; r <= mPaths.size(); ++r) {
        const Route& route = mRoutes[r];
        std::string label = "route=\"" + route.name + "\"";
        // observe puts a request in one bucket, while the format wants running totals: 3, 2 and 0
        // are written as 3, 5 and 5.
        uint64_t cumulative = 0;
        for (std::size_t b = 0; b < kBuckets.size(); ++b) {
            cumulative += route.buckets[b];
            text += metricLine("leaderboard_http_request_duration_seconds_bucket",
                               label + ",le=\"" + number(kBuckets[b]) + "\"", double(cumulative));
        }
        text += metricLine("leaderboard_http_request_duration_seconds_bucket", label + ",le=\"+Inf\"",
                           double(route.count));
        text += metricLine("leaderboard_http_request_duration_seconds_sum", label, route.sumMicros / 1e6);
        text += metricLine("leaderboard_http_request_duration_seconds_count", label, double(route.count));
    }
    text += metricFamily("leaderboard_http_connections", "gauge", "Connections open now.", double(mConnections));
    text += "# HELP leaderboard_limit_refusals_total Requests and connections turned away by a limit.\n"
            "# TYPE leaderboard_limit_refusals_total counter\n";
    // Limits are written even at zero, unlike the statuses above.
    for (int i = 0; i < static_cast<int>(Refusal::kCount); ++i) {
        text += metricLine("leaderboard_limit_refusals_total", "limit=\"" + std::string(kRefusalNames[i]) + "\"",
                           double(mRefusals[i]));
    }
    return text;
}

} // namespace leaderboard
