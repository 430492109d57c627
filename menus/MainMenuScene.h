#pragma once

namespace stage {
class Scene;
}

/// A new main menu scene (MenuHead::scene()), for the screens that lead back to it. The main
/// menu opens those screens, so they reach it through this declaration instead of its class:
/// the game's includes run without circles. Defined with the menu, in menus/MenuHead.cpp.
stage::Scene* mainMenuScene();

/// Replaces the running scene by a new main menu at once, without a transition.
void goToMainMenu();
