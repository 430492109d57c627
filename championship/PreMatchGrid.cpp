#include "championship/PreMatchGrid.h"

// The screen is built with the championship screens; until then the caller stays where it is.
stage::Scene* PreMatchGrid::scene(bool afterMatch)
{
    return nullptr;
}
