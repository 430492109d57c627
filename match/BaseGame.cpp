#include "match/BaseGame.h"

// The match scene is built with the match; until then the caller stays where it is.
stage::Scene* BaseGame::scene()
{
    return nullptr;
}
