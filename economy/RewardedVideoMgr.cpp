#include "economy/RewardedVideoMgr.h"

#include "core/GameEngine.h"

namespace {
RewardedVideoMgr* sInstance = nullptr;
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
    delete sInstance;
    sInstance = nullptr;
    Everyplay::setObserver(nullptr);
}

bool RewardedVideoMgr::isShowingVideo()
{
    return sInstance && sInstance->mShowing;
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
    mPlacement = placement;
    if (!Everyplay::canShowRewardedAds()) {
        return;
    }
    if (Everyplay::showRewarded()) {
        mShowing = true;
    }
}

void RewardedVideoMgr::doReward()
{
    if (mPlacement == kPlacementReplay) {
        GameEngine::getInstance()->rewardCoinsReplay();
    } else {
        GameEngine::getInstance()->rewardCoinsFree();
    }
}

void RewardedVideoMgr::onVideoCompleted(const char* text, bool skipped)
{
    mShowing = false;
    if (skipped) {
        return;
    }
    doReward();
    if (mDelegate) {
        mDelegate->onRewardedVideoCompleted();
    }
}
