/*
 * Covers a node's geometry, the order of children and the lifetime of removed nodes. Positions
 * have y pointing up and positive rotation is clockwise, which the expected numbers rely on.
 */
#include "engine/Stage.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {

using NodeTest = Stage;

TEST_F(NodeTest, PlacesAPointOfAChild)
{
    // The change is made to the parent and the child's origin is then located in the world. The
    // corner lies (50, -25) from the parent's middle: a clockwise quarter turn makes that (-25,
    // -50), hence (175, 150), and a horizontal scale of -2 makes it (-100, -25), hence (100, 175).
    struct Case {
        const char* name;
        void (*change)(Node&);
        Vec2 expected;
    };
    // The parent is 100 x 50 with its middle at (200, 200); the point is its bottom right corner.
    for (const Case& each : {
             Case{"as it is", [](Node&) {}, {250, 175}},
             Case{"turned clockwise", [](Node& node) { node.setRotation(90); }, {175, 150}},
             Case{"mirrored by y rotation", [](Node& node) { node.setRotationY(180); }, {150, 175}},
             Case{"mirrored by scale", [](Node& node) { node.setScaleX(-2); }, {100, 175}},
             Case{"rotation resets the mirror",
                  [](Node& node) { node.setRotationY(180), node.setRotation(0); },
                  {250, 175}},
         }) {
        const auto parent = add();
        parent->setContentSize({100, 50});
        parent->setAnchorPoint({0.5f, 0.5f});
        parent->setPosition({200, 200});
        Node* child = Node::create();
        child->setPosition({100, 0});
        parent->addChild(child);
        each.change(*parent);

        EXPECT_LT(distance(child->convertToWorldSpace({}), each.expected), 0.01f) << each.name;
        // The way back must lead to the child's own origin, so the inverse transform is tested
        // with the same numbers.
        EXPECT_LT(child->convertToNodeSpace(each.expected).length(), 0.01f) << each.name;
    }
}

TEST_F(NodeTest, BoxIncludesRotationAndZeroScaleHitsNothing)
{
    const auto node = add();
    node->setContentSize({100, 20});
    EXPECT_TRUE(node->getBoundingBox().contains({100, 20}));
    node->setRotation(90);
    // Turned clockwise about its origin, the corner (100, 0) lands on (0, -100), so the box
    // reaches down to -100 and the old height of 20 becomes its width.
    EXPECT_NEAR(node->getBoundingBox().y, -100, 0.01);
    EXPECT_NEAR(node->getBoundingBox().width, 20, 0.01);
    node->setScale(0);
    // A zero scale has no inverse; the converted point must still fall outside the node's
    // rectangle, or a collapsed node could be hit.
    EXPECT_FALSE((Rect{0, 0, 100, 20}.contains(node->convertToNodeSpace({}))));
}

TEST_F(NodeTest, LayerFillsTheWindowAndScalesAboutItsMiddle)
{
    director().setFrame({800, 600});
    const auto layer = add<Layer>();
    EXPECT_EQ(layer->getBoundingBox(), (Rect{0, 0, 1363, 768}));
    layer->setScale(0.5f);
    // The middle and the halved size are the same pair of numbers: 1363 / 2 = 681.5 and 768 / 2 =
    // 384.
    EXPECT_EQ(layer->getBoundingBox(), Rect::around({681.5f, 384}, {681.5f, 384}));

    const Viewport& viewport = director().getViewport();
    // The 768 units of height fill 600 pixels, a scale of about 0.78, so the width takes about
    // 1065 of the 800 pixels and overflows on both sides.
    EXPECT_LT(viewport.pixelRect().x, 0);
    EXPECT_LT(distance(viewport.toDesign({400, 0}), {681.5f, 768}), 0.01f);
}

TEST_F(NodeTest, ChildrenStandByZThenArrival)
{
    const auto tags = [&] {
        std::vector<int> order;
        for (Node* child : scene->getChildren())
            order.push_back(child->getTag());
        return order;
    };
    for (const auto& [z, tag] : {std::pair{0, 1}, {0, 2}, {-1, 3}, {5, 4}})
        scene->addChild(Node::create(), z, tag);
    EXPECT_EQ(tags(), (std::vector{3, 1, 2, 4}));

    // Setting the z order it already has still counts as a new arrival, so tag 1 moves behind tag
    // 2.
    scene->getChildByTag(1)->setZOrder(0);
    EXPECT_EQ(tags(), (std::vector{3, 2, 1, 4}));

    scene->getChildByTag(1)->addChild(Node::create(), 0, 9);
    // The lookup covers direct children and does not descend to grandchildren.
    EXPECT_EQ(scene->getChildByTag(9), nullptr);
}

TEST_F(NodeTest, ARemovedNodeLivesUntilTheStepEnds)
{
    auto data = std::make_shared<int>();
    // The weak pointer shows when the node is destroyed, because the node takes over the one
    // strong reference.
    const std::weak_ptr watched = data;
    Node* node = add();
    node->setUserData(std::move(data));

    node->removeFromParent();
    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(node->getUserData<int>(), nullptr);
    step();
    EXPECT_TRUE(watched.expired());
}

} // namespace
