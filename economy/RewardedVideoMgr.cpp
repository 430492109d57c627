/*
 * Runs a rewarded video from request to payment. init() registers the manager as the bridge's
 * observer and must come before show(), or the end of the video is not heard here. show()
 * remembers the placement and, once the host was asked, marks the video as showing;
 * onVideoCompleted() undoes that mark, pays through the registered payer and then tells the
 * delegate.
 */
#include "economy/RewardedVideoMgr.h"

#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "platform/sound/Soundmanager.h"

namespace {
RewardedVideoMgr* sInstance = nullptr;
// Kept outside the instance, so the payer survives release() and serves the next instance too.
RewardedVideoMgr::RewardPayer sPayer = nullptr;
} // namespace

void RewardedVideoMgr::setRewardPayer(RewardPayer payer)
{
    sPayer = payer;
}

RewardedVideoMgr* RewardedVideoMgr::instance()
{
    if (!sInstance) {
        sInstance = new RewardedVideoMgr();
    }
    return sInstance;
}

void RewardedVideoMgr::release()
{
    if (sInstance) {
        // Must come before the delete: it takes the manager off the keypad dispatcher, which would
        // otherwise keep a pointer to a destroyed object.
        sInstance->setShowing(false);
    }
    delete sInstance;
    sInstance = nullptr;
    Everyplay::setObserver(nullptr);
}

void RewardedVideoMgr::init()
{
    Everyplay::init();
    Everyplay::setObserver(this);
}

void RewardedVideoMgr::setDelegate(RewardedVideoDelegate* delegate)
{
    mDelegate = delegate;
}

bool RewardedVideoMgr::canShowAds() const
{
    return Everyplay::canShowRewardedAds();
}

void RewardedVideoMgr::show(RewardedVideoPlacement placement)
{
    // Stored for doReward(), because the completion report does not say which placement the video
    // was for.
    mPlacement = placement;
    if (!Everyplay::canShowRewardedAds()) {
        return;
    }
    if (Everyplay::showRewarded()) {
        setShowing(true);
    }
}

void RewardedVideoMgr::setShowing(bool showing)
{
    mShowing = showing;
    Soundmanager::sharedSoundmanager()->setVideoOnScreen(showing);
    // The video covers the screens: it takes the keys first while it plays.
    stage::KeypadDispatcher* keys = stage::Director::getInstance()->getKeypadDispatcher();
    if (showing) {
        keys->addDelegate(this, nullptr);
    } else {
        keys->removeDelegate(this);
    }
}

void RewardedVideoMgr::keyBackClicked()
{
    Everyplay::backKeyPressed();
}

void RewardedVideoMgr::doReward()
{
    if (!sPayer) {
        stage::logInfo("Admob C++", "a watched video has nobody to pay its reward");
        return;
    }
    // Any placement other than the replay pays free coins.
    sPayer(mPlacement == kPlacementReplay ? kPlacementReplay : kPlacementFreeCoins);
}

void RewardedVideoMgr::onVideoCompleted(const char* text, bool skipped)
{
    // Done for skipped videos as well, so that the back key and the sound state return to normal
    // either way.
    setShowing(false);
    if (skipped) {
        return;
    }
    doReward();
    if (mDelegate) {
        mDelegate->onRewardedVideoCompleted();
    }
}
