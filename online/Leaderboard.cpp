#include "online/Leaderboard.h"

// The overlay is built with the leaderboard screen; until then the main menu opens nothing.
Leaderboard* Leaderboard::create()
{
    return nullptr;
}

void Leaderboard::setCloseCallback(stage::Ref* target, stage::SEL_CallFunc callback) {}
