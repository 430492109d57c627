#include "core/GameEngine.h"

#include "core/AnalyticsFacts.h"
#include "core/ChampRound.h"
#include "core/CountLimits.h"
#include "core/MatchClock.h"
#include "core/PlayOffGrid.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "core/ScoreController.h"
#include "economy/RewardedVideoMgr.h"
#include "stage/base/Log.h"
#include "platform/sound/Soundmanager.h"

#include <cmath>

namespace {

Preferences& prefs()
{
    return *Preferences::sharedPreferences();
}

/// A damaged store can hold a period clock that is not a number or beyond any integer, which
/// cannot be truncated to whole seconds: such a clock is read as a fresh period's.
void repairPeriodClock(Preferences& p)
{
    // 2^31, the first float beyond int.
    constexpr float kIntLimit = 2147483648.0f;
    if (std::isfinite(p.periodTimer) && std::fabs(p.periodTimer) < kIntLimit) {
        return;
    }
    stage::logInfo("GameEngine", "saved period clock %g is unusable; the period starts afresh",
                   static_cast<double>(p.periodTimer));
    p.periodTimer = p.periodNum > 3 ? kOvertimeClock : kPeriodClock;
}

/// The match of the saved statistics still has play left: a regular period to come, clock left
/// in the third, or a level score (which leads to overtime).
bool matchUnfinished(const Preferences& p)
{
    if (p.periodNum < 3) {
        return true;
    }
    if (p.periodNum == 3 && static_cast<int>(p.periodTimer) != 0) {
        return true;
    }
    return p.team1Goals == p.team2Goals;
}

/// A replay was paid for after the match of "matchRound" and the round is stepped back for it,
/// but the forward step into the replayed round has not been taken yet. Only the pairs a paid
/// replay leaves count: a lost quarter-final, semi-final or final one round back, a lost bronze
/// game back at the semi-final. Any other pair is a record this decision does not know.
bool replayPending(const Preferences& p)
{
    switch (p.matchRound) {
    case kChampRoundQuarterfinal:
    case kChampRoundSemifinal:
    case kChampRoundFinal:
        return p.champRound == p.matchRound - 1;
    case kChampRoundBronze:
        return p.champRound == kChampRoundSemifinal;
    default:
        return false;
    }
}

void payVideoReward(RewardedVideoMgr::RewardedVideoPlacement placement)
{
    if (placement == RewardedVideoMgr::kPlacementReplay) {
        GameEngine::getInstance()->rewardCoinsReplay();
    } else {
        GameEngine::getInstance()->rewardCoinsFree();
    }
}

Soundmanager::Settings soundSettings()
{
    const Preferences& p = prefs();
    return {p.sound, p.music, p.vibra};
}

} // namespace

GameEngine* GameEngine::mInstance = nullptr;

GameEngine* GameEngine::getInstance()
{
    if (!mInstance) {
        mInstance = new GameEngine();
        RewardedVideoMgr::setRewardPayer(&payVideoReward);
        Soundmanager::sharedSoundmanager()->setSettingsReader(&soundSettings);
    }
    return mInstance;
}

void GameEngine::release()
{
    if (mInstance) {
        RewardedVideoMgr::setRewardPayer(nullptr);
        Soundmanager::sharedSoundmanager()->setSettingsReader(nullptr);
    }
    delete mInstance;
    mInstance = nullptr;
}

GameEngine::~GameEngine()
{
    clearProducts();
}

GameEngine::ContinueScene GameEngine::chooseSceneToContinue()
{
    Preferences& p = prefs();
    if (p.champOver) {
        return kContinueNone;
    }
    repairPeriodClock(p);
    if (matchUnfinished(p)) {
        return kContinueMatch;
    }
    if (replayPending(p)) {
        // Left on the after-match screen after paying for a replay: its continue is taken here,
        // into the bracket before the replayed match, as it stands.
        updateChampRound();
        PlayOffGrid::findOpponentInPlayOffGrid();
        return kContinuePreMatchGrid;
    }
    if (p.matchRound == 0) {
        onPeriodFinished();
    }
    switch (p.champRound) {
    case kChampRoundQualification:
        return kContinueQualification;
    case kChampRoundQuarterfinal:
    case kChampRoundSemifinal:
        if (p.sceneID == kSceneIdMatch || p.sceneID == kSceneIdAfterMatch) {
            return kContinueAfterMatch;
        }
        if (p.sceneID == kSceneIdPreMatchGrid || p.sceneID == kSceneIdBeforeMatch) {
            return kContinuePreMatchGrid;
        }
        return kContinueNone;
    case kChampRoundFinal:
    case kChampRoundBronze:
        return p.matchRound == p.champRound ? kContinuePreMatchGridAfter : kContinuePreMatchGrid;
    default:
        return kContinueNone;
    }
}

void GameEngine::onChampStart()
{
    Preferences& p = prefs();
    p.champRound = kChampRoundQualification;
    // Nothing to continue until the new qualification match begins, even when an earlier
    // championship was abandoned in progress: its match must not be resumed into this draw.
    p.champOver = true;
    p.iaphint = 0;
    addToCount(p.mainmenu, 1);
}

void GameEngine::onMatchStarted()
{
    Preferences& p = prefs();
    if (p.champRound == kChampRoundQualification) {
        p.champOver = false;
    }
    p.matchRound = 0;
}

void GameEngine::onPeriodFinished()
{
    Preferences& p = prefs();
    const bool decided = p.periodNum >= 3 && p.team1Goals != p.team2Goals;
    if (mPlayingChallenge) {
        // Apart from the championship: nothing of it is processed.
        if (decided) {
            finishChallenge();
        }
        return;
    }
    if (p.matchRound != 0 || !decided) {
        return;
    }
    p.matchRound = p.champRound;

    ScoreController::reportScore();
    ScoreController::reportAchievements();

    if (p.champRound == kChampRoundQualification) {
        PlayOffGrid::simulateRoundRobin();
        if (!PlayOffGrid::isTeam1OneOfTheBest8Teams()) {
            p.champOver = true;
        }
    } else {
        PlayOffGrid::updateScoresInPlayoffGrid();
        const bool medalGame = p.champRound == kChampRoundFinal || p.champRound == kChampRoundBronze;
        const bool lostQuarterfinal = p.champRound == kChampRoundQuarterfinal && p.team1Goals < p.team2Goals;
        // A lost semi-final still leads to the bronze game.
        if (medalGame || lostQuarterfinal) {
            p.champOver = true;
        }
    }

    postLeaderboardScore();
    Analytics::logMatchEnd(AnalyticsFacts::match());
}

void GameEngine::updateChampRound()
{
    Preferences& p = prefs();
    if (replayPending(p)) {
        // Entering the replayed round: the round before it counts as processed, as on the way
        // in the first time, so the replayed match is not taken as played.
        p.matchRound = p.champRound;
    }
    switch (p.champRound) {
    case kChampRoundQualification:
        p.champRound = kChampRoundQuarterfinal;
        break;
    case kChampRoundQuarterfinal:
        p.champRound = kChampRoundSemifinal;
        break;
    case kChampRoundSemifinal:
        p.champRound = p.team1Goals > p.team2Goals ? kChampRoundFinal : kChampRoundBronze;
        break;
    default:
        break;
    }
}

void GameEngine::updateChampSceneId(int sceneId)
{
    prefs().sceneID = sceneId;
}

bool GameEngine::champOver() const
{
    return prefs().champOver;
}

int GameEngine::getChampRound() const
{
    return prefs().champRound;
}

void GameEngine::onMatchEndPressed()
{
    if (mPlayingChallenge) {
        // A challenge left is over; an attempt later is a new match.
        endChallengeMatch();
        return;
    }
    Analytics::logMatchStop(AnalyticsFacts::match());
}
