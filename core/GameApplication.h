#pragma once

#include "core/GdprConsent.h"
#include "core/LoadingScreen.h"
#include "stage/base/Ref.h"
#include "stage/core/Application.h"

#include <functional>

namespace stage {
class Scene;
}

/// The game's application object. Its launch reads the saved state, starts the sound, the game
/// engine, the store and the leaderboard bridges (logging in to the leaderboard when no user id
/// is stored) and runs the first scene. If the host wants consent and none is stored, it opens the
/// consent dialog and waits; afterwards (or at once) continueInit starts the game services, the
/// rewarded videos, analytics and the product download, and the first scene's loading screen
/// goes on. Going to the background pauses the music and the director and writes the saved
/// state; coming back reads it again and resumes what the running scene plays. Destroying it
/// releases the singletons it started. Main thread only; one at a time.
class GameApplication : public stage::Application, public GDPRViewDelegate {
public:
    using SceneFactory = std::function<stage::Scene*()>;

    /// `firstScene` builds the scene the launch runs (the splash, or a screen opened directly); a
    /// layer of it that is a LoadingScreen is told when the start-up's work is done.
    explicit GameApplication(SceneFactory firstScene);
    ~GameApplication() override;

    /// False when the first scene cannot be built.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    /// The consent dialog closed: the answer is read again and the start-up goes on.
    void gdprConsentComplete() override;

    /// The second half of the start-up: game services, rewarded videos, analytics, products.
    void continueInit();

private:
    /// The start-up's work is done: the loading screen goes on (once).
    void resumeLoading();

    SceneFactory mFirstScene;
    /// The first scene's loading screen until it is told to go on.
    stage::RefPtr<LoadingScreen> mSplash;
    /// The rewarded-video service has been initialised.
    bool mServicesStarted = false;
};
