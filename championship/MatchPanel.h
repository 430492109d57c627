#pragma once

// The panel of the coming (or just played) match on the championship's screens.

namespace stage {
class Sprite;
}

/// Tags of the match panel's children.
enum MatchPanelTag : int {
    kTagPanelVs = 1,
    kTagPanelUserCode,
    kTagPanelOpponentCode,
    kTagPanelUserGoals,
    kTagPanelOpponentGoals,
    kTagPanelUserFlag,
    kTagPanelOpponentFlag,
};

/// The match panel "vs_bg.png" (unscaled; the screen scales and places it): the "VS" disc in the
/// middle, the user's team ("team1") on the left and the opponent ("team2") on the right, their
/// codes and big flags, and with `showGoals` the match's goals between code and disc. Null when
/// the panel's picture cannot be read.
stage::Sprite* createMatchPanel(bool showGoals);
