#pragma once

#include "app/desktop/rigs/ChampionshipReferee.h"
#include "app/desktop/rigs/autoplay/ScreenAutoplayer.h"

#include <vector>

namespace stage {
class InputReceiver;
}

namespace desktop {

/// The runner's --autoplay outside --match: the autoplayer plays the game from whatever screen
/// the run starts on, through the menus and whole championships, while the referee checks the
/// record after every frame. It ends once `championships` have been played to their end and the
/// game is back on the main menu, or at the first broken rule, a screen that stays too long or a
/// "continue" that leads out of the championship. It prints where each visit of the main menu led.
class ChampionshipSession {
public:
    /// `skills`: the match autoplayer's levels, one per championship in turn (empty: average).
    ChampionshipSession(int championships, const std::vector<float>& skills);

    void beforeFrame(stage::InputReceiver& input);
    /// False once the run is over (played, or failed).
    bool afterFrame();
    /// False (after saying why on stderr) when a rule was broken or the game got stuck; a run
    /// ended early (--frames, a closed window) is no failure.
    bool finish();

private:
    float skillFor(int championship) const;
    /// Prints where the main menu led; false when its "continue" led anywhere but back into the
    /// championship.
    bool noteMenuChoice();

    int mChampionships;
    std::vector<float> mSkills;
    autoplay::ScreenAutoplayer mAutoplayer;
    ChampionshipReferee mReferee;
    /// The running scene (only compared) and the frames it has been running.
    const void* mScene = nullptr;
    int mFramesOnScene = 0;
    int mSceneTag = 0;
    bool mStuck = false;
    bool mContinuedAstray = false;
};

} // namespace desktop
