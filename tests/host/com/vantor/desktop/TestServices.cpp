/*
 * Gives the leaderboard tests an address to talk to: a spawned service process, an in-process fake
 * with one fixed behaviour, or a port nobody listens on. Both service classes do their set-up in
 * the constructor and report trouble through ADD_FAILURE, leaving the url empty, so a test checks
 * url() before using it. The spawned service picks its own port, which is read back from its log.
 * The fake answers on its own thread, one client at a time, and shares only the request heads with
 * the test under a lock. Destructors stop what was started.
 */
#include "tests/host/com/vantor/desktop/TestServices.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace hosttest {

namespace {

// A socket listening on a free loopback port, and that port; -1 when none could be made.
int listenOnLoopback(int& port)
{
    // Port 0 in the zeroed address lets the system choose a free port; getsockname then reads back
    // which one it chose. The port is handed over only on success, in host byte order.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 16) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0) {
            close(fd);
        }
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

std::string loopbackUrl(int port)
{
    return "http://127.0.0.1:" + std::to_string(port);
}

} // namespace

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Constructors cannot use gtest's ASSERT macros, so each failure is recorded with ADD_FAILURE and
// followed by a return. The members set so far tell the destructor what there is to undo.
ServiceProcess::ServiceProcess(bool tls)
{
    std::string cluster = readFile(BRIMFROST_HOST_PG_STATE);
    // Drops trailing newlines. For a missing file or one of newlines only, find_last_not_of gives
    // npos, npos + 1 wraps to 0, and the whole text is erased, which the next check catches.
    cluster.erase(cluster.find_last_not_of("\n") + 1);
    if (cluster.empty()) {
        ADD_FAILURE() << "no test database: " << BRIMFROST_HOST_PG_STATE << " is missing (run through ctest)";
        return;
    }
    // A writable array, because mkdtemp replaces the X's in place with the name it made.
    char folder[] = "/tmp/brimfrost-host-service-XXXXXX";
    if (!mkdtemp(folder)) {
        ADD_FAILURE() << "no folder for the service";
        return;
    }
    mFolder = folder;
    const std::string log = mFolder + "/service.log";
    std::vector<std::string> arguments = {BRIMFROST_LEADERBOARD_PATH, "--listen", "127.0.0.1", "--port", "0",
                                          "--data-dir", mFolder, "--database-url",
                                          "host=" + cluster + " user=brimfrost dbname=brimfrost",
                                          "--register-limit", "1000/0.01", "--post-limit", "1000/0.01",
                                          "--post-pace", "0", "--medal-interval", "0"};
    if (tls) {
        mCertificate = mFolder + "/cert.pem";
        const std::string key = mFolder + "/key.pem";
        const std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 "
                                 "-subj /CN=localhost -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout " +
                                 key + " -out " + mCertificate + " >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) {
            ADD_FAILURE() << "cannot make a certificate with the openssl tool";
            return;
        }
        arguments.insert(arguments.end(), {"--tls-cert", mCertificate, "--tls-key", key});
    }
    // The pointers lead into the strings of arguments, so that vector must stay unchanged from
    // here until the spawn. The list ends with a null pointer, as posix_spawn requires.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard error goes to the log file, which is polled below for the port and quoted when the
    // start fails; standard output is dropped.
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&mPid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        mPid = -1;
        ADD_FAILURE() << "cannot start " << BRIMFROST_LEADERBOARD_PATH;
        return;
    }
    // It says where it listens once it does.
    const std::string marker = "listening on 127.0.0.1:";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
        const std::string text = readFile(log);
        if (std::size_t at = text.find(marker); at != std::string::npos) {
            mUrl = (tls ? "https" : "http") + loopbackUrl(std::atoi(text.c_str() + at + marker.size())).substr(4);
            return;
        }
        // The process has already exited and is reaped here. Clearing mPid keeps the destructor
        // from signalling an id that may belong to another process by then. After a plain time-out
        // mPid stays set, so the destructor still stops the process.
        if (waitpid(mPid, nullptr, WNOHANG) == mPid) {
            mPid = -1;
            break;
        }
        usleep(20000);
    }
    ADD_FAILURE() << "the leaderboard service did not start:\n" << readFile(log);
}

ServiceProcess::~ServiceProcess()
{
    if (mPid > 0) {
        kill(mPid, SIGTERM);
        // Waits for the exit before the folder goes, so the service is no longer using its files
        // there.
        waitpid(mPid, nullptr, 0);
    }
    if (!mFolder.empty()) {
        std::error_code error;
        std::filesystem::remove_all(mFolder, error);
    }
}

FakeService::FakeService(Mode mode) : mMode(mode)
{
    int port = 0;
    mListener = listenOnLoopback(port);
    if (mListener < 0) {
        ADD_FAILURE() << "no loopback port for the fake service";
        return;
    }
    mUrl = loopbackUrl(port);
    // Started last, when the mode, listener and url that serve() and the test read are already
    // set.
    mThread = std::thread([this] { serve(); });
}

FakeService::~FakeService()
{
    mStopping = true;
    if (mListener >= 0) {
        // Wakes the thread if it is blocked in accept, which then fails and ends serve(); without
        // this the join could wait forever.
        shutdown(mListener, SHUT_RDWR);
        close(mListener);
    }
    if (mThread.joinable()) {
        mThread.join();
    }
    // Closed only after the join, since serve() adds to mHeld without a lock. Until then the
    // silent clients keep an open connection with no answer.
    for (int fd : mHeld) {
        close(fd);
    }
}

void FakeService::serve()
{
    while (!mStopping) {
        int client = accept(mListener, nullptr, nullptr);
        if (client < 0) {
            return;
        }
        if (mMode == kSilent) {
            // Taken, never answered.
            mHeld.push_back(client);
            continue;
        }
        std::string request;
        char buffer[4096];
        // A request may arrive in several pieces, so reading goes on until the blank line that
        // ends the headers, or until the client closes or fails.
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t got = read(client, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            request.append(buffer, std::size_t(got));
        }
        {
            std::lock_guard lock(mHeadsMutex);
            // Anything after the headers is cut off. Without a blank line find gives npos, and
            // substr keeps all that was received.
            mHeads.push_back(request.substr(0, request.find("\r\n\r\n")));
        }
        // Content-Length must match the body exactly: 32 bytes for the refusal, 13 for the
        // garbage. The garbage comes with status 200 and breaks only as JSON, at the double comma,
        // so it tests the parsing and not the status check.
        const std::string answer =
            mMode == kRefusing
                ? "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: 32\r\n"
                  "Connection: close\r\n\r\n{\"error\":\"database unavailable\"}"
                : "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 13\r\n"
                  "Connection: close\r\n\r\n{\"id\":\"u1\",,}";
        ssize_t written = write(client, answer.data(), answer.size());
        (void)written;
        close(client);
    }
}

std::vector<std::string> FakeService::heads()
{
    std::lock_guard lock(mHeadsMutex);
    return mHeads;
}

std::string closedAddress()
{
    int port = 0;
    int fd = listenOnLoopback(port);
    if (fd < 0) {
        return "http://127.0.0.1:1";
    }
    close(fd);
    return loopbackUrl(port);
}

} // namespace hosttest
