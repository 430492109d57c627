#pragma once

/// The device services the host offers (Java classes "com/vantor/Brimfrost/Brimfrost" and
/// "com/vantor/Brimfrost/Vibration"): links, the store's rating page and the vibrator.
/// Each call does nothing when the host cannot be reached.
class BrimPlatform {
public:
    /// Opens a web address or store link.
    static void openUrl(const char* url);
    /// Opens the store's list of the publisher's games.
    static void openMoreGames();
    /// Opens the store's rating page of this game.
    static void openRateme();
    /// Whether the device can vibrate; false when the host cannot be reached.
    static bool hasVibrator();
    /// One short vibration (0.2 s), and a rumble of a connected game controller that can.
    static void vibrate();
};
