#pragma once

// The colours the game's code paints with (texts, tints), taken from the asset generator's
// palette so that what the code colours matches the pictures around it.

#include "stage/base/Color.h"

namespace palette {
/// The grey of the texts on light plates: headers, tables, dialogs.
inline constexpr stage::Color3B kInk{46, 46, 46};
/// The dark ice blue of the speech bubbles' and dialogs' texts, which also reads well on the ice.
inline constexpr stage::Color3B kBlue{34, 71, 103};
/// The game's warm red: the leaderboard's top strip, spinner and status texts.
inline constexpr stage::Color3B kRed{181, 38, 41};
} // namespace palette
