/*
 * Plays drags, flings and taps on a wheel of five items and checks where it comes to rest. at()
 * turns an angle into a point on the rim, and turn() makes a whole drag and lets the wheel settle.
 * Item i should stand at -90 + 30 * i + rotation degrees, which placeOf() checks against its
 * content's real place.
 */
#include "framework/lists/ZQWheelLayer.h"
#include "framework/touch/TouchTest.h"

#include "engine/input/Input.h"

using namespace engine;

namespace {

/// Five items, 30 degrees apart from the top, 200 from the hub.
class Wheel : public TouchTest {
public:
    static constexpr Vec2 kHub{600, 400};

    Wheel()
    {
        ZQWheelItems items;
        for (int i = 0; i < 5; ++i) {
            ZQLayer* sector = ZQLayer::create();
            ZQSprite* content = box(sector->getContentSize().center() + Vec2{200, 0});
            content->setScale(0.5f);
            sector->addChild2(content);
            items.push_back(ZQWheelItem::create(sector, content));
        }
        wheel->initWithItems(items, 30, 200, kWhite, 50);
        add(wheel, kHub);
    }

    /// Clockwise from the right.
    static Vec2 at(float degrees, float radius = 200) { return kHub + Vec2{radius, 0}.rotated(toRadians(-degrees)); }
    Vec2 placeOf(int index) const { return centerOf(*wheel->getItem(index)->getContent()->nodeInstance()); }

    void turn(float from, float to, int milliseconds)
    {
        finger.down(at(from));
        finger.jumpTo(at((from + to) / 2));
        finger.jumpTo(at(to));
        letPass(milliseconds - 50);
        finger.up();
        run(0.35f);
    }

    // Set before the constructor's body runs, although declared below it, so the body can use it.
    ZQWheelLayer* wheel = ZQWheelLayer::create();
};

TEST_F(Wheel, TurnsWithTheFingerAlsoPastTheRightAndComesBackIntoRange)
{
    turn(20, -25.5f, 500);
    EXPECT_EQ(wheel->getCurrentRotate(), -45);
    EXPECT_THAT(placeOf(3), IsNear(at(-45), 0.1f));
    // -45 - 125 would give -170, but the range ends at -120, which puts item 4 at the top.
    turn(-45, -170, 500);
    EXPECT_THAT(placeOf(4), IsNear(at(-90), 0.1f));
    turn(-120, 20, 500);
    EXPECT_EQ(wheel->getCurrentRotate(), 0);
    EXPECT_EQ(wheel->getPosition(), kHub);
}

TEST_F(Wheel, IsFlungFurtherUnlessNoTimeHasPassed)
{
    // 200 units to the left in 200 ms add 20 degrees.
    turn(-60, -120.2f, 200);
    // The drag gives -60.2 and the fling -20; the fraction of -80.2 is dropped.
    EXPECT_EQ(wheel->getCurrentRotate(), -80);

    input().fingerDown(0, at(-60));
    input().fingerMoved(0, at(-80.5f));
    input().fingerUp(0, at(-80.5f));
    step();
    EXPECT_EQ(wheel->getCurrentRotate(), -100);
}

TEST_F(Wheel, BringsATappedItemToTheTopAndSlidesItOut)
{
    wheel->setOnClick(nullptr, note("click"));
    finger.tap(placeOf(3));
    run(0.35f);
    EXPECT_THAT(placeOf(3), IsNear(at(-90, 250), 0.1f));

    finger.tap(placeOf(1));
    run(0.35f);
    EXPECT_THAT(placeOf(1), IsNear(at(-90, 250), 0.1f));
    // With item 1 on top the rotation is -30, so item 3 stands at -90 + 90 - 30, back at radius
    // 200.
    EXPECT_THAT(placeOf(3), IsNear(at(-30), 0.1f));
    EXPECT_EQ(wheel->getPrevSelectedItem(), 3);
    EXPECT_EQ(takeJournal().size(), 2u);

    wheel->rotateTo(-200, false, 0);
    EXPECT_FALSE(wheel->getItem(0)->getLayer()->isVisible());
    EXPECT_TRUE(wheel->getItem(1)->getLayer()->isVisible());
}

} // namespace
