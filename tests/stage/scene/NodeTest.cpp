/*
 * Exercises scene nodes through their observable results: converted points and boxes, a text log
 * of draws, a log of scheduled ticks and a count of destroyed nodes. The pure geometry cases build
 * detached nodes, since a transform needs just the parent chain. Cases about actions, schedules,
 * entering and leaving start a scene with runScene and move time on with runFrames. The drawing
 * cases call visit on a root with their own renderer, and each visit appends to the fixture's
 * mLog, so a test that draws twice clears it in between.
 */
#include "stage/action/Actions.h"
#include "stage/render/SoftwareRasterizer.h"
#include "stage/core/Scheduler.h"
#include "stage/render/Renderer.h"
#include "tests/stage/core/EngineTestFixture.h"

namespace stage {
namespace {

using NodeTest = test::EngineTest;

// Compares with a tolerance because rotated points pass through sine and cosine and rarely come
// out exact. The text in what tells apart the many checks of one test.
void expectNear(const Vec2& actual, const Vec2& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(NodeTest, AnchorScaleAndClockwiseRotationPlaceTheContent)
{
    Node* node = Node::create();
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(100, 50);
    // The anchor is a fraction of the content size: 0.5 * 40 = 20 and 0.5 * 20 = 10.
    EXPECT_EQ(node->getAnchorPointInPoints(), Vec2(20, 10));
    expectNear(node->convertToWorldSpace(Vec2(20, 10)), Vec2(100, 50), "the anchor sits on the position");
    // The corner is the position less the anchor in points: (100 - 20, 50 - 10) = (80, 40).
    expectNear(node->convertToWorldSpace(Vec2(0, 0)), Vec2(80, 40), "bottom left");

    node->setScaleX(2);
    node->setScaleY(3);
    // The top right corner is (20, 10) from the anchor. Scaled by (2, 3) that is (40, 30), and
    // added to (100, 50) it gives (140, 80).
    expectNear(node->convertToWorldSpace(Vec2(40, 20)), Vec2(140, 80), "scaled about the anchor");

    // Puts both axes back to 1, so that the turn below is measured without the stretch.
    node->setScale(1);
    node->setRotation(90);
    // Clockwise: the content's right (+x) now points down.
    expectNear(node->convertToWorldSpace(Vec2(40, 10)), Vec2(100, 30), "turned clockwise");
    // An absent inverse becomes (-1, -1), which fails the comparison instead of reading an empty
    // optional.
    expectNear(node->worldToNodeSpace(Vec2(100, 30)).value_or(Vec2(-1, -1)), Vec2(40, 10), "and back");
    expectNear(node->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(100, 50), "AR: relative to the anchor");
}

TEST_F(NodeTest, AFlattenedNodeContainsNoPoint)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    child->setContentSize(Size(100, 100));
    parent->addChild(child);
    EXPECT_TRUE(child->containsWorldPoint(Vec2(10, 10)));
    EXPECT_FALSE(child->containsWorldPoint(Vec2(110, 10)));

    // The child's own scale stays 1; the inverse fails because the whole chain up to the root has
    // to be invertible.
    parent->setScale(0);
    EXPECT_FALSE(child->worldToNodeSpace(Vec2(10, 10)).has_value()) << "a scale of 0 has no inverse";
    EXPECT_FALSE(child->containsWorldPoint(Vec2(10, 10))) << "a closed popup must not take taps";
    // The origin is the point the whole child has collapsed onto, so it is the likeliest to be
    // taken for a hit.
    EXPECT_FALSE(child->containsWorldPoint(Vec2(0, 0)));

    parent->setScaleX(1);
    parent->setScaleY(0);
    // With scales 1 and 0 the determinant is still 0. The point (10, 0) lies on the line the child
    // was flattened to and must miss all the same.
    EXPECT_FALSE(child->containsWorldPoint(Vec2(10, 0))) << "flattened along one axis only";
}

// A widget whose size is its picture's sets it; everything that reads the size then agrees.
class Strip : public Node {
public:
    bool init() override
    {
        Node* picture = Node::create();
        picture->setContentSize(Size(60, 20));
        addChild(picture);
        // The anchor in points, the bounding box and the hit test derive from this size; adding a
        // picture as a child does not by itself give the widget one.
        setContentSize(picture->getContentSize());
        setAnchorPoint(Vec2(0.5f, 0.5f));
        return true;
    }
};

TEST_F(NodeTest, AWidgetSizedByItsPictureIsPlacedHitAndScaledByTheSameValues)
{
    Scene* scene = runScene();
    auto* strip = test::makeNode<Strip>();
    scene->addChild(strip);
    strip->setPosition(100, 100);
    EXPECT_EQ(strip->getAnchorPointInPoints(), Vec2(30, 10));
    // A 60 by 20 box centred on (100, 100) spans x 70 to 130 and y 90 to 110, so (129, 109) is
    // just inside and (131, 100) just outside.
    EXPECT_EQ(strip->getBoundingBox(), Rect(70, 90, 60, 20));
    EXPECT_TRUE(strip->containsWorldPoint(Vec2(129, 109)));
    EXPECT_FALSE(strip->containsWorldPoint(Vec2(131, 100)));

    // A scale action reads and writes the one pair of scales, uniform or not.
    strip->setScale(2, 3);
    // Half a second is 30 frames. After 15 of them each axis is halfway from its own start to 1: 2
    // gives 1.5 and 3 gives 2.
    strip->runAction(ScaleTo::create(0.5f, 1));
    runFrames(15);
    EXPECT_FLOAT_EQ(strip->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(strip->getScaleY(), 2.0f);
    runFrames(15);
    EXPECT_FLOAT_EQ(strip->getScale(), 1);
    EXPECT_FLOAT_EQ(strip->getScaleY(), 1);
    EXPECT_EQ(strip->getBoundingBox(), Rect(70, 90, 60, 20));
}

// The bounding box is the upright rectangle around the turned and scaled content, in the parent's
// space. All cases share the centre (100, 50), as the anchor is the middle.
TEST_F(NodeTest, BoundingBoxesFollowRotationAndScale)
{
    struct Case {
        float rotation, scaleX, scaleY;
        Rect expected;
    };
    // At 45 degrees each half extent is (20 + 10) * 0.7071 = 21.2132. In the last case scaling
    // comes before turning: 40 by 20 becomes 80 by 20, then 20 by 80, so the origin is (100 - 10,
    // 50 - 40).
    const Case cases[] = {
        {0, 1, 1, Rect(80, 40, 40, 20)},
        {0, 2, 0.5f, Rect(60, 45, 80, 10)},
        {90, 1, 1, Rect(90, 30, 20, 40)},
        {180, 1, 1, Rect(80, 40, 40, 20)},
        {45, 1, 1, Rect(100 - 21.2132f, 50 - 21.2132f, 42.4264f, 42.4264f)},
        {-90, 2, 1, Rect(90, 10, 20, 80)},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        node->setContentSize(Size(40, 20));
        node->setAnchorPoint(Vec2(0.5f, 0.5f));
        node->setPosition(100, 50);
        node->setRotation(c.rotation);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        Rect box = node->getBoundingBox();
        EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3f) << "rotation " << c.rotation;
        EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3f) << "rotation " << c.rotation;
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3f) << "rotation " << c.rotation;
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3f) << "rotation " << c.rotation;
    }
}

TEST_F(NodeTest, WorldSpaceComposesTheParentChainAndFollowsChanges)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setPosition(100, 0);
    parent->setScale(2);
    child->setPosition(10, 5);
    // Child first, then parent: (1, 1) + (10, 5) = (11, 6), doubled to (22, 12), then moved by
    // (100, 0).
    expectNear(child->convertToWorldSpace(Vec2(1, 1)), Vec2(122, 12), "scaled parent");
    // The cached transform must notice later changes.
    parent->setRotation(90);
    // The child's (10, 5) doubles to (20, 10). A clockwise quarter turn maps (x, y) to (y, -x),
    // giving (10, -20), and the parent's position makes it (110, -20).
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), Vec2(110, -20), "after turning the parent");
    child->setPosition(0, 0);
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), Vec2(100, 0), "after moving the child");

    // The way back: (100, -20) less the position is (0, -20), turned back it is (20, 0), and
    // halved (10, 0).
    expectNear(parent->worldToNodeSpace(Vec2(100, -20)).value_or(Vec2()), Vec2(10, 0), "a point in node space");
    parent->setContentSize(Size(4, 2));
    parent->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Node space starts at the corner, which moved off the position by the anchor.
    expectNear(parent->worldToNodeSpace(Vec2(100, -20)).value_or(Vec2()), Vec2(12, 1), "from the corner");
}

TEST_F(NodeTest, IgnoringTheAnchorPlacesTheBottomLeftCorner)
{
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setIgnoreAnchorPointForPosition(true);
    node->setPosition(10, 10);
    expectNear(node->convertToWorldSpace(Vec2(0, 0)), Vec2(10, 10), "corner on the position");
    node->setScale(2);
    // Scaling still happens about the centre.
    expectNear(node->convertToWorldSpace(Vec2(50, 25)), Vec2(60, 35), "centre stays");
    // The centre stays at (60, 35) while the half size doubles to (100, 50), so the corner lands
    // on (-40, -15).
    expectNear(node->convertToWorldSpace(Vec2(0, 0)), Vec2(-40, -15), "corner moves out");
}

/// Logs its draws with the opacity and colour it was given.
class DrawNode : public Node {
public:
    DrawNode() = default;
    // Writes "name:opacity", with a "c" added when the colour that arrives is not white.
    // std::to_string prints the uint8_t as a number, not as a character.
    void draw(Renderer&, const AffineTransform&, uint8_t opacity, const Color3B& color) override
    {
        *mLog += mName + ":" + std::to_string(opacity) + (color == Color3B::white() ? "" : "c") + " ";
    }
    // Borrowed from the fixture and dereferenced by draw without a check, so it has to be set
    // before the first visit.
    std::string* mLog = nullptr;
    std::string mName;
};

class NodeDrawTest : public NodeTest {
protected:
    DrawNode* add(Node* parent, const std::string& name, int z)
    {
        auto* node = test::makeNode<DrawNode>();
        node->mLog = &mLog;
        node->mName = name;
        parent->addChild(node, z);
        return node;
    }
    // Starts from full opacity and white, so any other value in the log comes from the nodes
    // themselves.
    void draw(Node* root)
    {
        Renderer renderer(mBackend);
        root->visit(renderer, AffineTransform::identity(), 255, Color3B::white());
    }
    SoftwareRasterizer mBackend{8, 8};
};

TEST_F(NodeDrawTest, ChildrenDrawByZThenArrivalWithNegativeZBeforeTheParent)
{
    DrawNode* root = add(Scene::create(), "root", 0);
    add(root, "a", 1);
    add(root, "b", 0);
    add(root, "c", -1);
    add(root, "d", 1);
    DrawNode* e = add(root, "e", -2);
    add(e, "e1", -1);
    add(e, "e2", 0);
    DrawNode* hidden = add(root, "hidden", 3);
    add(hidden, "under-hidden", 0);
    hidden->setVisible(false);
    draw(root);
    // z ranks siblings alone, and a child's whole subtree is drawn at that child's turn. That is
    // why e2 with z 0 comes before c with z -1. Hiding a node drops its descendants too.
    EXPECT_EQ(mLog, "e1:255 e:255 e2:255 c:255 root:255 b:255 a:255 d:255 ");

    // Reordering moves a child behind its new equals.
    Node* a = root->getChildren()[3];
    // Index 3 counts in z order: e, c, b, a. The check stops the test if the list is arranged
    // otherwise.
    ASSERT_EQ(static_cast<DrawNode*>(a)->mName, "a");
    // At z 0 it now equals b and goes behind it, so the listing keeps its order; placed in front,
    // it would read "e c a b".
    a->setZOrder(0);
    std::string names;
    for (Node* child : root->getChildren()) {
        names += static_cast<DrawNode*>(child)->mName + " ";
    }
    EXPECT_EQ(names, "e c b a d hidden ");
}

TEST_F(NodeDrawTest, OpacityAndColourCascadeOnlyWhenAsked)
{
    DrawNode* root = add(Scene::create(), "root", 0);
    DrawNode* child = add(root, "child", 0);
    DrawNode* grandchild = add(child, "grandchild", 0);
    root->setOpacity(128);
    child->setOpacity(128);
    root->setColor({255, 0, 0});
    draw(root);
    // Without cascading each node shows its own values: the child's 128 is not reduced by the
    // root's 128.
    EXPECT_EQ(mLog, "root:128c child:128 grandchild:255 ");

    mLog.clear();
    root->setCascadeColorEnabled(true);
    root->setCascadeOpacityEnabled(true);
    child->setCascadeOpacityEnabled(true);
    draw(root);
    // 128 * 128 / 255 is about 64 for the child, and the grandchild's 255 leaves that at 64. The
    // root's red reaches the child and stops there.
    EXPECT_EQ(mLog, "root:128c child:64c grandchild:64 ") << "the child does not pass its colour on";
}

TEST_F(NodeTest, TagsFindChildren)
{
    Node* parent = Node::create();
    Node* tagged = Node::create();
    parent->addChild(Node::create());
    parent->addChild(tagged, 0, 42);
    EXPECT_EQ(parent->getChildByTag(42), tagged);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    parent->removeChildByTag(42);
    EXPECT_EQ(parent->getChildByTag(42), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    // Removing a tag that is no longer there has to pass quietly.
    parent->removeChildByTag(42);
}

TEST_F(NodeTest, NullChildrenAreRefused)
{
    Node* parent = Node::create();
    parent->addChild(nullptr);
    parent->removeChild(nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, RemovalCleansUpTheSubtreeUnlessAskedNotTo)
{
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    child->runAction(MoveBy::create(1, Vec2(10, 0)));
    child->schedule([this](float) { mLog += "t"; }, "tick");
    runFrames(1);

    // Keeps the parent alive while it is in no child list; the release at the end of the test
    // balances it.
    parent->retain();
    // Passing false skips the cleanup: the action and the schedule survive, and merely stand still
    // while the subtree is outside the scene.
    parent->removeFromParent(false);
    EXPECT_FALSE(child->isRunning());
    runFrames(2);
    EXPECT_EQ(mLog, "t");
    scene->addChild(parent);
    runFrames(1);
    EXPECT_EQ(mLog, "tt");

    // The default does clean up, down to the grandchild of the scene, so adding the parent again
    // below brings no tick back.
    parent->removeFromParent();
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(Director::getInstance()->getScheduler()->isScheduled("tick", child));
    scene->addChild(parent);
    runFrames(2);
    EXPECT_EQ(mLog, "tt");
    parent->release();
}

TEST_F(NodeTest, RemovalDestroysTheSubtreeOnce)
{
    // The counter is static and keeps its value between tests, so it starts from 0 here.
    test::CountedNode::sDestroyed = 0;
    Scene* scene = runScene();
    Node* parent = test::makeNode<test::CountedNode>();
    scene->addChild(parent);
    for (int i = 0; i < 3; ++i) {
        Node* child = test::makeNode<test::CountedNode>();
        parent->addChild(child);
        // Gives the scheduler an entry for each child, which removal has to drop for the child to
        // be destroyed.
        child->scheduleUpdate();
    }
    runFrames(1);
    parent->removeAllChildren();
    scene->removeChild(parent);
    runFrames(1);
    // Three children and their parent. A leak would give fewer, a double destruction more.
    EXPECT_EQ(test::CountedNode::sDestroyed, 4);
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtree)
{
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    Node* late = Node::create();
    child->addChild(late);
    // Joining a parent that is already running enters the node at once, without waiting for a
    // frame.
    EXPECT_TRUE(late->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(late->isRunning());
}

TEST_F(NodeTest, APausedNodeKeepsWhatIsStartedLaterWaiting)
{
    // The match pauses its players before anything of theirs may be running; what they start
    // during the pause must wait for the resume like the rest.
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->pauseSchedulerAndActions();
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->schedule([this](float) { mLog += "t"; }, "tick");
    runFrames(5);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(mLog, "");

    node->resumeSchedulerAndActions();
    runFrames(1);
    // 60 points in 60 frames is 1 point a frame: the five paused frames are not made up for after
    // the resume.
    EXPECT_NEAR(node->getPositionX(), 1, 1e-3f);
    EXPECT_EQ(mLog, "t");
}

} // namespace
} // namespace stage
