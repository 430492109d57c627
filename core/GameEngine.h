#pragma once

#include "economy/Iap.h"
#include "online/ChallengeData.h"
#include "online/LeaderboardData.h"
#include "online/Network.h"

#include <string>
#include <vector>

class IapProduct;

/// The game's central singleton: the continue decision, the bookkeeping at the start and end of
/// each match (and so the championship's advance from round to round), the coin, stick and pads
/// economy, the store's product list and the leaderboard's downloaded tables. Everything that
/// must survive the process lives in Preferences; the engine keeps only the product list and
/// the leaderboard data. It is the delegate of the store bridge and of the leaderboard bridge,
/// so it must stay alive (until release()) while those bridges hold it. Making the instance also
/// connects the services that act on the saved state: watched videos are paid through it and the
/// sound manager follows the saved settings; release() disconnects them. Main thread only.
class GameEngine : public Iap::IapDelegate, public Network::Delegate {
public:
    /// The instance, created on the first call.
    static GameEngine* getInstance();
    /// Destroys the instance with its product records and leaderboard data.
    static void release();

    // The championship.

    /// Where "continue" leads, as decided from the saved state.
    enum ContinueScene : int {
        kContinueNone,              ///< nothing to continue: the main menu stays
        kContinueMatch,             ///< the before-match screen resuming the unfinished match
        kContinueQualification,     ///< the qualification groups after the group match
        kContinueAfterMatch,        ///< the after-match screen of a quarter- or semi-final
        kContinuePreMatchGrid,      ///< the bracket before the next match
        kContinuePreMatchGridAfter, ///< the bracket after a medal game
    };
    /// Decides where "continue" leads; first processes a finished match whose result never was,
    /// or, after a replay paid on the after-match screen, enters the replayed round as that
    /// screen's continue does (same opponent, bracket untouched).
    /// The screens' floor turns the answer into a scene (flow/SceneToContinue.h).
    ContinueScene chooseSceneToContinue();
    /// A new championship with the team already stored in "team1"; "continue" is offered again
    /// once its first match has begun.
    void onChampStart();
    /// A match scene was built.
    void onMatchStarted();
    /// Processes the match once it is decided (score, achievements, groups or bracket,
    /// leaderboard post, analytics); does nothing for a match that goes on or was processed.
    void onPeriodFinished();
    /// 1 → 2, 2 → 3, 3 → the final on a won semi-final, else the bronze game. Entering a round
    /// to replay, the round before it counts as the one processed.
    void updateChampRound();
    /// Records the championship scene the user entered last.
    void updateChampSceneId(int sceneId);
    bool champOver() const;
    int getChampRound() const;
    /// The user left an unfinished match for the main menu; it can be continued later.
    void onMatchEndPressed();

    // The economy.

    int getCoins() const;
    int getStick() const;
    int getPads() const;
    /// One coin for a goal of the user; saved with the next write.
    void rewardCoinsScore();
    /// Coins for a watched free-coins video; saved at once.
    void rewardCoinsFree();
    /// Sets the championship back so that the lost match is played again; saved at once.
    void rewardCoinsReplay();
    /// Buys stick uses with coins (the shop checks the price first); saved at once.
    void sellStick();
    /// Buys pads uses with coins (the shop checks the price first); saved at once.
    void sellPads();
    /// One use of the professional stick, never below 0; saved with the next write.
    void consumeStick();
    /// One use of the professional pads, never below 0; saved with the next write.
    void consumePads();

    // The store.

    /// Asks the store for the coin pack's data; the answer arrives as productsDownloaded().
    void downloadProducts();
    /// A product download was asked for and has not been answered yet.
    bool isLoadingProducts() const;
    /// The first record with exactly this identifier, or null. The record is the engine's.
    IapProduct* getProduct(std::string productId);
    /// The records in the store's order; they stay the engine's.
    std::vector<IapProduct*> getProducts();
    /// Starts buying; true when the store took the request (the record then shows pending).
    bool makePurchase(std::string productId);
    void productsDownloaded() override;
    void purchaseStateUpdated(const char* productId, int state) override;

    // The leaderboard.

    /// Registers the player with the leaderboard unless a log-in is already under way.
    void leaderboardLogin();
    /// Brings the tables up to date from the cache file, or from the network once they are
    /// older than a minute.
    void loadLeaderboards();
    /// Asks the network for the tables, unless a request is already under way.
    void reloadLeaderboards();
    /// The daily tables, ascending; emptied first when older than a minute.
    std::vector<LeaderboardScoreData>& getScores();
    std::vector<LeaderboardMedalData>& getMedals();
    /// Posts the result of the match just processed (a win, or a medal).
    void postLeaderboardScore();
    void onLeaderboardLogin(int errorCode, const char* data) override;
    void onGetLeaderboard(int errorCode, const char* data) override;
    /// A log-in request is out; the leaderboard screen polls it.
    bool isLoginPending() const { return mLoginPending; }
    /// A leaderboard request is out; the leaderboard screen polls it.
    bool isLeaderboardPending() const { return mLeaderboardPending; }
    /// The last leaderboard request was answered with tables that could be read, empty ones
    /// too (a day with no scores yet); false after a failure and while a request is out.
    bool hasLeaderboardAnswer() const { return mLeaderboardAnswered; }
    /// The player's own totals and the daily period from the last download.
    const LeaderboardUserData& getUserData() const { return mUserData; }
    const LeaderboardDurationData& getPeriod() const { return mPeriod; }

    // The daily challenge (GameEngineChallenge.cpp).

    /// Asks the service for the day's challenge, unless a request is already under way.
    void loadChallenge();
    /// Posts the challenge of getChallenge() played (the user's goals and the opponent's) with
    /// the player's name; nothing without a name. The answer brings the standing among the
    /// day's results.
    void postChallenge(int goals, int against);
    void onGetChallenge(int errorCode, const char* data) override;
    void onPostChallenge(int errorCode, const char* data) override;
    bool isChallengePending() const { return mChallengePending; }
    /// The day's challenge; its day is -1 until one was read.
    const ChallengeData& getChallenge() const { return mChallenge; }
    bool isChallengeStandingPending() const { return mStandingPending; }
    /// The standing of the last posted challenge, or null before an answer came.
    const ChallengeStandingData* getChallengeStanding() const { return mHasStanding ? &mStanding : nullptr; }
    /// While on, the match's draws take the challenge's seed (RandomSeed), so that its passes
    /// and shots are the same for every player of the day; off, the seed clock's before again.
    void seedChallengeDraws(bool on);

    /// What became of the played challenge's result.
    enum class ChallengePost : int {
        kNone,     ///< no challenge match was decided yet
        kPosted,   ///< handed to the service: the standing follows (or the post failed)
        kRepeat,   ///< the day's result was posted before: this attempt is not counted
        kNoName,   ///< no leaderboard name yet: nothing is posted
        kAssisted, ///< played with the assist: not compared with unassisted play
        kFailed,   ///< the post did not reach the service or was refused
    };
    /// Plays `challenge` (the day's, as getChallenge() has it) as a match apart from the
    /// championship (Preferences::setMatchApart): its teams, its period length, a fresh match
    /// record and its seed for the draws. False (and nothing changed) without a drawn day.
    bool startChallengeMatch(const ChallengeData& challenge);
    /// The challenge match is over (left or finished): the championship's record is back and
    /// the draws take the clock's seed again. Nothing when none is being played.
    void endChallengeMatch();
    bool isPlayingChallenge() const { return mPlayingChallenge; }
    ChallengePost getChallengePost() const { return mChallengePost; }

    virtual ~GameEngine();

private:
    GameEngine() = default;
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    void clearProducts();
    /// The decided challenge match: its result posted once per day, or why not.
    void finishChallenge();
    /// Empties a table once its download is older than the cache's life.
    template <class Row>
    std::vector<Row>& dropStale(std::vector<Row>& table);

    bool mLoadingProducts = false;
    std::vector<IapProduct*> mProducts;
    bool mLoginPending = false;
    bool mLeaderboardPending = false;
    bool mLeaderboardAnswered = false;
    LeaderboardUserData mUserData;
    LeaderboardDurationData mPeriod;
    std::vector<LeaderboardScoreData> mScores;
    std::vector<LeaderboardMedalData> mMedals;
    bool mChallengePending = false;
    bool mStandingPending = false;
    bool mHasStanding = false;
    ChallengeData mChallenge;
    ChallengeStandingData mStanding;
    /// The day the held standing belongs to.
    int mStandingDay = -1;
    bool mPlayingChallenge = false;
    ChallengePost mChallengePost = ChallengePost::kNone;

    static GameEngine* mInstance;
};
