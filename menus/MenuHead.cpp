#include "menus/MenuHead.h"

// The screen is built with the menus; until then the caller stays where it is.
stage::Scene* MenuHead::scene()
{
    return nullptr;
}
