// The daily challenge side of the game engine: the day's draw from the service, the played
// challenge posted, and its standing among the day's results.

#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "core/RandomSeed.h"
#include "online/NetworkData.h"
#include "stage/base/Log.h"

#include <ctime>

namespace {

const char* kTag = "GameEngine";

// The seed the challenge's draws take; read by the seed clock below.
unsigned sChallengeSeed = 0;

std::time_t challengeSeedClock(std::time_t* out)
{
    std::time_t seed = static_cast<std::time_t>(sChallengeSeed);
    if (out) {
        *out = seed;
    }
    return seed;
}

} // namespace

void GameEngine::loadChallenge()
{
    if (mChallengePending) {
        return;
    }
    mChallengePending = Network::getChallenge();
    if (!mChallengePending) {
        stage::logInfo(kTag, "challenge download could not reach the host");
    }
}

void GameEngine::onGetChallenge(int errorCode, const char* data)
{
    mChallengePending = false;
    if (errorCode != 0 || !NetworkData::parseChallenge(data, mChallenge)) {
        stage::logInfo(kTag, "no challenge could be read (error %d)", errorCode);
    }
}

void GameEngine::postChallenge(int goals, int against)
{
    const Preferences& p = *Preferences::sharedPreferences();
    mHasStanding = false;
    if (p.userid.empty() || p.username.empty() || mChallenge.day < 0) {
        return;
    }
    const std::string body =
        NetworkData::createPostChallenge(p.userid, p.username, p.country, mChallenge.day, goals, against);
    mStandingPending = Network::postChallenge(p.userid.c_str(), body.c_str());
}

void GameEngine::onPostChallenge(int errorCode, const char* data)
{
    mStandingPending = false;
    if (errorCode != 0 || !NetworkData::parseChallengeStanding(data, mStanding)) {
        stage::logInfo(kTag, "the challenge's standing could not be read (error %d)", errorCode);
        return;
    }
    mHasStanding = true;
}

void GameEngine::seedChallengeDraws(bool on)
{
    sChallengeSeed = mChallenge.seed;
    RandomSeed::setClock(on ? &challengeSeedClock : nullptr);
}
