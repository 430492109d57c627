// The daily challenge side of the game engine: the day's draw from the service, the played
// challenge posted, and its standing among the day's results.

#include "core/GameEngine.h"
#include "core/ChampRound.h"
#include "core/Preferences.h"
#include "core/RandomSeed.h"
#include "core/Statistics.h"
#include "online/NetworkData.h"
#include "stage/base/Log.h"
#include "stage/io/UserDefault.h"

#include <ctime>

namespace {

const char* kTag = "GameEngine";
// The day whose challenge this client posted last. A key of the store beside the record: it is
// this client's own memory, not progress that moves with a saved record.
const char* kPostedDayKey = "challengeday";

// The seed the challenge's draws take; read by the seed clock below.
unsigned sChallengeSeed = 0;
// The seed clock the challenge's took the place of, given back when it ends.
RandomSeed::Clock sClockBefore = nullptr;

std::time_t challengeSeedClock(std::time_t* out)
{
    std::time_t seed = static_cast<std::time_t>(sChallengeSeed);
    if (out) {
        *out = seed;
    }
    return seed;
}

stage::UserDefault* store()
{
    stage::UserDefault* defaults = stage::UserDefault::getInstance();
    return defaults && defaults->isAvailable() ? defaults : nullptr;
}

int postedDay()
{
    stage::UserDefault* defaults = store();
    return defaults ? defaults->getIntegerForKey(kPostedDayKey, -1) : -1;
}

void rememberPostedDay(int day)
{
    if (stage::UserDefault* defaults = store()) {
        defaults->setIntegerForKey(kPostedDayKey, day);
        if (!defaults->flush()) {
            stage::logInfo(kTag, "the challenge's posted day could not be written");
        }
    }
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
    mStandingPending = false;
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
        if (mChallengePost == ChallengePost::kPosted) {
            mChallengePost = ChallengePost::kFailed;
            // Not counted, as far as this client can tell: the next attempt of the day posts
            // again, and the service still counts only the day's first result it has.
            if (postedDay() == mChallenge.day) {
                rememberPostedDay(-1);
            }
        }
        return;
    }
    mHasStanding = true;
    mStandingDay = mChallenge.day;
}

void GameEngine::seedChallengeDraws(bool on)
{
    sChallengeSeed = mChallenge.seed;
    const bool seeded = RandomSeed::clock() == &challengeSeedClock;
    if (on && !seeded) {
        sClockBefore = RandomSeed::clock();
        RandomSeed::setClock(&challengeSeedClock);
    } else if (!on && seeded) {
        RandomSeed::setClock(sClockBefore);
    }
}

bool GameEngine::startChallengeMatch(const ChallengeData& challenge)
{
    if (challenge.day < 0) {
        stage::logInfo(kTag, "no challenge is drawn; none is played");
        return false;
    }
    mChallenge = challenge;
    Preferences::setMatchApart(true);
    Preferences& p = *Preferences::sharedPreferences();
    p.team1 = challenge.team;
    p.team2 = challenge.opponent;
    p.duration = challenge.duration;
    p.champRound = kChampRoundNone;
    p.matchRound = 0;
    Statistics::sharedStatistics()->initGameStatistics();
    mPlayingChallenge = true;
    mChallengePost = ChallengePost::kNone;
    seedChallengeDraws(true);
    stage::logInfo(kTag, "the challenge of day %d is played", challenge.day);
    return true;
}

void GameEngine::endChallengeMatch()
{
    if (!mPlayingChallenge) {
        return;
    }
    mPlayingChallenge = false;
    seedChallengeDraws(false);
    Preferences::setMatchApart(false);
}

void GameEngine::finishChallenge()
{
    if (mChallengePost != ChallengePost::kNone) {
        return;
    }
    const Preferences& p = *Preferences::sharedPreferences();
    const bool hadStanding = mHasStanding && mStandingDay == mChallenge.day;
    if (postedDay() == mChallenge.day) {
        // A second attempt: played, not counted; the day's standing as the first one had it.
        mChallengePost = ChallengePost::kRepeat;
    } else if (p.assist) {
        // Like the daily table, the challenge compares unassisted play only.
        mChallengePost = ChallengePost::kAssisted;
    } else if (p.userid.empty() || p.username.empty()) {
        mChallengePost = ChallengePost::kNoName;
    } else {
        postChallenge(p.team1Goals, p.team2Goals);
        mChallengePost = mStandingPending ? ChallengePost::kPosted : ChallengePost::kFailed;
        if (mStandingPending) {
            rememberPostedDay(mChallenge.day);
        }
        return;
    }
    mHasStanding = hadStanding;
    stage::logInfo(kTag, "the challenge's result is not posted (%d)", static_cast<int>(mChallengePost));
}
