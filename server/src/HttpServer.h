#pragma once

#include "server/src/HttpExchange.h"
#include "server/src/Metrics.h"
#include "server/src/Settings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace leaderboard {

/// HTTP/1.1 with keep-alive on Boost.Beast, over TLS when a certificate is set (plain HTTP then
/// only from loopback clients; without one it listens on loopback only). Accepts on a thread of
/// its own, caps connections in total and by address, reads each request (headers within the
/// header time-out, at most 8 KiB of them and 1 KiB of body), refuses what could be read two
/// ways (a transfer coding other than chunked, obs-fold, a missing Host), hands the request to
/// the handler on one of its event loops and writes the answer, or 503 at the request's deadline.
/// Answers CORS preflights for the configured origins. Counts everything into the metrics.
class HttpServer {
public:
    using Handler = std::function<void(HttpRequest, Respond)>;
    static constexpr std::size_t kMaxBodyBytes = 1024;
    static constexpr std::size_t kMaxHeaderBytes = 8192;

    HttpServer(const Settings& settings, Metrics& metrics);
    ~HttpServer();

    /// Listens and starts the threads; false with the reason in `error`.
    bool start(Handler handler, std::string& error);
    /// The port listened on (the chosen one when the settings asked for 0).
    uint16_t port() const;
    /// Stops accepting, stops the event loops (dropping their connections) and joins the
    /// threads. Answers handed over later go nowhere; the loops themselves go with this object.
    void stop();

    /// What the connections share; known only to the server's own source.
    struct Impl;

private:
    std::unique_ptr<Impl> mImpl;
};

} // namespace leaderboard
