#pragma once

#include "app/desktop/ChampionshipReferee.h"
#include "app/desktop/autoplay/ScreenAutoplayer.h"

#include <vector>

namespace stage {
class InputReceiver;
}

namespace desktop {

/// The runner's --autoplay outside --match: the autoplayer plays the game from whatever screen
/// the run starts on, through the menus and whole championships, while the referee checks the
/// record after every frame. It ends once `championships` have been played to their end and the
/// game is back on the main menu, or at the first broken rule or a screen that stays too long.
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

    int mChampionships;
    std::vector<float> mSkills;
    autoplay::ScreenAutoplayer mAutoplayer;
    ChampionshipReferee mReferee;
    /// The running scene (only compared) and the frames it has been running.
    const void* mScene = nullptr;
    int mFramesOnScene = 0;
    int mSceneTag = 0;
    bool mStuck = false;
};

} // namespace desktop
