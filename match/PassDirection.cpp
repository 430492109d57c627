#include "match/PassDirection.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

constexpr std::array<int, 4> kFirstOrder = {kPassLeftToRight, kPassRightToLeft, kPassDownLeft, kPassDownRight};
// Always a permutation of the four directions.
std::array<int, 4> sDirections = kFirstOrder;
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
    // Shuffled from the first order every time, so that the passes follow from the seed alone,
    // whatever periods came before.
    sDirections = kFirstOrder;
    std::swap(sDirections[std::rand() % 4], sDirections[3]);
    std::swap(sDirections[std::rand() % 3], sDirections[2]);
    std::swap(sDirections[std::rand() % 2], sDirections[1]);
    sLastDirection = kPassNone;
    sPreviousDirection = kPassNone;
}
