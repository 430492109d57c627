#pragma once

#include <string>

class Preferences;

/// Why the championship in progress in `record` cannot be continued: a round or team that does
/// not exist, a group or bracket that names a team twice or misses the user's team, or a medal
/// game or lost quarter-final already processed (the championship is over, whatever the flag
/// says). "" when it can be continued. Reads only the rounds the championship has reached.
std::string championshipDamage(const Preferences& record);

/// Ends the championship in progress of the shared record when championshipDamage() finds it
/// cannot be continued, with a log line, so "continue" is not offered for it again.
void endDamagedChampionship();
