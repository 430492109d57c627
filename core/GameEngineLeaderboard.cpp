// The leaderboard side of the game engine: registering, loading and caching the daily tables,
// and posting each finished match.

#include "core/ChampRound.h"
#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "core/ScoreController.h"
#include "core/Timestamp.h"
#include "online/DataFiles.h"
#include "online/NetworkData.h"
#include "stage/base/Log.h"

namespace {

// Keeps the leaderboard tables in memory, backed by a cache file and one saved time stamp,
// cachesync, that decides whether both may still be used. A load reads the file while the stamp is
// fresh and otherwise sends a request, whose answer refills the tables, the file and the stamp.
// Log-in stores the identity that posting needs. The pending flags let one request of each kind
// run at a time, and the answer callbacks clear them.
constexpr const char* kCacheFile = "leaderboard_cache.txt";
// Downloaded tables serve for 60 seconds; from the 61st the network is asked again.
constexpr int64_t kCacheStaleSeconds = 61;

Preferences& prefs()
{
    return *Preferences::sharedPreferences();
}

bool cacheIsStale()
{
    // A stamp 60 seconds old still counts as fresh, one 61 seconds old does not.
    return Timestamp::getTime() - prefs().cachesync >= kCacheStaleSeconds;
}

} // namespace

void GameEngine::leaderboardLogin()
{
    if (mLoginPending) {
        return;
    }
    // A host that cannot be reached will never answer; staying pending would block the screen.
    mLoginPending = Network::login();
    if (!mLoginPending) {
        stage::logInfo("GameEngine", "leaderboard log-in could not reach the host");
    }
}

void GameEngine::loadLeaderboards()
{
    if (mLeaderboardPending) {
        return;
    }
    if (cacheIsStale()) {
        reloadLeaderboards();
        return;
    }
    const std::string cached = readData(kCacheFile);
    // With a fresh stamp but nothing to read, the tables stay as they are and no request goes out.
    if (cached.empty()) {
        return;
    }
    mScores.clear();
    mMedals.clear();
    NetworkData::parseLeaderboards(cached.c_str(), mUserData, mPeriod, mScores, mMedals);
}

void GameEngine::reloadLeaderboards()
{
    if (mLeaderboardPending) {
        return;
    }
    // Reset before the request, so an earlier success is not taken for this one's, even when the
    // host cannot be reached.
    mLeaderboardAnswered = false;
    mLeaderboardPending = Network::getLeaderboards(prefs().userid.c_str());
    if (!mLeaderboardPending) {
        stage::logInfo("GameEngine", "leaderboard download could not reach the host");
    }
}

template <class Row>
std::vector<Row>& GameEngine::dropStale(std::vector<Row>& table)
{
    // Emptying happens on access and starts no download; rows obtained earlier through the
    // returned reference are gone afterwards.
    if (!table.empty() && cacheIsStale()) {
        table.clear();
    }
    return table;
}

std::vector<LeaderboardScoreData>& GameEngine::getScores()
{
    return dropStale(mScores);
}

std::vector<LeaderboardMedalData>& GameEngine::getMedals()
{
    return dropStale(mMedals);
}

// Reads the goals and champRound as they stand, so it has to run before the championship advances:
// a won semi-final already moved on to the final would post a gold medal.
void GameEngine::postLeaderboardScore()
{
    const Preferences& p = prefs();
    if (p.userid.empty() || p.username.empty()) {
        return;
    }
    // The daily table compares unassisted play only.
    if (p.assist) {
        stage::logInfo("GameEngine", "an assisted match is not posted to the leaderboard");
        return;
    }
    int score = 0;
    int gold = 0;
    int silver = 0;
    int bronze = 0;
    if (p.team1Goals > p.team2Goals) {
        score = ScoreController::getUserScore();
        gold = p.champRound == kChampRoundFinal ? 1 : 0;
        bronze = p.champRound == kChampRoundBronze ? 1 : 0;
    } else {
        // A final lost 2:3 posts score 0 and silver 1; a lost bronze game leaves all four values
        // at 0 and is not posted.
        silver = p.champRound == kChampRoundFinal ? 1 : 0;
    }
    if (score > 0 || gold == 1 || silver == 1 || bronze == 1) {
        const std::string body = NetworkData::createPostScore(p.userid, p.username, p.country, score, gold, silver, bronze);
        Network::postLeaderboard(p.userid.c_str(), body.c_str());
    }
}

void GameEngine::onLeaderboardLogin(int errorCode, const char* data)
{
    // Parsed into a local first, so a failed log-in leaves the saved identity untouched.
    LeadeboardLoginData login;
    if (errorCode == 0 && NetworkData::parseRegister(data, login)) {
        Preferences& p = prefs();
        p.userid = login.id;
        p.country = login.country;
        p.username = login.name;
        Preferences::write();
    } else {
        stage::logInfo("GameEngine", "leaderboard log-in failed (error %d)", errorCode);
    }
    mLoginPending = false;
}

void GameEngine::onGetLeaderboard(int errorCode, const char* data)
{
    mLeaderboardPending = false;
    // A failed request keeps the old tables, while an unreadable answer further down has already
    // cleared them.
    if (errorCode != 0) {
        stage::logInfo("GameEngine", "leaderboard download failed (error %d)", errorCode);
        return;
    }
    mScores.clear();
    mMedals.clear();
    if (!NetworkData::parseLeaderboards(data, mUserData, mPeriod, mScores, mMedals)) {
        stage::logInfo("GameEngine", "leaderboard answer could not be read");
        return;
    }
    mLeaderboardAnswered = true;
    Preferences& p = prefs();
    if (!mUserData.country.empty() && mUserData.country != p.country) {
        p.country = mUserData.country;
        Preferences::write();
    }
    // An answer with two empty tables is neither cached nor time-stamped.
    if (!mScores.empty() || !mMedals.empty()) {
        // The raw answer is stored, so loadLeaderboards() can run it through the same parser.
        saveData(kCacheFile, data);
        p.cachesync = Timestamp::getTime();
        Preferences::write();
    }
}
