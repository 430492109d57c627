#pragma once

#include "stage/base/Geometry.h"
#include "stage/base/Selectors.h"
#include "stage/scene/Layer.h"

namespace stage {
class Scene;
class Sprite;
}
class ContinueButton;
class Preferences;

/// What the championship's screens share: the layout over the 720 × 480 design frame (sx, sy and
/// the uniform s), the rink background, the continue button in the bottom-right corner with its
/// entrance and exit, and the way to the next screen.
class ChampionshipLayer : public stage::Layer {
public:
    /// The screens' flag makers: the team's small (32 × 32) and big (110 × 110) flags; null for
    /// an id outside 0–15.
    static stage::Sprite* createTeamFlag(int team);
    static stage::Sprite* createTeamFlagBig(int team);

protected:
    ChampionshipLayer() = default;

    /// Takes the window's factors and lays the background "111.png" over the whole window.
    void initLayout();
    /// A point of the design frame in window points.
    stage::Vec2 at(float x, float y) const;

    /// The continue button, hidden, at scale s with its right edge on the window's and its bottom
    /// on the window's bottom; null (with a log line) when its pictures cannot be read.
    ContinueButton* addContinueButton(stage::SEL_MenuHandler callback);
    /// The button grows in from 0.3 of its scale (0.5 s, back-out); the back key works from now.
    void animateShowContinue();
    /// The button shrinks to nothing (0.25 s, back-in).
    void animateHideContinue();

    /// Replaces the running scene with `next`; without one (a screen that cannot be built) the
    /// screen stays and says which one it asked for (`what`).
    void goTo(stage::Scene* next, const char* what) const;
    /// The saved record the screens show and change.
    static Preferences& prefs();
    /// The tag of the log lines.
    virtual const char* logTag() const = 0;

    float mScaleX = 1;
    float mScaleY = 1;
    float mScale = 1;
    ContinueButton* mContinueButton = nullptr;
};
