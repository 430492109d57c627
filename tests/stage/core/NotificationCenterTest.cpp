/*
 * Posts named notifications and checks which listeners are called, in what order and with which
 * object. One test changes the list of observers from inside a running post; the other checks that
 * resetting the director empties it.
 */
#include "stage/core/NotificationCenter.h"
#include "tests/stage/core/EngineTestFixture.h"

namespace stage {
namespace {

class Listener : public Node {
public:
    Listener() = default;
    void onForeground(Ref* object) { *mLog += mName + (object ? "+object " : " "); }
    std::string* mLog = nullptr;
    std::string mName;
};

using NotificationCenterTest = test::EngineTest;

TEST_F(NotificationCenterTest, ObserversAreCalledInOrderAndMayLeaveDuringAPost)
{
    NotificationCenter* center = NotificationCenter::getInstance();
    auto* a = test::makeNode<Listener>();
    auto* b = test::makeNode<Listener>();
    a->mLog = b->mLog = &mLog;
    a->mName = "a";
    b->mName = "b";
    center->addObserver(a, callfuncO_selector(Listener::onForeground), "event_come_to_foreground");
    // The same target, method and name once more. It must not add a second call: the first post
    // logs "a+object" once.
    center->addObserver(a, callfuncO_selector(Listener::onForeground), "event_come_to_foreground");
    center->addObserver(b, [&](Ref*) {
        // The observer removes itself while its own function is running, and takes out "a", which
        // this post has already called. The second post therefore reaches nobody.
        mLog += "fn ";
        // Leaving and taking the other one out while the post runs.
        center->removeAllObservers(b);
        center->removeObserver(a, "event_come_to_foreground");
    }, "event_come_to_foreground");
    // Gives b a second name, to show that removeAllObservers clears both: the post of "other" logs
    // nothing.
    center->addObserver(b, callfuncO_selector(Listener::onForeground), "other");

    center->postNotification("event_come_to_foreground", a);
    center->postNotification("event_come_to_foreground");
    center->postNotification("other");
    EXPECT_EQ(mLog, "a+object fn ");
}

TEST_F(NotificationCenterTest, ResetForgetsEveryObserver)
{
    auto* a = test::makeNode<Listener>();
    a->mLog = &mLog;
    NotificationCenter::getInstance()->addObserver(a, callfuncO_selector(Listener::onForeground), "x");
    Director::getInstance()->reset();
    NotificationCenter::getInstance()->postNotification("x");
    EXPECT_EQ(mLog, "");
}

} // namespace
} // namespace stage
