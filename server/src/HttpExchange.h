#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace leaderboard {

/// A request as the service sees it, free of the HTTP library.
struct HttpRequest {
    std::string method;
    /// The path, without any query.
    std::string path;
    std::string authorization;
    /// The "Idempotency-Key" header: a retried post carries the key of its first try.
    std::string idempotencyKey;
    std::string body;
    std::string clientAddress;
    /// When the request must have its answer; past it the connection answers 503 by itself.
    std::chrono::steady_clock::time_point deadline;
};

/// An answer and its status; JSON unless told otherwise.
struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

/// Hands a request's answer back to its connection: call it once, from any thread, at once or
/// later. An answer that comes after the deadline's 503 is dropped.
using Respond = std::function<void(HttpResponse)>;

} // namespace leaderboard
