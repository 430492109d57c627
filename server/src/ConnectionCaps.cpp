/*
 * Admits connections under a total and a per-address cap, both counted under one mutex. An
 * Admission gives its place back when destroyed, so the ConnectionCaps object must outlive it.
 */
#include "server/src/ConnectionCaps.h"

namespace leaderboard {

std::unique_ptr<ConnectionCaps::Admission> ConnectionCaps::admit(const std::string& address, Verdict& verdict)
{
    std::lock_guard lock(mMutex);
    if (mOpen >= mTotal) {
        verdict = Verdict::kTotalCap;
        return nullptr;
    }
    int& fromAddress = mByAddress[address];
    if (fromAddress >= mPerAddress) {
        verdict = Verdict::kAddressCap;
        return nullptr;
    }
    ++fromAddress;
    ++mOpen;
    verdict = Verdict::kAdmitted;
    return std::make_unique<Admission>(*this, address);
}

int ConnectionCaps::open() const
{
    std::lock_guard lock(mMutex);
    return mOpen;
}

void ConnectionCaps::release(const std::string& address)
{
    std::lock_guard lock(mMutex);
    --mOpen;
    // An address leaves the map with its last connection, so the map does not grow with past
    // clients.
    if (auto it = mByAddress.find(address); it != mByAddress.end() && --it->second <= 0) {
        mByAddress.erase(it);
    }
}

} // namespace leaderboard
