#include "flow/BeforeMatch.h"

// The screen is built with the match flow; until then the caller stays where it is.
stage::Scene* BeforeMatch::scene(bool newMatch)
{
    return nullptr;
}
