#pragma once

#include <string>

/// The one place the game plays sound through: named event effects, the looping menu music and
/// the goal's vibration. Effects follow the "sound" setting, the music "music", the vibration
/// "vibra", read at each call through the settings reader the game engine installs. A static
/// object that lives until the process ends.
class Soundmanager {
public:
    /// The three settings the manager follows.
    struct Settings {
        bool sound = true;
        bool music = true;
        bool vibra = true;
    };
    using SettingsReader = Settings (*)();

    static Soundmanager* sharedSoundmanager();

    /// Where the settings are read at each call; null (as at start) has all three on.
    void setSettingsReader(SettingsReader reader) { mSettingsReader = reader; }
    /// A rewarded video is on screen: resuming the music waits until it has ended. The video
    /// manager reports this; the sound manager never asks it.
    void setVideoOnScreen(bool onScreen) { mVideoOnScreen = onScreen; }

    /// Effects volume 1, preloads the music and every effect; once at start-up.
    void init();
    /// Back to the state at process start: what init() loaded unloaded, no music started, no
    /// settings reader, no video on screen. For shutdown and between tests.
    void reset();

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
    /// rewarded video is on screen (setVideoOnScreen).
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    bool isMusicStarted() const { return mMusicStarted; }
    /// The goal and the horns: started music dips under them for `seconds` and comes back in a
    /// short fade; a dip during a dip lasts to the later end.
    void duckBackgroundMusic(float seconds);

    Soundmanager() = default;
    virtual ~Soundmanager();
    Soundmanager(const Soundmanager&) = delete;
    Soundmanager& operator=(const Soundmanager&) = delete;

private:
    class DuckClock;

    Settings settings() const { return mSettingsReader ? mSettingsReader() : Settings{}; }
    /// The dip's clock, each frame: the hold, then the fade back in steps.
    void advanceDuck(float dt);
    /// The music at full volume and no dip under way.
    void endDuck();

    SettingsReader mSettingsReader = nullptr;
    bool mVideoOnScreen = false;
    bool mMusicStarted = false;
    bool mLoaded = false;
    // The scheduler's target for the dip's timers; made at the first dip.
    DuckClock* mDuckClock = nullptr;
    // The fade steps left of the dip under way (0: the music is not dipped), the seconds it still
    // holds the music down, and the time to the next step of the fade.
    int mDuckSteps = 0;
    float mDuckHold = 0;
    float mDuckStepLeft = 0;
};
