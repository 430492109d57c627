#pragma once

/// Keeps the player's lifetime totals (score, medals, shutouts) when a match result is
/// processed, and reports the score and the reached achievements to the platform's game
/// services. Works on the persisted record; no state of its own.
class ScoreController {
public:
    /// (user goals − opponent goals) × 10 of the match just played; positive for a win.
    static int getUserScore();
    /// Adds a win's score to the total (and reports it) and counts the medal of a final or a
    /// bronze game. Called once per finished match, before reportAchievements.
    static void reportScore();
    /// Counts a shutout win and reports every achievement whose condition holds; those not
    /// unlocked before are marked in the saved record and announced (core/Achievements.h).
    static void reportAchievements();
};
