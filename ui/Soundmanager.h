#pragma once

#include <string>

/// The one place the game plays sound through: named event effects, the looping menu music and
/// the goal's vibration. Effects follow the "sound" setting, the music "music", the vibration
/// "vibra", read at each call. A static object that lives until the process ends.
class Soundmanager {
public:
    static Soundmanager* sharedSoundmanager();

    /// Effects volume 1, preloads the music and every effect; once at start-up.
    void init();

    void onWhistleSound();
    void onFrameSound();
    void onKickSound();
    void onPeriodEndsSound();
    void onGoalieSound();
    void onServeSound();
    /// The goal effect, and independently the vibration when "vibra" is on.
    void onGoalSound();
    void onBoartSound();
    void onClickSound();
    void onNextSound();
    void onWinnerSound();
    void onHornSound();
    void onHintSound();
    void onAlertSound();
    void onCoinsSound();
    void onStickSound();
    void onEquipmentSound();
    void onConnectorSound();
    void onMedalSound();
    void onFireforksSound();
    /// Plays any effect file once when "sound" is on.
    void playSfx(const char* file);

    /// Starts the looping music when "music" is on.
    void playBackgroundMusic();
    /// Stops the music (keeping its data), whatever the setting.
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    /// Pause and resume act only on music this manager started; resume also waits while a
    /// rewarded video is on screen.
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    bool isMusicStarted() const { return mMusicStarted; }

    Soundmanager() = default;
    virtual ~Soundmanager();
    Soundmanager(const Soundmanager&) = delete;
    Soundmanager& operator=(const Soundmanager&) = delete;

private:
    bool mMusicStarted = false;
    bool mLoaded = false;
};
