/*
 * Turns a team id into a flag sprite by way of its file name; a null name gives a null sprite and
 * never reaches Sprite::create().
 */
#include "ui/TeamFlags.h"

#include "core/Teams.h"
#include "stage/scene/Sprite.h"

using namespace stage;

namespace {

Sprite* createFlag(const char* file)
{
    return file ? Sprite::create(file) : nullptr;
}

} // namespace

Sprite* createBigFlag(int team)
{
    return createFlag(getTeamFlagBigFile(team));
}

Sprite* createSmallFlag(int team)
{
    return createFlag(getTeamFlagSmallFile(team));
}
