/*
 * Feeds touches through the director and compares which receivers were called, in which order and
 * with which ids. TouchLayer is an ordinary layer that can refuse a touch or run code in the
 * middle of a call; StandIn takes touches for several nodes. One-by-one receivers are asked first,
 * by rising priority and then from the topmost down, and one that claims a touch gets the rest of
 * it. What none of them swallows goes to the all-at-once receivers.
 */
#include "stage/core/TouchDispatcher.h"
#include "stage/scene/Layer.h"
#include "tests/stage/core/EngineTestFixture.h"

#include <functional>

namespace stage {
namespace {

/// A layer that logs every touch call-back as "<name>.<call>(<ids>) ".
class TouchLayer : public Layer {
public:
    TouchLayer() = default;
    ~TouchLayer() override { ++sDestroyed; }

    bool ccTouchBegan(Touch* touch, Event*) override
    {
        log("began", {touch});
        if (mOnBegan) {
            mOnBegan();
        }
        // The call was logged before this answer, so an entry for began does not mean a claim.
        // mClaimIf, when set, narrows the claim to some touches.
        return mClaims && (!mClaimIf || mClaimIf(touch));
    }
    void ccTouchMoved(Touch* touch, Event*) override
    {
        log("moved", {touch});
        if (mOnMoved) {
            mOnMoved(*touch);
        }
    }
    void ccTouchEnded(Touch* touch, Event*) override { log("ended", {touch}); }
    void ccTouchCancelled(Touch* touch, Event*) override { log("cancelled", {touch}); }
    // The capital letter tells the list calls from the single-touch ones in the log.
    void ccTouchesBegan(const std::vector<Touch*>& touches, Event*) override { log("Began", touches); }
    void ccTouchesMoved(const std::vector<Touch*>& touches, Event*) override { log("Moved", touches); }
    void ccTouchesEnded(const std::vector<Touch*>& touches, Event*) override { log("Ended", touches); }
    void ccTouchesCancelled(const std::vector<Touch*>& touches, Event*) override { log("Cancelled", touches); }

    void log(const char* call, const std::vector<Touch*>& touches)
    {
        *mLog += mName + "." + call + "(";
        for (std::size_t i = 0; i < touches.size(); ++i) {
            *mLog += (i ? "," : "") + std::to_string(touches[i]->getId());
        }
        *mLog += ") ";
    }

    static inline int sDestroyed = 0;
    std::string* mLog = nullptr;
    std::string mName;
    bool mClaims = true;
    std::function<bool(Touch*)> mClaimIf;
    std::function<void()> mOnBegan;
    std::function<void(const Touch&)> mOnMoved;
};

class TouchDispatcherTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        // The reset comes first, since it would end a scene made before it.
        EngineTest::SetUp();
        mScene = runScene();
    }

    // The touch settings are in place before the layer joins the running scene. The pool keeps the
    // layer valid until a frame drains it, even when a test takes it out of the scene.
    TouchLayer* addLayer(const std::string& name, TouchMode mode, int priority = 0, int z = 0)
    {
        auto* layer = test::makeNode<TouchLayer>();
        layer->mLog = &mLog;
        layer->mName = name;
        layer->setTouchMode(mode);
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        mScene->addChild(layer, z);
        return layer;
    }

    void tap(int id, Vec2 at = Vec2(10, 10))
    {
        Director::getInstance()->dispatchTouchesBegan({{id, at}});
        Director::getInstance()->dispatchTouchesEnded({{id, at}});
    }

    Scene* mScene = nullptr;
};

// The menu is asked first for its priority, although raised lies above it, and refuses. Among the
// rest raised wins with z 5 and swallows the touch, so top and bottom hear nothing.
TEST_F(TouchDispatcherTest, LowerPriorityFirstThenTopmostFirst)
{
    addLayer("bottom", kTouchesOneByOne);
    addLayer("top", kTouchesOneByOne);
    addLayer("raised", kTouchesOneByOne, 0, 5);
    addLayer("menu", kTouchesOneByOne, kMenuHandlerPriority)->mClaims = false;
    tap(1);
    EXPECT_EQ(mLog, "menu.began(1) raised.began(1) raised.ended(1) ");
}

// One receiver standing for several nodes, placed in the drawing order by the node it names.
class StandIn : public TouchDelegate {
public:
    // The answer depends on the touch, so the same receiver can have a different place in the
    // order for each one.
    const Node* nodeTakingTouch(const Touch* touch) const override
    {
        return touch->getLocation().x < 50 ? mLeft : mRight;
    }
    bool ccTouchBegan(Touch* touch, Event*) override
    {
        *mLog += std::string("standin.began(") + (touch->getLocation().x < 50 ? "left" : "right") + ") ";
        return true;
    }
    std::string* mLog = nullptr;
    const Node* mLeft = nullptr;
    const Node* mRight = nullptr;
};

TEST_F(TouchDispatcherTest, AReceiverStandingForSeveralNodesTakesThePlaceOfTheOneUnderTheTouch)
{
    addLayer("middle", kTouchesOneByOne, 0, 5);
    StandIn standIn;
    standIn.mLog = &mLog;
    Node* below = Node::create();
    Node* above = Node::create();
    mScene->addChild(below, 1);
    mScene->addChild(above, 9);
    standIn.mLeft = above;
    standIn.mRight = below;
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&standIn, nullptr, 0, true);
    tap(1, Vec2(10, 10));
    tap(2, Vec2(90, 10));
    EXPECT_EQ(mLog, "standin.began(left) middle.began(2) middle.ended(2) ");
    Director::getInstance()->getTouchDispatcher()->removeDelegate(&standIn);
}

TEST_F(TouchDispatcherTest, StandardReceiversGetWhatNoTargetedOneSwallowed)
{
    TouchLayer* button = addLayer("button", kTouchesOneByOne);
    // The button takes only touches on the left half.
    button->mClaimIf = [](Touch* touch) { return touch->getLocation().x < 100; };
    addLayer("field", kTouchesAllAtOnce);
    // Touch 1 is claimed by the button and hidden from the field. The button refuses touch 2, so
    // it sees the beginning but none of the later calls.
    Director::getInstance()->dispatchTouchesBegan({{1, Vec2(50, 0)}, {2, Vec2(150, 0)}});
    Director::getInstance()->dispatchTouchesMoved({{1, Vec2(60, 0)}, {2, Vec2(160, 0)}});
    Director::getInstance()->dispatchTouchesEnded({{2, Vec2(160, 0)}});
    Director::getInstance()->dispatchTouchesCancelled({{1, Vec2(60, 0)}});
    EXPECT_EQ(mLog, "button.began(1) button.began(2) field.Began(2) "
                    "button.moved(1) field.Moved(2) "
                    "field.Ended(2) "
                    "button.cancelled(1) ");
}

TEST_F(TouchDispatcherTest, AClaimThatDoesNotSwallowIsSharedWithLaterReceivers)
{
    TouchLayer* watcher = addLayer("watcher", kTouchesOneByOne);
    // Both one-by-one layers claim the touch and both hear its end; below swallows it, so the
    // field hears nothing.
    watcher->setSwallowsTouches(false);
    addLayer("below", kTouchesOneByOne, 5);
    addLayer("field", kTouchesAllAtOnce);
    tap(3);
    EXPECT_EQ(mLog, "watcher.began(3) below.began(3) watcher.ended(3) below.ended(3) ");
}

TEST_F(TouchDispatcherTest, WhatLiesOnTopIsTheFirstReceiverThatSwallows)
{
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    EXPECT_EQ(dispatcher->firstTargetedAt(Vec2(10, 10)), nullptr);
    TouchLayer* below = addLayer("below", kTouchesOneByOne, 5);
    EXPECT_EQ(dispatcher->firstTargetedAt(Vec2(10, 10)), below);
    // A list that watches every touch but passes it on covers nothing.
    TouchLayer* watcher = addLayer("watcher", kTouchesOneByOne, -5, 9);
    watcher->setSwallowsTouches(false);
    EXPECT_EQ(dispatcher->firstTargetedAt(Vec2(10, 10)), below);
    // Priority 0 comes before the 5 of below, so modal is now first among those that swallow.
    TouchLayer* modal = addLayer("modal", kTouchesOneByOne, 0);
    EXPECT_EQ(dispatcher->firstTargetedAt(Vec2(10, 10)), modal);
    // Standard receivers are never what lies on top.
    addLayer("field", kTouchesAllAtOnce, -9);
    EXPECT_EQ(dispatcher->firstTargetedAt(Vec2(10, 10)), modal);
    // Asking what lies on top must not call the receivers.
    EXPECT_EQ(mLog, "");
}

TEST_F(TouchDispatcherTest, TouchesKeepTheirStartAndPreviousLocations)
{
    TouchLayer* layer = addLayer("layer", kTouchesOneByOne);
    Touch seen;
    layer->mClaimIf = [&seen](Touch* touch) {
        seen = *touch;
        return true;
    };
    Director* director = Director::getInstance();
    director->dispatchTouchesBegan({{4, Vec2(1, 2)}});
    EXPECT_EQ(seen.getStartLocation(), Vec2(1, 2));
    std::vector<Touch> moves;
    layer->mOnMoved = [&moves](const Touch& touch) { moves.push_back(touch); };
    director->dispatchTouchesMoved({{4, Vec2(5, 7)}});
    director->dispatchTouchesMoved({{4, Vec2(6, 9)}});
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1].getLocation(), Vec2(6, 9));
    EXPECT_EQ(moves[1].getPreviousLocation(), Vec2(5, 7));
    EXPECT_EQ(moves[1].getStartLocation(), Vec2(1, 2));
    // From the previous location to the current one: (6, 9) - (5, 7). That it equals the start
    // location is chance.
    EXPECT_EQ(moves[1].getDelta(), Vec2(1, 2));
    // Unknown ids are dropped with a log line.
    director->dispatchTouchesMoved({{99, Vec2(0, 0)}});
    director->dispatchTouchesEnded({{4, Vec2(6, 9)}});
    EXPECT_EQ(mLog, "layer.began(4) layer.moved(4) layer.moved(4) layer.ended(4) ");
}

TEST_F(TouchDispatcherTest, ReceiversMayComeAndGoDuringDispatch)
{
    TouchLayer::sDestroyed = 0;
    TouchLayer* first = addLayer("first", kTouchesOneByOne);
    first->mClaims = false;
    TouchLayer* second = addLayer("second", kTouchesOneByOne, 1);
    TouchLayer* late = addLayer("late", kTouchesOneByOne, 2);
    // Switched off for now, so that it can join in the middle of the dispatch.
    late->setTouchEnabled(false);
    first->mOnBegan = [&] {
        // Removes the next receiver, takes itself out of the scene and adds another receiver.
        second->removeFromParent();
        late->setTouchEnabled(true);
        first->removeFromParent();
        first->mOnBegan = nullptr;
    };
    tap(1);
    // The second layer was taken out before its turn, and late came in after the dispatch had
    // started, so neither is called.
    EXPECT_EQ(mLog, "first.began(1) ");
    runFrames(1);
    // The two removed layers, first and second, die only when the frame drains the pool.
    EXPECT_EQ(TouchLayer::sDestroyed, 2);
    mLog.clear();
    tap(2);
    EXPECT_EQ(mLog, "late.began(2) late.ended(2) ");
}

TEST_F(TouchDispatcherTest, OnlyRunningEnabledLayersReceive)
{
    TouchLayer* layer = addLayer("layer", kTouchesAllAtOnce);
    layer->setTouchEnabled(false);
    tap(1);
    layer->setTouchEnabled(true);
    // Leaves the scene without cleanup; touch stays enabled, so adding the layer back is enough
    // for it to receive tap 3.
    layer->removeFromParent(false);
    tap(2);
    mScene->addChild(layer);
    tap(3);
    EXPECT_EQ(mLog, "layer.Began(3) layer.Ended(3) ");
}

} // namespace
} // namespace stage
