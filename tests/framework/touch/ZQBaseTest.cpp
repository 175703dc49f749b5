/*
 * Plays one or two fingers on framework sprites and checks clicks, drags, pinches, turns, handlers
 * and toggling. The suites are aliases of one fixture, whose journal records the handlers in the
 * order in which they are called. A test sets up a sprite, moves a finger, then takes the journal,
 * which also empties it for the next round. Which finger holds a node, and which node is selected,
 * is state shared by the nodes, so several tests check that it is given back.
 */
#include "framework/touch/TouchTest.h"

using namespace engine;

namespace {

using Clicks = TouchTest;
using Drags = TouchTest;
using Fingers = TouchTest;
using Handlers = TouchTest;
using Selection = TouchTest;

TEST_F(Clicks, CountWhereTheFingerEndsNotWhereItHasBeen)
{
    ZQSprite* sprite = addClickable("click");
    const struct {
        std::vector<Vec2> way;
        // The limit applies to each axis: {14, -14} is almost 20 away and still clicks, while 15
        // along one axis does not. The last way leaves the limit and returns, and clicks again.
        bool clicks;
    } cases[] = {{{{14, -14}}, true}, {{{15, 0}}, false}, {{{0, -15}}, false}, {{{40, 0}, {3, 0}}, true}};

    for (const auto& [way, clicks] : cases) {
        finger.down(kHere);
        EXPECT_EQ(sprite->getOpacity(), 200);
        EXPECT_EQ(sprite->getColor(), ZQBase::kPressedGrey);
        finger.jumpTo(kHere + way.front());
        // The pressed look goes as soon as a click is out of reach, and not just when the finger
        // lifts.
        EXPECT_EQ(sprite->getOpacity(), sprite->isMaybeClick() ? 200 : 255);
        finger.jumpTo(kHere + way.back());
        finger.up();
        EXPECT_EQ(takeJournal().size(), clicks ? 1u : 0u);
        EXPECT_EQ(sprite->getOpacity(), 255);
        EXPECT_EQ(sprite->getColor(), kWhite);
    }
}

TEST_F(Clicks, NeedAnEnabledVisibleNodeUnderTheFinger)
{
    const struct {
        const char* what;
        // A plain function pointer is enough, as none of the lambdas captures anything.
        void (*change)(ZQSprite&);
        bool clicks;
    } cases[] = {
        {"disabled", [](ZQSprite& s) { s.setEnabled(false); }, false},
        {"in a hidden parent", [](ZQSprite& s) { s.getParent()->setVisible(false); }, false},
        {"hidden on purpose",
         [](ZQSprite& s) {
             s.setVisible(false);
             s.setInvisibleTouchAble(true);
         },
         true},
        {"only touchable",
         [](ZQSprite& s) {
             s.clickAble = false;
             s.touchAble = true;
         },
         false},
        {"own area missed",
         [](ZQSprite& s) {
             // In the node's own space the tap is at {50, 50}, the middle of the 100 x 100 box, so
             // an area that starts at 390 misses it. With false as the second argument the same
             // numbers are world coordinates and hit.
             s.setCustomizeTouchRect({390, 290, 20, 20}, true);
         },
         false},
        {"own area hit",
         [](ZQSprite& s) {
             s.setCustomizeTouchRect({40, 40, 20, 20}, true);
         },
         true},
        {"world area hit",
         [](ZQSprite& s) {
             s.setCustomizeTouchRect({390, 290, 20, 20}, false);
         },
         true},
        {"moved away",
         [](ZQSprite& s) {
             // The box then starts at 401, one unit to the right of the tap.
             s.getParent()->setPosition({51, 0});
         },
         false},
    };
    for (const auto& [what, change, clicks] : cases) {
        ZQSprite* sprite = addClickable("click");
        // With a parent of its own, at the origin, the sprite stays at kHere, and a case can hide
        // or move that parent without touching the scene.
        add(Node::create())->addChild(sprite);
        change(*sprite);
        finger.tap(kHere);
        EXPECT_EQ(takeJournal().size(), clicks ? 1u : 0u) << what;
        // Otherwise the sprites of earlier cases would answer the next tap too.
        scene().removeAllChildren();
    }
}

TEST_F(Clicks, InQuickSuccessionAreDoubleOnlyWithAHandlerForThat)
{
    ZQSprite* sprite = addClickable("click");
    finger.tap(kHere);
    finger.tap(kHere);
    sprite->setOnDblClick(note("double"));
    letPass(210);
    // The second tap, made before there was a handler for doubles, still counts as the first half.
    // The pair gives "double" in place of a second click.
    finger.tap(kHere);
    letPass(220);
    finger.tap(kHere);
    EXPECT_EQ(takeJournal(), (Journal{"click", "click", "double", "click"}));
}

TEST_F(Clicks, AndDragsExcludeEachOtherAndACancelledTouchStillEnds)
{
    ZQSprite* sprite = addClickable("click");
    sprite->setOnTouchAble(note("down"));
    sprite->setOnMoveEnded(note("dropped"));
    sprite->setOnTouchEnded(note("up"));
    sprite->setOnTouchCancelled(note("cancelled"));

    finger.tap(kHere);
    EXPECT_EQ(takeJournal(), (Journal{"down", "click", "up"}));
    finger.down(kHere);
    finger.cancel();
    // A touch cancelled where it began still clicks, between "cancelled" and "up".
    EXPECT_EQ(takeJournal(), (Journal{"down", "cancelled", "click", "up"}));
    finger.down(kHere);
    // Disabling the node in mid-touch costs it the click but not the end of the touch.
    sprite->setEnabled(false);
    finger.up();
    EXPECT_EQ(takeJournal(), (Journal{"down", "up"}));
    sprite->setEnabled(true);
    finger.drag(kHere, kThere);
    EXPECT_EQ(takeJournal(), (Journal{"down", "dropped", "up"}));
}

TEST_F(Clicks, GoByPriorityAndStopAtANodeThatSwallows)
{
    ZQSprite* wall = box();
    wall->setOnClick(note("wall"));
    wall->swallowTouches = true;
    // Set before the wall enters the scene, because it registers by its settings at that time.
    // Later changes go through setNewTouchPriority.
    wall->touchPriority = 5;
    add(wall);
    addClickable("button");

    finger.tap(kHere);
    // The lower number is served first. At 5 the wall comes after the button and swallows too
    // late; at -5 it comes first, and the button hears nothing.
    EXPECT_EQ(takeJournal(), (Journal{"button", "wall"}));
    wall->setNewTouchPriority(-5);
    finger.tap(kHere);
    EXPECT_EQ(takeJournal(), Journal{"wall"});
}

TEST_F(Drags, FollowTheFingerInTheParentsSpaceWithinTheirLimits)
{
    const struct {
        const char* what;
        void (*change)(ZQSprite&);
        Vec2 end;
    } cases[] = {
        {"free", [](ZQSprite&) {}, {250, 180}},
        {"upright only", [](ZQSprite& s) { s.moveX = false; }, {200, 180}},
        {"confined",
         [](ZQSprite& s) {
             // A width of 0 pins x to 100, and y may go from 100 to 160, so the 180 of the free
             // drag is cut to 160.
             s.setCustomizeMoveAbleRect({100, 100, 0, 60});
         },
         {100, 160}},
        {"nudged",
         [](ZQSprite& s) {
             // A drag counts from where the sprite was when the finger went down, so a position
             // set meanwhile is overwritten. A relative move adds to the current one: {0, 0} +
             // {50, 30}.
             s.setPosition({0, 0});
         },
         {250, 180}},
        {"nudged, relative",
         [](ZQSprite& s) {
             s.setRelativeMove(true);
             s.setPosition({0, 0});
         },
         {50, 30}},
        {"ignored", [](ZQSprite& s) { s.setOnBeforeMoving([] { return false; }); }, {200, 150}},
        {"rewritten",
         [](ZQSprite& s) {
             s.setOnWillMoveTo([](ZQTouchEvent& e) {
                 e.y = 7;
                 return true;
             });
         },
         {250, 7}},
        {"let go of",
         [](ZQSprite& s) {
             s.setOnWillMoveTo([](ZQBase* b) {
                 // The handler agrees to the move but switches moving off, and that has to count
                 // at once.
                 b->moveAble = false;
                 return true;
             });
         },
         {200, 150}},
    };
    for (const auto& [what, change, end] : cases) {
        Node* parent = add(Node::create());
        // At scale 2 the sprite's {200, 150} is kHere in the world, and the finger's {100, 60}
        // become {50, 30} for the sprite.
        parent->setScale(2);
        ZQSprite* sprite = box({200, 150});
        sprite->moveAble = true;
        parent->addChild(sprite);

        finger.down(kHere + Vec2{10, 10});
        // Made after the finger is down, so each change meets a touch that is already under way.
        change(*sprite);
        finger.moveBy({100, 60});
        finger.up();
        EXPECT_THAT(sprite->getPosition(), IsNear(end)) << what;
        parent->removeFromParent();
    }
}

TEST_F(Drags, AreReportedUnlessVetoedAndWithoutAxesReportTheFinger)
{
    std::vector<ZQTouchEvent> events;
    ZQSprite* sprite = box();
    sprite->setOnMoving([&](ZQTouchEvent& event) { events.push_back(event); });
    sprite->setOnWillMoveTo([] { return false; });
    add(sprite);
    finger.drag(kHere, kThere);
    EXPECT_TRUE(events.empty());

    // The handler that says no is still set, but with both axes off nothing would move, and the
    // events come through.
    sprite->moveX = sprite->moveY = false;
    finger.down({410, 300});
    for (const float x : {510.f, 470.f, 460.f})
        finger.jumpTo({x, 305});

    ASSERT_EQ(events.size(), 3u);
    const ZQTouchEvent& last = events.back();
    EXPECT_EQ(sprite->getPosition(), kHere);
    EXPECT_EQ(last.position(), (Vec2{460, 305}));
    EXPECT_EQ(last.worldOffset(), (Vec2{50, 5}));
    EXPECT_EQ(last.step(), (Vec2{-10, 0}));
    // The finger went from 410 out to 510, which is 100, and turned back there; 460 is 50 short of
    // that turn.
    EXPECT_EQ(last.maxWorldOffsetX, 100);
    EXPECT_EQ(last.turnOffsetX, -50);
    EXPECT_NEAR(last.duration, 50, 1);
}

TEST_F(Fingers, ASecondOneIsRefusedUntilTheFirstIsGone)
{
    addClickable("first");
    ZQSprite* other = addClickable("second", kThere);
    Finger second(1);

    finger.down(kHere);
    second.tap(kThere);
    // The second finger has to stay without effect although it taps another node.
    EXPECT_EQ(takeJournal(), Journal{});
    finger.up();
    second.tap(kThere);
    EXPECT_EQ(takeJournal(), (Journal{"first", "second"}));

    // A node that is not exclusive is served even while another finger holds "first".
    other->exclusiveTouch = false;
    finger.down(kHere);
    second.tap(kThere);
    EXPECT_EQ(takeJournal(), Journal{"second"});
}

TEST_F(Fingers, AreFreedByANodeThatIsUnregisteredLeavesOrDies)
{
    addClickable("other", kThere);
    // The touch may end by unregistering, by leaving the scene, or by the death of a node that no
    // longer registers by itself. "held" must not be used after the step.
    const std::function<void(ZQSprite&)> endings[] = {
        [](ZQSprite& held) {
            held.removeTouchDelegate();
            EXPECT_EQ(held.getOpacity(), 255);
        },
        [](ZQSprite& held) { held.removeFromParent(); },
        [](ZQSprite& held) {
            held.setAutoRegisterTouchDelegate(false);
            held.removeFromParent();
        },
    };
    for (const auto& end : endings) {
        ZQSprite* held = addClickable("held");
        finger.down(kHere);
        end(*held);
        step();
        // Clicks only if the first finger no longer blocks others. Lifting that finger afterwards
        // must not click "held".
        Finger(1).tap(kThere);
        finger.up();
        EXPECT_EQ(takeJournal(), Journal{"other"});
    }
}

TEST_F(Fingers, TwoOfThemScaleWithinBoundsAndSpoilTheClick)
{
    ZQSprite* sprite = box();
    sprite->scaleAble = true;
    // Mirrored, to show that scaling changes the size and keeps the sign.
    sprite->setScaleX(-1);
    sprite->setOnClick(note("click"));
    add(sprite);

    Finger second(1);
    finger.down(kHere);
    second.down({500, 300});
    second.jumpTo({501, 300});
    // The scale is measured from 501, the second finger's first move. A quarter of the window's
    // width adds a half, and the growth ends at 2.
    second.jumpTo({501 + director().getWinSize().width / 4, 300});
    EXPECT_FLOAT_EQ(sprite->getScaleX(), -1.5f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 1.5f);
    second.jumpTo({1300, 300});
    EXPECT_EQ(sprite->getScaleX(), -2);
    second.up();
    finger.up();
    EXPECT_EQ(takeJournal(), Journal{});
}

TEST_F(Fingers, TwoOfThemTurnByTheTrueAngleAlsoOnTheAxes)
{
    ZQSprite* sprite = box();
    sprite->moveAble = sprite->rotateAble = true;
    add(sprite);

    Finger second(1);
    finger.down(kHere);
    second.down({400, 480});
    second.jumpTo({400, 490});
    second.jumpTo({400, 500});
    // From straight above to the left is a quarter turn anticlockwise, given as 270 and not -90.
    second.jumpTo({200, 300});
    EXPECT_NEAR(sprite->getRotation(), 270, 0.01);
    // Here both fingers are at one point and there is no angle. The turn has to go on from the
    // last real one: from left to below is another quarter, 270 - 90 = 180.
    second.jumpTo(kHere);
    second.jumpTo({400, 110});
    second.jumpTo({400, 100});
    EXPECT_NEAR(sprite->getRotation(), 180, 0.01);
    // While two fingers turn the sprite, moving the first does not drag it, although moveAble is
    // set.
    finger.moveBy({50, 0});
    EXPECT_EQ(sprite->getPosition(), kHere);
}

struct Counter : RefCounted {
    void onClick(ZQSprite* sprite, const Touch& touch) { seen.emplace_back(sprite, touch.location); }
    std::vector<std::pair<ZQSprite*, Vec2>> seen;
};

struct Stranger : RefCounted {
    void onEnd() { ++ends; }
    int ends = 0;
};

TEST_F(Handlers, ShareTheLastTargetThatCanServeThem)
{
    const auto first = make<Counter>();
    const auto second = make<Counter>();
    const auto stranger = make<Stranger>();
    ZQSprite* sprite = box();
    sprite->touchAble = true;
    // Without a target there is nobody to call, so the sprite does not become clickable.
    add(sprite)->setOnClick(nullptr, &Counter::onClick);
    EXPECT_FALSE(sprite->clickAble);

    sprite->setOnClick(first, &Counter::onClick);
    finger.tap(kHere);
    // Even without a method, the new target takes over the click, since it is a Counter too.
    sprite->setOnTouchAble(second, nullptr);
    finger.tap(kHere);
    EXPECT_THAT(first->seen, testing::ElementsAre(std::pair(sprite, kHere)));
    EXPECT_EQ(second->seen.size(), 1u);

    // A Stranger has no onClick, so the click goes back to the target it was set with, and just
    // the end of the touch reaches the stranger.
    sprite->setOnTouchEnded(stranger, &Stranger::onEnd);
    finger.tap(kHere);
    EXPECT_EQ(first->seen.size(), 2u);
    EXPECT_EQ(stranger->ends, 1);
}

TEST_F(Handlers, MayRemoveTheirNodeOrReplaceThemselves)
{
    const auto remove = [](Node* node) {
        node->removeFromParent();
        // Drained inside the handler, so that the node can die while its own touch code is still
        // running.
        drainAutoreleasePool();
        // Handlers that are asked for leave need an answer; the others ignore it, and one lambda
        // serves both kinds.
        return true;
    };
    const std::function<void(ZQSprite&)> moments[] = {
        [&](ZQSprite& s) { s.setOnTouchAble(remove); },  [&](ZQSprite& s) { s.setOnBeforeMoving(remove); },
        [&](ZQSprite& s) { s.setOnWillMoveTo(remove); }, [&](ZQSprite& s) { s.setOnMoving(remove); },
        [&](ZQSprite& s) { s.setOnMoveEnded(remove); },  [&](ZQSprite& s) { s.setOnTouchEnded(remove); },
    };
    for (const auto& bind : moments) {
        ZQSprite* sprite = box();
        sprite->moveAble = true;
        bind(*add(sprite));
        finger.drag(kHere, kHere + Vec2{40, 0});
        EXPECT_EQ(scene().getChildrenCount(), 0);
        // A touch that stayed registered here would block the fingers of the next round.
        EXPECT_EQ(ZQBase::globalMovingTouchId(), ZQBase::kNoTouch);
    }

    // The handler replaces itself and then calls "first", which it holds in its own capture, so it
    // has to outlive its replacement until it returns.
    addClickable("never")->setOnClick([this, first = note("first")](ZQBase* base) {
        base->setOnClick(note("later"));
        first();
    });
    finger.tap(kHere);
    finger.tap(kHere);
    EXPECT_EQ(takeJournal(), (Journal{"first", "later"}));
}

TEST_F(Selection, OfOneToggleTakesItFromTheLastAndFramesIt)
{
    writePicture("base/frameleft.png", 10, 10, colors::kRed);
    ZQSprite* left = addClickable("left");
    ZQSprite* right = addClickable("right", kThere);
    left->toggleAble = right->toggleAble = left->selectedFrameEnabled = true;
    left->setOnSelected(note("left changed"));

    finger.tap(kHere);
    // The points lie 3 outside the box, whose edge is at 50. One picture has to serve all four
    // corners.
    for (const Vec2 corner : {Vec2{-53, 53}, {53, 53}, {53, -53}, {-53, -53}})
        EXPECT_THAT(pixelAt(kHere + corner), IsColor(colors::kRed));
    finger.tap(kThere);
    EXPECT_THAT(pixelAt(kHere + Vec2{53, 53}), IsColor(colors::kBlack));
    // The change is reported before the click, and "left" also hears when it loses the selection.
    EXPECT_EQ(takeJournal(), (Journal{"left changed", "left", "left changed", "right"}));
    EXPECT_EQ(left->getOpacity(), 255);
    EXPECT_EQ(right->getOpacity(), 200);

    // A copy of the selected node takes the selection over. It is in no scene, so the step frees
    // it, and the shared pointer must not be left pointing at it.
    const ZQSprite* copy = right->clone(true, false);
    EXPECT_EQ(ZQBase::getToggleSelectedObj(), copy);
    EXPECT_FALSE(right->getIsSelected());
    step();
    EXPECT_EQ(ZQBase::getToggleSelectedObj(), nullptr);
}

} // namespace
