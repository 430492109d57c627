// The coin, stick and pads economy of the game engine, and the replay a video pays for.

#include "core/AnalyticsFacts.h"
#include "core/ChampRound.h"
#include "core/CountLimits.h"
#include "core/GameEngine.h"
#include "core/Preferences.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kCoinsPerGoal = 1;
constexpr int kCoinsPerFreeVideo = 40;
constexpr int kStickPrice = 30;
constexpr int kStickUsesPerSale = 15;
constexpr int kPadsPrice = 10;
constexpr int kPadsUsesPerSale = 10;

Preferences& prefs()
{
    return *Preferences::sharedPreferences();
}

/// Adds `count` uses bought for `price` coins; the balance never goes below 0.
void buyUses(int& uses, int count, int price)
{
    Preferences& p = prefs();
    addToCount(uses, count);
    p.coins = std::max(0, p.coins - price);
}

/// Spends one use; never below 0.
void spendUse(int& uses)
{
    uses = std::max(0, uses - 1);
}

} // namespace

int GameEngine::getCoins() const
{
    return prefs().coins;
}

int GameEngine::getStick() const
{
    return prefs().stick;
}

int GameEngine::getPads() const
{
    return prefs().pads;
}

void GameEngine::rewardCoinsScore()
{
    addToCount(prefs().coins, kCoinsPerGoal);
}

void GameEngine::rewardCoinsFree()
{
    addToCount(prefs().coins, kCoinsPerFreeVideo);
    Preferences::write();
    Analytics::logIapCoinsFree(AnalyticsFacts::runningSceneName(), getCoins());
}

void GameEngine::rewardCoinsReplay()
{
    Preferences& p = prefs();
    const int lostRound = p.champRound;
    // The user counts as the winner of the round before, so that the after-match screen's
    // forward step enters the lost round again, against the same opponent.
    bool swapGoals = p.team1Goals < p.team2Goals;
    bool setBack = true;
    switch (p.champRound) {
    case kChampRoundQuarterfinal:
    case kChampRoundSemifinal:
    case kChampRoundFinal:
        p.champRound -= 1;
        break;
    case kChampRoundBronze:
        // Back to the semi-final with the user still its loser, so the forward step leads to
        // the bronze game again (as the winner it would enter a final it has no place in).
        p.champRound = kChampRoundSemifinal;
        swapGoals = false;
        break;
    default:
        // Replays are offered after play-off matches only: no round to set back elsewhere.
        setBack = false;
        break;
    }
    if (swapGoals) {
        std::swap(p.team1Goals, p.team2Goals);
    }
    if (setBack) {
        // A paid replay resumes the championship, so "continue" is offered again if the user
        // leaves it. The processed round stays the lost one, ahead of the stepped-back round:
        // that marks the replay as paid but not yet entered, so continue takes the same
        // forward step as the after-match screen instead of reading the stepped-back round
        // as the one to resume (which after a quarter-final would draw the bracket again).
        p.champOver = false;
        p.matchRound = lostRound;
    }
    Preferences::write();
    Analytics::logReplay(AnalyticsFacts::roundName(p.champRound));
}

void GameEngine::sellStick()
{
    buyUses(prefs().stick, kStickUsesPerSale, kStickPrice);
    Preferences::write();
    Analytics::logIapStick(AnalyticsFacts::runningSceneName(), getStick());
}

void GameEngine::sellPads()
{
    buyUses(prefs().pads, kPadsUsesPerSale, kPadsPrice);
    Preferences::write();
    Analytics::logIapPads(AnalyticsFacts::runningSceneName(), getPads());
}

void GameEngine::consumeStick()
{
    spendUse(prefs().stick);
}

void GameEngine::consumePads()
{
    spendUse(prefs().pads);
}
