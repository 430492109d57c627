#include "platform/sound/Soundmanager.h"

#include "platform/BrimPlatform.h"
#include "stage/audio/AudioEngine.h"
#include "stage/base/Ref.h"
#include "stage/core/Director.h"
#include "stage/core/Scheduler.h"

#include <algorithm>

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

// Under the goal and the horns the music falls by 10 dB and comes back in four steps of 0.15 s
// (about 2.5 dB each), a fade that the ear takes as smooth under the effect's tail.
constexpr float kDuckLevel = 0.32f;
constexpr int kDuckSteps = 4;
constexpr float kDuckStepSeconds = 0.15f;
// How long the music stays down: the effect's loud part, the fade covering its tail.
constexpr float kGoalDuckSeconds = 2.8f;
constexpr float kPeriodHornDuckSeconds = 1.6f;
constexpr float kHornDuckSeconds = 1.0f;

stage::Scheduler* scheduler()
{
    return stage::Director::getInstance()->getScheduler();
}

stage::AudioEngine* audio()
{
    return stage::AudioEngine::getInstance();
}

} // namespace

/// The scheduler's handle on the dip's timers: the manager is a plain static object.
class Soundmanager::DuckClock : public stage::Ref {};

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
    if (mDuckClock) {
        if (mDuckSteps > 0) {
            endDuck();
        }
        mDuckClock->release();
        mDuckClock = nullptr;
    }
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
    duckBackgroundMusic(kPeriodHornDuckSeconds);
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
    duckBackgroundMusic(kGoalDuckSeconds);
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
    duckBackgroundMusic(kHornDuckSeconds);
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

void Soundmanager::duckBackgroundMusic(float seconds)
{
    // Only under an effect that plays, and only music of ours that plays.
    if (!mMusicStarted || !settings().sound) {
        return;
    }
    if (!mDuckClock) {
        mDuckClock = new DuckClock();
    }
    // Scheduled at every dip: a director reset may have dropped the last one.
    scheduler()->scheduleUpdate(mDuckClock, 0, false, [this](float dt) { advanceDuck(dt); });
    // A dip under way keeps its level and lasts to the later end; a fade under way goes back down.
    mDuckHold = mDuckSteps == kDuckSteps ? std::max(mDuckHold, seconds) : seconds;
    if (mDuckSteps != kDuckSteps) {
        mDuckSteps = kDuckSteps;
        audio()->setBackgroundMusicDuck(kDuckLevel);
    }
    mDuckStepLeft = kDuckStepSeconds;
}

void Soundmanager::advanceDuck(float dt)
{
    if (mDuckHold > 0) {
        mDuckHold -= dt;
        return;
    }
    mDuckStepLeft -= dt;
    if (mDuckStepLeft > 0) {
        return;
    }
    mDuckStepLeft += kDuckStepSeconds;
    if (--mDuckSteps <= 0) {
        endDuck();
        return;
    }
    audio()->setBackgroundMusicDuck(kDuckLevel + (1 - kDuckLevel) * (kDuckSteps - mDuckSteps) / kDuckSteps);
}

void Soundmanager::endDuck()
{
    if (mDuckClock) {
        scheduler()->unscheduleUpdate(mDuckClock);
    }
    mDuckSteps = 0;
    audio()->setBackgroundMusicDuck(1);
}

void Soundmanager::stopBackgroundMusic()
{
    if (mDuckSteps > 0) {
        endDuck();
    }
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
