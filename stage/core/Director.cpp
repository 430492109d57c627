/*
 * Runs the game frame by frame and holds what a frame needs: the running scene, the scheduler, the
 * actions, the input dispatchers and the render backend. Each mainLoop() call runs queued
 * functions, swaps scenes, updates the logic, swaps again, drains the autorelease pool and then
 * draws. Scene changes are only recorded while a scene runs and take effect at those two points,
 * so a scene is not torn down in the middle of its own update. Input calls pass straight to the
 * dispatchers, outside the frame's steps. reset() brings the single instance back to its starting
 * state.
 */
#include "stage/core/Director.h"

#include "stage/action/ActionManager.h"
#include "stage/base/AutoreleasePool.h"
#include "stage/base/Log.h"
#include "stage/core/AccelerometerDispatcher.h"
#include "stage/core/ImeDispatcher.h"
#include "stage/core/KeypadDispatcher.h"
#include "stage/core/NotificationCenter.h"
#include "stage/core/Scheduler.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/render/RenderBackend.h"
#include "stage/render/Renderer.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"

namespace stage {

namespace {
constexpr const char* kTag = "Director";
constexpr double kDefaultAnimationInterval = 1.0 / 60;
const Size kDefaultWinSize{720, 480};
} // namespace

Director* Director::getInstance()
{
    // Never destroyed: nodes released at exit still reach the scheduler through it.
    static Director* sInstance = new Director();
    return sInstance;
}

Director::Director()
    : mScheduler(std::make_unique<Scheduler>()),
      mActionManager(new ActionManager()),
      mTouchDispatcher(std::make_unique<TouchDispatcher>()),
      mKeypadDispatcher(std::make_unique<KeypadDispatcher>()),
      mAccelerometerDispatcher(std::make_unique<AccelerometerDispatcher>())
{
    scheduleActionManager();
}

// Makes the scheduler drive the actions. The constructor and reset() both need it: without this
// entry the scheduler still runs, but no action advances.
void Director::scheduleActionManager()
{
    ActionManager* actions = mActionManager;
    mScheduler->scheduleUpdate(actions, Scheduler::kPrioritySystem, false, [actions](float dt) { actions->update(dt); });
}

ImeDispatcher* Director::getImeDispatcher() const
{
    return ImeDispatcher::getInstance();
}

// --- scenes ----------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene)
{
    if (!scene) {
        logInfo(kTag, "runWithScene: the scene is null, nothing runs");
        return;
    }
    if (mRunningScene) {
        replaceScene(scene);
        return;
    }
    // The reference and the pointer are set before onEnter, so a scene that calls replaceScene
    // from onEnter finds a running scene and gets a deferred swap instead of a nested start.
    scene->retain();
    mRunningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

// Only records the request, and the last one wins. With A running, asking for B and then C
// releases B and keeps C; asking for A after that leaves nothing pending.
void Director::replaceScene(Scene* scene)
{
    if (!scene) {
        logInfo(kTag, "replaceScene: the scene is null, the running scene stays");
        return;
    }
    if (!mRunningScene) {
        runWithScene(scene);
        return;
    }
    // Asking for the running scene again cancels an earlier request.
    assignRetained(mNextScene, scene == mRunningScene ? nullptr : scene);
}

void Director::applyPendingScene()
{
    if (!mNextScene) {
        return;
    }
    Scene* next = mNextScene;
    // Cleared before any call-back runs, so a replaceScene made from onExit or onEnter is kept as
    // a new request for the next swap point.
    mNextScene = nullptr;
    if (Scene* old = mRunningScene) {
        // The old scene leaves completely before the new one enters, so the new scene's
        // registrations are not mixed up with the old one's clean-up.
        old->onExit();
        old->cleanup();
        // Cleared before the release, so code reached from the scene's destructor does not find it
        // as the running scene.
        mRunningScene = nullptr;
        old->release();
    }
    // `next` carries the reference replaceScene took.
    mRunningScene = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::setNotificationNode(Node* node)
{
    if (node == mNotificationNode) {
        return;
    }
    // Retained before the old node goes, because the old node may hold the only other reference,
    // for example to its own child.
    if (node) {
        node->retain();
    }
    if (Node* old = mNotificationNode) {
        mNotificationNode = nullptr;
        old->onExit();
        old->cleanup();
        old->release();
    }
    mNotificationNode = node;
    if (node) {
        node->onEnter();
        node->onEnterTransitionDidFinish();
    }
}

// --- window ----------------------------------------------------------------------------------

Size Director::getWinSize() const
{
    // Without a backend, as after reset(), the fallback size stands in.
    return mBackend ? mBackend->getWindowSizeInPixels() : mFallbackWinSize;
}

// --- the loop --------------------------------------------------------------------------------

void Director::setAnimationInterval(double seconds)
{
    // Zero and negative values keep the interval set before.
    if (seconds <= 0) {
        logInfo(kTag, "setAnimationInterval: %f is not a frame time, kept %f", seconds, mAnimationInterval);
        return;
    }
    mAnimationInterval = seconds;
}

// Stops only the scheduler's update. Queued functions, scene swaps, the pool and drawing go on, so
// a paused game still shows its scene.
void Director::pause()
{
    mPaused = true;
}

void Director::resume()
{
    mPaused = false;
}

void Director::mainLoop(float dt)
{
    if (!mAnimating) {
        return;
    }
    // Runs before the swap, so a scene requested by a queued function is entered before this
    // frame's update.
    mScheduler->runPendingMainThreadFunctions();
    applyPendingScene();
    if (!mPaused) {
        mScheduler->update(dt);
    }
    // A swap asked for during the frame's logic shows on this very frame.
    applyPendingScene();
    // Drained after the logic and the swap, so objects autoreleased by either live until both are
    // done. What draw() visits must therefore be retained by its parent or the director.
    AutoreleasePool::current().drain();
    if (mBackend && mDrawingEnabled) {
        draw();
    }
    // Counts frames that were not drawn as well, but not calls made while mAnimating is off.
    ++mTotalFrames;
}

void Director::draw()
{
    mBackend->beginFrame(mClearColor);
    {
        // The renderer sends its last batch when it goes out of scope, before the frame ends.
        Renderer renderer(*mBackend);
        if (mRunningScene) {
            // Holds a reference during the visit, so the scene survives even if something it calls
            // drops the director's.
            RefPtr<Scene> scene(mRunningScene);
            scene->visit(renderer, AffineTransform::identity(), 255, Color3B::white());
        }
        // Visited after the scene, so it is drawn on top of it.
        if (mNotificationNode) {
            RefPtr<Node> node(mNotificationNode);
            node->visit(renderer, AffineTransform::identity(), 255, Color3B::white());
        }
    }
    mBackend->endFrame();
}

// --- input -----------------------------------------------------------------------------------

void Director::dispatchTouchesBegan(const std::vector<std::pair<int, Vec2>>& touches)
{
    mTouchDispatcher->touchesBegan(touches);
}

void Director::dispatchTouchesMoved(const std::vector<std::pair<int, Vec2>>& touches)
{
    mTouchDispatcher->touchesMoved(touches);
}

void Director::dispatchTouchesEnded(const std::vector<std::pair<int, Vec2>>& touches)
{
    mTouchDispatcher->touchesEnded(touches);
}

void Director::dispatchTouchesCancelled(const std::vector<std::pair<int, Vec2>>& touches)
{
    mTouchDispatcher->touchesCancelled(touches);
}

void Director::dispatchBackKey()
{
    mKeypadDispatcher->dispatchBackKey();
}

void Director::dispatchMenuKey()
{
    mKeypadDispatcher->dispatchMenuKey();
}

void Director::dispatchAcceleration(const Acceleration& acceleration)
{
    mAccelerometerDispatcher->dispatch(acceleration);
}

void Director::dispatchTextInput(const std::string& utf8)
{
    getImeDispatcher()->dispatchInsertText(utf8);
}

void Director::dispatchDeleteBackward()
{
    getImeDispatcher()->dispatchDeleteBackward();
}

void Director::setKeyboardHook(std::function<void(bool)> hook)
{
    getImeDispatcher()->setKeyboardHook(std::move(hook));
}

// --- memory ----------------------------------------------------------------------------------

void Director::purgeCachedData()
{
    // Frames hold their textures, so they go first.
    SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    // In the other order, textures held only by unused frames would still count as used and stay
    // until the next purge.
    TextureCache::getInstance()->removeUnusedTextures();
}

// Nodes leave first, while the dispatchers and the scheduler still hold their entries, so onExit
// and cleanup can unregister as usual. Whatever is still registered afterwards is removed by
// force.
void Director::reset()
{
    setNotificationNode(nullptr);
    // The pending scene never entered, so it is released without onExit or cleanup.
    assignRetained<Scene>(mNextScene, nullptr);
    if (Scene* old = mRunningScene) {
        old->onExit();
        old->cleanup();
        mRunningScene = nullptr;
        old->release();
    }
    mTouchDispatcher->removeAllDelegates();
    mTouchDispatcher->cancelAllTouches();
    mKeypadDispatcher->removeAllDelegates();
    mAccelerometerDispatcher->removeAllDelegates();
    getImeDispatcher()->reset();
    // A test's hook may point into a finished test; the runner sets its hook again after a reset.
    getImeDispatcher()->setKeyboardHook(nullptr);
    NotificationCenter::getInstance()->clear();
    mActionManager->removeAllActions();
    mScheduler->unscheduleAll();
    mScheduler->clearPendingMainThreadFunctions();
    // unscheduleAll also removed the action manager's own update, so it is added again.
    scheduleActionManager();
    // Frees what the teardown autoreleased while mBackend is still set.
    AutoreleasePool::current().drain();

    // Only the pointer is dropped; the backend is not deleted here. Until another is set,
    // mainLoop() runs without drawing.
    mBackend = nullptr;
    mInputDevices = InputDevices();
    mFallbackWinSize = kDefaultWinSize;
    mClearColor = {0, 0, 0, 255};
    mAnimationInterval = kDefaultAnimationInterval;
    mPaused = false;
    mEnded = false;
    mAnimating = true;
    mDrawingEnabled = true;
    mTotalFrames = 0;
}

} // namespace stage
