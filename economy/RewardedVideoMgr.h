#pragma once

#include "economy/Everyplay.h"
#include "stage/core/KeypadDispatcher.h"

/// A screen that wants to hear that a watched video has been paid. Must clear itself from the
/// manager (setDelegate(nullptr)) before it is destroyed.
class RewardedVideoDelegate {
public:
    virtual void onRewardedVideoCompleted() = 0;
};

/// Remembers why a rewarded video was started, starts it through Everyplay and pays the reward
/// when the host reports it watched, through the payer the game engine registers. While a video
/// is on screen the sound manager holds the music, and the back key goes to the video, not to the
/// screen under it (the host skips the video with it). A process-wide singleton made on first use.
class RewardedVideoMgr : public EveryplayObserver, public stage::KeypadDelegate {
public:
    enum RewardedVideoPlacement : int {
        kPlacementFreeCoins = 0,
        kPlacementReplay = 1,
    };
    /// Pays the reward of a watched video of this placement.
    using RewardPayer = void (*)(RewardedVideoPlacement placement);

    static RewardedVideoMgr* instance();
    /// The one payer of the process (the game engine registers itself when it is made); null
    /// clears it, and a watched video then pays nothing.
    static void setRewardPayer(RewardPayer payer);
    /// Destroys the singleton and clears the bridge's observer slot.
    static void release();

    /// Prepares the host's video service and registers as its observer; once at start-up.
    void init();
    /// Not owned; null clears it.
    void setDelegate(RewardedVideoDelegate* delegate);
    RewardedVideoDelegate* getDelegate() const { return mDelegate; }
    bool canShowAds() const;
    /// Stores the placement, then starts a video if one is ready (nothing happens otherwise).
    void show(RewardedVideoPlacement placement);
    /// Pays the stored placement's reward (kPlacementReplay, or free coins for any other value).
    void doReward();
    bool isShowing() const { return mShowing; }
    RewardedVideoPlacement getPlacement() const { return mPlacement; }

    void onVideoCompleted(const char* text, bool skipped) override;
    /// The back key, taken only while a video is on screen: handed to the host's video.
    void keyBackClicked() override;

private:
    RewardedVideoMgr() = default;
    ~RewardedVideoMgr() override = default;
    /// Keeps the sound manager's hold on the music, and the hold on the keys, in step with the video.
    void setShowing(bool showing);

    RewardedVideoDelegate* mDelegate = nullptr;
    RewardedVideoPlacement mPlacement = kPlacementFreeCoins;
    bool mShowing = false;
};
