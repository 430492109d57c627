#pragma once

/// Replaces the running scene with the main menu, without a transition. False, with a log line
/// naming `from` (the screen that asked), when the menu cannot be built: the screen stays.
bool switchToMainMenu(const char* from);
