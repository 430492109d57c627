#include "match/BaseGame.h"

// The scene is built with the match; until then the caller stays where it is.
stage::Scene* BaseGame::scene()
{
    return nullptr;
}
