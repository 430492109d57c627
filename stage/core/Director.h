#pragma once

#include "stage/base/Color.h"
#include "stage/base/Geometry.h"
#include "stage/core/Touch.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace stage {

class AccelerometerDispatcher;
class ActionManager;
class ImeDispatcher;
class KeypadDispatcher;
class Node;
class RenderBackend;
class Scene;
class Scheduler;
class TouchDispatcher;

/// Runs the game: the running scene, the frame loop, and the scheduler, action manager and
/// input dispatchers every node uses. A frame (mainLoop) does, in this order: the work handed
/// over from other threads, a pending scene change, the scheduler (actions, per-frame updates,
/// timers), a scene change asked for during it, releasing the frame's autoreleased objects,
/// and drawing. The runner delivers input before mainLoop through the dispatch functions.
/// Points are window pixels. A process-wide instance that lives until the process ends.
class Director {
public:
    static Director* getInstance();

    // --- scenes ----------------------------------------------------------------------------
    /// Starts the first scene at once (it enters now). With a scene already running it acts
    /// as replaceScene.
    void runWithScene(Scene* scene);
    /// Swaps the running scene at the next safe point of the frame (never inside a call-back
    /// of the old scene): the old one exits, is cleaned up and released; the new one enters.
    /// The last request of a frame wins. With nothing running it acts as runWithScene.
    void replaceScene(Scene* scene);
    /// The scene on screen (the old one until a requested swap happens), or null.
    Scene* getRunningScene() const { return mRunningScene; }

    /// A node above whatever scene runs, kept across scene changes (announcements that outlive
    /// the screen that caused them): retained and entered at once, so its actions and updates
    /// run, and drawn after the running scene in window coordinates. It takes no touches. Null
    /// (or another node) ends the one before (exit, clean-up, release).
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return mNotificationNode; }

    // --- window ----------------------------------------------------------------------------
    /// The window's size in points, which are its pixels: the backend's window (or the size set
    /// by setWinSize when there is no backend). The whole window is visible, from (0, 0).
    Size getWinSize() const;
    /// The window size used while no backend is set (720 × 480 until changed).
    void setWinSize(const Size& size) { mFallbackWinSize = size; }
    /// The backend to draw with (not owned; it must outlive its use here). Null: no drawing.
    void setBackend(RenderBackend* backend) { mBackend = backend; }
    RenderBackend* getBackend() const { return mBackend; }
    /// Off: frames run logic only (headless runs skip the frames nobody looks at).
    void setDrawingEnabled(bool enabled) { mDrawingEnabled = enabled; }
    bool isDrawingEnabled() const { return mDrawingEnabled; }
    void setClearColor(const Color4B& color) { mClearColor = color; }

    // --- the loop --------------------------------------------------------------------------
    /// Seconds per frame the runner should aim for (1/60 by default).
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return mAnimationInterval; }
    /// Stops (resumes) the scheduler, actions and updates; drawing goes on.
    void pause();
    void resume();
    bool isPaused() const { return mPaused; }
    /// While stopped, mainLoop does nothing.
    void stopAnimation() { mAnimating = false; }
    void startAnimation() { mAnimating = true; }
    bool isAnimating() const { return mAnimating; }
    /// Runs one frame of `dt` seconds.
    void mainLoop(float dt);
    /// Frames run since start (or since reset()).
    unsigned getTotalFrames() const { return mTotalFrames; }

    Scheduler* getScheduler() const { return mScheduler.get(); }
    ActionManager* getActionManager() const { return mActionManager; }
    TouchDispatcher* getTouchDispatcher() const { return mTouchDispatcher.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return mKeypadDispatcher.get(); }
    AccelerometerDispatcher* getAccelerometerDispatcher() const { return mAccelerometerDispatcher.get(); }
    ImeDispatcher* getImeDispatcher() const;

    // --- input (called by the runner, on the main thread, before mainLoop) ------------------
    /// Touch ids and window positions in points, origin bottom left.
    void dispatchTouchesBegan(const std::vector<std::pair<int, Vec2>>& touches);
    void dispatchTouchesMoved(const std::vector<std::pair<int, Vec2>>& touches);
    void dispatchTouchesEnded(const std::vector<std::pair<int, Vec2>>& touches);
    void dispatchTouchesCancelled(const std::vector<std::pair<int, Vec2>>& touches);
    void dispatchBackKey();
    void dispatchMenuKey();
    void dispatchAcceleration(const Acceleration& acceleration);
    void dispatchTextInput(const std::string& utf8);
    void dispatchDeleteBackward();
    /// Called with true to show the platform keyboard and false to hide it.
    void setKeyboardHook(std::function<void(bool)> hook);
    /// What the player can play with beyond the keys: a touch screen and a tilt sensor. Both
    /// are there unless the runner says otherwise (a desktop without a touch screen), so that
    /// screens explain the controls the player has.
    struct InputDevices {
        bool touch = true;
        bool tilt = true;
    };
    void setInputDevices(const InputDevices& devices) { mInputDevices = devices; }
    const InputDevices& getInputDevices() const { return mInputDevices; }

    // --- memory ----------------------------------------------------------------------------
    /// Drops the textures and sprite frames nothing uses any more.
    void purgeCachedData();

    /// A screen asks the application to close, as a back key that no screen takes asks it: the
    /// runner leaves at its next frame the way it leaves when the window closes.
    void end() { mEnded = true; }
    bool hasEnded() const { return mEnded; }

    /// Ends the running scene and the notification node (exit, clean-up, release), forgets a
    /// pending scene, clears the
    /// scheduler, actions, input receivers, observers, the keyboard hook and the hand-over
    /// queue, drains the autorelease pool, and restores the defaults (no backend, not paused,
    /// animating, drawing on, 1/60 s, touch and tilt). For tests between cases and for shutdown.
    void reset();

private:
    Director();
    ~Director() = delete;
    void applyPendingScene();
    void setNextScene(Scene* scene);
    void draw();
    void scheduleActionManager();

    std::unique_ptr<Scheduler> mScheduler;
    ActionManager* mActionManager = nullptr;
    std::unique_ptr<TouchDispatcher> mTouchDispatcher;
    std::unique_ptr<KeypadDispatcher> mKeypadDispatcher;
    std::unique_ptr<AccelerometerDispatcher> mAccelerometerDispatcher;
    InputDevices mInputDevices;

    Scene* mRunningScene = nullptr;
    Scene* mNextScene = nullptr;
    Node* mNotificationNode = nullptr;
    RenderBackend* mBackend = nullptr;
    Size mFallbackWinSize{720, 480};
    Color4B mClearColor{0, 0, 0, 255};
    double mAnimationInterval = 1.0 / 60;
    bool mPaused = false;
    bool mEnded = false;
    bool mAnimating = true;
    bool mDrawingEnabled = true;
    unsigned mTotalFrames = 0;
};

} // namespace stage
