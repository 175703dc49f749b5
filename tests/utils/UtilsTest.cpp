/*
 * Pins down the exact results of the ZQUtils helpers for text, files, dates, geometry and Bezier
 * paths, edge cases included. Many tests run a table of inputs with their expected results, and
 * print the input of a case that fails. Time passes only as far as a test moves it with pass() or
 * step(), so results that depend on the clock are exact to the millisecond or step.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "support/FileTest.h"
#include "support/Mutations.h"
#include "utils/ZQUtils.h"

using namespace engine;
using namespace testing;

using UtilsTest = FileTest;

TEST_F(UtilsTest, ARefusedClickDoesNotProlongTheWait)
{
    // Accepted at 0 ms. The refusal at 999 must not restart the wait, or the click at 1001 would
    // be refused too. At exactly 1000 ms the wait is not yet over, and "_default_" is the key that
    // the form without a key uses.
    EXPECT_TRUE(ZQUtils::canClick(1000));
    pass(999);
    EXPECT_FALSE(ZQUtils::canClick(1000));
    EXPECT_TRUE(ZQUtils::canClick("other", 1000));
    pass(1);
    EXPECT_FALSE(ZQUtils::canClick("_default_", 1000));
    pass(1);
    EXPECT_TRUE(ZQUtils::canClick(1000));
}

TEST_F(UtilsTest, DatesAreLocalAndFollowTheEnginesClock)
{
    // tm_mon counts from 0 and tm_year from 1900, so this is 31 January 2024. The -1 leaves it to
    // mktime to find out whether daylight saving applies, which keeps the expected text the same
    // in every time zone.
    std::tm local{
        .tm_sec = 59, .tm_min = 59, .tm_hour = 23, .tm_mday = 31, .tm_mon = 0, .tm_year = 124, .tm_isdst = -1};
    shared<Clock>().makeManual(std::mktime(&local));
    EXPECT_EQ(ZQUtils::getSystemYMDHMS(), "20240131235959");
    // One second more crosses midnight and the end of the month.
    pass(1000);
    EXPECT_EQ(ZQUtils::getSystemYMD(), "20240201");
}

TEST_F(UtilsTest, ParsesIntegerLists)
{
    // The 9 is there beforehand to show that results are appended. An empty entry swallows the
    // number behind it: "1,,2" gives 1 and 0, and ",5,x" gives 0 for ",5" and 0 for "x". A
    // trailing comma adds nothing.
    const std::pair<const char*, std::vector<int>> cases[]{
        {"", {9}}, {"7", {9, 7}}, {"3,12,-7,", {9, 3, 12, -7}}, {"1,,2", {9, 1, 0}}, {",5,x", {9, 0, 0}}};
    for (const auto& [text, expected] : cases) {
        std::vector numbers{9};
        ZQUtils::parseIntString(text, numbers);
        EXPECT_EQ(numbers, expected) << text;
    }
}

TEST_F(UtilsTest, ParsesPositionsAndColours)
{
    // The first and last characters are dropped whatever they are, so "11,22" reads as 1 and 2.
    // Without a comma the coordinates keep the values they had, here 7 and 7.
    const std::pair<const char*, Vec2> cases[]{
        {"{12.5,30}", {12.5f, 30}}, {"(1, -2)", {1, -2}}, {"12", {7, 7}}, {"11,22", {1, 2}}, {",", {0, 0}}};
    for (const auto& [text, expected] : cases) {
        Vec2 point{7, 7};
        ZQUtils::parsePositionCString(text, point.x, point.y);
        EXPECT_EQ(point, expected) << text;
    }
    // A component wraps to a byte: 300 - 256 = 44. With fewer than three components the colour is
    // black.
    EXPECT_EQ(ZQUtils::parseColorString("300|1|2"), (Color3{44, 1, 2}));
    EXPECT_EQ(ZQUtils::parseColorString("255|0"), kBlack);
}

TEST_F(UtilsTest, SplitsAndReplaces)
{
    // Empty pieces vanish in the middle and at the end but not at the start, and an empty text
    // still gives one empty piece.
    const std::pair<const char*, Texts> cases[]{
        {"a|b|c", {"a", "b", "c"}}, {"a||b", {"a", "b"}}, {"|a", {"", "a"}}, {"a|", {"a"}}, {"", {""}}};
    for (const auto& [text, expected] : cases) {
        Texts pieces;
        ZQUtils::split(text, "|", pieces);
        EXPECT_EQ(pieces, expected) << text;
    }

    EXPECT_EQ(ZQUtils::replace("a.png.png", ".png", ".mp3"), "a.mp3.png");
    std::string text = "a////b";
    // A single pass would leave "a//b", so the shrunken text is searched again. The opposite
    // replacement below contains its own search text and has to stop after one pass, or it would
    // grow for ever.
    ZQUtils::replaceAll(text, "//", "/");
    EXPECT_EQ(text, "a/b");
    ZQUtils::replaceAll(text, "/", "//");
    EXPECT_EQ(text, "a//b");
    EXPECT_TRUE(ZQUtils::endWith("a.png", ".png"));
    EXPECT_FALSE(ZQUtils::endWith("abab", "ab"));
}

TEST_F(UtilsTest, BuildsAndTakesApartFileNames)
{
    // Two names, counting from 9, with the numbers padded to two digits.
    EXPECT_THAT(ZQUtils::createFileList("a", 2, 9, 2), ElementsAre("a09.png", "a10.png"));
    EXPECT_EQ(ZQUtils::createFileNameSuffix("a", 1, 23, 3), "a001-023.png");
    // The part behind the separator is exchanged, or added if there is none. A separator in the
    // folder does not count, as "a_s/b.png" shows, and a name without an extension stays as it is.
    EXPECT_EQ(ZQUtils::addFileSuffix("img/btn_n.png", "_", "s"), "img/btn_s.png");
    EXPECT_EQ(ZQUtils::addFileSuffix("menu_n.png", "_", 2), "menu_2.png");
    EXPECT_EQ(ZQUtils::addFileSuffix("a_s/b.png", "_", "s"), "a_s/b_s.png");
    EXPECT_EQ(ZQUtils::addFileSuffix("a/b", "_", "s"), "a/b");
    EXPECT_EQ(ZQUtils::removeFileSuffix("b.png_old", "_"), "b.png");
    EXPECT_EQ(ZQUtils::getFilePath("a/b/c.png"), "a/b/");
    EXPECT_EQ(ZQUtils::getFilePath("c.png"), "");
    EXPECT_EQ(ZQUtils::getFileNameNo("a/012.png"), 12);
    // Without a folder in front no number is found, and the result is -1.
    EXPECT_EQ(ZQUtils::getFileNameNo("12.png"), -1);
}

TEST_F(UtilsTest, CopyingNeverEmptiesTheDestinationInVain)
{
    const std::string folder = ZQUtils::getWritableFolderPath("photos");
    const std::string photo = folder + "/a.jpg";
    writeAsset("source", "new");
    // The temporary stream closes at the end of the statement, so "old" is on the disk before the
    // first copy.
    std::ofstream(photo) << "old";

    // A file that cannot be read, a folder, the photo itself, and the photo by another path.
    // Opening the destination for writing before checking the source would empty it in each of
    // these cases.
    for (const std::string& source : Texts{"missing", folder, photo, folder + "/../photos/a.jpg"}) {
        ZQUtils::copyFile(source, photo);
        EXPECT_EQ(contents(photo), "old") << source;
    }
    ZQUtils::copyFile("source", photo);
    EXPECT_EQ(contents(photo), "new");
    EXPECT_EQ(ZQUtils::deleteFile(photo), 0);
    EXPECT_FALSE(ZQUtils::fileExists(photo));
}

TEST_F(UtilsTest, MeasuresAngles)
{
    // Angles run counterclockwise from the x axis, from 0 up to 360, seen from the second point.
    // Coinciding points count as 180.
    const std::pair<Vec2, float> cases[]{{{1, 0}, 0},   {{1, 1}, 45},    {{0, 1}, 90},   {{-1, 1}, 135}, {{-1, 0}, 180},
                                         {{0, 0}, 180}, {{-1, -1}, 225}, {{0, -1}, 270}, {{1, -1}, 315}};
    for (const auto& [point, degrees] : cases)
        EXPECT_NEAR(ZQUtils::radianToDegree(ZQUtils::twoPointRadianNormal(point, {})), degrees, 1e-3);
    // The shorter way round is measured: 350 - 10 = 340, hence 360 - 340 = 20.
    EXPECT_EQ(ZQUtils::subDegree(10, 350), 20);
    EXPECT_EQ(ZQUtils::subDegree(350, 10), 20);
    EXPECT_EQ(ZQUtils::subDegree(10, 100), 90);
}

TEST_F(UtilsTest, WorldBoxesFollowTheParentAndSurviveANewAnchor)
{
    const auto parent = make<Node>();
    const auto child = make<Node>();
    parent->setPosition({100, 100});
    parent->setScale(2);
    parent->addChild(child);
    child->setAnchorPoint({});
    child->setContentSize({10, 20});
    child->setScaleX(3);

    // Moving the anchor must shift the position to match, so the box stays at the parent's (100,
    // 100). Its size is 10 * 3 * 2 = 60 by 20 * 2 = 40.
    ZQUtils::setNodeAnchorPoint(child, {0.5f, 1});
    EXPECT_EQ(ZQUtils::calculateAABBInWorld(child), (Rect{100, 100, 60, 40}));
    EXPECT_EQ(ZQUtils::combineAABBInWorld({child.get()}), (Rect{100, 100, 60, 40}));
    // An empty rectangle still counts with its corner at the origin, which stretches the union to
    // 160 by 140.
    EXPECT_EQ(ZQUtils::combineAABBInWorld(Rect{}, child), (Rect{0, 0, 160, 140}));
    parent->setVisible(false);
    EXPECT_FALSE(ZQUtils::isVisibleInParent(child));
}

TEST_F(UtilsTest, ConvertsToThePixelsOfACroppedScreen)
{
    director().setFrame({2526, 1536}); // Twice the design, with 100 pixels cut off on either side.
    // Two pixels make a design unit, less the 100 cut off: 10 * 2 - 100 = -80. Aligned to the near
    // edge, the cut is left out and 20 remains; at the far edge the design's right end, 1363,
    // meets the last pixel, 2526.
    EXPECT_EQ(ZQUtils::design2RuntimeX(10, ZQAlignment::Design), -80);
    EXPECT_EQ(ZQUtils::design2RuntimeX(10, ZQAlignment::NearEdge), 20);
    EXPECT_EQ(ZQUtils::design2RuntimeX(1363, ZQAlignment::FarEdge), 2526);
    // 10.9 * 2 = 21.8 is cut down to 21, not rounded.
    EXPECT_EQ(ZQUtils::design2RuntimeY(10.9f, ZQAlignment::FarEdge), 21);
    EXPECT_EQ(ZQUtils::runtime2DesignW(101), 50.5f);
}

TEST_F(UtilsTest, FliesAlongBezierCurves)
{
    // Writes three points, each a position followed by two handles, and one curve that lists
    // points by index.
    const auto writeCurve = [this](std::string_view curve) {
        writeAsset("path.plist", fmt::format("<plist><dict><key>points</key><array>{}</array><key>curves</"
                                             "key><array><string>{}</string></array></dict></plist>",
                                             "<string>{0,0}|{0,80}|{0,800}</string><string>{80,0}|{0,0}|{0,160}</"
                                             "string><string>{160,0}|{0,8}|{0,240}</string>",
                                             curve));
    };
    // A cubic Bezier curve at its middle weighs its four points 1, 3, 3 and 1, over 8.
    const auto halfway = [](Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) {
        return (from + to + (control1 + control2) * 3) / 8;
    };
    const auto bee = make<Node>();
    add(bee.get());
    const auto expectAfter = [&](int steps, Vec2 expected) {
        step(steps);
        EXPECT_LT(distance(bee->getPosition(), expected), 0.1f) << bee->getPosition().x << ", " << bee->getPosition().y;
    };

    writeCurve("0,2,1");
    // Closing the curve merges its last point into the first: point 1 gives only its outgoing
    // handle, {0,160}, and the flight ends at point 0. That leaves two pieces, 0 to 2 and 2 back
    // to 0.
    const auto curves = ZQUtils::readBezierActionPlist("path.plist", 1.f, true);
    ASSERT_THAT(curves, ElementsAre(SizeIs(3)));
    bee->setPosition({500, 500});
    bee->runAction(sequence(curves[0]));
    // 30 steps reach the middle of the first piece, (20, 63), and 60 more the middle of the
    // second, (20, 120). The start at (500, 500) must leave no trace.
    expectAfter(30, halfway({0, 0}, {0, 160}, {0, 8}, {160, 0}));
    expectAfter(60, halfway({160, 0}, {0, 240}, {0, 80}, {0, 0}));

    // An index past the three points, a negative one and an empty list each refuse the file with
    // an error.
    for (const char* curve : {"0,3", "-1", ""}) {
        writeCurve(curve);
        expectError("path.plist");
        EXPECT_THAT(ZQUtils::readBezierActionPlist("path.plist", 1.f, false), IsEmpty());
    }
}

TEST_F(UtilsTest, DamagedCurvesAreRefusedOrFlown)
{
    allowErrors("path.plist");
    int flown = 0;
    Node* bees = add(Node::create());
    for (const std::string& list : mutationsOf(*files::read("game/commond/butterfly.plist"))) {
        writeAsset("path.plist", list);
        for (const bool closed : {false, true}) {
            // The returned list lives until the loop ends, so its curves can be moved out into the
            // actions.
            for (auto& curve : ZQUtils::readBezierActionPlist("path.plist", 0.05f, closed)) {
                Node* bee = Node::create();
                bees->addChild(bee);
                bee->runAction(sequence(std::move(curve)));
                ++flown;
            }
        }
    }
    step(40);
    // Both counts keep the test from passing idly: enough damaged lists must still fly, and enough
    // must be turned away.
    EXPECT_GT(flown, 100);
    EXPECT_GT(countLogLines("not a property list"), 100);
}
