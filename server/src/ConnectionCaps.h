#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace leaderboard {

/// Counts open connections in total and by client address, so that one address (or a crowd
/// of idle connections) cannot take every file the process may open.
class ConnectionCaps {
public:
    enum class Verdict { kAdmitted, kTotalCap, kAddressCap };

    /// Releases its connection's place when it goes.
    class Admission {
    public:
        Admission(ConnectionCaps& caps, std::string address) : mCaps(caps), mAddress(std::move(address)) {}
        ~Admission() { mCaps.release(mAddress); }
        Admission(const Admission&) = delete;
        Admission& operator=(const Admission&) = delete;
        const std::string& address() const { return mAddress; }

    private:
        ConnectionCaps& mCaps;
        std::string mAddress;
    };

    ConnectionCaps(int total, int perAddress) : mTotal(total), mPerAddress(perAddress) {}

    /// A place for one more connection from `address`, or null with the reason in `verdict`.
    std::unique_ptr<Admission> admit(const std::string& address, Verdict& verdict);
    int open() const;

private:
    void release(const std::string& address);

    int mTotal;
    int mPerAddress;
    mutable std::mutex mMutex;
    int mOpen = 0;
    std::unordered_map<std::string, int> mByAddress;
};

} // namespace leaderboard
