#include "flow/AfterMatch.h"

// The screen is built with the match flow; until then the caller stays where it is.
stage::Scene* AfterMatch::scene()
{
    return nullptr;
}
