#pragma once

#include "core/Preferences.h"
#include "match/Forward.h"
#include "match/GoalNet.h"
#include "match/Goalie.h"
#include "match/Physics.h"
#include "match/PhysicsDelegate.h"
#include "match/Puck.h"
#include "match/PuckDelegate.h"
#include "stage/render/SoftwareRasterizer.h"
#include "stage/core/Director.h"
#include "stage/io/FileUtils.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace matchtest {

/// Everything the physics world and the puck report, in arrival order, one letter each:
/// P onPuck, G onGoal, R onRink, S<kind> onSave, C puckActionsComplete.
class Recorder : public PhysicsDelegate, public PuckDelegate {
public:
    void onPuck() override { mLog += "P "; }
    void onGoal() override { mLog += "G "; }
    void onRink() override { mLog += "R "; }
    void onSave(int kind) override { mLog += "S" + std::to_string(kind) + " "; }
    void puckActionsComplete() override { mLog += "C "; }
    /// What arrived since the last look.
    std::string take()
    {
        std::string log = mLog;
        mLog.clear();
        return log;
    }

private:
    std::string mLog;
};

/// Counts its call-backs (the target of a stick or pads change).
class CallCounter : public stage::Ref {
public:
    void done() { ++calls; }
    int calls = 0;
};

/// Steps a physics world once per frame after the actions, as the match scene does.
class PhysicsTicker : public stage::Node {
public:
    static PhysicsTicker* create(Physics& world)
    {
        auto* ticker = new PhysicsTicker(world);
        ticker->init();
        ticker->scheduleUpdate();
        ticker->autorelease();
        return ticker;
    }
    void update(float dt) override { mWorld.simulate(dt); }

private:
    explicit PhysicsTicker(Physics& world) : mWorld(world) {}
    Physics& mWorld;
};

/// A running scene in the headless backend with the game's assets, a fresh saved state and a
/// fresh physics world of its own (as the match scene owns one), laid out the way the match
/// scene lays out the rink: frames of exactly 1/60 s (or longer ones), pixels of the last frame.
class MatchStage {
public:
    explicit MatchStage(int width = 720, int height = 480) : mBackend(width, height)
    {
        stage::Director* director = stage::Director::getInstance();
        director->reset();
        director->setBackend(&mBackend);
        mOldResources = stage::FileUtils::getInstance()->getResourceDirectory();
        stage::FileUtils::getInstance()->setResourceDirectory(BRIMFROST_ASSET_DIR);
        Preferences::sharedPreferences()->resetToInitialValues();
        mWorld = std::make_unique<Physics>();
        mScene = stage::Scene::create();
        director->runWithScene(mScene);
        sx = width / 720.0f;
        sy = height / 480.0f;
        s = std::min(sx, sy);
    }
    ~MatchStage()
    {
        stage::Director::getInstance()->reset();
        mWorld.reset();
        stage::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        stage::TextureCache::getInstance()->removeAllTextures();
        stage::FileUtils::getInstance()->setResourceDirectory(mOldResources);
    }
    MatchStage(const MatchStage&) = delete;
    MatchStage& operator=(const MatchStage&) = delete;

    stage::Scene* scene() const { return mScene; }
    /// The stage's world; null once released.
    Physics* world() const { return mWorld.get(); }
    /// A fresh world in place of the old one, which goes as a match scene's goes.
    Physics& renewWorld()
    {
        mWorld.reset();
        mWorld = std::make_unique<Physics>();
        return *mWorld;
    }
    stage::SoftwareRasterizer& backend() { return mBackend; }
    /// A pixel of the last frame drawn, from the bottom left.
    stage::Color4B backendPixel(int x, int y) const { return mBackend.getPixel(x, y); }

    /// The goal at its place and scale in the match, its shapes made and handed to the world.
    GoalNet* addGoal()
    {
        GoalNet* goal = GoalNet::create(*mWorld);
        goal->setScale(0.6f * s);
        goal->setPosition(360 * sx - goal->getContentSize().width / 2 * goal->getScale(), 270 * sy);
        mScene->addChild(goal, 3);
        goal->physicsCreate();
        mWorld->setGoaleNet(goal);
        return goal;
    }
    /// The goalie at its place and scale in the match, its shapes made and handed to the world.
    Goalie* addGoalie()
    {
        Goalie* goalie = Goalie::create(*mWorld);
        goalie->setScale(0.25f * s);
        goalie->setPosition(360 * sx, 336 * sy);
        mScene->addChild(goalie, 4);
        goalie->physicsCreate();
        mWorld->setGoalie(goalie);
        return goalie;
    }
    /// The user's skater of `team` at its place in the match, handed to the world.
    Forward* addForward(int team)
    {
        Forward* forward = Forward::create(*mWorld, team);
        forward->setPositionX(180 * sx);
        mScene->addChild(forward, 10);
        mWorld->setForward(forward);
        return forward;
    }
    /// The puck aiming at `goal`, reporting to `delegate`.
    Puck* addPuck(GoalNet* goal, PuckDelegate* delegate)
    {
        Puck* puck = Puck::create(*mWorld);
        puck->setGoalY1(goal->getBottomY());
        puck->setGoalY2(goal->getTopPostY());
        puck->setGoalScale(goal->getScale());
        puck->setGoalX1(goal->getLeftPostX());
        puck->setGoalX2(goal->getRightPostX());
        puck->setDelegate(delegate);
        mScene->addChild(puck, 5);
        mWorld->setPuck(puck);
        return puck;
    }
    /// The world steps once per frame from now on.
    void tickPhysics() { mScene->addChild(PhysicsTicker::create(*mWorld)); }
    void stopDrawing() { stage::Director::getInstance()->setDrawingEnabled(false); }

    void frames(int count, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < count; ++i) {
            stage::Director::getInstance()->mainLoop(dt);
        }
    }
    /// Runs frames until `done` holds (at most `limit` frames); true when it did.
    template <class Done>
    bool framesUntil(Done done, int limit = 600)
    {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            frames(1);
        }
        return done();
    }

    /// Window pixels per layout unit across, up, and the smaller of the two.
    float sx = 1;
    float sy = 1;
    float s = 1;

private:
    stage::SoftwareRasterizer mBackend;
    std::unique_ptr<Physics> mWorld;
    stage::Scene* mScene = nullptr;
    std::string mOldResources;
};

} // namespace matchtest
