#include "menus/MenuAbout.h"

// The screen is built with the splash; until then the main menu stays where it is.
stage::Scene* MenuAbout::scene()
{
    return nullptr;
}
