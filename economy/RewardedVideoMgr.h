#pragma once

#include "economy/Everyplay.h"

/// A screen that wants to hear that a watched video has been paid. Must clear itself from the
/// manager (setDelegate(nullptr)) before it is destroyed.
class RewardedVideoDelegate {
public:
    virtual void onRewardedVideoCompleted() = 0;
};

/// Remembers why a rewarded video was started, starts it through Everyplay and pays the reward
/// when the host reports it watched. A process-wide singleton made on first use.
class RewardedVideoMgr : public EveryplayObserver {
public:
    enum RewardedVideoPlacement : int {
        kPlacementFreeCoins = 0,
        kPlacementReplay = 1,
    };

    static RewardedVideoMgr* instance();
    /// Destroys the singleton and clears the bridge's observer slot.
    static void release();
    /// True while a video started by the singleton is on screen; false when there is none.
    static bool isShowingVideo();

    /// Prepares the host's video service and registers as its observer; once at start-up.
    void init();
    /// Not owned; null clears it.
    void setDelegate(RewardedVideoDelegate* delegate);
    RewardedVideoDelegate* getDelegate() const { return mDelegate; }
    bool canShowAds() const;
    /// Stores the placement, then starts a video if one is ready (nothing happens otherwise).
    void show(RewardedVideoPlacement placement);
    /// Pays the stored placement's reward: a replay for kPlacementReplay, free coins otherwise.
    void doReward();
    bool isShowing() const { return mShowing; }
    RewardedVideoPlacement getPlacement() const { return mPlacement; }

    void onVideoCompleted(const char* text, bool skipped) override;

private:
    RewardedVideoMgr() = default;
    ~RewardedVideoMgr() override = default;

    RewardedVideoDelegate* mDelegate = nullptr;
    RewardedVideoPlacement mPlacement = kPlacementFreeCoins;
    bool mShowing = false;
};
