/*
 * Checks what framework sprites, buttons, layers and actions add to the engine's nodes: swapped
 * and late pictures, fades, clones, clipping and saved states. The tests let scene time run and
 * then compare flags, positions or drawn pixels, often shortly before and shortly after a change
 * is due. Family builds the small tree on which most layer tests work; its pointers do not own the
 * nodes, so a test adds the layer to the scene or holds it in a Ref.
 */
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "framework/touch/TouchTest.h"
#include "framework/touch/ZQActions.h"
#include "framework/touch/ZQButton.h"

#include <set>

using namespace engine;

namespace {

using FrameworkSprite = TouchTest;
using FrameworkLayer = TouchTest;
using FrameworkActions = TouchTest;

TEST_F(FrameworkSprite, SwapsPicturesWhilePressedOrDisabledAndKeepsItsAnchor)
{
    writePicture("box_down.png", 100, 100, colors::kRed);
    writePicture("named.png", 100, 100, colors::kGreen);
    writePicture("off.png", 100, 100, colors::kBlue);
    ZQSprite* sprite = addClickable("click");
    sprite->noClickMoveEffect();
    sprite->setAnchorPoint({0.25f, 0.25f});

    const auto expectPressed = [&](Color4 color) {
        finger.down(kHere);
        // With the anchor at a quarter the box reaches 75 up and to the right. If a swap put the
        // anchor back in the centre it would end at 50, and this point would be black.
        EXPECT_THAT(pixelAt(kHere + Vec2{70, 70}), IsColor(color));
        finger.up();
        EXPECT_THAT(pixelAt(kHere + Vec2{70, 70}), IsColor(colors::kWhite));
    };
    sprite->setSelectedSpriteSuffix("_down");
    expectPressed(colors::kRed);
    // A name of its own wins over the suffix, which is still set.
    sprite->setSelectedFileName("named.png");
    expectPressed(colors::kGreen);

    sprite->setDisabledFileName("off.png");
    sprite->setEnabled(false);
    EXPECT_THAT(pixelAt(kHere), IsColor(colors::kBlue));
    sprite->setEnabled(true);
    // The swaps must leave the sprite's own file name alone.
    EXPECT_EQ(sprite->getSpriteFileName(), "box.png");
}

TEST_F(FrameworkSprite, LoadsLazilyWithItsOwnLookAndShowsThePictureAskedForLast)
{
    writePicture("slow.png", 30, 30);
    ZQSprite* sprite = add(ZQSprite::spriteWithoutLoad("box.png"));
    sprite->setOpacity2(100);
    EXPECT_EQ(sprite->getOpacity(), 255);
    EXPECT_FALSE(sprite->clone(false, false)->isSpriteLoaded());

    sprite->loadSpriteTexture(true);
    ASSERT_TRUE(runUntil([&] { return sprite->getContentSize().width == 100; }, 1000));
    EXPECT_EQ(sprite->getOpacity(), 100);

    sprite->loadSpriteTexture("slow.png", true);
    // The direct load overtakes the one still running. When "slow.png" arrives later it must not
    // replace the box, which the width of 100 and not 30 shows.
    sprite->loadSpriteTexture("box.png");
    ASSERT_TRUE(runUntil([] { return shared<TextureCache>().find("slow.png") != nullptr; }, 1000));
    EXPECT_EQ(sprite->getContentSize().width, 100);

    sprite->unloadSpriteTexture();
    // The 2 x 2 picture "base/none.png" stands in again, while the file name stays for a later
    // load.
    EXPECT_EQ(sprite->getContentSize().width, 2);
    EXPECT_EQ(sprite->getSpriteFileName(), "box.png");

    expectError("missing.png");
    EXPECT_EQ(ZQSprite::create("missing.png"), nullptr);
}

TEST_F(FrameworkSprite, FadesBackToItsOwnOpacityAndIsShownOnlyAfterAWait)
{
    ZQSprite* sprite = add(box());
    sprite->setOpacity2(128);
    sprite->runActionFadeOut(0.2f, 0, true, 0, false);
    run(0.3f);
    EXPECT_EQ(sprite->getOpacity(), 0);

    sprite->runActionFadeIn(0.2f, 0, true, 0, false);
    run(0.3f);
    // Without a wait the fade does not show a hidden node; the call with 0.1 does.
    EXPECT_FALSE(sprite->isVisible());
    sprite->runActionFadeIn(0.2f, 0.1f, true, 0, false);
    run(0.4f);
    EXPECT_TRUE(sprite->isVisible());
    // The fade ends at the sprite's own 128 and not at 255.
    EXPECT_EQ(sprite->getOpacity(), 128);
}

TEST_F(FrameworkSprite, AsAPulsingButtonIgnoresClicksUntilThePulseIsOver)
{
    ZQButton::setClickEffectDefault(ZQButton::ClickEffectType::SoundAndPulse);
    ZQButton::setClickButtonSoundName("");
    ZQButton* button = ZQButton::create("box.png");
    button->setOnClick(note("click"));
    button->setTitle("Go");
    add(button, kHere);
    EXPECT_THAT(centerOf(*button->getTitleControl()), IsNear(kHere));

    finger.tap(kHere);
    // The pulse is still running after 0.4 seconds and is over 0.2 seconds later, so the second
    // tap is lost and the third counts.
    run(0.4f);
    finger.tap(kHere);
    EXPECT_EQ(takeJournal().size(), 1u);
    run(0.2f);
    EXPECT_EQ(button->getScale(), 1);
    finger.tap(kHere);
    EXPECT_EQ(takeJournal().size(), 1u);
}

/// A layer with a framework sprite, an engine sprite, and another framework sprite one layer further down.
struct Family {
    ZQLayer* layer = ZQLayer::create();
    ZQLayer* inner = ZQLayer::create();
    ZQSprite* child = TouchTest::box();
    ZQSprite* grandchild = TouchTest::box({600, 300});
    Sprite* plain = Sprite::create("box.png");

    Family()
    {
        plain->setPosition(TouchTest::kThere);
        inner->addChild2(grandchild);
        layer->addChild2(child, 1, 11);
        layer->addChild2(inner, 2, 12);
        // Added with the engine's addChild: the layer draws it, but it counts neither for hits nor
        // for the pressed look.
        layer->addChild(plain, 3, 13);
    }
};

TEST_F(FrameworkLayer, IsHitAndLooksPressedWhereItsFrameworkChildrenAre)
{
    const Family family;
    family.layer->setOnClick(note("click"));
    add(family.layer, {0, 100});

    finger.tap({900, 400});
    finger.tap({500, 300});
    EXPECT_EQ(takeJournal(), Journal{});
    // This point is in the gap between the two boxes, which end at 450 and begin at 550. The layer
    // is hit in the rectangle around its framework children, grandchildren included.
    finger.down({500, 400});
    EXPECT_EQ(family.grandchild->getOpacity(), 200);
    EXPECT_EQ(family.layer->getColor2(), ZQBase::kPressedGrey);
    EXPECT_EQ(family.plain->getOpacity(), 255);
    finger.up();
    EXPECT_EQ(takeJournal(), Journal{"click"});
}

TEST_F(FrameworkLayer, FadesAllButHidesAndShowsOnlyToTheDepthGiven)
{
    const Family family;
    add(family.layer)->runActionFadeOut(0.5f, 0.2f, true, 1, false);
    // Wait and fade take 0.7 seconds together, so the nodes are still visible now and hidden 0.1
    // later.
    run(0.65f);
    EXPECT_TRUE(family.layer->isVisible());
    run(0.1f);
    for (const Node* node : std::initializer_list<Node*>{family.layer, family.inner, family.child, family.plain})
        EXPECT_FALSE(node->isVisible());
    // At depth 2 it is beyond the given 1: it fades with the others but keeps its own visible
    // flag.
    EXPECT_TRUE(family.grandchild->isVisible());
    EXPECT_EQ(family.grandchild->getOpacity(), 0);

    family.layer->runActionFadeIn(0.5f, 0.2f, true, 1, true);
    run(0.75f);
    for (const Vec2 point : {kHere, Vec2{600, 300}, kThere})
        EXPECT_THAT(pixelAt(point), IsColor(colors::kWhite));
}

TEST_F(FrameworkLayer, ClonesItsChildrenWithTheirHandlersAndPlainSpritesOnlyWhenDeep)
{
    const Family family;
    family.grandchild->setOnClick(note("click"));
    family.child->addChild(box());
    // The source is in no scene, so this reference keeps it alive through the taps, and it cannot
    // answer them itself.
    const Ref<ZQLayer> source = family.layer;

    // The first argument copies the handlers, the second the plain sprites. This copy shows the
    // one at kThere but does not click; the next one does the reverse.
    add(source->clone(false, true));
    finger.tap({600, 300});
    EXPECT_EQ(takeJournal(), Journal{});
    EXPECT_THAT(pixelAt(kThere), IsColor(colors::kWhite));

    const ZQLayer* shallow = add(source->clone(true, false));
    finger.tap({600, 300});
    EXPECT_EQ(takeJournal(), Journal{"click"});
    EXPECT_EQ(shallow->getChildByTag(13), nullptr);
    EXPECT_EQ(shallow->getChildByTag(12)->getZOrder(), 2);
    EXPECT_EQ(shallow->getChildByTag(11)->getChildrenCount(), 0);
}

TEST_F(FrameworkLayer, ClipsToAnAreaThatMovesWithItOrStaysInTheParent)
{
    // Makes a surface pixel differ from a scene unit, so the clip area has to be converted.
    resizeSurface({800, 600});
    ZQLayer* layer = add(ZQLayer::create());
    ZQSprite* sheet = box();
    // Covers 2000 x 2000, so that the edges seen are those of the clip area and not of the
    // picture.
    sheet->setScale(20);
    layer->addChild2(sheet);
    layer->setPosition({200, 0});
    add(box({900, 600}));

    const auto expectWindowAt = [&](float left) {
        // The points lie 4 units to either side of the edges, which tells the window's size as
        // well as its place.
        for (const Vec2 inside : {Vec2{4, 204}, {96, 296}})
            EXPECT_THAT(pixelAt(inside + Vec2{left, 0}), IsColor(colors::kWhite));
        for (const Vec2 outside : {Vec2{-4, 250}, {104, 250}, {50, 196}, {50, 304}})
            EXPECT_THAT(pixelAt(outside + Vec2{left, 0}), IsColor(colors::kBlack));
        // This box is drawn after the layer, and the clipping must have ended by then.
        EXPECT_THAT(pixelAt({900, 600}), IsColor(colors::kWhite));
    };
    layer->setClipArea({300, 200, 100, 100}, true);
    expectWindowAt(300);
    // Now the area is in the layer's own space, and the layer's 200 are added: 300 + 200 = 500.
    layer->setClipArea({300, 200, 100, 100}, false);
    expectWindowAt(500);
}

TEST_F(FrameworkActions, ActOnTheirNodeInTurn)
{
    const Family family;
    // Held here because the sequence ends by removing the layer, which is looked at afterwards.
    const Ref<ZQLayer> layer = add(family.layer);
    layer->saveCurrentEnabled(true);
    layer->runAction(sequence(ZQActionHide::create(family.plain), ZQActionSetEnabled::create(false, true),
                              ZQActionSetUserTag::create(4), ZQActionSetZOrder::create(9), delay(1.f),
                              ZQActionRemove::create()));
    // An engine sprite has neither an enabled state nor a user tag, so these actions must pass
    // over it without harm.
    family.plain->runAction(sequence(ZQActionSetEnabled::create(true, true), ZQActionSetUserTag::create(1)));
    run(0.9f);
    EXPECT_TRUE(layer->isVisible() && layer->isRunning());
    EXPECT_FALSE(family.plain->isVisible());
    EXPECT_FALSE(family.grandchild->isEnabled());
    EXPECT_EQ(layer->getUserTag(), 4);
    EXPECT_EQ(layer->getZOrder(), 9);
    run(0.2f);
    EXPECT_EQ(layer->getParent(), nullptr);

    layer->restoreSavedEnabled(true);
    EXPECT_TRUE(family.grandchild->isEnabled());
}

TEST_F(FrameworkActions, MoveOutAndInAndBackToWhatWasSaved)
{
    ZQSprite* sprite = add(box());
    sprite->runActionMoveOut(0.5f, {100, 0}, 0.25f);
    run(0.5f);
    // After 0.25 seconds of waiting and half of the 0.5 seconds of moving, it has gone 50 of 100.
    EXPECT_THAT(sprite->getPosition(), IsNear({450, 300}, 4));
    run(0.3f);
    EXPECT_FALSE(sprite->isVisible());
    // Once hidden it is put back, so the offset does not add up over several moves.
    EXPECT_EQ(sprite->getPosition(), kHere);

    sprite->setScaleY(2);
    sprite->saveCurrentScale();
    sprite->setSavedPosition(kThere);
    sprite->setScale(3);
    sprite->runActionMoveIn(0.2f, {0, 100});
    run(0.3f);
    EXPECT_TRUE(sprite->isVisible());
    // Moving in ends where the sprite stood and ignores the saved position.
    EXPECT_THAT(sprite->getPosition(), IsNear(kHere));

    sprite->restoreSavedPosition(0.2f);
    sprite->restoreSavedScale();
    run(0.3f);
    EXPECT_THAT(sprite->getPosition(), IsNear(kThere));
    // The saved scale is 1 across and 2 upwards, so the scale of 3 set later is gone.
    EXPECT_EQ(sprite->getBoundingBox().size(), (Size{100, 200}));
}

TEST_F(FrameworkActions, ARandomDelayIsDrawnAnewOnEveryPass)
{
    int passes = 0;
    add(box())->runAction(forever(sequence(ZQActionDelayTimeRandom::create(0.5f, 1.5f), call([&] { ++passes; }))));
    std::set<int> lengths;
    for (int pass = 1; pass <= 12; ++pass) {
        int steps = 0;
        // The limit of 200 ends the loop if the action gets stuck.
        for (; passes < pass && steps < 200; ++steps)
            step();
        lengths.insert(steps);
    }
    // At 60 steps a second, 0.5 to 1.5 seconds are 30 to 90 steps, with one to spare at either
    // end.
    EXPECT_GE(*lengths.begin(), 29);
    EXPECT_LE(*lengths.rbegin(), 91);
    // A delay drawn just once would give passes of nearly equal length.
    EXPECT_GT(*lengths.rbegin() - *lengths.begin(), 10);
}

} // namespace
