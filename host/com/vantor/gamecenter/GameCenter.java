package com.vantor.gamecenter;

import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.vantor.desktop.DataFolder;
import com.vantor.desktop.HostLog;
import com.vantor.desktop.JsonFile;
import java.time.Instant;
import java.util.Map;

/**
 * Achievements and scores on the desktop: kept in "achievements.json" in the game's writable
 * folder ({"achievements":{id: time unlocked}, "scores":{leaderboard id: best score}}). A repeated
 * achievement keeps its first time; a leaderboard keeps its best score. The desktop has no
 * achievement views of its own: the game shows its toasts and its list (showing here lists them
 * on the terminal).
 */
public final class GameCenter {
    private static final String TAG = "GameCenter";
    private static final String FILE_NAME = "achievements.json";

    private static JsonFile sFile;
    private static JsonObject sAchievements;
    private static JsonObject sScores;

    private GameCenter() {}

    /** Reads the file of the game's folder (on the rendering thread, as every call here). */
    public static synchronized void authenticatePlayer() {
        sFile = new JsonFile(DataFolder.path().resolve(FILE_NAME), TAG);
        JsonObject root = sFile.read();
        sAchievements = objectMember(root, "achievements");
        sScores = objectMember(root, "scores");
    }

    /** No banner and no list of our own: the game shows them in its window. */
    public static boolean showsOwnAchievements() {
        return false;
    }

    public static synchronized void showGamecenter() {
        showAchievements();
        showLeaderboard(0);
    }

    public static synchronized void showAchievements() {
        loaded();
        HostLog.info(TAG, "achievements unlocked: " + sAchievements.size());
        for (Map.Entry<String, JsonElement> entry : sAchievements.entrySet()) {
            HostLog.info(TAG, "  " + entry.getKey() + " since " + entry.getValue().getAsString());
        }
    }

    public static synchronized void showLeaderboard(int category) {
        loaded();
        HostLog.info(TAG, "best scores:");
        for (Map.Entry<String, JsonElement> entry : sScores.entrySet()) {
            HostLog.info(TAG, "  " + entry.getKey() + ": " + entry.getValue().getAsLong());
        }
    }

    public static synchronized void reportScore(long score, String leaderboardId) {
        loaded();
        if (leaderboardId == null) {
            return;
        }
        JsonElement best = sScores.get(leaderboardId);
        if (best == null || best.getAsLong() < score) {
            sScores.addProperty(leaderboardId, score);
            save();
        }
    }

    public static synchronized void reportAchievement(String achievementId) {
        loaded();
        if (achievementId == null || sAchievements.has(achievementId)) {
            return;
        }
        sAchievements.addProperty(achievementId, Instant.now().toString());
        HostLog.info(TAG, "achievement unlocked: " + achievementId);
        save();
    }

    private static void loaded() {
        if (sFile == null) {
            authenticatePlayer();
        }
    }

    private static void save() {
        JsonObject root = new JsonObject();
        root.add("achievements", sAchievements);
        root.add("scores", sScores);
        sFile.write(root);
    }

    // A member of the wrong shape counts as none (with the rest of the file kept).
    private static JsonObject objectMember(JsonObject root, String name) {
        JsonElement member = root.get(name);
        JsonObject values = new JsonObject();
        if (member == null || !member.isJsonObject()) {
            return values;
        }
        for (Map.Entry<String, JsonElement> entry : member.getAsJsonObject().entrySet()) {
            boolean fits = entry.getValue().isJsonPrimitive()
                && (name.equals("scores") ? entry.getValue().getAsJsonPrimitive().isNumber()
                                          : entry.getValue().getAsJsonPrimitive().isString());
            if (fits) {
                values.add(entry.getKey(), entry.getValue());
            }
        }
        return values;
    }
}
