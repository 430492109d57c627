#pragma once

#include "server/src/HttpExchange.h"
#include "server/src/Settings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace leaderboard {

/// HTTP/1.1 with keep-alive on Boost.Beast: reads each request (at most 1 KiB of body, within
/// the I/O time-out, so slow or half-open connections cannot hold it), hands it to the
/// handler on one of the request threads and writes the JSON answer.
class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    static constexpr std::size_t kMaxBodyBytes = 1024;

    HttpServer(const Settings& settings, Handler handler);
    ~HttpServer();

    /// Listens and starts the request threads; false with the reason in `error`.
    bool start(std::string& error);
    /// The port listened on (the chosen one when the settings asked for 0).
    uint16_t port() const;
    /// Stops accepting, closes every connection and joins the threads.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace leaderboard
