#include "platform/sound/Soundmanager.h"

#include "platform/BrimPlatform.h"
#include "stage/audio/AudioEngine.h"

namespace {

const char* kMusic = "ost.mp3";

// Every effect, in the order they are preloaded.
const char* const kEffects[] = {
    "goalCut.mp3",
    "period end horn.mp3",
    "puck hits keeper.mp3",
    "puck to metal Nice.mp3",
    "puck v steklo bort.mp3",
    "stick hits the puck.mp3",
    "tp.mp3",
    "udar po shaibe 1.mp3",
    "whistle.mp3",
    "winner.mp3",
    "horn.mp3",
    "hint.mp3",
    "denied.mp3",
    "stick.mp3",
    "coins.mp3",
    "equipment.mp3",
    "robot.mp3",
    "medal.mp3",
    "fireworks.mp3",
};

Soundmanager sInstance;

stage::AudioEngine* audio()
{
    return stage::AudioEngine::getInstance();
}

} // namespace

Soundmanager* Soundmanager::sharedSoundmanager()
{
    return &sInstance;
}

Soundmanager::~Soundmanager()
{
    reset();
}

void Soundmanager::reset()
{
    mSettingsReader = nullptr;
    mVideoOnScreen = false;
    mMusicStarted = false;
    // Without init() nothing was loaded, and the audio engine need not be woken at exit.
    if (!mLoaded) {
        return;
    }
    mLoaded = false;
    audio()->stopBackgroundMusic(true);
    audio()->unloadEffect(kMusic);
    for (const char* effect : kEffects) {
        audio()->unloadEffect(effect);
    }
}

void Soundmanager::init()
{
    mLoaded = true;
    audio()->setEffectsVolume(1.0f);
    audio()->preloadBackgroundMusic(kMusic);
    for (const char* effect : kEffects) {
        audio()->preloadEffect(effect);
    }
}

void Soundmanager::playSfx(const char* file)
{
    if (file && settings().sound) {
        audio()->playEffect(file, false);
    }
}

void Soundmanager::onWhistleSound()
{
    playSfx("whistle.mp3");
}

void Soundmanager::onFrameSound()
{
    playSfx("puck to metal Nice.mp3");
}

void Soundmanager::onKickSound()
{
    playSfx("udar po shaibe 1.mp3");
}

void Soundmanager::onPeriodEndsSound()
{
    playSfx("period end horn.mp3");
}

void Soundmanager::onGoalieSound()
{
    playSfx("puck hits keeper.mp3");
}

void Soundmanager::onServeSound()
{
    playSfx("stick hits the puck.mp3");
}

void Soundmanager::onGoalSound()
{
    playSfx("goalCut.mp3");
    if (settings().vibra) {
        BrimPlatform::vibrate();
    }
}

void Soundmanager::onBoartSound()
{
    playSfx("puck v steklo bort.mp3");
}

void Soundmanager::onClickSound()
{
    playSfx("tp.mp3");
}

void Soundmanager::onNextSound()
{
    playSfx("tp.mp3");
}

void Soundmanager::onWinnerSound()
{
    playSfx("winner.mp3");
}

void Soundmanager::onHornSound()
{
    playSfx("horn.mp3");
}

void Soundmanager::onHintSound()
{
    playSfx("hint.mp3");
}

void Soundmanager::onAlertSound()
{
    playSfx("denied.mp3");
}

void Soundmanager::onCoinsSound()
{
    playSfx("coins.mp3");
}

void Soundmanager::onStickSound()
{
    playSfx("stick.mp3");
}

void Soundmanager::onEquipmentSound()
{
    playSfx("equipment.mp3");
}

void Soundmanager::onConnectorSound()
{
    playSfx("robot.mp3");
}

void Soundmanager::onMedalSound()
{
    playSfx("medal.mp3");
}

void Soundmanager::onFireforksSound()
{
    playSfx("fireworks.mp3");
}

void Soundmanager::playBackgroundMusic()
{
    if (!settings().music) {
        return;
    }
    mMusicStarted = true;
    audio()->playBackgroundMusic(kMusic, true);
}

void Soundmanager::stopBackgroundMusic()
{
    mMusicStarted = false;
    audio()->stopBackgroundMusic(false);
}

bool Soundmanager::isBackgroundMusicPlaying() const
{
    return audio()->isBackgroundMusicPlaying();
}

void Soundmanager::pauseBackgroundMusic()
{
    if (settings().music && mMusicStarted) {
        audio()->pauseBackgroundMusic();
    }
}

void Soundmanager::resumeBackgroundMusic()
{
    if (settings().music && mMusicStarted && !mVideoOnScreen) {
        audio()->resumeBackgroundMusic();
    }
}
