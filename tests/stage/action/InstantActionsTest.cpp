/*
 * Plays instant actions on nodes of a running scene and checks on which frame they take effect and
 * how long the objects they refer to stay alive. Effects are collected in log strings, whose order
 * shows the order of the calls. Lifetimes are read from the static destruction counter of
 * CountedNode.
 */
#include "stage/action/Actions.h"
#include "tests/stage/core/EngineTestFixture.h"

namespace stage {
namespace {

using InstantActionsTest = test::EngineTest;

/// A node with member call-backs, for the (target, selector) forms.
class Receiver : public test::CountedNode {
public:
    void onCalled() { mLog += "called;"; }
    void onCalledWith(Node* node) { mLog += node == mExpected ? "node;" : "wrong node;"; }
    std::string mLog;
    // Only the address is compared, so the receiver takes no hold on this node.
    Node* mExpected = nullptr;
};

TEST_F(InstantActionsTest, ShowHideAndCallBacksApplyOnTheirStep)
{
    Scene* scene = runScene();
    auto* receiver = test::makeNode<Receiver>();
    Node* node = Node::create();
    receiver->mExpected = node;
    scene->addChild(node);
    node->setVisible(false);
    node->runAction(Sequence::create(Show::create(), CallFunc::create(receiver, callfunc_selector(Receiver::onCalled)),
                                     CallFuncN::create(receiver, callfuncN_selector(Receiver::onCalledWith)),
                                     CallFuncN::create([this](Node* n) { mLog += n ? "fn;" : "null;"; }), DelayTime::create(1),
                                     Hide::create(), nullptr));
    // Instant actions take no time, so one frame runs the sequence up to the DelayTime, while Hide
    // waits a second behind it.
    runFrames(1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(receiver->mLog, "called;node;");
    EXPECT_EQ(mLog, "fn;");
    runFrames(60);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(InstantActionsTest, CallFuncKeepsItsTargetAliveUntilTheActionGoes)
{
    // The counter is static and carries over from earlier tests, so it has to be reset first.
    test::CountedNode::sDestroyed = 0;
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    {
        auto* receiver = test::makeNode<Receiver>();
        node->runAction(Sequence::create(DelayTime::create(0.5f),
                                         CallFunc::create(receiver, callfunc_selector(Receiver::onCalled)), nullptr));
    }
    // Five frames reach 0.083 s of the 0.5 s delay. Thirty more reach 0.583 s, by when the
    // sequence has finished and let go of the receiver.
    runFrames(5);
    EXPECT_EQ(test::CountedNode::sDestroyed, 0);
    runFrames(30);
    EXPECT_EQ(test::CountedNode::sDestroyed, 1);
}

TEST_F(InstantActionsTest, RemoveSelfInsideASequenceDestroysTheNodeOnce)
{
    test::CountedNode::sDestroyed = 0;
    Scene* scene = runScene();
    auto* node = test::makeNode<test::CountedNode>();
    scene->addChild(node);
    // The move takes six frames, so the ten run below leave time for the last call-back to show up
    // if the removal did not stop the sequence.
    node->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(5, 0)), RemoveSelf::create(),
                                     CallFunc::create([this] { mLog += "after removal"; }), nullptr));
    runFrames(10);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(test::CountedNode::sDestroyed, 1);
    // The clean-up of the removal stopped the sequence.
    EXPECT_EQ(mLog, "");
}

TEST_F(InstantActionsTest, EmptyCallBacksGiveNoAction)
{
    EXPECT_EQ(CallFunc::create(std::function<void()>()), nullptr);
    EXPECT_EQ(CallFunc::create(nullptr, nullptr), nullptr);
    EXPECT_EQ(CallFuncN::create(std::function<void(Node*)>()), nullptr);
}

} // namespace
} // namespace stage
