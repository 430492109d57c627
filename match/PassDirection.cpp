/*
 * Draws pass directions with rand() and redraws any that would make too long a run. The last two
 * results are kept file-wide, so all callers share one sequence until initDirection clears it.
 */
#include "match/PassDirection.h"

#include <cstdlib>
#include <utility>

namespace {

// Always a permutation of the four directions.
int sDirections[4] = {kPassLeftToRight, kPassRightToLeft, kPassDownLeft, kPassDownRight};
int sLastDirection = kPassNone;
int sPreviousDirection = kPassNone;

int drawDirection()
{
    return sDirections[std::rand() % 4];
}

} // namespace

int guessDirection()
{
    int direction = drawDirection();
    if (sLastDirection != kPassNone && sPreviousDirection != kPassNone) {
        // After down-right then down-left, a vertical draw is repeated until a sideways one comes;
        // two equal passes only bar that same direction.
        if (isVerticalPass(sLastDirection) && isVerticalPass(sPreviousDirection) && isVerticalPass(direction)) {
            while (isVerticalPass(direction)) {
                direction = drawDirection();
            }
        } else if (sLastDirection == sPreviousDirection) {
            while (direction == sLastDirection) {
                direction = drawDirection();
            }
        }
    }
    sPreviousDirection = sLastDirection;
    sLastDirection = direction;
    return direction;
}

void initDirection()
{
    // Each swap settles one slot from the last down, and a slot may keep its own value.
    std::swap(sDirections[std::rand() % 4], sDirections[3]);
    std::swap(sDirections[std::rand() % 3], sDirections[2]);
    std::swap(sDirections[std::rand() % 2], sDirections[1]);
    sLastDirection = kPassNone;
    sPreviousDirection = kPassNone;
}
