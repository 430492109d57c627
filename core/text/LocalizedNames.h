#pragma once

#include "core/text/UiLanguage.h"

// Names of the game's things in the current interface language. The texts belong to the
// localiser and stay valid until its next setup().

/// The team's long name (the text of its "LOC_..." key); "XYZ" for an id outside 0–15.
const char* getTeamNameLong(int team);
/// The language's name.
const char* getLanguageText(EUiLanguage language);

/// The localisation key of the championship round's name; null for a round outside 1–5.
const char* roundNameKey(int round);
/// The round's name; empty for a round outside 1–5.
const char* roundName(int round);
/// The name the match being played goes by: the day's challenge, else its round (the
/// qualification's for a round the championship does not know, a match played on its own).
const char* playedMatchName();
