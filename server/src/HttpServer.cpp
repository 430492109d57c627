#include "server/src/HttpServer.h"

#include "stage/base/Log.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace leaderboard {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

const char* kTag = "Leaderboard HTTP";
constexpr unsigned kMaxHeaderBytes = 8192;

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, const HttpServer::Handler& handler, std::chrono::milliseconds timeout)
        : mStream(std::move(socket)), mHandler(handler), mTimeout(timeout)
    {
    }

    void run()
    {
        asio::dispatch(mStream.get_executor(), beast::bind_front_handler(&Session::read, shared_from_this()));
    }

private:
    void read()
    {
        mParser.emplace();
        mParser->body_limit(HttpServer::kMaxBodyBytes);
        mParser->header_limit(kMaxHeaderBytes);
        mStream.expires_after(mTimeout);
        http::async_read(mStream, mBuffer, *mParser, beast::bind_front_handler(&Session::onRead, shared_from_this()));
    }

    void onRead(beast::error_code ec, std::size_t)
    {
        if (ec == http::error::body_limit) {
            answer({413, "{\"error\":\"the body is over 1 KiB\"}"}, false, 11);
            return;
        }
        if (ec == http::error::end_of_stream || ec == beast::error::timeout || ec == asio::error::operation_aborted ||
            ec == asio::error::connection_reset || ec == asio::error::eof) {
            close();
            return;
        }
        if (ec) {
            answer({400, "{\"error\":\"malformed HTTP request\"}"}, false, 11);
            return;
        }
        const auto& message = mParser->get();
        HttpRequest request;
        request.method = std::string(message.method_string());
        std::string_view target = message.target();
        request.path = std::string(target.substr(0, target.find('?')));
        request.authorization = std::string(message[http::field::authorization]);
        request.idempotencyKey = std::string(message["Idempotency-Key"]);
        request.body = message.body();
        beast::error_code endpointError;
        auto remote = mStream.socket().remote_endpoint(endpointError);
        request.clientAddress = endpointError ? std::string() : remote.address().to_string();
        HttpResponse response;
        try {
            response = mHandler(request);
        } catch (const std::exception& e) {
            // Nothing a request carries may take the service down with it.
            stage::logInfo(kTag, "request failed: %s", e.what());
            response = {500, "{\"error\":\"internal error\"}"};
        }
        answer(std::move(response), message.keep_alive(), message.version());
    }

    void answer(HttpResponse response, bool keepAlive, unsigned version)
    {
        mResponse = {};
        mResponse.version(version);
        mResponse.result(static_cast<http::status>(response.status));
        mResponse.set(http::field::content_type, "application/json");
        mResponse.set(http::field::cache_control, "no-store");
        mResponse.keep_alive(keepAlive);
        mResponse.body() = std::move(response.body);
        mResponse.prepare_payload();
        mStream.expires_after(mTimeout);
        http::async_write(mStream, mResponse, beast::bind_front_handler(&Session::onWrite, shared_from_this()));
    }

    void onWrite(beast::error_code ec, std::size_t)
    {
        if (ec || !mResponse.keep_alive()) {
            close();
            return;
        }
        read();
    }

    void close()
    {
        beast::error_code ignored;
        mStream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        mStream.close();
    }

    beast::tcp_stream mStream;
    beast::flat_buffer mBuffer;
    std::optional<http::request_parser<http::string_body>> mParser;
    http::response<http::string_body> mResponse;
    const HttpServer::Handler& mHandler;
    std::chrono::milliseconds mTimeout;
};

} // namespace

// One event loop per request thread, each connection on one of them: no lock between threads
// on the way of a request, and a thread waiting for the database holds up only its own loop.
struct HttpServer::Impl {
    Impl(const Settings& settings, Handler handler) : settings(settings), handler(std::move(handler))
    {
        for (int i = 0; i < settings.threads; ++i) {
            contexts.push_back(std::make_unique<asio::io_context>(1));
        }
        acceptor.emplace(*contexts[0]);
    }

    void accept()
    {
        asio::io_context& next = *contexts[nextContext++ % contexts.size()];
        acceptor->async_accept(next, [this](beast::error_code ec, tcp::socket socket) {
            if (ec == asio::error::operation_aborted || !acceptor->is_open()) {
                return;
            }
            if (!ec) {
                std::make_shared<Session>(std::move(socket), handler, std::chrono::milliseconds(settings.ioTimeoutMs))
                    ->run();
            }
            accept();
        });
    }

    Settings settings;
    Handler handler;
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
    std::optional<tcp::acceptor> acceptor;
    std::size_t nextContext = 0;
    std::vector<std::thread> threads;
};

HttpServer::HttpServer(const Settings& settings, Handler handler)
    : mImpl(std::make_unique<Impl>(settings, std::move(handler)))
{
}

HttpServer::~HttpServer()
{
    stop();
}

bool HttpServer::start(std::string& error)
{
    beast::error_code ec;
    auto address = asio::ip::make_address(mImpl->settings.listenAddress, ec);
    if (ec) {
        error = "bad listen address " + mImpl->settings.listenAddress;
        return false;
    }
    tcp::endpoint endpoint(address, mImpl->settings.port);
    tcp::acceptor& acceptor = *mImpl->acceptor;
    acceptor.open(endpoint.protocol(), ec);
    if (!ec) {
        acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    }
    if (!ec) {
        acceptor.bind(endpoint, ec);
    }
    if (!ec) {
        acceptor.listen(asio::socket_base::max_listen_connections, ec);
    }
    if (ec) {
        error = "cannot listen on " + mImpl->settings.listenAddress + ":" + std::to_string(mImpl->settings.port) +
                ": " + ec.message();
        return false;
    }
    mImpl->accept();
    for (auto& context : mImpl->contexts) {
        mImpl->guards.push_back(asio::make_work_guard(*context));
        mImpl->threads.emplace_back([&context] { context->run(); });
    }
    stage::logInfo(kTag, "listening on %s:%u", mImpl->settings.listenAddress.c_str(), port());
    return true;
}

uint16_t HttpServer::port() const
{
    beast::error_code ec;
    auto endpoint = mImpl->acceptor->local_endpoint(ec);
    return ec ? 0 : endpoint.port();
}

void HttpServer::stop()
{
    if (mImpl->threads.empty()) {
        return;
    }
    // Open connections are dropped with their loops.
    for (auto& context : mImpl->contexts) {
        context->stop();
    }
    for (std::thread& thread : mImpl->threads) {
        thread.join();
    }
    mImpl->threads.clear();
    mImpl->guards.clear();
    beast::error_code ignored;
    mImpl->acceptor->close(ignored);
}

} // namespace leaderboard
