#pragma once

// The championship's screens for the screens that lead into them: the main menu, the match flow
// and each other. Screens of a championship lead into each other in a ring (the bracket opens
// the before-match screen, whose match ends in the after-match screen, which opens the bracket
// again), so they reach one another through these declarations instead of including each
// other's classes: the game's includes stay free of circles. Each is defined with its screen.

namespace stage {
class Scene;
}

/// The championship menu (MenuChampionship::scene), defined in championship/MenuChampionship.cpp.
stage::Scene* championshipMenuScene();
/// The qualification dialog (QualificationDialog::scene), defined in
/// championship/QualificationDialog.cpp.
stage::Scene* qualificationScene(bool afterMatch);
/// The play-off bracket (PreMatchGrid::scene), defined in championship/PreMatchGrid.cpp.
stage::Scene* preMatchGridScene(bool afterMatch);
