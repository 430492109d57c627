#pragma once

/// Where a pass to the user's skater comes from.
enum PassDirection : int {
    kPassRightToLeft = 0,
    kPassLeftToRight = 1,
    /// From the goal area down the right side.
    kPassDownRight = 2,
    /// From the goal area down the left side.
    kPassDownLeft = 3,
    kPassNone = 4,
};

constexpr bool isVerticalPass(int direction)
{
    return direction == kPassDownRight || direction == kPassDownLeft;
}

/// The next pass direction, drawn with rand(): every direction equally likely, but never the
/// same one three times in a row and never three vertical passes in a row.
int guessDirection();
/// Forgets the passes made so far and shuffles the direction table from its first order (with
/// rand()): after the same seed, the same passes follow.
void initDirection();
