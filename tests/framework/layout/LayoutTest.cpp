#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "framework/layout/LayoutText.h"
#include "framework/layout/ZQLayerJson.h"
#include "framework/lists/ZQScrollLayer.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "framework/skeleton/ZQSkeletonDataCache.h"
#include "framework/touch/ZQButton.h"
#include "support/Mutations.h"
#include "support/Puppet.h"

using namespace engine;

namespace {

const std::string kTimelines = R"("animation": {"actionlist": [
  {"name": "hop", "actionnodelist": [{"name": "dot"}]},
  {"name": "hop", "actionnodelist": [{"name": "nobody", "actionframelist": [{"frameid": 99}]},
    {"name": "dot", "ActionTag": 4, "actionframelist": [{"positionx": 10}, {"frameid": 10, "positionx": 110, "tweenType": 4},
      {"frameid": 25, "rotation": 90, "scalex": 2, "opacity": 55, "tweenType": -1, "tweenParameter": [1, 2]}]}]},
  {"name": "spin", "loop": true, "unittime": 0.5, "actionnodelist": [{"name": "dot", "actionframelist": [{"frameid": 1}]}]}]})";

class LayoutTest : public HeadlessTest {
protected:
    LayoutTest()
    {
        puppet::write(*this);
        writePicture("red.png", 40, 20, colors::kRed);
        writePicture("blue.png", 40, 20, colors::kBlue);
    }

    ZQLayerJson* load(const std::string& children, const std::string& more = "")
    {
        writeAsset("ui/page.json", layoutOf(children, more));
        return ZQLayerJson::create("ui/page.json");
    }
};

TEST_F(LayoutTest, PlacesNodesFromTheirParentsAnchorAndRegistersThemDepthFirst)
{
    const std::string dish = widget("ImageView", "dish", picture("red.png") + R"(, "zorder": 2.9, "scaleX": 2, "tag": 7,
        "rotation": 30, "opacity": 100, "colorG": 9, "flipX": true, "ignoreSize": false, "width": 8, "height": 6)");
    expectError(R"(ui/page.json: "fontSize" holds a text where a number belongs)");
    ZQLayerJson* layout = load(widget("Panel", "tray", R"("width": 200, "height": 100)", dish) + "," +
                               widget("Label", "dish", R"("text": "\u00e9", "visible": 1, "fontSize": "big")") + "," +
                               widget("panel", "unknown", "", widget("Panel", "below")));

    ASSERT_EQ(layout->getSubNodeCount(), 3);
    EXPECT_EQ(layout->getSubKeyByIndex(0), "tray");
    auto* sprite = layout->find<ZQSprite>("dish");
    EXPECT_EQ(sprite->getParent(), layout->getSubLayerByKey("tray"));
    EXPECT_EQ(sprite->getPosition(), (Vec2{100, 50}));
    EXPECT_EQ(sprite->getSavedPosition(), (Vec2{100, 50}));
    EXPECT_EQ(std::tuple(sprite->getSavedZOrder(), sprite->getSavedScale(), sprite->getSavedRotate(), sprite->getTag()),
              std::tuple(2, 2.f, 30.f, 7));
    EXPECT_EQ(Color4::from(sprite->getColor(), sprite->getOpacity()), (Color4{255, 9, 255, 100}));
    EXPECT_EQ(sprite->getContentSize(), (Size{8, 6}));
    EXPECT_TRUE(sprite->isFlipX() && sprite->swallowTouches && !sprite->clickEffect);

    auto* label = dynamic_cast<Label*>(layout->getSubNodeByIndex(2));
    EXPECT_EQ(label->getText(), "\xc3\xa9");
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(layout->getSubNodeByIndex(3), nullptr);

    EXPECT_EQ(layout->tryFind("Dish"), nullptr);
    expectError("ui/page.json: node \"below\" is missing");
    EXPECT_EQ(layout->find("below"), nullptr);
    expectError("node \"dish\" is of another class");
    EXPECT_EQ(layout->getSubLabelByKey("dish"), nullptr);
}

TEST_F(LayoutTest, AButtonShowsItsPressedPictureAndTakesItsHandler)
{
    ZQLayerJson* layout = load(
        widget("Button", "ok",
               picture("red.png", "normalData") + "," + picture("blue.png", "pressedData") + R"(, "x": 99, "y": 99)"));
    int clicks = 0;
    layout->setSubNodeOnClick(
        "ok", layout, [&] { ++clicks; }, 2, -5, true);
    add(layout);
    finger.down({99, 99});
    EXPECT_THAT(pixelAt({99, 99}), IsColor(colors::kBlue));
    finger.up();
    EXPECT_THAT(pixelAt({99, 99}), IsColor(colors::kRed));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(layout->getSubButtonByKey("ok")->touchPriority, -5);
}

TEST_F(LayoutTest, WithSheetsAPictureIsAFrameAndAPanelMayClipIt)
{
    writePicture("ui/sheet.png", 100, 100, colors::kGreen);
    writeAsset("ui/sheet.plist", R"(<plist><dict><key>frames</key><dict><key>red.png</key><dict>
        <key>frame</key><string>{{0,0},{100,100}}</string><key>sourceSize</key><string>{100,100}</string></dict></dict>
        <key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>)");
    add(load(widget("Panel", "window", R"("width": 50, "height": 50, "clipAble": true)",
                    widget("ImageView", "leaf", picture("red.png"))),
             R"("textures": ["sheet.plist"], "texturesPng": ["sheet.png"])"));
    EXPECT_THAT(pixelAt({45, 45}), IsColor(colors::kGreen));
    EXPECT_THAT(pixelAt({55, 45}), IsColor(colors::kBlack));
}

TEST_F(LayoutTest, AVerticalListViewLowersItsChildrenToItsTopEdge)
{
    const std::string items = widget("ImageView", "first", picture("red.png") + R"(, "y": 330)") + "," +
                              widget("ImageView", "second", picture("red.png") + R"(, "y": 100)");
    ZQLayerJson* layout =
        load(widget("ListView", "list", R"("direction": 1, "width": 50, "height": 300, "anchorPointY": 0)", items) +
             "," + widget("PageView", "pages"));
    EXPECT_EQ(layout->find("first")->getPosition().y, 290);
    EXPECT_EQ(layout->find<ZQSprite>("second")->getSavedPosition().y, 60);
    const ZQScrollLayer* list = layout->getSubScrollLayerByKey("list");
    EXPECT_EQ(list->getItemCount(), 2);
    EXPECT_FALSE(list->isHScrollbox() || list->pagingEnabled);
    EXPECT_TRUE(layout->find<ZQHScrollLayer>("pages")->pagingEnabled);
}

TEST_F(LayoutTest, SkeletonsOfOneFileShareTheirDataOrThatOfTheCache)
{
    const std::string twins =
        widget("VDSpineView", "a", kPuppetOptions) + "," +
        widget("VDSpineView", "b",
               kPuppetOptions + R"(, "x": 200, "y": 200, "ignoreSize": false, "width": 10, "height": 20)");
    ZQLayerJson* layout = add(load(twins));
    auto* second = layout->getSubSkeletonByKey("b");
    EXPECT_EQ(&layout->getSubSkeletonByKey("a")->skeleton().data(), &second->skeleton().data());
    EXPECT_EQ(second->getCustomizeTouchRect(), (Rect{-5, -10, 10, 20}));

    layout->removeSubNode("a");
    run(1.5f);
    EXPECT_EQ(second->getPlayingAnimationName(), "slide");
    EXPECT_THAT(pixelAt({200, 200}), IsColor(colors::kRed));

    const auto* cached = ZQSkeletonDataCache::getInstance()->addSkeletonData(puppet::kJsonPath, puppet::kAtlasPath);
    EXPECT_EQ(&load(twins)->getSubSkeletonByKey("a")->skeleton().data(), cached->skeletonData.get());
}

TEST_F(LayoutTest, TheRegistryKeepsRemovedNodesAndFollowsReplacements)
{
    ZQLayerJson* layout = add(load(widget("Panel", "box", "", widget("ImageView", "dot")) + "," +
                                       widget("ImageView", "stand-in", R"("x": 5, "scaleX": 3, "ZOrder": 2, "tag": 9)"),
                                   kTimelines));
    layout->find("dot")->removeFromParent();
    layout->removeSubNode("box");
    Node* lion = Node::create();
    layout->replaceSubNode("stand-in", lion, true);
    step();

    EXPECT_EQ(layout->getSubNodeCount(), 2);
    EXPECT_EQ(layout->find("dot")->getParent(), nullptr);
    layout->playAllAnimation(true);
    EXPECT_EQ(layout->getChildrenCount(), 1);
    EXPECT_EQ(layout->getChildByTag(9), lion);
    EXPECT_EQ(layout->getSubKeyByNode(lion), "stand-in");
    EXPECT_EQ(std::tuple(lion->getPosition().x, lion->getScaleY(), lion->getZOrder()), std::tuple(5.f, 3.f, 2));
}

TEST_F(LayoutTest, TimelinesPlayTheirKeyFrames)
{
    ZQLayerJson* layout = add(load(widget("Panel", "box", R"("width": 200)", widget("ImageView", "dot")), kTimelines));
    Node* dot = layout->find("dot");
    EXPECT_FLOAT_EQ(layout->getAnimationDuration("hop"), 2.5f);

    dot->runAction(delay(9));
    layout->playAnimation("hop", false);
    run(0.3f);
    layout->playAnimation("hop", false);
    EXPECT_EQ(dot->numberOfRunningActions(), 2);
    run(0.5f);
    EXPECT_NEAR(dot->getPosition().x, 135, 2);
    run(2.1f);
    EXPECT_FALSE(layout->isAnimationPlaying("hop"));
    EXPECT_THAT(dot->getPosition(), IsNear({100, 0}));
    EXPECT_EQ(std::tuple(dot->getRotation(), dot->getScaleX(), dot->getOpacity()), std::tuple(90.f, 2.f, 55));

    layout->playAnimation("spin", true);
    run(2);
    EXPECT_TRUE(layout->isAnimationLoop("spin") && layout->isAnimationPlaying("spin"));
    layout->stopAllAnimation();
    EXPECT_EQ(dot->numberOfRunningActions(), 0);

    expectError("no animation \"fly\"");
    layout->playAnimation("fly", true);
}

TEST_F(LayoutTest, ABadFileGivesNullAndABadNodeIsLeftOut)
{
    expectError("lost.json");
    EXPECT_EQ(ZQLayerJson::create("lost.json"), nullptr);

    expectError("is left out", 2);
    ZQLayerJson* layout = load(widget("VDSpineView", "ghost", "", widget("Panel", "child")) +
                               R"(, {"classname": "Button"}, 5, )" + widget("Panel", "sound"));
    EXPECT_EQ(layout->getSubNodeCount(), 1);

    std::string lostAtlas = kPuppetOptions;
    lostAtlas.replace(lostAtlas.find("toy/puppet.atlas"), 16, "toy/nowhere.atlas");
    expectError("toy/nowhere.atlas");
    allowErrors("is left out");
    load(widget("VDSpineView", "lost", lostAtlas));

    writeAsset("cut.json", R"({"widgetTree": {)");
    expectError("cut.json: malformed layout");
    EXPECT_FALSE(layout->initFromJsonFile("cut.json"));
    EXPECT_TRUE(layout->hasSubNode("sound"));
}

TEST_F(LayoutTest, DamagedLayoutsAreRefusedOrShown)
{
    allowErrors("");
    const std::string box = R"("x": 5, "width": 50, "height": 40, "scaleX": 1, "ignoreSize": false, )";
    const std::string dot = widget("ImageView", "dot", box + picture("red.png"));
    const std::string whole = layoutOf(
        widget("PageView", "list", box + R"("editorClipAble": true)", dot) + "," +
            widget("Panel", "window", box + R"("clipAble": true)", widget("VDSpineView", "toy", kPuppetOptions)) + "," +
            widget("Label", "words",
                   R"("text": "a b", "fontSize": 9, "areaWidth": 30, "areaHeight": 30, "hAlignment": 2)"),
        kTimelines);
    int shown = 0;
    for (const std::string& text : mutationsOf(whole)) {
        writeAsset("damaged.json", text);
        if (ZQLayerJson* layout = ZQLayerJson::create("damaged.json")) {
            add(layout)->playAllAnimation(false);
            ++shown;
        }
    }
    step(3);
    screen();
    EXPECT_GT(shown, 100);
    EXPECT_GT(countLogLines("malformed layout"), 100);
}

} // namespace
