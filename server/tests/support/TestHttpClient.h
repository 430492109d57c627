#pragma once

#include <cstdint>
#include <string>

/// An answer as the test sees it: the status (0 when no answer came) and the body.
struct TestHttpAnswer {
    int status = 0;
    std::string body;
};

/// One HTTP/1.1 request to 127.0.0.1:`port` on a new connection; an empty `bearer` sends no
/// Authorization header. `headers` are more header lines, each ending in CRLF.
TestHttpAnswer httpRequest(uint16_t port, const std::string& method, const std::string& target,
                           const std::string& bearer = {}, const std::string& body = {},
                           const std::string& headers = {});

/// A connection to 127.0.0.1:`port` (or -1), for tests that speak slowly on purpose.
int connectTo(uint16_t port);
/// Sends all of `text`; false when the peer is gone.
bool sendAll(int fd, const std::string& text);
/// Reads until the peer closes or `timeoutMs` passes; true when it closed.
bool waitForClose(int fd, int timeoutMs, std::string& received);
