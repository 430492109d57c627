/*
 * A small blocking HTTP client over raw sockets, so that tests can also send malformed or
 * pipelined text. httpRequest composes a request and hands it to rawRequest, which sends it and
 * collects bytes until the server closes or time runs out; tlsRequest does the same through
 * OpenSSL. Both paths end in parseAnswer, which works on the whole received text. The end of an
 * answer is recognised by the close, which is why httpRequest asks for "Connection: close".
 */
#include "server/tests/support/TestHttpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdlib>

// Returns a connected loopback socket that the caller must close, or -1.
int connectTo(uint16_t port)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const std::string& text)
{
    std::size_t sent = 0;
    while (sent < text.size()) {
        // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a peer that has
        // closed into an error here instead of a SIGPIPE that would end the test process.
        ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// True once the peer has closed or reset the connection, false on timeout. Bytes that came before
// either end are left in `received`.
bool waitForClose(int fd, int timeoutMs, std::string& received)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // The time left is worked out anew on each pass, so a server that trickles bytes cannot
        // stretch the wait.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        char buffer[4096];
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return true;
        }
        received.append(buffer, static_cast<std::size_t>(n));
    }
}

namespace {

// The first answer of `received`; the others are only counted.
TestHttpAnswer parseAnswer(const std::string& received, bool closed)
{
    TestHttpAnswer answer;
    answer.closed = closed;
    std::size_t at = 0;
    while (received.compare(at, 7, "HTTP/1.") == 0) {
        auto headerEnd = received.find("\r\n\r\n", at);
        if (headerEnd == std::string::npos) {
            break;
        }
        // Keeps the line break of the last header, so every header line ends in one and can be
        // searched for whole.
        std::string headers = received.substr(at, headerEnd + 2 - at);
        auto length = headers.find("Content-Length: ");
        // "Content-Length: " is 16 characters long, and stoul stops at the line break after the
        // number. Without the header the body counts as empty.
        std::size_t bodyLength = length == std::string::npos ? 0 : std::stoul(headers.substr(length + 16));
        if (++answer.answers == 1) {
            // "HTTP/1.1 " takes nine characters, so the three digits of the status start at index
            // 9.
            answer.status = std::stoi(headers.substr(9, 3));
            answer.headers = headers;
            answer.body = received.substr(headerEnd + 4, bodyLength);
        }
        // Steps over the blank line and the body, to where the next pipelined answer would begin.
        at = headerEnd + 4 + bodyLength;
    }
    return answer;
}

} // namespace

TestHttpAnswer rawRequest(uint16_t port, const std::string& text, int timeoutMs)
{
    int fd = connectTo(port);
    if (fd < 0) {
        return {};
    }
    std::string received;
    // If sending fails nothing is read, and the answer comes back empty and not closed.
    bool closed = sendAll(fd, text) && waitForClose(fd, timeoutMs, received);
    close(fd);
    return parseAnswer(received, closed);
}

TestHttpAnswer httpRequest(uint16_t port, const std::string& method, const std::string& target,
                           const std::string& bearer, const std::string& body, const std::string& headers)
{
    // The caller's extra headers go in as they are, so each must bring its own line break.
    std::string request = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers;
    if (!bearer.empty()) {
        request += "Authorization: Bearer " + bearer + "\r\n";
    }
    // A POST without a body still announces a length of 0.
    if (!body.empty() || method == "POST") {
        request += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    }
    return rawRequest(port, request + "\r\n" + body);
}

// Has no timeout of its own: reading goes on until the server ends the connection, so `text`
// should ask for that.
TestHttpAnswer tlsRequest(uint16_t port, const std::string& caFile, const std::string& text)
{
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    std::string received;
    bool closed = false;
    int fd = -1;
    if (SSL_CTX_load_verify_locations(context, caFile.c_str(), nullptr) == 1 && (fd = connectTo(port)) >= 0) {
        SSL* ssl = SSL_new(context);
        // The handshake succeeds only if the certificate is vouched for by `caFile` and also names
        // this address.
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), "127.0.0.1");
        SSL_set_fd(ssl, fd);
        if (SSL_connect(ssl) == 1 && SSL_write(ssl, text.data(), static_cast<int>(text.size())) > 0) {
            char buffer[4096];
            int n = 0;
            while ((n = SSL_read(ssl, buffer, sizeof buffer)) > 0) {
                received.append(buffer, static_cast<std::size_t>(n));
            }
            closed = true;
        }
        SSL_free(ssl);
    }
    // SSL_set_fd does not hand over ownership, so SSL_free leaves the socket open.
    if (fd >= 0) {
        close(fd);
    }
    SSL_CTX_free(context);
    return parseAnswer(received, closed);
}

bool makeTestCertificate(const std::string& certFile, const std::string& keyFile)
{
    // The certificate is self-signed, so the same file can serve as `caFile` in tlsRequest, whose
    // address check needs the IP entry among the alternative names. "-nodes" leaves the key
    // without a passphrase, so nothing prompts for one.
    std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 "
                          "-subj /CN=localhost -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '" +
                          keyFile + "' -out '" + certFile + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}
