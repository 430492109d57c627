package com.vantor.gamecenter;

import com.vantor.testing.Journal;

/** Stand-in of the platform's game services. */
public final class GameCenter {
    private static boolean sShowsOwnAchievements = false;

    public static boolean showsOwnAchievements() {
        Journal.add("GameCenter.showsOwnAchievements()");
        return sShowsOwnAchievements;
    }

    /** Makes the stand-in answer as game services with their own banners and list would. */
    public static void setShowsOwnAchievements(boolean shows) {
        sShowsOwnAchievements = shows;
    }

    public static void authenticatePlayer() {
        Journal.add("GameCenter.authenticatePlayer()");
    }

    public static void showGamecenter() {
        Journal.add("GameCenter.showGamecenter()");
    }

    public static void showAchievements() {
        Journal.add("GameCenter.showAchievements()");
    }

    public static void showLeaderboard(int category) {
        Journal.add("GameCenter.showLeaderboard(" + category + ")");
    }

    public static void reportScore(long score, String leaderboardId) {
        Journal.add("GameCenter.reportScore(" + score + ", " + leaderboardId + ")");
    }

    public static void reportAchievement(String achievementId) {
        Journal.add("GameCenter.reportAchievement(" + achievementId + ")");
    }
}
