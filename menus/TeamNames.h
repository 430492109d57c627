#pragma once

/// The team's long name in the current language (the text of its "LOC_..." key); "XYZ" for an id
/// outside 0–15. The text belongs to the localiser and stays valid until its next setup().
const char* getTeamNameLong(int team);
