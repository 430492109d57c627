#pragma once

/// Hears that a rewarded video has ended, on the main thread. Must outlive its registration.
class EveryplayObserver {
public:
    /// `text` is the host's own note about the video (not interpreted); `skipped` is true when
    /// the video was not watched to the end.
    virtual void onVideoCompleted(const char* text, bool skipped) = 0;
    virtual ~EveryplayObserver() = default;
};

/// The bridge to the host's rewarded-video service (Java class "com/vantor/ads/Everyplay").
class Everyplay {
public:
    static void init();
    /// The one observer of the process; null clears it.
    static void setObserver(EveryplayObserver* observer);
    static EveryplayObserver* getObserver();
    /// Whether a rewarded video can be shown now; false when the host cannot be reached.
    static bool canShowRewardedAds();
    /// Pauses the background music and asks the host to play a video; does neither when the
    /// host cannot be reached. Answers whether the host was asked.
    static bool showRewarded();
    /// Hands the back key to the host's video while one is on screen (the host "onBackPressed"
    /// "()V"): a host whose video does not own the device's keys, as the desktop's, skips it.
    static void backKeyPressed();
    static void release();
};

