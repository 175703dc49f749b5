#include "engine/scene/Menu.h"
#include "engine/storage/Files.h"
#include "framework/layout/ZQLayerPList.h"
#include "framework/layout/ZQSpritePList.h"
#include "support/HeadlessTest.h"
#include "support/Mutations.h"

using namespace engine;

namespace {

std::string text(const std::string& key, const std::string& value)
{
    return "<key>" + key + "</key><string>" + value + "</string>";
}

std::string dict(const std::string& key, const std::string& entries)
{
    return "<key>" + key + "</key><dict>" + entries + "</dict>";
}

class NodePListTest : public HeadlessTest {
protected:
    NodePListTest()
    {
        writePicture("base/none.png", 1, 1, colors::kClear);
        writePicture("red.png", 100, 40, colors::kRed);
        writePicture("red_selected.png", 100, 40, colors::kBlue);
        const std::string red = text("filename", "red.png");
        const std::string sprites =
            dict("ok", red + text("index", "2") + text("position", "{350,320}") + text("newAnchorPoint", "{0,0}")) +
            dict("hidden", red + text("visible", "false") + text("opacity", "9") + text("scale", "")) +
            dict("blank", text("index", "0"));
        const std::string rects = dict("drop", text("position", "{1,2}") + text("size", "{3,4}"));
        writeAsset("dialog.plist",
                   "<plist><dict>" + dict("subSprite", sprites) + dict("rects", rects) + "</dict></plist>");
    }
};

TEST_F(NodePListTest, PlacesKeyedSpritesAndRectanglesByIndex)
{
    ZQSpritePList* dialog = ZQSpritePList::create("dialog.plist", false);
    const ZQSprite* ok = dialog->getSubSpriteByKey("ok");
    EXPECT_EQ(ok->getZOrder(), 2);
    EXPECT_EQ(ok->savedPosition, (Vec2{300, 300}));
    const ZQSprite* hidden = dialog->getSubSpriteByIndex(1);
    EXPECT_EQ(dialog->getSubKeyByNode(hidden), "hidden");
    EXPECT_EQ(std::tuple(hidden->isVisible(), hidden->getOpacity(), hidden->getScale()), std::tuple(false, 9, 1.f));
    EXPECT_EQ(*dialog->getRectByKey("drop"), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(dialog->getRectByIndex(1), nullptr);

    Node* extra = Node::create();
    dialog->setSubNode("extra", extra);
    dialog->setSubNode("ok", nullptr);
    EXPECT_EQ(dialog->getSubNodeByIndex(3), extra);
    EXPECT_EQ(dialog->getSubNodeByKey("ok"), nullptr);
    EXPECT_EQ(dialog->getSubNodeCount(), 4);
}

TEST_F(NodePListTest, ALazyLoadWaitsAndThenSkipsHiddenSprites)
{
    ZQSpritePList* dialog = ZQSpritePList::create("dialog.plist", true);
    EXPECT_EQ(dialog->getSubNodeByKey("ok")->getContentSize().width, 1);
    dialog->loadVisibleSpriteTexture(false);
    EXPECT_EQ(dialog->getSubNodeByKey("ok")->getContentSize().width, 100);
    EXPECT_EQ(dialog->getSubNodeByKey("hidden")->getContentSize().width, 1);
}

TEST_F(NodePListTest, ASpriteIsClickedAsItIsOrAsAMenuItem)
{
    const Vec2 onButton{350, 320};
    for (const bool asMenuItem : {false, true}) {
        int clicks = 0;
        ZQLayerPList* dialog = ZQLayerPList::create("dialog.plist", false);
        if (asMenuItem)
            dialog->convertSpriteToMenuItem(
                "ok", true, false, dialog, [&] { ++clicks; }, -1);
        else
            dialog->setSubSpriteOnClick(
                "ok", dialog, [&] { ++clicks; }, -1, "_", "selected");
        EXPECT_EQ(dynamic_cast<MenuItem*>(dialog->getSubNodeByKey("ok")) != nullptr, asMenuItem);

        add(dialog);
        finger.down(onButton);
        const Color4 pressed = pixelAt(onButton);
        EXPECT_GT(pressed.b, pressed.r);
        finger.up();
        EXPECT_EQ(clicks, 1);
        dialog->removeFromParent();
    }
}

TEST_F(NodePListTest, ABadFileGivesNullAndABadIndexIsLeftOut)
{
    writeAsset("list.plist", "<plist><array/></plist>");
    expectError("list.plist");
    EXPECT_EQ(ZQSpritePList::create("list.plist"), nullptr);
    expectError("lost.plist");
    EXPECT_EQ(ZQLayerPList::create("lost.plist"), nullptr);

    writeAsset("far.plist", "<plist><dict>" + dict("subSprite", dict("far", text("index", "1"))) + "</dict></plist>");
    expectError("\"far\" is left out");
    EXPECT_EQ(ZQLayerPList::create("far.plist")->getChildrenCount(), 0);
}

TEST_F(NodePListTest, DamagedListsAreRefusedOrShown)
{
    allowErrors("");
    const std::string whole = *files::read("infoDialog/dialog.plist");
    int shown = 0;
    for (const std::string& list : mutationsOf(whole)) {
        writeAsset("infoDialog/damaged.plist", list);
        const bool lazy = shown % 2 == 1;
        if (ZQLayerPList* dialog = ZQLayerPList::create("infoDialog/damaged.plist", lazy)) {
            dialog->loadVisibleSpriteTexture(false);
            for (int index = 0; index < dialog->getSubNodeCount(); ++index)
                dialog->setSubSpriteOnClick(
                    dialog->getSubKeyByIndex(index), dialog, [] {}, -1);
            add(dialog)->setScale(0.1f);
            ++shown;
        }
    }
    finger.tap({100, 100});
    screen();
    EXPECT_GT(shown, 100);
    EXPECT_GT(countLogLines("not a property list"), 100);
}

} // namespace
