/*
 * Plays a row of matches without the menus between them. The application object reads the saved
 * state, has beginMatch() set up the record and runs the first match scene; from then on
 * afterFrame() watches for the end of a period and puts in a new scene, either for the next period
 * of the same record or, after endMatch() and beginMatch(), for the next match. The match number
 * mMatch picks the teams, round, skill and assist, so it may change only between those two calls.
 * Results gather in mRates until finish() prints them.
 */
#include "app/desktop/rigs/MatchSession.h"

#include "ui/FocusNavigator.h"

#include "core/ChampRound.h"
#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "core/Statistics.h"
#include "core/Teams.h"
#include "match/BaseGame.h"
#include "match/Forward.h"
#include "match/Puck.h"
#include "core/text/Localizer.h"
#include "stage/core/Application.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

#include <cstdio>
#include <iostream>
#include <random>

namespace desktop {

namespace {

// A match that runs this many frames has stopped making progress (a whole regular match at the
// longest period setting with a dozen overtimes is far less).
constexpr int kMostFramesPerMatch = 60 * 60 * 30;

/// Starts the first match once the saved state is read.
class MatchApplication : public stage::Application {
public:
    explicit MatchApplication(MatchSession& session) : mSession(session) {}
    ~MatchApplication() override { Localizer::release(); }

    // The order matters: beginMatch() writes teams and round into the preferences and notes the
    // coins held, so they must have been read before, and the scene is built only once the record
    // is set. False when no scene could be made.
    bool applicationDidFinishLaunching() override
    {
        // The pause menu is played by keys as in the game.
        FocusNavigator::shared().attach();
        Preferences::read();
        Localizer::instance()->setup();
        mSession.beginMatch();
        stage::Scene* scene = BaseGame::scene();
        if (!scene) {
            return false;
        }
        stage::Director::getInstance()->runWithScene(scene);
        return true;
    }

private:
    MatchSession& mSession;
};

// The scene and the game node inside it carry the same tag, so the tag is looked up twice: once on
// the scene, once among its children. Null while any other screen is running.
BaseGame* runningMatch()
{
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    if (!scene || scene->getTag() != kSceneIdMatch) {
        return nullptr;
    }
    return static_cast<BaseGame*>(scene->getChildByTag(kSceneIdMatch));
}

// A period counts as over in either of two states: the after-period screen is already running, or
// the match scene is still up but has handed over.
bool periodIsOver()
{
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    if (scene && scene->getTag() == kSceneIdAfterPeriod) {
        return true;
    }
    BaseGame* match = runningMatch();
    return match && match->hasHandedOver();
}

bool matchIsDecided()
{
    const Preferences& p = *Preferences::sharedPreferences();
    // A draw is not decided: 2-2 after period 3 leads to a further period, while 3-2 ends the
    // match there.
    return p.periodNum >= 3 && p.team1Goals != p.team2Goals;
}

std::string side(int team, int shots, int onGoal, int goals, int saves, int attempts)
{
    char text[160];
    std::snprintf(text, sizeof text, "%s shots %d on goal %d goals %d saves %d attempts %d", getTeamCode(team), shots,
                  onGoal, goals, saves, attempts);
    return text;
}

float percent(int part, int whole)
{
    // A skill that had no match yet has a whole of 0 and shows as 0 instead of dividing by zero.
    return whole > 0 ? 100.0f * float(part) / float(whole) : 0;
}

} // namespace

MatchSession::MatchSession(const MatchOptions& options) : mOptions(options)
{
    // Must be filled before anything else here, since the rates are built from it and
    // currentSkill() takes a remainder by its size.
    if (mOptions.skills.empty()) {
        for (const NamedSkill& skill : kNamedSkills) {
            mOptions.skills.push_back(skill.level);
        }
    }
    // Each skill plays without the assist and then with it, so that its help shows as a number.
    for (bool assisted : {false, true}) {
        // Lays out all skills unassisted, then all assisted. With the three default levels,
        // entries 0 to 2 are plain and 3 to 5 assisted; finish() relies on this to find the pairs.
        for (float level : mOptions.skills) {
            mRates.push_back(Rates{level, assisted});
        }
    }
    if (mOptions.autoplay) {
        mAutoplayer.emplace(autoplay::Skill{currentSkill()}, 1);
    }
}

MatchSession::~MatchSession() = default;

std::unique_ptr<stage::Application> MatchSession::createApplication()
{
    return std::make_unique<MatchApplication>(*this);
}

float MatchSession::currentSkill() const
{
    return mOptions.skills[std::size_t(mMatch) % mOptions.skills.size()];
}

MatchSession::Rates& MatchSession::currentRates()
{
    // mRates is twice as long as the skills, so this agrees with currentSkill(): with three
    // skills, mMatch 4 gives skill 1 and entry 4, which is skill 1 with the assist.
    return mRates[std::size_t(mMatch) % mRates.size()];
}

void MatchSession::beginMatch()
{
    Preferences& p = *Preferences::sharedPreferences();
    // Seeded by the match number alone, so a match draws the same teams in every run, whatever was
    // played before it.
    std::minstd_rand draw(unsigned(mMatch) + 1);
    int team1 = mOptions.team1;
    int team2 = mOptions.team2;
    if (team1 < 0) {
        team1 = int(draw() % kTeamCount);
        // Steps 1 to kTeamCount - 1 places on from team1 and wraps, so the opponent is a different
        // team. From the last team, a step of 1 gives team 0.
        team2 = int((unsigned(team1) + 1 + draw() % (kTeamCount - 1)) % kTeamCount);
    }
    if (mOptions.challengeSeed >= 0) {
        // The day's challenge as the service would draw it, at the settings' period length.
        ChallengeData challenge;
        challenge.day = 0;
        challenge.team = team1;
        challenge.opponent = team2;
        challenge.duration = p.duration;
        challenge.seed = static_cast<unsigned>(mOptions.challengeSeed);
        // Ends the challenge of the match before, so that each match starts its own.
        GameEngine::getInstance()->endChallengeMatch();
        GameEngine::getInstance()->startChallengeMatch(challenge);
        // Forgets the last match's state, so the first one seen in this match is printed even if
        // it is the same.
        mPuckState = -1;
    } else {
        p.team1 = team1;
        p.team2 = team2;
        // Without --round the five rounds take turns: matches 0 to 4 go through them and match 5
        // is back at the qualification.
        p.champRound = mOptions.round > 0 ? mOptions.round : kChampRoundQualification + mMatch % 5;
        p.matchRound = 0;
        Statistics::sharedStatistics()->initGameStatistics();
    }
    p.assist = mAutoplayer && currentRates().assisted;
    // The starting point for endMatch(), which checks the coins earned in this match.
    mCoinsAtStart = p.coins;
    mFramesInMatch = 0;
    if (mAutoplayer) {
        mAutoplayer->setSkill(autoplay::Skill{currentSkill()});
    }
}

void MatchSession::beforeFrame(stage::InputReceiver& input)
{
    if (mAutoplayer) {
        mAutoplayer->play(input);
    }
}

void MatchSession::tracePuck()
{
    BaseGame* game = mOptions.challengeSeed >= 0 ? runningMatch() : nullptr;
    const Puck* puck = game ? game->getPuck() : nullptr;
    // Prints on a change of state only; a puck that moves on in the same state adds no line.
    if (!puck || puck->getState() == mPuckState) {
        return;
    }
    mPuckState = puck->getState();
    const stage::Vec2 at = puck->getSprite()->getPosition();
    char line[160];
    std::snprintf(line, sizeof line, "frame %d: puck %d direction %d at %.1f %.1f aim %.1f level %.1f\n",
                  mFramesInMatch, mPuckState, puck->getDirection(), double(at.x), double(at.y),
                  double(puck->getAnnouncedShotX()), double(puck->getHitLevel()));
    std::cout << line;
}

bool MatchSession::afterFrame()
{
    tracePuck();
    // Counts over the whole match, periods and the screens between them, as only beginMatch()
    // resets it.
    if (++mFramesInMatch > kMostFramesPerMatch) {
        const Preferences& p = *Preferences::sharedPreferences();
        // Null when the run is stuck on a screen other than the match, in which case the values
        // taken from it print as -1.
        BaseGame* game = runningMatch();
        std::cout << "match " << mMatch + 1 << ": no end after " << kMostFramesPerMatch << " frames (period "
                  << p.periodNum << ", clock " << p.periodTimer << ", state " << (game ? game->getMatchState() : -1)
                  << ", overlay " << (game ? game->getOverlay() : -1) << ", puck "
                  << (game ? game->getPuck()->getState() : -1) << ", skater "
                  << (game ? game->getForward()->getState() : -1) << ")\n";
        mFailed = true;
        return false;
    }
    stage::Scene* running = stage::Director::getInstance()->getRunningScene();
    // The scene just replaced may still be running on the next frame, with its period still over.
    // Without the first test that period would be handled twice and a decided match counted twice.
    if (running == mReplacedScene.get() || !periodIsOver()) {
        return true;
    }
    mReplacedScene = running;
    if (matchIsDecided()) {
        endMatch();
        // Raised only after endMatch(), which still uses mMatch for the printed number and for the
        // entry in mRates. A match with inconsistent figures ends the run here too.
        if (++mMatch >= mOptions.matches || mFailed) {
            return false;
        }
        beginMatch();
    }
    // Serves both cases: an undecided match goes on with its record untouched, a new one has just
    // been set up by beginMatch().
    if (stage::Scene* next = BaseGame::scene()) {
        stage::Director::getInstance()->replaceScene(next);
        return true;
    }
    std::cout << "match " << mMatch + 1 << ": the match scene cannot be built\n";
    mFailed = true;
    return false;
}

void MatchSession::endMatch()
{
    const Preferences& p = *Preferences::sharedPreferences();
    // Goals may not exceed shots on goal, nor those the shots, and the user's side must have
    // earned exactly one coin a goal. With 3 goals, 5 on goal and 9 shots, coins going from 40 to
    // 43 pass, while 44 marks the line and fails the run.
    const bool consistent = p.team1Goals <= p.team1ShotsOnGoal && p.team1ShotsOnGoal <= p.team1Shots &&
                            p.team2Goals <= p.team2ShotsOnGoal && p.team2ShotsOnGoal <= p.team2Shots &&
                            p.coins - mCoinsAtStart == p.team1Goals;
    std::cout << "match " << mMatch + 1 << " round " << p.champRound << ": " << getTeamCode(p.team1) << " "
              << p.team1Goals << " - " << p.team2Goals << " " << getTeamCode(p.team2)
              << (p.periodNum >= 4 ? " (overtime)" : "") << (p.assist ? " (assisted)" : "") << " | "
              << side(p.team1, p.team1Shots, p.team1ShotsOnGoal, p.team1Goals, p.team1Saves, p.team1Attempts)
              << " coins " << p.coins - mCoinsAtStart << " | "
              << side(p.team2, p.team2Shots, p.team2ShotsOnGoal, p.team2Goals, p.team2Saves, p.team2Attempts)
              << (consistent ? "" : " | INCONSISTENT") << "\n";
    if (!consistent) {
        mFailed = true;
    }
    Rates& rates = currentRates();
    rates.attempts += p.team1Attempts;
    rates.goals += p.team1Goals;
    // Saves are measured against the opponent's shots on goal, so these two sums come from
    // different sides of the record.
    rates.shotsAgainst += p.team2ShotsOnGoal;
    rates.saves += p.team1Saves;
}

bool MatchSession::finish()
{
    if (mAutoplayer) {
        const std::size_t skills = mOptions.skills.size();
        for (std::size_t i = 0; i < skills; ++i) {
            const Rates& plain = mRates[i];
            // The same level with the assist sits one full set of skills further on, as the
            // constructor laid it out.
            const Rates& assisted = mRates[i + skills];
            char text[320];
            std::snprintf(text, sizeof text,
                          "autoplay skill %.2f: scores %.1f%% of attempts (%d of %d), saves %.1f%% of shots on goal "
                          "(%d of %d); with the assist scores %.1f%% (%d of %d), saves %.1f%% (%d of %d)\n",
                          plain.level, percent(plain.goals, plain.attempts), plain.goals, plain.attempts,
                          percent(plain.saves, plain.shotsAgainst), plain.saves, plain.shotsAgainst,
                          percent(assisted.goals, assisted.attempts), assisted.goals, assisted.attempts,
                          percent(assisted.saves, assisted.shotsAgainst), assisted.saves, assisted.shotsAgainst);
            std::cout << text;
        }
    }
    return !mFailed;
}

} // namespace desktop
