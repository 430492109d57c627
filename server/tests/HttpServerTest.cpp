// The HTTP layer in front of the service: what it refuses to read, the connections it caps and
// closes, CORS and TLS.

#include "server/tests/support/TestHttpClient.h"
#include "server/tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {

// One request, sent byte for byte as raw text, and the status that must refuse it; what names the
// case when a check fails.
struct HygieneCase {
    const char* what;
    std::string request;
    int status;
};

// Ends after its own line break, so a case can add more headers and has to write the closing blank
// line itself.
const std::string kHost = "Host: 127.0.0.1\r\n";
// A complete second request hidden where a body would be.
const std::string kSmuggled = "GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

} // namespace

// Sends ambiguous and oversized requests one at a time and expects a single error answer and a
// closed connection for each. The close matters because, once the length of a body is in doubt,
// nobody can say where the next request on that connection starts.
TEST_F(ServerTest, RequestsThatCouldBeReadTwoWaysAreRefusedAndTheConnectionClosed)
{
    // In the case with both chunked and a length the two readings differ. By chunks the body ends
    // after the 5 bytes of the zero chunk and the hidden GET is a second request; by
    // Content-Length, which is the size of the GET plus 5, the GET is still body.
    const HygieneCase cases[] = {
        {"a transfer coding other than chunked",
         "POST /v1/register HTTP/1.1\r\n" + kHost + "Transfer-Encoding: gzip\r\n\r\n" + kSmuggled, 501},
        {"chunked not alone", "POST /v1/register HTTP/1.1\r\n" + kHost + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n",
         501},
        {"two Transfer-Encoding headers",
         "POST /v1/register HTTP/1.1\r\n" + kHost + "Transfer-Encoding: chunked\r\nTransfer-Encoding: identity\r\n\r\n0\r\n\r\n",
         400},
        {"chunked beside a length",
         "POST /v1/register HTTP/1.1\r\n" + kHost + "Transfer-Encoding: chunked\r\nContent-Length: " +
             std::to_string(kSmuggled.size() + 5) + "\r\n\r\n0\r\n\r\n" + kSmuggled,
         400},
        {"a folded header line", "GET /healthz HTTP/1.1\r\n" + kHost + "X-Note: one\r\n two\r\n\r\n", 400},
        {"a folded line with a tab", "GET /healthz HTTP/1.1\r\n" + kHost + "X-Note: one\r\n\ttwo\r\n\r\n", 400},
        {"no Host in HTTP/1.1", "GET /healthz HTTP/1.1\r\n\r\n", 400},
        {"two Host headers", "GET /healthz HTTP/1.1\r\n" + kHost + kHost + "\r\n", 400},
        {"one header over 8 KiB", "GET /healthz HTTP/1.1\r\n" + kHost + "X-Big: " + std::string(9000, 'a') + "\r\n\r\n",
         431},
        {"many headers over 8 KiB",
         [] {
             // Each added line is 24 to 26 bytes, about 10 KB for all 400, so the total passes 8
             // KiB while no single header comes near it.
             std::string request = "GET /healthz HTTP/1.1\r\n" + kHost;
             for (int i = 0; i < 400; ++i) {
                 request += "X-Header-" + std::to_string(i) + ": some value\r\n";
             }
             return request + "\r\n";
         }(),
         431},
        {"a body over 1 KiB announced", "POST /v1/register HTTP/1.1\r\n" + kHost + "Content-Length: 5000\r\n\r\n", 413},
    };
    for (const HygieneCase& bad : cases) {
        TestHttpAnswer answer = rawRequest(port(), bad.request, 5000);
        EXPECT_EQ(answer.status, bad.status) << bad.what << ": " << answer.headers << answer.body;
        EXPECT_EQ(answer.answers, 1) << bad.what << ": nothing after the refusal is read as a request";
        EXPECT_TRUE(answer.closed) << bad.what;
        EXPECT_NE(answer.body.find("\"error\""), std::string::npos) << bad.what;
    }
    // A register request carried out in spite of its error answer would show up here as a row.
    EXPECT_EQ(queryNumber("SELECT count(*) FROM players"), 0);
    // What is sound is still read: HTTP/1.0 needs no Host, and a chunked body is one body.
    EXPECT_EQ(rawRequest(port(), "GET /healthz HTTP/1.0\r\n\r\n").status, 200);
    const std::string body = "{\"country\":\"FI\"}";
    char size[16];
    // Chunk sizes are written in hexadecimal: the 16 bytes of this body are announced as 10.
    std::snprintf(size, sizeof size, "%zx", body.size());
    TestHttpAnswer chunked = rawRequest(port(), "POST /v1/register HTTP/1.1\r\n" + kHost +
                                                    "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n" + size +
                                                    "\r\n" + body + "\r\n0\r\n\r\n");
    EXPECT_EQ(chunked.status, 200) << chunked.body;
    EXPECT_EQ(queryNumber("SELECT count(*) FROM players"), 1);
}

// Tests the cap of three per address, then the cap of two in total. A surplus connection is closed
// without a byte being sent, so an empty read that ends in a close is the sign of the cap.
TEST_F(ServerTest, ConnectionsAreCappedPerAddressAndInTotal)
{
    leaderboard::Settings settings = looseSettings();
    settings.maxConnectionsPerAddress = 3;
    // The held connections send nothing for a while; a short header time-out could close them and
    // free the places this test needs taken.
    settings.headerTimeoutMs = 20000;
    startService(settings);
    std::vector<int> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(connectTo(port()));
        ASSERT_GE(held.back(), 0);
    }
    // The fourth from the same address is closed at once, unanswered.
    int surplus = connectTo(port());
    std::string received;
    EXPECT_TRUE(waitForClose(surplus, 5000, received));
    EXPECT_EQ(received, "");
    close(surplus);
    // The three held are served, and a place given back is taken again.
    ASSERT_TRUE(sendAll(held[0], "GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
    EXPECT_TRUE(waitForClose(held[0], 5000, received));
    // With position 0, rfind can match only at the very start, so the answer must begin with this
    // status.
    EXPECT_EQ(received.rfind("HTTP/1.1 200", 0), 0u) << received;
    close(held[0]);
    // Taken off the list so that the loop below does not close the same descriptor number a second
    // time.
    held.erase(held.begin());
    TestHttpAnswer answer;
    // The server may notice the closed connection a little later, so a try that meets the cap is
    // repeated, up to 50 times.
    for (int i = 0; i < 50 && answer.status != 200; ++i) {
        answer = httpRequest(port(), "GET", "/healthz");
    }
    EXPECT_EQ(answer.status, 200);
    for (int fd : held) {
        close(fd);
    }

    // Raised far above the connections opened here, so that the refusal below comes from the total
    // cap.
    settings.maxConnectionsPerAddress = 100;
    settings.maxConnections = 2;
    startService(settings);
    held = {connectTo(port()), connectTo(port())};
    surplus = connectTo(port());
    // Still holds the health answer from the first half, which would fail the check for an empty
    // read.
    received.clear();
    EXPECT_TRUE(waitForClose(surplus, 5000, received));
    EXPECT_EQ(received, "");
    close(surplus);
    for (int fd : held) {
        close(fd);
    }
    TestHttpAnswer metrics;
    for (int i = 0; i < 50 && metrics.status != 200; ++i) {
        metrics = httpRequest(port(), "GET", "/metrics");
    }
    // At least the one above (the tries to read the metrics may have met the cap too).
    const std::string counter = "leaderboard_limit_refusals_total{limit=\"connections\"} ";
    auto at = metrics.body.find(counter);
    ASSERT_NE(at, std::string::npos) << metrics.body;
    EXPECT_GE(std::stoi(metrics.body.substr(at + counter.size())), 1);
}

TEST_F(ServerTest, IncompleteHeadersAreClosedAfterTheHeaderTimeOut)
{
    leaderboard::Settings settings = looseSettings();
    settings.headerTimeoutMs = 200;
    startService(settings);
    int trickling = connectTo(port());
    ASSERT_GE(trickling, 0);
    // The Host line is ended, but the blank line that closes the headers is not sent, so the
    // server is left waiting for more of them.
    ASSERT_TRUE(sendAll(trickling, "GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    std::string received;
    EXPECT_TRUE(waitForClose(trickling, 5000, received));
    EXPECT_EQ(received, "");
    close(trickling);
    EXPECT_EQ(httpRequest(port(), "GET", "/healthz").status, 200);
}

TEST_F(ServerTest, CorsIsAnsweredForTheConfiguredOriginsOnly)
{
    const std::string preflight = "OPTIONS /v1/results HTTP/1.1\r\n" + kHost +
                                  "Access-Control-Request-Method: POST\r\n"
                                  "Access-Control-Request-Headers: authorization, content-type\r\nConnection: close\r\n";
    // Adds the Origin line and the blank line that ends the headers; the request texts it is
    // appended to leave both off.
    auto from = [](const std::string& origin) { return "Origin: " + origin + "\r\n\r\n"; };
    // None configured: no page may call.
    TestHttpAnswer refused = rawRequest(port(), preflight + from("https://play.example"));
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.headers.find("Access-Control-Allow-Origin"), std::string::npos);

    leaderboard::Settings settings = looseSettings();
    settings.corsOrigins = {"https://play.example"};
    startService(settings);
    TestHttpAnswer allowed = rawRequest(port(), preflight + from("https://play.example"));
    EXPECT_EQ(allowed.status, 204);
    EXPECT_NE(allowed.headers.find("Access-Control-Allow-Origin: https://play.example\r\n"), std::string::npos)
        << allowed.headers;
    EXPECT_NE(allowed.headers.find("Access-Control-Allow-Methods: GET, POST\r\n"), std::string::npos);
    EXPECT_NE(allowed.headers.find("Access-Control-Allow-Headers: Authorization, Content-Type"), std::string::npos);
    EXPECT_EQ(rawRequest(port(), preflight + from("https://evil.example")).status, 403);

    const std::string get = "GET /healthz HTTP/1.1\r\n" + kHost + "Connection: close\r\n";
    TestHttpAnswer answer = rawRequest(port(), get + from("https://play.example"));
    EXPECT_EQ(answer.status, 200);
    EXPECT_NE(answer.headers.find("Access-Control-Allow-Origin: https://play.example\r\n"), std::string::npos);
    // Tells caches that the answer depends on the Origin header, so that a copy made for one
    // origin is not handed to another.
    EXPECT_NE(answer.headers.find("Vary: Origin\r\n"), std::string::npos);
    // A plain request from an unlisted origin is still answered. It is the browser that keeps the
    // answer from the page when the allow header is absent.
    TestHttpAnswer other = rawRequest(port(), get + from("https://evil.example"));
    EXPECT_EQ(other.status, 200);
    EXPECT_EQ(other.headers.find("Access-Control-Allow-Origin"), std::string::npos);
}

TEST_F(ServerTest, TlsIsServedAndPlainHttpStaysOnLoopback)
{
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/brimfrost-tls-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string cert = std::string(folder) + "/cert.pem";
    const std::string key = std::string(folder) + "/key.pem";
    ASSERT_TRUE(makeTestCertificate(cert, key));
    leaderboard::Settings settings = looseSettings();
    settings.tlsCertFile = cert;
    settings.tlsKeyFile = key;
    startService(settings);
    const std::string request = "POST /v1/register HTTP/1.1\r\n" + kHost +
                                "Content-Length: 0\r\nConnection: close\r\n\r\n";
    TestHttpAnswer secure = tlsRequest(port(), cert, request);
    EXPECT_EQ(secure.status, 200) << secure.body;
    // The id differs with each registration, so the length is compared: 42 characters with an
    // empty id plus 32 for the id make 74. The country is empty because the request had no body.
    EXPECT_EQ(secure.body.size(), std::string("{\"id\":\"\",\"country\":\"\",\"name\":\"Player1234\"}").size() + 32);
    // A loopback client (a local probe) may still speak plain HTTP to the same port.
    EXPECT_EQ(httpRequest(port(), "GET", "/healthz").status, 200);
    // A client that does not trust the certificate gets nothing.
    const std::string otherCert = std::string(folder) + "/other.pem";
    ASSERT_TRUE(makeTestCertificate(otherCert, std::string(folder) + "/other-key.pem"));
    // Status 0 stands for no HTTP answer at all, as the client gave up on the certificate before
    // one could be read.
    EXPECT_EQ(tlsRequest(port(), otherCert, request).status, 0);

    // Without a certificate the service will not listen beyond loopback.
    leaderboard::Settings plain = looseSettings();
    plain.listenAddress = "0.0.0.0";
    leaderboard::Metrics metrics(leaderboard::LeaderboardService::routes());
    leaderboard::HttpServer server(plain, metrics);
    std::string error;
    // The handler can be empty because start has to fail before a request could reach it.
    EXPECT_FALSE(server.start([](leaderboard::HttpRequest, leaderboard::Respond) {}, error));
    EXPECT_NE(error.find("--tls-cert"), std::string::npos) << error;
    // Nor with a certificate that cannot be read.
    leaderboard::Settings broken = looseSettings();
    // The key is the valid one from above, so the missing certificate file is what start has to
    // fail on.
    broken.tlsCertFile = std::string(folder) + "/missing.pem";
    broken.tlsKeyFile = key;
    leaderboard::HttpServer brokenServer(broken, metrics);
    EXPECT_FALSE(brokenServer.start([](leaderboard::HttpRequest, leaderboard::Respond) {}, error));
    std::filesystem::remove_all(folder);
}
