/*
 * Starts the game in two halves, carries it through background and foreground, and takes its
 * singletons down. The first half loads the record, sets up sound, engine, store and network and
 * builds the first scene; continueInit() and resumeLoading() form the second. When consent must be
 * asked, the second half waits for gdprConsentComplete(); otherwise it runs within the launch.
 * mSplash holds the loading screen between the halves.
 */
#include "core/GameApplication.h"

#include "core/ArtScale.h"
#include "core/ChampionshipDamage.h"
#include "core/ForegroundListener.h"
#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "economy/Iap.h"
#include "economy/RewardedVideoMgr.h"
#include "core/text/Localizer.h"
#include "online/Gamecenter.h"
#include "online/Network.h"
#include "platform/Analytics.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"
#include "platform/sound/Soundmanager.h"

#include <memory>
#include <utility>

namespace {

const char* kTag = "GameApplication";
constexpr double kFrameSeconds = 1.0 / 60;

// The platform's game services, kept while the application lives.
std::unique_ptr<Gamecenter> sGamecenter;

// The layer of `scene` that waits for the start-up, or null.
LoadingScreen* loadingScreenOf(stage::Scene* scene)
{
    for (stage::Node* child : scene->getChildren()) {
        if (auto* screen = dynamic_cast<LoadingScreen*>(child)) {
            return screen;
        }
    }
    return nullptr;
}

} // namespace

GameApplication::GameApplication(SceneFactory firstScene) : mFirstScene(std::move(firstScene)) {}

GameApplication::~GameApplication()
{
    // The consent dialog was given this object, so it must forget it before anything else goes.
    forgetGDPRViewDelegate(this);
    sGamecenter.reset();
    // GameEngine::release() clears the reward payer it set in RewardedVideoMgr, so it comes before
    // that manager's release.
    GameEngine::release();
    Iap::release();
    Network::release();
    Localizer::release();
    RewardedVideoMgr::release();
}

bool GameApplication::applicationDidFinishLaunching()
{
    // The window is the runner's and already attached; screens scale from 720 × 480 themselves.
    stage::Director* director = stage::Director::getInstance();
    director->setAnimationInterval(kFrameSeconds);
    fitArtToWindow();
    Preferences::read();
    // Needs the record just read, and runs before the first scene is built, so no screen offers to
    // continue a damaged championship.
    endDamagedChampionship();
    Soundmanager::sharedSoundmanager()->init();
    GameEngine* engine = GameEngine::getInstance();
    Iap::init();
    Iap::setDelegate(engine);
    Network::instance();
    Network::setDelegate(engine);
    if (Preferences::sharedPreferences()->userid.empty()) {
        engine->leaderboardLogin();
    }

    stage::Scene* scene = mFirstScene ? mFirstScene() : nullptr;
    if (!scene) {
        stage::logInfo(kTag, "the first scene cannot be built");
        return false;
    }
    // Found before either path below, as both end in resumeLoading(), which uses mSplash.
    mSplash = loadingScreenOf(scene);
    if (Preferences::sharedPreferences()->gdpr == 0 && IsGDPRConsentRequired()) {
        director->runWithScene(scene);
        GDPRConsentDialog(this);
        // The scene already runs under the dialog; gdprConsentComplete() does the rest.
        return true;
    }
    continueInit();
    director->runWithScene(scene);
    resumeLoading();
    return true;
}

void GameApplication::continueInit()
{
    if (Gamecenter::hasGameCenter() && !sGamecenter) {
        sGamecenter = std::make_unique<Gamecenter>();
        Gamecenter::authenticatePlayer();
    }
    // continueInit() is public, so the flag keeps a second call from initialising the videos
    // again; analytics and the product download do run again.
    if (!mServicesStarted) {
        mServicesStarted = true;
        RewardedVideoMgr::instance()->init();
    }
    Analytics::init();
    GameEngine::getInstance()->downloadProducts();
}

void GameApplication::gdprConsentComplete()
{
    Preferences::refresh();
    continueInit();
    resumeLoading();
}

void GameApplication::resumeLoading()
{
    if (mSplash) {
        mSplash->continueLoading();
        // Cleared so that a later call does nothing.
        mSplash = nullptr;
    }
}

void GameApplication::applicationDidEnterBackground()
{
    Soundmanager::sharedSoundmanager()->pauseBackgroundMusic();
    stage::Director* director = stage::Director::getInstance();
    director->pause();
    director->stopAnimation();
    Preferences::write();
}

void GameApplication::applicationWillEnterForeground()
{
    Preferences::read();
    // The record was read afresh, so the launch's check is repeated.
    endDamagedChampionship();
    stage::Director* director = stage::Director::getInstance();
    director->resume();
    director->startAnimation();
    stage::Scene* scene = director->getRunningScene();
    if (!scene) {
        return;
    }
    switch (scene->getTag()) {
    case kSceneIdAbout:
    case kSceneIdChampionship:
    case kSceneIdMainMenu:
    case kSceneIdHowToPlay:
    case kSceneIdOptions:
        Soundmanager::sharedSoundmanager()->resumeBackgroundMusic();
        break;
    case kSceneIdMatch:
        // The cast yields null, and nothing is called, for a layer that is no ForegroundListener.
        if (auto* match = dynamic_cast<ForegroundListener*>(scene->getChildByTag(kSceneIdMatch))) {
            match->willEnterForeground();
        }
        break;
    default:
        break;
    }
}
