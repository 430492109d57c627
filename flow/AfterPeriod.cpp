#include "flow/AfterPeriod.h"

// The screen is built with the match flow; until then the caller stays where it is.
stage::Scene* AfterPeriod::scene()
{
    return nullptr;
}
