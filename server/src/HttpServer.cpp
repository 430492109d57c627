/*
 * Serves HTTP, or HTTPS when a certificate is set, on one or more event loops with one thread
 * each. start opens the acceptor, whose own thread counts each new socket against the caps and
 * gives it to the next loop; with TLS on, a Detector first looks at the opening bytes. A Session
 * then goes through startRequest, readHeader, onHeader, dispatch, write and onWrite for one
 * request after another until the connection closes. Handlers may answer from any thread, but the
 * answer is carried back to the session's loop, so session state needs no lock.
 */
#include "server/src/HttpServer.h"

#include "server/src/ConnectionCaps.h"

#include "stage/base/Log.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <sched.h>
#include <strings.h>
#include <sys/resource.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace leaderboard {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

namespace {

const char* kTag = "Leaderboard HTTP";
// Files kept for what is not a connection: the database's, the listener, the log.
constexpr long kReservedFiles = 64;
constexpr std::size_t kReadChunk = 4096;
const char* kPreflightHeaders = "Authorization, Content-Type, Idempotency-Key";

// The reason goes in unescaped, so it must hold no quote, backslash or control character; the
// callers here pass literals.
std::string errorJson(const char* reason)
{
    return std::string("{\"error\":\"") + reason + "\"}";
}

// The client's address as the limits count it: an IPv4 client on an IPv6 socket as IPv4.
asio::ip::address clientAddress(const tcp::socket& socket)
{
    beast::error_code ec;
    asio::ip::address address = socket.remote_endpoint(ec).address();
    if (!ec && address.is_v6() && address.to_v6().is_v4_mapped()) {
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    // A peer that has already gone yields the unspecified address, so such sockets share one
    // per-address count.
    return ec ? asio::ip::address() : address;
}

bool isOutOfFiles(const beast::error_code& ec)
{
    // ENFILE, the system-wide limit on open files, is compared by its raw value; the asio names
    // cover the per-process limit and the lack of buffers or memory.
    return ec == asio::error::no_descriptors || ec == asio::error::no_buffer_space || ec == asio::error::no_memory ||
           ec.value() == ENFILE;
}

int usableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // Counts the cores this process is allowed to run on, not those of the machine, and falls back
    // to one loop if the mask cannot be read.
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? std::max(1, CPU_COUNT(&cores)) : 1;
}

// Raises the open-file limit as far as this process may, and says how many connections fit.
int connectionsThatFit(int wanted)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return wanted;
    }
    if (limit.rlim_cur < limit.rlim_max) {
        // Raised on a copy, so that if setrlimit fails the sum below still uses the limit really
        // in force.
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            limit = raised;
        }
    }
    // Must come before the subtraction: the unlimited marker is a huge unsigned value that would
    // not survive the cast to long.
    if (limit.rlim_cur == RLIM_INFINITY) {
        return wanted;
    }
    // With a limit of 4096 and 10000 wanted, 4096 - 64 = 4032 connections fit; with 1000 wanted
    // the answer is 1000. A limit below the reserve still gives 1. `wanted` must be at least 1, as
    // clamp needs its bounds in order.
    return static_cast<int>(std::clamp<long>(static_cast<long>(limit.rlim_cur) - kReservedFiles, 1, wanted));
}

} // namespace

// Members are destroyed in reverse order, so the order of declaration matters: the acceptor and
// its timer go before acceptContext, and the guards before the contexts they hold open.
struct HttpServer::Impl {
    Impl(const Settings& settings, Metrics& metrics)
        : settings(settings),
          metrics(metrics),
          caps(connectionsThatFit(settings.maxConnections), settings.maxConnectionsPerAddress)
    {
        int loops = settings.threads > 0 ? settings.threads : usableCores();
        for (int i = 0; i < loops; ++i) {
            // The hint of 1 tells asio that a single thread runs this loop, which is what start
            // sets up.
            contexts.push_back(std::make_unique<asio::io_context>(1));
        }
    }

    bool allowsOrigin(const std::string& origin) const
    {
        // An exact string match. A request without an Origin header arrives here as an empty
        // string and is never matched, so it gets no cross-origin headers.
        return !origin.empty() &&
               std::find(settings.corsOrigins.begin(), settings.corsOrigins.end(), origin) != settings.corsOrigins.end();
    }

    bool startTls(std::string& error);
    void accept();
    void admit(tcp::socket socket);

    Settings settings;
    // Held by reference and still used when the last sessions are destroyed, so the metrics must
    // outlive the server.
    Metrics& metrics;
    Handler handler;
    // Before the loops: the connections they drop on the way out still give their places back.
    ConnectionCaps caps;
    // Empty means plain HTTP; admit and start use it as the switch between the two modes.
    std::optional<ssl::context> tls;
    asio::io_context acceptContext{1};
    tcp::acceptor acceptor{acceptContext};
    asio::steady_timer acceptPause{acceptContext};
    // Remembers that the pause was logged, so a long shortage gives one line when it starts and
    // one when it ends. Touched only from the accept chain.
    bool acceptPaused = false;
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
    std::size_t nextContext = 0;
    std::vector<std::thread> threads;
};

namespace {

// One connection: reads a request, answers it, and again while the client keeps it alive.
// Everything it does runs on its own event loop; answers from elsewhere are handed over to it.
template <typename Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    // Takes over bytes already read from the socket, which a Detector leaves in `buffer`, and the
    // admission, whose lifetime is tied to the session's.
    Session(HttpServer::Impl& server, Stream stream, beast::flat_buffer buffer,
            std::unique_ptr<ConnectionCaps::Admission> admission)
        : mServer(server),
          mStream(std::move(stream)),
          mBuffer(std::move(buffer)),
          mAdmission(std::move(admission)),
          mDeadline(mStream.get_executor())
    {
        mServer.metrics.connectionOpened();
    }

    ~Session() { mServer.metrics.connectionClosed(); }

    void run()
    {
        // Called from the acceptor's thread when TLS is off, so the first step must hop to the
        // connection's own loop. The captured pointer keeps the session alive, as it does in each
        // asynchronous step below.
        asio::dispatch(mStream.get_executor(), [self = this->shared_from_this()] { self->begin(); });
    }

private:
    beast::tcp_stream& tcpStream() { return beast::get_lowest_layer(mStream); }

    void begin()
    {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            startRequest();
        } else {
            // The handshake gets a time-out of its own, of the same length as the headers';
            // startRequest then sets it afresh.
            tcpStream().expires_after(std::chrono::milliseconds(mServer.settings.headerTimeoutMs));
            // The Detector has already taken the first handshake bytes off the socket, so they are
            // fed in from mBuffer. What the handshake used is dropped afterwards, or it would be
            // read as the start of a request.
            mStream.async_handshake(ssl::stream_base::server, mBuffer.data(),
                                    [self = this->shared_from_this()](beast::error_code ec, std::size_t used) {
                                        if (ec) {
                                            self->close();
                                            return;
                                        }
                                        self->mBuffer.consume(used);
                                        self->startRequest();
                                    });
        }
    }

    void startRequest()
    {
        // A parser serves a single message, so each request gets a new one. mBuffer is not
        // cleared: it may already hold the start of the next request.
        mParser.emplace();
        mParser->header_limit(HttpServer::kMaxHeaderBytes);
        mParser->body_limit(HttpServer::kMaxBodyBytes);
        mPath.clear();
        mOrigin.clear();
        mStarted = SteadyClock::now();
        // The whole of the headers within the header time-out, however slowly they trickle in.
        tcpStream().expires_after(std::chrono::milliseconds(mServer.settings.headerTimeoutMs));
        readHeader();
    }

    void readHeader()
    {
        // Searches the buffer before reading, because a pipelined request may be there whole and
        // no further bytes may come. Calls itself after each read until the blank line turns up.
        std::string_view data(static_cast<const char*>(mBuffer.data().data()), mBuffer.size());
        std::size_t end = data.substr(0, HttpServer::kMaxHeaderBytes + 4).find("\r\n\r\n");
        if (end != std::string_view::npos) {
            // Keeps the CRLF of the last header line and leaves out the blank one. For a
            // 14-character request line and the line "Host: a", end is 14 + 2 + 7 = 23 and `raw`
            // has 25 characters.
            onHeader(data.substr(0, end + 2));
            return;
        }
        // Tested only once no blank line was found: a buffer over the limit may be short headers
        // followed by a body or another request.
        if (data.size() >= HttpServer::kMaxHeaderBytes) {
            refuse(431, "the headers are over 8 KiB");
            return;
        }
        mStream.async_read_some(mBuffer.prepare(kReadChunk),
                                [self = this->shared_from_this()](beast::error_code ec, std::size_t read) {
                                    // Committed before the error is looked at, so that the size
                                    // test below counts what did arrive.
                                    self->mBuffer.commit(read);
                                    if (ec) {
                                        // Counted as a refusal only if part of a request had come.
                                        // An empty buffer means a kept-alive connection that
                                        // simply stayed idle.
                                        if (ec == beast::error::timeout && self->mBuffer.size() > 0) {
                                            self->mServer.metrics.refuse(Refusal::kHeaderTimeout);
                                        }
                                        self->close();
                                        return;
                                    }
                                    self->readHeader();
                                });
    }

    // `raw` is the request line and the header lines, each with its CRLF, as they came.
    void onHeader(std::string_view raw)
    {
        // The request's time runs from its header, not from when a kept-alive connection began
        // waiting for it: an idle connection's next request gets its whole deadline.
        mStarted = SteadyClock::now();
        // A line folded onto the previous one reads differently to different parsers.
        if (raw.find("\r\n ") != std::string_view::npos || raw.find("\r\n\t") != std::string_view::npos) {
            refuse(400, "folded header lines are not accepted");
            return;
        }
        beast::error_code ec;
        // Parses the header and leaves any body bytes in mBuffer for async_read. `raw` points into
        // that buffer, so it must not be used once consume has run.
        std::size_t used = mParser->put(mBuffer.data(), ec);
        mBuffer.consume(used);
        if (ec == http::error::header_limit) {
            refuse(431, "the headers are over 8 KiB");
            return;
        }
        // A Content-Length over the limit is caught here, before the body is read; a chunked body
        // can only be caught in onBody.
        if (ec == http::error::body_limit) {
            refuse(413, "the body is over 1 KiB");
            return;
        }
        if (ec || !mParser->is_header_done()) {
            refuse(400, "malformed HTTP request");
            return;
        }
        const auto& message = mParser->get();
        std::string_view target = message.target();
        // "/scores?limit=5" becomes "/scores". Without a question mark find gives npos and the
        // whole target is kept. Path and origin are stored before the checks below, so that those
        // refusals carry them into the metrics and the headers.
        mPath = std::string(target.substr(0, target.find('?')));
        mOrigin = std::string(message[http::field::origin]);
        const std::size_t hosts = message.count(http::field::host);
        // HTTP/1.0, version 10 here, may leave the header out; from 1.1 on it is required. Two are
        // refused in either version, since it would be unclear which one counts.
        if (hosts > 1 || (hosts == 0 && message.version() >= 11)) {
            refuse(400, "a request needs exactly one Host header");
            return;
        }
        // Only chunked, and never beside a length: anything else would let a proxy in front and
        // this service disagree on where the body ends.
        if (message.count(http::field::transfer_encoding) > 0) {
            std::string_view coding = message[http::field::transfer_encoding];
            while (!coding.empty() && (coding.back() == ' ' || coding.back() == '\t')) {
                coding.remove_suffix(1);
            }
            // The length is compared first, so strncasecmp stays inside the view, which has no
            // terminating zero. "Chunked" passes in any case, while "gzip, chunked" has 13
            // characters and is refused.
            if (message.count(http::field::transfer_encoding) > 1 || coding.size() != 7 ||
                strncasecmp(coding.data(), "chunked", 7) != 0) {
                refuse(501, "only the chunked transfer coding is supported");
                return;
            }
            if (message.count(http::field::content_length) > 0) {
                refuse(400, "Transfer-Encoding and Content-Length together");
                return;
            }
        }
        // A request without a body is complete after its header, and waiting for a read would only
        // stall it.
        if (mParser->is_done()) {
            dispatch();
            return;
        }
        // Replaces what is left of the header time-out: the body as a whole gets ioTimeoutMs.
        tcpStream().expires_after(std::chrono::milliseconds(mServer.settings.ioTimeoutMs));
        http::async_read(mStream, mBuffer, *mParser,
                         [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->onBody(ec); });
    }

    void onBody(beast::error_code ec)
    {
        if (ec == http::error::body_limit) {
            refuse(413, "the body is over 1 KiB");
        } else if (ec == beast::error::timeout || ec == http::error::end_of_stream || ec == asio::error::eof ||
                   ec == asio::error::connection_reset || ec == asio::error::operation_aborted) {
            close();
        } else if (ec) {
            refuse(400, "malformed HTTP request");
        } else {
            dispatch();
        }
    }

    void dispatch()
    {
        // While the handler works, mDeadline alone limits the wait; write sets the stream's
        // time-out again for the answer.
        tcpStream().expires_never();
        const auto& message = mParser->get();
        mKeepAlive = message.keep_alive();
        mVersion = message.version();
        if (message.method() == http::verb::options) {
            preflight(message);
            return;
        }
        HttpRequest request;
        request.method = std::string(message.method_string());
        request.path = mPath;
        request.authorization = std::string(message[http::field::authorization]);
        request.idempotencyKey = std::string(message["Idempotency-Key"]);
        request.body = message.body();
        request.clientAddress = mAdmission->address();
        // Counted from the header, so the time spent reading the body is included. With a deadline
        // of 2000 ms and a body that took 300 ms, the handler has 1700 ms left.
        request.deadline = mStarted + std::chrono::milliseconds(mServer.settings.requestDeadlineMs);
        // Numbers the request, so that a late answer to request 1 that arrives while request 2 is
        // open has the wrong number and is dropped by complete.
        const uint64_t generation = ++mGeneration;
        mAnswered = false;
        mDeadline.expires_at(request.deadline);
        mDeadline.async_wait([self = this->shared_from_this(), generation](beast::error_code ec) {
            if (!ec) {
                self->complete(generation, {503, errorJson("no answer in time, try again later")}, true);
            }
        });
        // Each copy holds the session, so a late answer still finds its stream. The holder must
        // let go of it before the server is destroyed, because the session's destructor uses
        // mServer.
        Respond respond = [self = this->shared_from_this(), generation](HttpResponse response) {
            // Runs at once when the handler answers on this loop, and is queued on it when called
            // from another thread; either way mAnswered is touched by one thread only.
            asio::dispatch(self->mStream.get_executor(), [self, generation, response = std::move(response)]() mutable {
                self->complete(generation, std::move(response), false);
            });
        };
        try {
            mServer.handler(std::move(request), std::move(respond));
        } catch (const std::exception& e) {
            // Nothing a request carries may take the service down with it.
            stage::logInfo(kTag, "request failed: %s", e.what());
            // Does nothing if the handler had already answered before it threw.
            complete(generation, {500, errorJson("internal error")}, false);
        }
    }

    void complete(uint64_t generation, HttpResponse response, bool atDeadline)
    {
        // The handler's answer and the deadline race, and the first one wins. Cancelling the timer
        // is not enough by itself, since its call-back may already be queued with no error.
        if (generation != mGeneration || mAnswered) {
            return;
        }
        mAnswered = true;
        if (atDeadline) {
            mServer.metrics.refuse(Refusal::kDeadline);
        } else {
            mDeadline.cancel();
        }
        answer(std::move(response), mKeepAlive);
    }

    // Answers on the loop itself, without the handler or the deadline timer. An OPTIONS request
    // that names no method to be allowed is no preflight and gets the same 403 as an unknown
    // origin.
    void preflight(const http::request<http::string_body>& message)
    {
        if (!mServer.allowsOrigin(mOrigin) || message[http::field::access_control_request_method].empty()) {
            answer({403, errorJson("this origin may not call the service")}, mKeepAlive);
            return;
        }
        // The empty content type makes write leave that header out, as a 204 has no body.
        HttpResponse response{204, "", ""};
        mResponse = {};
        mResponse.set(http::field::access_control_allow_methods, "GET, POST");
        mResponse.set(http::field::access_control_allow_headers, kPreflightHeaders);
        mResponse.set(http::field::access_control_max_age, "600");
        // Calls write directly, since answer would clear the headers just set.
        write(std::move(response), mKeepAlive);
    }

    // A request that cannot be read safely: answered, and the connection closed.
    void refuse(int status, const char* reason)
    {
        tcpStream().expires_never();
        // The request's own version may never have been parsed, or be left from the previous
        // request, so the answer is given as HTTP/1.1. Passing false for keepAlive matters: the
        // end of a refused request is unknown, and the next bytes could be mistaken for a new one.
        mVersion = 11;
        answer({status, errorJson(reason)}, false);
    }

    void answer(HttpResponse response, bool keepAlive)
    {
        mResponse = {};
        write(std::move(response), keepAlive);
    }

    // Writes `response` over whatever headers mResponse already holds.
    void write(HttpResponse response, bool keepAlive)
    {
        // Measured up to the start of the write, so a slow client does not lengthen it. A refusal
        // made before the target was parsed is recorded with an empty path.
        double seconds = std::chrono::duration<double>(SteadyClock::now() - mStarted).count();
        mServer.metrics.observe(mPath, response.status, seconds);
        mResponse.version(mVersion);
        mResponse.result(static_cast<http::status>(response.status));
        if (!response.contentType.empty()) {
            mResponse.set(http::field::content_type, response.contentType);
        }
        mResponse.set(http::field::cache_control, "no-store");
        if (mServer.allowsOrigin(mOrigin)) {
            mResponse.set(http::field::access_control_allow_origin, mOrigin);
        }
        // Sent even when this origin is not allowed, because the answer's headers depend on the
        // origin as soon as a list is configured.
        if (!mServer.settings.corsOrigins.empty()) {
            mResponse.set(http::field::vary, "Origin");
        }
        mResponse.keep_alive(keepAlive);
        mResponse.body() = std::move(response.body);
        // Sets the length from the body, so it must come after the body is in place.
        mResponse.prepare_payload();
        tcpStream().expires_after(std::chrono::milliseconds(mServer.settings.ioTimeoutMs));
        // The message is written from mResponse, which therefore has to be a member and stay
        // unchanged until onWrite.
        http::async_write(mStream, mResponse,
                          [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->onWrite(ec); });
    }

    void onWrite(beast::error_code ec)
    {
        if (ec || !mResponse.keep_alive()) {
            close();
            return;
        }
        // Goes straight to the next request; bytes the client sent ahead are still in mBuffer and
        // are looked at first.
        startRequest();
    }

    // Closes at the socket level, for TLS too, without a closing exchange. Errors are ignored
    // because the peer may have gone first. Cancelling the timer releases the session pointer its
    // wait holds, so the session need not linger until the deadline.
    void close()
    {
        beast::error_code ignored;
        tcpStream().socket().shutdown(tcp::socket::shutdown_both, ignored);
        tcpStream().close();
        mDeadline.cancel();
    }

    HttpServer::Impl& mServer;
    Stream mStream;
    beast::flat_buffer mBuffer;
    std::unique_ptr<ConnectionCaps::Admission> mAdmission;
    std::optional<http::request_parser<http::string_body>> mParser;
    http::response<http::string_body> mResponse;
    asio::steady_timer mDeadline;
    std::string mPath;
    std::string mOrigin;
    SteadyClock::time_point mStarted;
    // Together with mAnswered this decides whether an answer still counts. mAnswered starts as
    // true because there is nothing to answer before the first dispatch.
    uint64_t mGeneration = 0;
    bool mAnswered = true;
    bool mKeepAlive = false;
    unsigned mVersion = 11;
};

using PlainSession = Session<beast::tcp_stream>;
using TlsSession = Session<beast::ssl_stream<beast::tcp_stream>>;

// With TLS on, the first bytes tell a TLS client from a plain one; plain HTTP is taken only
// from loopback clients (a local probe or proxy), never across the network.
class Detector : public std::enable_shared_from_this<Detector> {
public:
    Detector(HttpServer::Impl& server, tcp::socket socket, std::unique_ptr<ConnectionCaps::Admission> admission,
             bool loopback)
        : mServer(server), mStream(std::move(socket)), mAdmission(std::move(admission)), mLoopback(loopback)
    {
    }

    void run()
    {
        // Comes from the acceptor's thread, so it moves to the connection's loop first. The
        // time-out also covers a client that connects and sends nothing.
        asio::dispatch(mStream.get_executor(), [self = shared_from_this()] {
            self->mStream.expires_after(std::chrono::milliseconds(self->mServer.settings.headerTimeoutMs));
            beast::async_detect_ssl(self->mStream, self->mBuffer,
                                    [self](beast::error_code ec, bool isTls) { self->onDetect(ec, isTls); });
        });
    }

private:
    void onDetect(beast::error_code ec, bool isTls)
    {
        // Closed without an HTTP answer. The admission was not handed on, so it goes with the
        // Detector when the last pointer to it is dropped.
        if (ec || (!isTls && !mLoopback)) {
            beast::error_code ignored;
            mStream.socket().shutdown(tcp::socket::shutdown_both, ignored);
            mStream.close();
            return;
        }
        // Stream, buffer and admission all move to the session, leaving the Detector empty. The
        // buffer must go along, since it holds the bytes that detection took off the socket.
        if (isTls) {
            std::make_shared<TlsSession>(mServer, beast::ssl_stream<beast::tcp_stream>(std::move(mStream), *mServer.tls),
                                         std::move(mBuffer), std::move(mAdmission))
                ->run();
        } else {
            std::make_shared<PlainSession>(mServer, std::move(mStream), std::move(mBuffer), std::move(mAdmission))
                ->run();
        }
    }

    HttpServer::Impl& mServer;
    beast::tcp_stream mStream;
    beast::flat_buffer mBuffer;
    std::unique_ptr<ConnectionCaps::Admission> mAdmission;
    bool mLoopback;
};

} // namespace

bool HttpServer::Impl::startTls(std::string& error)
{
    // True when exactly one of the two files is named. With neither, the function succeeds and
    // leaves `tls` empty, which means plain HTTP.
    if (settings.tlsCertFile.empty() != settings.tlsKeyFile.empty()) {
        error = "a TLS certificate needs its key and a key its certificate";
        return false;
    }
    if (settings.tlsCertFile.empty()) {
        return true;
    }
    tls.emplace(ssl::context::tls_server);
    beast::error_code ec;
    // Leaves TLS 1.2 and later. Each step below runs only if the one before it succeeded, so `ec`
    // keeps the first error for the message.
    tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                         ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::single_dh_use,
                     ec);
    if (!ec) {
        tls->use_certificate_chain_file(settings.tlsCertFile, ec);
    }
    if (!ec) {
        tls->use_private_key_file(settings.tlsKeyFile, ssl::context::pem, ec);
    }
    if (ec) {
        error = "cannot use the TLS certificate " + settings.tlsCertFile + " and key " + settings.tlsKeyFile + ": " +
                ec.message();
        // Emptied again, because a set `tls` is taken to mean a working certificate.
        tls.reset();
        return false;
    }
    return true;
}

void HttpServer::Impl::accept()
{
    // Hands out the loops in turn: with 3 of them, connections go to 0, 1, 2, 0 and so on. The new
    // socket belongs to `next`, but the call-back runs on acceptContext, so nextContext and
    // acceptPaused need no lock.
    asio::io_context& next = *contexts[nextContext++ % contexts.size()];
    acceptor.async_accept(next, [this](beast::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !acceptor.is_open()) {
            return;
        }
        if (isOutOfFiles(ec)) {
            // Re-arming at once would spin: the waiting connection stays waiting. Pause instead.
            if (!acceptPaused) {
                stage::logInfo(kTag, "out of open files (%s): pausing new connections", ec.message().c_str());
                acceptPaused = true;
            }
            acceptPause.expires_after(std::chrono::milliseconds(settings.acceptBackoffMs));
            // Keeps the chain alive: one accept or one pause is pending at a time, and
            // acceptContext has no other work to keep it running.
            acceptPause.async_wait([this](beast::error_code waited) {
                if (!waited) {
                    accept();
                }
            });
            return;
        }
        // Other errors concern a single connection, such as a client that gave up while waiting,
        // so they are passed over and the next accept is armed.
        if (!ec) {
            if (acceptPaused) {
                stage::logInfo(kTag, "taking new connections again");
                acceptPaused = false;
            }
            admit(std::move(socket));
        }
        accept();
    });
}

void HttpServer::Impl::admit(tcp::socket socket)
{
    asio::ip::address address = clientAddress(socket);
    ConnectionCaps::Verdict verdict;
    std::unique_ptr<ConnectionCaps::Admission> admission = caps.admit(address.to_string(), verdict);
    if (!admission) {
        metrics.refuse(verdict == ConnectionCaps::Verdict::kTotalCap ? Refusal::kConnectionCap : Refusal::kAddressCap);
        beast::error_code ignored;
        // Refused before a byte is read, so the client sees a closed connection and no status.
        socket.close(ignored);
        return;
    }
    if (tls) {
        std::make_shared<Detector>(*this, std::move(socket), std::move(admission), address.is_loopback())->run();
    } else {
        std::make_shared<PlainSession>(*this, beast::tcp_stream(std::move(socket)), beast::flat_buffer(),
                                       std::move(admission))
            ->run();
    }
}

HttpServer::HttpServer(const Settings& settings, Metrics& metrics) : mImpl(std::make_unique<Impl>(settings, metrics)) {}

HttpServer::~HttpServer()
{
    // The threads must be joined before Impl goes: destroying a std::thread that is still joinable
    // ends the process.
    stop();
}

// Checks the settings, opens the port and only then starts the threads, so a failure up to there
// returns false with `error` filled in and no thread running.
bool HttpServer::start(Handler handler, std::string& error)
{
    Impl& impl = *mImpl;
    // Set before any loop runs, since sessions read it without a lock.
    impl.handler = std::move(handler);
    beast::error_code ec;
    auto address = asio::ip::make_address(impl.settings.listenAddress, ec);
    if (ec) {
        error = "bad listen address " + impl.settings.listenAddress;
        return false;
    }
    if (!impl.startTls(error)) {
        return false;
    }
    // The player's secret id must not cross a network in the clear.
    if (!impl.tls && !address.is_loopback()) {
        error = "plain HTTP is served on loopback only: give --tls-cert and --tls-key to listen on " +
                impl.settings.listenAddress;
        return false;
    }
    tcp::endpoint endpoint(address, impl.settings.port);
    impl.acceptor.open(endpoint.protocol(), ec);
    if (!ec) {
        // Lets a restarted service bind again while connections of the previous run are still in
        // TIME_WAIT.
        impl.acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    }
    if (!ec) {
        impl.acceptor.bind(endpoint, ec);
    }
    if (!ec) {
        impl.acceptor.listen(asio::socket_base::max_listen_connections, ec);
    }
    if (ec) {
        error = "cannot listen on " + impl.settings.listenAddress + ":" + std::to_string(impl.settings.port) + ": " +
                ec.message();
        return false;
    }
    // Armed before acceptContext runs, because a loop without work returns from run at once.
    impl.accept();
    for (auto& context : impl.contexts) {
        // The guard keeps a loop running while it has no connections. The lambda refers to the
        // vector's element, which stays put because `contexts` is filled in the constructor and
        // not resized later.
        impl.guards.push_back(asio::make_work_guard(*context));
        impl.threads.emplace_back([&context] { context->run(); });
    }
    // The acceptor has a loop of its own, so that no request's work can hold up new connections.
    impl.threads.emplace_back([&impl] { impl.acceptContext.run(); });
    stage::logInfo(kTag, "listening on %s:%u (%s, %zu event loops, at most %d connections)",
                   impl.settings.listenAddress.c_str(), port(), impl.tls ? "TLS, plain HTTP from loopback" : "HTTP",
                   impl.contexts.size(), connectionsThatFit(impl.settings.maxConnections));
    return true;
}

uint16_t HttpServer::port() const
{
    beast::error_code ec;
    auto endpoint = mImpl->acceptor.local_endpoint(ec);
    // Asks the socket, not the settings, so a configured port of 0 gives the one the system chose.
    // Returns 0 when the acceptor is not open.
    return ec ? 0 : endpoint.port();
}

void HttpServer::stop()
{
    Impl& impl = *mImpl;
    // Makes a second call harmless, such as the destructor's after an explicit stop, and covers a
    // server that never started.
    if (impl.threads.empty()) {
        return;
    }
    // Ends the loops without waiting for open requests; their pending call-backs, and the sessions
    // those hold, are destroyed with the contexts.
    impl.acceptContext.stop();
    for (auto& context : impl.contexts) {
        context->stop();
    }
    for (std::thread& thread : impl.threads) {
        // Must not be reached from a handler on one of these loops, as a thread cannot join
        // itself.
        thread.join();
    }
    impl.threads.clear();
    impl.guards.clear();
    beast::error_code ignored;
    // Closed only after the joins, when the accept chain can no longer be using it.
    impl.acceptor.close(ignored);
}

} // namespace leaderboard
