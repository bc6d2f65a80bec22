/*
 * Builds small node trees and checks the rules that drawing and placement rest on: how transforms
 * chain from child to world and back, in which order children draw, which camera draws which node,
 * and how components, opacity and colour follow the tree. Helper subclasses write names into a log
 * instead of drawing, so an order is checked as a list of strings. Tests that need a running scene
 * get one from runScene before they attach nodes to it; the pure transform tests work on trees
 * that were never entered.
 */
#include "2d/CCCamera.h"
#include "2d/CCComponent.h"
#include "2d/CCLayer.h"
#include "2d/CCLayerColor.h"
#include "2d/CCNode.h"
#include "2d/CCScene.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

class EngineNode : public enginetest::DirectorTest {
protected:
    std::vector<std::string> log; // outlives the nodes, whose components still log in TearDown
};

Node* makeNode(const Size& size, const Vec2& anchor, const Vec2& position)
{
    Node* node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    return node;
}

void expectPointNear(const Vec2& actual, const Vec2& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

/** Records enter and exit of a component under its name. */
class RecordingComponent : public Component {
public:
    static RecordingComponent* create(const std::string& name, std::vector<std::string>* log)
    {
        // The reference from new goes to the autorelease pool below, so callers must not release
        // the component themselves.
        auto* component = new RecordingComponent();
        component->init();
        component->setName(name);
        component->_log = log;
        component->autorelease();
        return component;
    }
    void onEnter() override { _log->push_back(getName() + " enter"); }
    void onExit() override { _log->push_back(getName() + " exit"); }
    void onAdd() override { _log->push_back(getName() + " add"); }
    void onRemove() override { _log->push_back(getName() + " remove"); }

private:
    // Borrowed, and written to without a null check from onAdd onwards, so create sets it before
    // the component can reach an owner.
    std::vector<std::string>* _log = nullptr;
};

/** Notes which nodes drew, in order. */
class DrawRecorder : public Node {
public:
    static DrawRecorder* create(const std::string& name, std::vector<std::string>* log)
    {
        auto* node = new DrawRecorder();
        node->init();
        node->setName(name);
        node->_log = log;
        node->autorelease();
        return node;
    }
    // Leaves the renderer untouched, so a scene of these nodes can be rendered with a null one.
    void draw(Renderer*, const Mat4&, uint32_t) override { _log->push_back(getName()); }

private:
    std::vector<std::string>* _log = nullptr;
};

/** Reports another position than its own, as a subclass that overrides its transform may. */
class ReportingNode : public Node {
public:
    static ReportingNode* create(const Vec2& reported)
    {
        auto* node = new ReportingNode();
        node->init();
        node->_reported = reported;
        node->autorelease();
        return node;
    }
    const Mat4& getNodeToParentTransform() const override
    {
        // Rebuilds the cached matrix from _reported only while the dirty flag is up, so the
        // position set on the node never enters the result.
        if (_transformDirty) {
            refreshTransform(_reported);
        }
        return _transform;
    }

private:
    Vec2 _reported;
};

/** Answers a transform of its own (a scale by 2) in place of the cached one, which stays the identity. */
class ScalingNode : public Node {
public:
    static ScalingNode* create()
    {
        auto* node = new ScalingNode();
        node->init();
        node->autorelease();
        return node;
    }
    const Mat4& getNodeToParentTransform() const override { return _scale; }

private:
    Mat4 _scale = Mat4(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
};

} // namespace

// A subclass's override of the node-to-parent transform is what every conversion of its
// descendants goes through: to and from the world, up to an ancestor, and in drawing.
TEST_F(EngineNode, ConversionsBelowASubclassFollowItsOverride)
{
    Node* root = makeNode(Size::ZERO, Vec2::ZERO, Vec2(10, 0));
    ReportingNode* reporting = ReportingNode::create(Vec2(100, 50));
    ScalingNode* scaling = ScalingNode::create();
    Node* child = makeNode(Size::ZERO, Vec2::ZERO, Vec2(1, 2));
    Node* grandchild = makeNode(Size::ZERO, Vec2::ZERO, Vec2::ZERO);
    root->addChild(reporting);
    reporting->addChild(scaling);
    scaling->addChild(child);
    child->addChild(grandchild);
    // (10, 0) + (100, 50) + 2 * ((1, 2) + p)
    expectPointNear(grandchild->convertToWorldSpace(Vec2(3, 4)), Vec2(118, 62), "to the world");
    expectPointNear(grandchild->convertToNodeSpace(Vec2(118, 62)), Vec2(3, 4), "from the world");
    // Goes up to root but leaves out root's own offset: x is 100 + 2 * 1 = 102 and y is 50 + 2 * 2
    // = 54, against 112 for x in the world.
    enginetest::expectMatrixNear(grandchild->getNodeToParentTransform(root),
                                 Mat4(2, 0, 0, 102, 0, 2, 0, 54, 0, 0, 1, 0, 0, 0, 0, 1));
    expectPointNear(child->convertToWorldSpaceAR(Vec2::ZERO), Vec2(112, 54), "relative to the anchor");
    reporting->setPosition(Vec2(500, 500)); // its own position is not what it reports
    expectPointNear(grandchild->convertToWorldSpace(Vec2::ZERO), Vec2(112, 54), "after a move of its own");
}

TEST_F(EngineNode, NodeToParentMatchesHandComputedMatrix)
{
    // translate(200, 100) · rotate 90° clockwise · scale (2, 2, 3) · translate(-anchor = -50, -25)
    Node* node = makeNode(Size(100, 50), Vec2::ANCHOR_MIDDLE, Vec2(200, 100));
    node->setRotation(90);
    node->setScale(2);
    node->setScaleZ(3);
    // A local point (x, y) lands on (2y + 150, 200 - 2x); the anchor (50, 25) thus lands on the
    // position (200, 100), as it must.
    enginetest::expectMatrixNear(node->getNodeToParentTransform(),
                                 Mat4(0, 2, 0, 150,
                                      -2, 0, 0, 200,
                                      0, 0, 3, 0,
                                      0, 0, 0, 1));
    enginetest::expectMatrixNear(node->getParentToNodeTransform() * node->getNodeToParentTransform(), Mat4::IDENTITY);
}

TEST_F(EngineNode, PointsThroughAnchorIgnoreAnchorSkewAndParents)
{
    // Rotation is clockwise: under 90 degrees the corner's offset (-50, -25) from the anchor
    // becomes (-25, 50), which gives (175, 150). When the anchor is ignored, the pivot moves to
    // (250, 125) and the same offset gives (225, 175). A skew of 45 degrees moves a point by its
    // height above the anchor, here 10.
    struct Case {
        const char* what;
        bool ignoreAnchor;
        float rotation;
        float skewX;
        Vec2 local;
        Vec2 world;
    };
    // Node: content 100×50, anchor (0.5, 0.5), position (200, 100), parent at (0, 0).
    const Case cases[] = {
        {"anchor sits at the position", false, 0, 0, {50, 25}, {200, 100}},
        {"bottom-left corner", false, 0, 0, {0, 0}, {150, 75}},
        {"ignore-anchor puts the corner at the position", true, 0, 0, {0, 0}, {200, 100}},
        {"rotation turns about the anchor", false, 90, 0, {0, 0}, {175, 150}},
        {"ignore-anchor rotates about the shifted anchor", true, 90, 0, {0, 0}, {225, 175}},
        {"skew x shears along x by y", false, 0, 45, {50, 35}, {210, 110}},
    };
    for (const Case& c : cases) {
        Node* node = makeNode(Size(100, 50), Vec2::ANCHOR_MIDDLE, Vec2(200, 100));
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        node->setRotation(c.rotation);
        node->setSkewX(c.skewX);
        expectPointNear(node->convertToWorldSpace(c.local), c.world, c.what);
        expectPointNear(node->convertToNodeSpace(c.world), c.local, std::string(c.what) + " (back)");
    }

    Node* parent = makeNode(Size(10, 10), Vec2::ZERO, Vec2(10, 20));
    parent->setScale(2);
    Node* child = makeNode(Size(4, 4), Vec2::ZERO, Vec2(5, 5));
    parent->addChild(child);
    // The parent scales the child's position as well as the point: 10 + 2 * (5 + 1) = 22 and 20 +
    // 2 * 5 = 30.
    expectPointNear(child->convertToWorldSpace(Vec2(1, 0)), Vec2(22, 30), "parent scale and offset apply");

    const Mat4 shift(1, 0, 0, 3, 0, 1, 0, 4, 0, 0, 1, 0, 0, 0, 0, 1);
    // The shift (3, 4) is added before the parent's scale: 10 + 2 * (5 + 3) = 26 and 20 + 2 * (5 +
    // 4) = 38.
    child->setAdditionalTransform(&shift);
    expectPointNear(child->convertToWorldSpace(Vec2::ZERO), Vec2(26, 38), "additional transform acts in node space");
    child->setAdditionalTransform(nullptr);
    expectPointNear(child->convertToWorldSpace(Vec2::ZERO), Vec2(20, 30), "and goes away again");
}

TEST_F(EngineNode, WorldTransformsEqualTheFullProductsToTheBit)
{
    // Parents that move only, one that also turns, and an identity holder (whose product is
    // skipped); fractions are where a shortcut would round differently.
    Node* root = makeNode(Size(8, 8), Vec2::ZERO, Vec2(0.1f, -7.3f));
    Node* turned = makeNode(Size(8, 8), Vec2::ZERO, Vec2(3.7f, 0.0f));
    turned->setRotation(33.0f);
    Node* holder = Node::create();
    // Near 1e7 neighbouring floats are 1 apart, so the child's small offset is rounded off here
    // and the grouping of the products can show in the result.
    Node* moved = makeNode(Size(8, 8), Vec2::ZERO, Vec2(-1.0f / 3.0f, 1e7f));
    Node* child = makeNode(Size(10, 6), Vec2::ANCHOR_MIDDLE, Vec2(0.3f, 0.7f));
    child->setScale(-0.75f, 1.25f);
    root->addChild(turned);
    turned->addChild(holder);
    holder->addChild(moved);
    moved->addChild(child);
    // Multiplies from the child outwards, root * (turned * (moved * child)). Float products depend
    // on the grouping, so a world transform built in another order could differ in the last bits.
    // The holder is left out since its matrix is the identity.
    Mat4 expected = child->getNodeToParentTransform();
    for (Node* p : {moved, turned, root})
        expected = p->getNodeToParentTransform() * expected;
    const Mat4 world = child->getNodeToWorldTransform();
    // Compares bytes because == takes 0 and -0 as equal; the loop after it then names the element
    // whose sign differs.
    EXPECT_EQ(std::memcmp(world.m, expected.m, sizeof(world.m)), 0);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(std::signbit(world.m[i]), std::signbit(expected.m[i])) << i;
}

TEST_F(EngineNode, Rotation3DAndQuaternionAgree)
{
    Node* node = Node::create();
    node->setRotation3D(Vec3(0, 0, 30));
    EXPECT_FLOAT_EQ(node->getRotation(), 30);
    const Quaternion quat = node->getRotationQuat();
    Node* other = Node::create();
    other->setRotationQuat(quat);
    EXPECT_NEAR(other->getRotation3D().z, 30.0f, 1e-4f);
    enginetest::expectMatrixNear(other->getNodeToParentTransform(), node->getNodeToParentTransform());
}

TEST_F(EngineNode, ChildrenVisitByLocalZThenArrival)
{
    std::vector<std::string> drawn;
    Scene* scene = runScene();
    Node* root = DrawRecorder::create("root", &drawn);
    scene->addChild(root);
    // A child with a negative z draws before its parent, the others after it. "b", "c" and later
    // "a" share z 1, so only their arrival can order them.
    root->addChild(DrawRecorder::create("b", &drawn), 1);
    root->addChild(DrawRecorder::create("behind", &drawn), -1);
    root->addChild(DrawRecorder::create("c", &drawn), 1);
    Node* a = DrawRecorder::create("a", &drawn);
    root->addChild(a, 2);
    root->reorderChild(a, 1); // a re-arrives: last among the z 1 children

    root->addChild(a); // already has a parent: refused
    root->addChild(root);

    scene->render(nullptr, Mat4::IDENTITY);
    EXPECT_EQ(drawn, (std::vector<std::string>{"behind", "root", "b", "c", "a"}));
    EXPECT_EQ(root->getChildByName("c")->getLocalZOrder(), 1);
    // Neither of the refused calls added an entry.
    EXPECT_EQ(root->getChildrenCount(), 4);
}

TEST_F(EngineNode, SettingTheSameLocalZKeepsTheArrival)
{
    std::vector<std::string> drawn;
    Scene* scene = runScene();
    Node* root = DrawRecorder::create("root", &drawn);
    scene->addChild(root);
    Node* first = DrawRecorder::create("first", &drawn);
    root->addChild(first, 3);
    root->addChild(DrawRecorder::create("second", &drawn), 3);
    const unsigned int arrival = first->getOrderOfArrival();

    first->setLocalZOrder(3); // unchanged: stays in front of "second" in drawing order
    EXPECT_EQ(first->getOrderOfArrival(), arrival);
    scene->render(nullptr, Mat4::IDENTITY);
    EXPECT_EQ(drawn, (std::vector<std::string>{"root", "first", "second"}));

    drawn.clear();
    // Two real changes bring z back to 3, so the tie with "second" remains and only the new
    // arrival number decides.
    first->setLocalZOrder(4);
    first->setLocalZOrder(3); // a real change re-arrives: now behind "second"
    scene->render(nullptr, Mat4::IDENTITY);
    EXPECT_EQ(drawn, (std::vector<std::string>{"root", "second", "first"}));
}

TEST_F(EngineNode, CamerasDrawOnlyTheirMask)
{
    std::vector<std::string> drawn;
    Scene* scene = runScene();
    scene->addChild(DrawRecorder::create("world", &drawn));
    Node* menu = DrawRecorder::create("menu", &drawn);
    // Attached before the mask is set, so the mask has to reach children that are already there
    // for the item to be drawn by the menu camera.
    menu->addChild(DrawRecorder::create("menu item", &drawn));
    menu->setCameraMask(static_cast<unsigned short>(CameraFlag::USER1));
    scene->addChild(menu);
    Camera* menuCamera = Camera::create();
    menuCamera->setCameraFlag(CameraFlag::USER1);
    menuCamera->setDepth(1);
    scene->addChild(menuCamera);

    scene->render(nullptr, Mat4::IDENTITY);
    EXPECT_EQ(drawn, (std::vector<std::string>{"world", "menu", "menu item"}))
        << "default camera first (depth -1) drawing the world, then the menu camera drawing the menu";
    EXPECT_EQ(Camera::getDefaultCamera(), scene->getDefaultCamera());
    EXPECT_EQ(scene->getCameras().size(), 2u);
}

TEST_F(EngineNode, DefaultCameraShowsDesignSpace)
{
    Scene* scene = runScene();
    Camera* camera = scene->getDefaultCamera();
    // The far corner of the 480 by 320 design space must land on (1, 1). The checks read x and y
    // without dividing by w, which holds for the flat default projection; the 3D part below
    // divides.
    Vec4 corner(480, 320, 0, 1);
    camera->getViewProjectionMatrix().transformVector(&corner);
    EXPECT_NEAR(corner.x, 1.0f, 1e-6f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-6f);

    camera->setPosition(-100, 0); // the runtime moves the camera node to scroll
    Vec4 origin(-100, 0, 0, 1);
    camera->getViewProjectionMatrix().transformVector(&origin);
    EXPECT_NEAR(origin.x, -1.0f, 1e-6f);

    // The reset must also undo the scroll to -100, or the corner (0, 0) would not land on -1.
    director->setProjection(Director::Projection::_3D); // resets the default camera
    for (const Vec4& point : {Vec4(480, 320, 0, 1), Vec4(0, 0, 0, 1)}) {
        Vec4 clip = point;
        camera->getViewProjectionMatrix().transformVector(&clip);
        const float expected = point.x == 0 ? -1.0f : 1.0f;
        EXPECT_NEAR(clip.x / clip.w, expected, 1e-4f) << "the 3D camera frames the win size exactly";
        EXPECT_NEAR(clip.y / clip.w, expected, 1e-4f);
    }
}

TEST_F(EngineNode, ComponentsFollowTheirOwnersEnterAndExit)
{
    Scene* scene = runScene();
    Node* owner = Node::create();
    // The owner isn't running yet, so this logs an add alone; the enter follows when the owner
    // joins the scene. The refused duplicate logs nothing.
    EXPECT_TRUE(owner->addComponent(RecordingComponent::create("early", &log)));
    EXPECT_FALSE(owner->addComponent(RecordingComponent::create("early", &log))) << "names are unique";
    scene->addChild(owner);
    // On a running owner the enter comes right after the add, and removal brings the exit before
    // the remove.
    EXPECT_TRUE(owner->addComponent(RecordingComponent::create("late", &log)));
    EXPECT_TRUE(owner->removeComponent("late"));
    // Taking the owner off the scene makes its components exit but keeps them attached, so "early"
    // logs no remove.
    owner->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"early add", "early enter", "late add", "late enter", "late exit",
                                             "late remove", "early exit"}));
    EXPECT_NE(owner->getComponent("early"), nullptr);
}

TEST_F(EngineNode, AnUpdateReachesTheComponentsThereAreNow)
{
    struct Counting : Component {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    Node* owner = Node::create();
    // new leaves one reference with the test, which keeps second alive while no owner holds it and
    // is given back at the end. second gets a name of its own because an owner refuses two
    // components with the same one.
    auto* first = new Counting();
    auto* second = new Counting();
    second->setName("second");
    owner->addComponent(first);
    owner->addComponent(second);
    owner->update(0.1f);
    owner->removeComponent(second);
    owner->update(0.1f);
    owner->removeComponent(first);
    owner->update(0.1f);
    owner->addComponent(second);
    owner->update(0.1f);
    EXPECT_EQ(first->updates, 2);
    EXPECT_EQ(second->updates, 2) << "one before its removal, one after it came back";
    owner->removeAllComponents();
    first->release();
    second->release();
}

TEST_F(EngineNode, EnterExitCallbacksAndRunningState)
{
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOnEnterCallback([this] { log.push_back("enter"); });
    parent->setOnExitCallback([this] { log.push_back("exit"); });
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    // Keeps parent valid through the removal for the checks below; balanced by the release at the
    // end.
    parent->retain();
    parent->removeFromParentAndCleanup(false);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(parent->getParent(), nullptr);
    parent->release();
}

TEST_F(EngineNode, OpacityAndColourCascade)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255) << "no cascading by default";

    // Turning cascading on updates the existing child at once. The displayed value is the product
    // over 255: 128 * 128 / 255 = 64, while the child's own opacity stays 128.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getOpacity(), 128);

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 128, 0));
    child->setColor(Color3B(128, 255, 255));
    // Each channel multiplies on its own: 255 * 128 / 255 = 128 for red and green, and 0 for blue.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));
    parent->setCascadeColorEnabled(false);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 255));
}

TEST_F(EngineNode, LayersCoverTheWinSize)
{
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(480, 320));
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());

    LayerColor* colour = LayerColor::create(Color4B(255, 0, 0, 128), 100, 50);
    colour->changeWidth(60);
    EXPECT_EQ(colour->getSquareVertices()[3], Vec2(60, 50));
    EXPECT_FLOAT_EQ(colour->getSquareColors()[0].a, 128 / 255.0f);
    // Opacity is written into the vertex colours, so index 2 must follow as well as the one
    // checked before.
    colour->setOpacity(255);
    EXPECT_FLOAT_EQ(colour->getSquareColors()[2].a, 1.0f);
}
