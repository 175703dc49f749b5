/*
 * Draws on a canvas with a simulated finger and checks the strokes, callbacks, undo steps and
 * resizing. The fixture gives each test a 200 by 100 canvas with a 4 by 4 red pen and records undo
 * changes. Results are read in two ways: kept looks into the canvas's own picture, where untouched
 * places are clear, while pixelAt looks at the screen, where they are black.
 */
#include "framework/drawing/ZQCanvas.h"
#include "framework/drawing/ZQPenDouble.h"
#include "support/HeadlessTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class CanvasTest : public HeadlessTest {
protected:
    using Change = ZQCanvas::UndoChange;

    CanvasTest()
    {
        writePicture("red.png", 4, 4, colors::kRed);
        canvas->setCanvasSize(200, 100);
        canvas->setPen(ZQPen::create("red.png"));
        canvas->setTouchDrawEnabled(true);
        canvas->setOnUndoChanged([this](ZQCanvas*, Change change) { changes.push_back(change); });
    }

    // Rows count upward here, as touch positions do.
    Color4 kept(int x, int y) const { return canvas->getRender()->readImage(false).at(x, y); }

    ZQCanvas* canvas = add(ZQCanvas::create());
    std::vector<Change> changes;
};

TEST_F(CanvasTest, AFingerDrawsWithinTheTouchRectangle)
{
    std::string calls;
    const auto note = [&](char mark) { return [&calls, mark](ZQCanvas*, const Touch&) { calls += mark; }; };
    canvas->setOnTouchDrawBegan(note('b'));
    canvas->setOnTouchDrawBeganAfter(note('a'));
    canvas->setOnTouchDrawing(note('m'));
    canvas->setOnTouchDrawEnd(note('e'));
    canvas->setCustomizeTouchRect({0, 0, 100, 100});

    // Starts outside the rectangle, so the whole drag is ignored and calls back nothing.
    finger.drag({150, 20}, {50, 20});
    EXPECT_EQ(kept(50, 20), colors::kClear);
    finger.drag({50, 20}, {150, 20}, 50);
    // Steps of 50 make two moves, at x = 100 and 150. A stroke begun inside goes on beyond the
    // edge.
    EXPECT_EQ(calls, "bamme");
    EXPECT_EQ(pixelAt({120, 20}), colors::kRed);

    canvas->setTouchDrawOutside(true);
    canvas->setTouchDrawFlipY(true);
    canvas->setTouchDrawOffset({10, 0});
    finger.tap({150, 30});
    // The offset takes x from 150 to 160, and the flip takes y from 30 to 100 - 30 = 70.
    EXPECT_EQ(kept(160, 70), colors::kRed);
}

TEST_F(CanvasTest, ATransientStrokeGoesWhenTheFingerLiftsOrIsCancelled)
{
    canvas->setTouchDrawEnabled(true, true);
    for (const auto end : {&Finger::up, &Finger::cancel}) {
        finger.down({20, 20});
        finger.moveTo({80, 20});
        EXPECT_EQ(pixelAt({50, 20}), colors::kRed);
        (finger.*end)();
        EXPECT_EQ(pixelAt({50, 20}), colors::kBlack);
        EXPECT_FALSE(canvas->isTouchDrawing());
    }
}

TEST_F(CanvasTest, ASmoothedStrokeIsRedrawnThroughItsKeyPoints)
{
    canvas->setTouchDrawEnabled(true, false, true);
    finger.dragAlong({{10, 10}, {13, 10}, {30, 10}, {50, 10}, {50, 30}, {50, 50}, {50, 70}}, 99);
    // Seven places are visited but one is not stored; (13, 10) lies just 3 from the start, the
    // others at least 17 apart.
    EXPECT_EQ(canvas->getTouchDrawPoints().size(), 6u);
    EXPECT_THAT(canvas->getTouchDrawSmoothPoints(), ElementsAre(Vec2{10, 10}, Vec2{50, 10}, Vec2{50, 70}));
    EXPECT_EQ(kept(50, 10), colors::kRed);
    // The curve bows out to the right of x = 50. A straight line with this pen would cover 49 and
    // miss 53.
    EXPECT_EQ(kept(53, 32), colors::kRed);
    EXPECT_EQ(kept(49, 32), colors::kClear);

    canvas->getPen()->setPenAutoRotate(true);
    // A tap has no direction to turn the pen to, yet must leave its dot.
    finger.tap({150, 50});
    EXPECT_EQ(kept(150, 50), colors::kRed);
}

TEST_F(CanvasTest, ADoublePensInnerLineLiesAboveItsOuterOne)
{
    writePicture("blue.png", 12, 12, colors::kBlue);
    canvas->setPen(ZQPenDouble::create("blue.png", 255, "red.png"));
    finger.dragAlong({{20, 50}, {100, 50}, {60, 90}, {60, 10}});
    // The last line's blue spans x from 54 to 66 and its red only 58 to 62, so red at 56 is the
    // first line's, lying above blue drawn later.
    EXPECT_EQ(kept(56, 50), colors::kRed);
    EXPECT_EQ(kept(30, 54), colors::kBlue);
    EXPECT_EQ(pixelAt({30, 50}), colors::kRed);
}

TEST_F(CanvasTest, UndoTakesBackStrokesUpToItsLimit)
{
    canvas->enableUndo(true, 3);
    for (const float x : {10.f, 20.f, 30.f, 40.f})
        finger.tap({x, 10});
    for (const int x : {40, 30, 20}) {
        EXPECT_EQ(kept(x, 10), colors::kRed);
        EXPECT_TRUE(canvas->undo());
        EXPECT_EQ(pixelAt({static_cast<float>(x), 10}), colors::kBlack);
    }
    // The fourth tap dropped the state from before the first, so the dot at x = 10 stays. This
    // refused undo reports no change.
    EXPECT_FALSE(canvas->undo());
    finger.tap({50, 10});
    canvas->clearUndo(true);

    EXPECT_EQ(kept(10, 10), colors::kRed);
    EXPECT_EQ(kept(50, 10), colors::kRed);
    EXPECT_THAT(changes, ElementsAre(Change::Pushed, Change::Pushed, Change::Pushed, Change::PushedDroppingOldest,
                                     Change::Undone, Change::Undone, Change::Undone, Change::Pushed, Change::Cleared));
}

TEST_F(CanvasTest, AnUndoLimitOfZeroStoresNothing)
{
    canvas->enableUndo(true, 0);
    finger.tap({10, 10});
    EXPECT_FALSE(canvas->undo());
    EXPECT_EQ(kept(10, 10), colors::kRed);
}

TEST_F(CanvasTest, ThePictureStaysCentredThroughResizingUndoingAndCloning)
{
    canvas->drawSprite(Sprite::create("red.png"), {110, 70});
    canvas->enableUndo(true, 1);
    canvas->pushUndo();
    canvas->setCustomizeTouchRect({});
    canvas->setCanvasSize(300, 200);
    // The centre moves from (100, 50) to (150, 100), and the sprite keeps its distance of (10, 20)
    // from it.
    EXPECT_EQ(kept(160, 120), colors::kRed);

    // With a single colour to choose from, the random clear is predictable.
    canvas->setRandomCanvasColorArray({{0, 255, 0}});
    canvas->clearWithRandomColor();
    EXPECT_EQ(kept(160, 120), colors::kGreen);
    // Brings back a state stored at the smaller size, which has to be centred in the larger
    // canvas.
    canvas->undo();

    ZQCanvas* other = ZQCanvas::create();
    other->setCanvasSize(100, 100);
    other->clear(0, 0, 1, 1);
    canvas->cloneTo(*other);
    // This image counts rows from the top: centre (50, 50) plus (10, 20) is height 70, so row 30.
    EXPECT_EQ(other->getCanvasImageNew().at(60, 30), colors::kRed);
    EXPECT_EQ(other->getCanvasImageNew().at(60, 70), colors::kClear);
    EXPECT_EQ(other->getPen()->getPenImageFileName(), "red.png");

    // Lies beyond the first 200 by 100, so touches must reach the enlarged canvas.
    finger.tap({290, 190});
    EXPECT_EQ(kept(290, 190), colors::kRed);
}

} // namespace
