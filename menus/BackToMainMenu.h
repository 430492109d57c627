#pragma once

/// Replaces the running scene by a new main menu (MenuHead::scene()) at once, without a
/// transition: the way back of the screens the main menu opens. They reach the menu through
/// this declaration instead of its class, so that the game's includes run without circles.
/// Defined with the menu, in menus/MenuHead.cpp.
void goToMainMenu();
