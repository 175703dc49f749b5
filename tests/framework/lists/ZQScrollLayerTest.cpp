#include "framework/lists/ZQScrollLayer.h"
#include "framework/lists/ZQTrackBar.h"
#include "framework/touch/TouchTest.h"

using namespace engine;

namespace {

/// Runs in both directions, on a window of 400 x 400 over ten items of 100.
class ScrollList : public TouchTest, public testing::WithParamInterface<bool> {
public:
    static constexpr Rect kWindow{300, 200, 400, 400};

    ScrollList()
        : list(GetParam() ? Ref<ZQScrollLayer>(ZQHScrollLayer::create()) : Ref<ZQScrollLayer>(ZQVScrollLayer::create()))
    {}

    void fill(ZQScrollLayer::Setup setup = {}, bool withoutLoad = false)
    {
        setup.scrollRect = kWindow;
        const ZQScrollItem::Style style{.withoutLoad = withoutLoad, .position = kWindow.center(), .size = {100, 100}};
        list->initWithItems(ZQScrollItem::itemsSpriteWithFileVector(std::vector<std::string>(10, "box.png"), style),
                            setup);
        list->setOnScrollStoped(nullptr, note("stopped"));
        add(list.get());
        takeJournal();
    }

    /// The movement that brings later items into view.
    static Vec2 onward(float distance) { return GetParam() ? Vec2{-distance, 0} : Vec2{0, distance}; }
    /// The point that far along the window's middle line.
    static Vec2 inWindow(float distance) { return kWindow.center() + onward(200 - distance); }
    float scrolled() const { return list->getPosition().dot(onward(1)); }
    Node* item(int index) const { return list->getItem(index)->getContentNode(); }

    void swipe(float distance, int milliseconds)
    {
        finger.down(kWindow.center());
        finger.jumpTo(kWindow.center() + onward(distance));
        letPass(milliseconds - 33);
        finger.up();
    }

    Ref<ZQScrollLayer> list;
};

INSTANTIATE_TEST_SUITE_P(, ScrollList, testing::Bool(),
                         [](const auto& run) { return run.param ? "Horizontal" : "Vertical"; });

TEST_P(ScrollList, TurnsAPageAfterALongEnoughSwipeAndStopsAtItsEnds)
{
    fill();
    std::vector<std::pair<int, int>> turns;
    list->setOnPageChange(nullptr, [&](int page, int before) { turns.emplace_back(before, page); });
    ASSERT_EQ(list->getPageCount(), 3);

    const std::pair<float, float> swipes[] = {{-150, 0}, {120, 400}, {100, 400}, {101, 800}, {150, 800}, {-101, 400}};
    for (const auto& [distance, rest] : swipes) {
        swipe(distance, 500);
        run(0.35f);
        EXPECT_NEAR(scrolled(), rest, 0.01) << distance;
        EXPECT_EQ(takeJournal(), Journal{"stopped"});
    }
    EXPECT_EQ(turns, (decltype(turns){{0, 1}, {1, 2}, {2, 1}}));

    list->setIsPageScrollAni(false);
    list->showPage(0, false, true);
    EXPECT_EQ(list->showPrevPage(), 2);
    EXPECT_EQ(scrolled(), 800);
    EXPECT_EQ(list->getCurrentPageFirstItem(), list->getItem(8));
    EXPECT_EQ(list->showNextPage(), 0);
}

TEST_P(ScrollList, WithoutPagesCarriesOnByTheSpeedOfTheFlick)
{
    list->pagingEnabled = false;
    fill();
    const struct {
        float distance;
        int milliseconds;
        float rest;
        float farthest;
    } cases[] = {{100, 400, 100, 100}, {100, 250, 100, 100}, {100, 150, 200, 200}, {100, 60, 400, 400},
                 {30, 60, 30, 30},     {150, 45, 600, 650},  {-60, 400, 0, 0}};
    for (const auto& [distance, milliseconds, rest, farthest] : cases) {
        list->setPosition({});
        swipe(distance, milliseconds);
        float reached = 0;
        for (int i = 0; i < 30; ++i) {
            step();
            reached = std::max(reached, scrolled());
        }
        EXPECT_NEAR(scrolled(), rest, 0.01) << distance << " in " << milliseconds;
        EXPECT_NEAR(reached, farthest, 5) << distance << " in " << milliseconds;
        EXPECT_EQ(takeJournal(), Journal{"stopped"});
    }
    list->showLast(false, false);
    EXPECT_EQ(scrolled(), 600);
    EXPECT_EQ(list->getCurrentPage(), 1.5f);
}

TEST_P(ScrollList, ResistsBeyondItsEndsOrStopsDeadOrIsPaused)
{
    fill();
    finger.down(kWindow.center());
    finger.jumpTo(finger.position() - onward(50));
    finger.jumpTo(finger.position() - onward(40));
    EXPECT_NEAR(scrolled(), -70, 0.01);
    finger.up();
    run(0.4f);

    list->setLimitScroll(true, 20, 20);
    finger.drag(kWindow.center(), kWindow.center() - onward(90));
    EXPECT_NEAR(scrolled(), -20, 2);
    run(0.4f);

    list->pauseScroll();
    swipe(150, 400);
    run(0.4f);
    EXPECT_NEAR(scrolled(), 0, 0.01);
    list->resumeScroll();
    run(0.15f);
    swipe(150, 400);
    EXPECT_EQ(list->getCurrentPage(), 1);
}

TEST_P(ScrollList, ShowsAndClicksItemsOnlyInsideItsWindow)
{
    std::vector<int> clicked;
    list->selectOnClick = true;
    fill({.onClick = [&](Node* node) { clicked.push_back(node->getTag()); }, .clip = true, .spacing = 20});

    EXPECT_THAT(pixelAt(inWindow(95)), IsColor(colors::kWhite));
    EXPECT_THAT(pixelAt(inWindow(110)), IsColor(colors::kBlack));
    EXPECT_THAT(pixelAt(inWindow(395)), IsColor(colors::kWhite));
    EXPECT_THAT(pixelAt(inWindow(405)), IsColor(colors::kBlack));

    finger.tap(inWindow(130));
    finger.tap(inWindow(390));
    finger.tap(inWindow(420));
    finger.drag(inWindow(300), inWindow(250));
    EXPECT_EQ(clicked, (std::vector{1, 3}));
    EXPECT_FALSE(list->getItem(1)->getContentZQBase()->getIsSelected());
    EXPECT_TRUE(list->getItem(3)->getContentZQBase()->getIsSelected());
}

TEST_P(ScrollList, GivesEachLayerItemItsOwnSlotToBeHitIn)
{
    int clicked = -1;
    list->initWithItems(ZQScrollItem::itemsLayerWithFileVector({"box.png", "box.png", "box.png"}, {.size = {100, 100}}),
                        {.scrollRect = kWindow,
                         .onClick = [&](Node* node) { clicked = node->getTag(); },
                         .clickable = true,
                         .itemTouchClip = true,
                         .spacing = 20});
    add(list.get());
    for (const auto& [distance, expected] : {std::pair{110.f, -1}, {125.f, 1}, {95.f, 0}, {335.f, 2}}) {
        finger.tap(inWindow(distance));
        EXPECT_EQ(clicked, expected) << distance;
    }
}

TEST_P(ScrollList, LoadsOnlyThePagesAroundThePresentOne)
{
    fill({.lazyLoad = true}, true);
    EXPECT_TRUE(item(7)->isVisible());
    EXPECT_FALSE(item(8)->isVisible() || static_cast<ZQSprite*>(item(8))->isSpriteLoaded());

    list->showLast(false, false);
    EXPECT_FALSE(item(3)->isVisible());
    EXPECT_TRUE(item(4)->isVisible());
    EXPECT_THAT(pixelAt(inWindow(150)), IsColor(colors::kWhite));
}

TEST_P(ScrollList, MeasuresChildrenThatWerePlacedByHand)
{
    list->setContentSize(kWindow.size());
    list->setPosition(kWindow.origin());
    for (const float distance : {770.f, 70.f, 270.f}) {
        Node* child = distance == 270 ? Sprite::create("box.png") : box();
        child->setPosition(inWindow(distance) - kWindow.origin());
        list->addChild(child);
    }
    list->initWithSubNodes(true);
    add(list.get());

    const ScrollAxis axis{GetParam()};
    EXPECT_EQ(axis.along(list->getItem(0)->size()), 170);
    EXPECT_EQ(axis.along(list->getItem(1)->size()), 350);
    EXPECT_EQ(list->getItem(1)->getContentZQBase(), nullptr);
    EXPECT_EQ(list->getPageCount(), 2);
    EXPECT_EQ(list->getPosition(), kWindow.origin());

    list->pagingEnabled = false;
    list->showLast(false, false);
    EXPECT_THAT(centerOf(*item(2)), IsNear(inWindow(350)));
}

TEST_P(ScrollList, StaysPutWhenEmpty)
{
    list->initWithItems({}, {.scrollRect = kWindow, .lazyLoad = true});
    add(list.get(), {5, 5});
    EXPECT_EQ(list->showNextPage(), -1);
    list->setSelectedItem(3);
    list->setSelectedItem(-1);
    run(0.4f);
    EXPECT_THAT(list->getPosition(), IsNear({5, 5}));
    EXPECT_EQ(list->getCurrentPageFirstItem(), nullptr);
}

TEST_P(ScrollList, KeepsItsButtonsAndItsIndicatorInStep)
{
    writePicture("dot.png", 20, 20);
    fill();
    list->showScrollButton({.leftFile = "box.png", .rightFile = "box.png", .scale = 0.6f});
    ZQTrackBar* bar = add(ZQTrackBar::create());
    bar->setSpriteFile("dot.png", "dot.png", 1, 10);
    list->setPageChangedTrackbar(bar);
    const Node* back = list->getScrollButtonLeft();
    const Node* next = list->getScrollButtonRight();
    EXPECT_THAT(back->getPosition(), IsNear(inWindow(30)));
    EXPECT_FALSE(back->isVisible());
    EXPECT_EQ(bar->getContentSize(), (Size{80, 20}));

    finger.tap(inWindow(370));
    finger.tap(inWindow(370));
    run(0.4f);
    EXPECT_NEAR(scrolled(), 800, 0.01);
    EXPECT_TRUE(back->isVisible() && !next->isVisible());
    EXPECT_TRUE(bar->getChildByTag(1)->isVisible() && !bar->getChildByTag(2)->isVisible());
    EXPECT_EQ(bar->getChildByTag(-1)->getPosition().x, 60);
    EXPECT_EQ(bar->clone(false, false)->getSelectedIndex(), 2);

    list->setVisible(false);
    EXPECT_FALSE(back->isVisible());
    list->runActionFadeIn(0.1f, 0, true);
    run(0.2f);
    EXPECT_TRUE(back->isVisible());

    list->removeFromParent();
    list = nullptr;
    step();
    finger.tap(inWindow(30));
    EXPECT_EQ(bar->getSelectedIndex(), 2);
}

TEST_P(ScrollList, ForgetsButtonsAndBackgroundsThatAreGone)
{
    fill();
    list->showScrollButton({.leftFile = "box.png", .rightFile = "box.png"});
    list->setBackgroundColor(colors::kRed);
    list->setBackground(box(), 0, 0);
    list->removeScrollButton();
    fill();
    step();

    EXPECT_EQ(list->getScrollButtonLeft(), nullptr);
    list->showNextPage();
    list->setBackground(nullptr, 0, 0);
    list->setBackgroundColor(colors::kGreen);
    list->setBackgroundColor(colors::kBlue);
    EXPECT_EQ(list->getChildrenCount(), 11);
    run(0.4f);
    EXPECT_THAT(pixelAt({310, 210}), IsColor(colors::kBlue));
}

TEST_P(ScrollList, LetsAnItemBeDraggedOutOnlyAfterALongPress)
{
    fill({.itemDragOut = true});
    ZQBase* content = list->getItem(2)->getContentZQBase();
    content->setOnTouchAble(list, &ZQScrollLayer::onItemTouchAble);
    content->setOnMoving(list, &ZQScrollLayer::onItemMoving);
    content->setOnTouchEnded(list, &ZQScrollLayer::onItemTouchEnded);
    content->moveX = content->moveY = false;
    content->addTouchDelegate();
    list->setOnDragMoving(nullptr, note("dragged"));
    list->setOnDragEnded(nullptr, note("dropped"));

    for (const float slip : {10.f, 11.f}) {
        finger.down(inWindow(250));
        finger.jumpTo(inWindow(250 - slip));
        run(0.35f);
        finger.jumpTo(inWindow(100));
        finger.up();
        run(0.4f);
        EXPECT_EQ(takeJournal(), slip == 10 ? (Journal{"dragged", "dropped"}) : Journal{"stopped"});
    }
    EXPECT_EQ(list->getCurrentPage(), 1);
}

} // namespace
