#pragma once

// What the host's leaderboard client talks to in its tests: the real service on the tests'
// throwaway database, and small stand-ins of a service that is down, answers garbage or never
// answers.

#include <sys/types.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hosttest {

/// The leaderboard service (`brimfrost-leaderboard`) as a process of its own, on a free loopback
/// port, with limits wide enough for tests; stopped when this goes. With `tls` it serves https
/// with a certificate of its own, made for the test.
class ServiceProcess {
public:
    explicit ServiceProcess(bool tls = false);
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    /// "http://127.0.0.1:PORT"; empty when the service did not start (the reason is a test failure).
    const std::string& url() const { return mUrl; }
    /// The certificate the https service shows (PEM); empty without TLS.
    const std::string& certificate() const { return mCertificate; }

private:
    pid_t mPid = -1;
    std::string mCertificate;
    std::string mFolder;
    std::string mUrl;
};

/// A loopback HTTP "service" that answers every request with garbage, refuses it (503), or
/// never answers; it keeps the head of every request it read.
class FakeService {
public:
    enum Mode { kGarbage, kRefusing, kSilent };

    explicit FakeService(Mode mode);
    ~FakeService();
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    const std::string& url() const { return mUrl; }
    /// The request line and headers of every request answered so far.
    std::vector<std::string> heads();

private:
    void serve();

    Mode mMode;
    int mListener = -1;
    std::string mUrl;
    std::atomic<bool> mStopping{false};
    std::vector<int> mHeld;
    std::mutex mHeadsMutex;
    std::vector<std::string> mHeads;
    std::thread mThread;
};

/// The whole text of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

/// An address on which nothing listens (a port that was free a moment ago).
std::string closedAddress();

} // namespace hosttest
