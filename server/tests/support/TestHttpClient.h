#pragma once

#include <cstdint>
#include <string>

/// An answer as the test sees it: the status (0 when no answer came), the header lines and the
/// body; `answers` counts the status lines that came (a second one would be a request smuggled
/// through), `closed` whether the service closed the connection.
struct TestHttpAnswer {
    int status = 0;
    std::string headers;
    std::string body;
    int answers = 0;
    bool closed = false;
};

/// One HTTP/1.1 request to 127.0.0.1:`port` on a new connection; an empty `bearer` sends no
/// Authorization header. `headers` are more header lines, each ending in CRLF.
TestHttpAnswer httpRequest(uint16_t port, const std::string& method, const std::string& target,
                           const std::string& bearer = {}, const std::string& body = {},
                           const std::string& headers = {});
/// Sends `text` as it is on a new connection and reads until the service closes it (or
/// `timeoutMs` passes); the first answer.
TestHttpAnswer rawRequest(uint16_t port, const std::string& text, int timeoutMs = 10000);
/// The same over TLS, trusting only the certificate in `caFile` for 127.0.0.1.
TestHttpAnswer tlsRequest(uint16_t port, const std::string& caFile, const std::string& text);
/// Makes a self-signed certificate for 127.0.0.1 and localhost (the openssl tool); false on failure.
bool makeTestCertificate(const std::string& certFile, const std::string& keyFile);

/// A connection to 127.0.0.1:`port` (or -1), for tests that speak slowly on purpose.
int connectTo(uint16_t port);
/// Sends all of `text`; false when the peer is gone.
bool sendAll(int fd, const std::string& text);
/// Reads until the peer closes or `timeoutMs` passes; true when it closed.
bool waitForClose(int fd, int timeoutMs, std::string& received);
