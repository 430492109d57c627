#pragma once

#include "app/desktop/rigs/autoplay/MatchAutoplayer.h"
#include "stage/input/InputReceiver.h"
#include "stage/base/Geometry.h"

#include <random>

namespace stage {
class Node;
class Scene;
}

class MenuOptions;

namespace autoplay {

/// Plays the whole game as a player would, screen after screen: on the main menu it takes
/// "continue" when a championship runs and the tournament otherwise; on the championship menu it
/// steps the team arrows a few times (a different team each championship) and plays; on the
/// qualification dialog, the bracket and the before-match, after-period and after-match screens
/// it taps their continue once they have settled; asked to rate the game, it answers "not now"
/// or "never". Back on the main menu from its first championship, it opens the leaderboard
/// overlay and closes it, then visits the options (the period length three times round, the
/// sound twice: both as they were) and comes back. Inside a match the match autoplayer plays, and the pause menu (shown when the game
/// comes back from the background) is left by the pause button. It finds every button by the
/// tags and positions of the nodes on screen and answers only with taps, never reading the
/// game's record.
class ScreenAutoplayer {
public:
    ScreenAutoplayer(Skill skill, unsigned seed);

    /// Looks at the running scene and gives this frame's input.
    void play(stage::InputReceiver& input);
    /// Whether the last button tapped was the main menu's "continue".
    bool tookContinue() const { return mTookContinue; }
    /// The match autoplayer, for its skill.
    MatchAutoplayer& matchAutoplayer() { return mMatch; }

private:
    /// The button this screen is left by, or null while there is none to tap.
    stage::Node* buttonToTap(stage::Scene* scene);
    stage::Node* championshipButton(stage::Node* menu);
    stage::Node* mainMenuEntry(stage::Scene* scene);
    stage::Node* optionsButton(MenuOptions* options);
    /// Leaves the match's pause menu; false when it is not shown.
    bool resumeMatch(stage::Node* layer, stage::InputReceiver& input);
    void tap(const stage::Node* button, stage::InputReceiver& input);

    /// The once-a-run visit of the leaderboard overlay and the options screen.
    enum Tour { kTourLeaderboard, kTourLeaderboardOpened, kTourDone };

    MatchAutoplayer mMatch;
    std::mt19937 mRandom;
    /// The scene looked at last (only compared, never used).
    const void* mScene = nullptr;
    /// Frames until the next tap on this scene.
    int mWait = 0;
    /// Right-arrow taps still to make on this championship menu before playing.
    int mArrowTaps = 0;
    Tour mTour = kTourLeaderboard;
    /// Main menus seen so far, and the taps made on this options screen.
    int mMenuVisits = 0;
    int mOptionTaps = 0;
    bool mPaused = false;
    bool mTookContinue = false;
    /// The screen found no button to tap and is left by the back key.
    bool mPressBack = false;
    bool mTapDown = false;
    stage::Vec2 mTapAt;
};

} // namespace autoplay
