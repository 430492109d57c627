#include "championship/MenuChampionship.h"

// The screen is built with the championship; until then the caller stays where it is.
stage::Scene* MenuChampionship::scene()
{
    return nullptr;
}
