#pragma once

#include "stage/scene/Node.h"

#include <deque>

struct AchievementInfo;

/// The window's announcement of an achievement unlocked for the first time: a plate at the top of
/// the window with the achievement's picture, its name and, under it, what it took. A toast
/// slides down, stays a few seconds and slides back; several unlocks follow one another. The
/// toasts are the director's notification node, above every scene, so they outlive the screen
/// change that follows the match that unlocked them. Laid out from the 720 × 480 design frame.
class AchievementToasts : public stage::Node {
public:
    /// How long one toast takes: in, on show, out.
    static constexpr float kInSeconds = 0.35f;
    static constexpr float kShowSeconds = 3.2f;
    static constexpr float kOutSeconds = 0.3f;

    /// Makes the achievements' first unlocks announce themselves here (core/Achievements.h).
    static void install();
    /// Queues the toast of `category` on the window's toasts, made on first use; an unknown
    /// category or a missing picture shows nothing (with a log line).
    static void announce(int category);
    /// The window's toasts, or null while the director has none.
    static AchievementToasts* current();

    /// The toast on screen (its plate), or null between toasts.
    stage::Node* getShownToast() const { return mShown; }
    /// The categories waiting behind the one on screen.
    const std::deque<int>& getWaiting() const { return mWaiting; }

protected:
    AchievementToasts() = default;

private:
    static AchievementToasts* create();
    void enqueue(int category);
    /// Shows the next waiting toast, if any.
    void showNext();
    void onToastGone();
    /// The plate of one toast, or null when its picture is missing.
    stage::Node* makeToast(const AchievementInfo& info) const;

    std::deque<int> mWaiting;
    stage::Node* mShown = nullptr;
};
