#pragma once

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
};

/// A JSON answer and its status.
struct HttpResponse {
    int status = 200;
    std::string body;
};

} // namespace leaderboard
