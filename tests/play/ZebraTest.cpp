#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P010_Heal/P010_Heal.h"
#include "play/runner/Play.h"
#include "play/runner/Players.h"

#include <cmath>
#include <fmt/format.h>
#include <numbers>

using namespace engine;

namespace {

constexpr int kPage = 1010;

class ZebraPlayer : public Player {
public:
    using Player::bring, Player::fingerPosition, Player::isFinished, Player::moveTo, Player::part, Player::press,
        Player::release, Player::rubUntil, Player::tap, Player::wait, Player::waitUntil;

    void doNextThing() override
    {
        if (part<Node>("layer_toolbar").numberOfRunningActions() > 0 || !page().isEnabled())
            wait(0.3f);
        else if (isShown(part<Node>("layer_suture")))
            sew();
        else if (isShown(part<Node>("layer_xray")))
            setBones();
        else if (ZQSprite* roll = bandageRoll())
            wrap(*roll);
        else if (!isFinished("RemovingArrow"))
            pullJavelin();
        else if (!isFinished("Soap"))
            soap();
        else if (!isFinished("BrushStripes"))
            brush();
        else if (!isFinished("SutureWound"))
            carryAnchor("img_needle", worldOf(part<Node>("layer_cured1")));
        else if (!isFinished("Xray"))
            xray();
        else {
            wait(0.4f);
            picture("happy");
        }
    }

    /// The blots that the code adds to the scene, by their pictures: the mud, then the stain it leaves.
    std::vector<ZQSprite*> blots(int variant) const
    {
        std::vector<ZQSprite*> found;
        for (int number = 1; number <= P010_Heal::kBlots; ++number) {
            const std::string file = fmt::format("game/P010/blot0{}_{}.png", number, variant);
            found.push_back(findBelow<ZQSprite>(*page().getLayout(),
                                                [&](ZQSprite& each) { return each.getSpriteFileName() == file; }));
        }
        return found;
    }

    static Vec2 worldOf(const Node& node) { return node.getWorldPosition(); }

    /// Takes the tool and brings the point where it acts to the target; the finger stays down.
    bool carryAnchor(std::string_view name, Vec2 target, const std::function<bool()>& until = nullptr)
    {
        ZQSprite& tool = part(name);
        if (!tool.moveAble || !press(tool))
            return false;
        wait(0.15f);
        bring(tool, target + centerOf(tool) - worldOf(tool),
              [&] { return !tool.isVisible() || !tool.moveAble || (until && until()); });
        return true;
    }

    /// The fracture of this visit, which only the x-ray shows.
    Node& fracture() const
    {
        for (int number = 1; number <= 3; ++number)
            if (part<Node>(fmt::format("layer_badbone{}", number)).isVisible())
                return part<Node>(fmt::format("img_fracture{}", number));
        throw std::runtime_error("no leg is broken");
    }

    /// The lather on the zebra's coat, each bubble until it has shrunk away.
    std::vector<ZQSprite*> bubbles() const
    {
        std::vector<ZQSprite*> found;
        const std::function<void(const Node&)> findBelow = [&](const Node& node) {
            for (const Ref<Node>& child : node.getChildren()) {
                if (auto* sprite = dynamic_cast<ZQSprite*>(child.get());
                    sprite && sprite->getSpriteFileName() == "game/P010/lather.png")
                    found.push_back(sprite);
                findBelow(*child);
            }
        };
        findBelow(*page().getLayout());
        return found;
    }

    bool isLathered() const
    {
        return std::ranges::all_of(blots(1),
                                   [](const ZQSprite* mud) { return mud->getUserTag() == P010_Heal::kTreatedTag; });
    }

private:
    void pullJavelin()
    {
        ZQSprite& gloves = part("img_shoutao");
        const auto isOut = [this] { return !part<Node>("layer_cured2").isVisible(); };
        if (!isOut()) {
            picture("javelin");
            if (!carryAnchor("img_shoutao", worldOf(part("img_javelin"))))
                return;
            picture("gripping");
            // Little tugs, back and forth, until it comes out.
            rubUntil({3, 3}, isOut, 6);
            picture("pulled");
            if (!isOut())
                return;
        } else if (!gloves.moveAble || !press(gloves)) {
            return;
        }
        // The first step with the javelin calls the dish in.
        moveBy({-4, 0});
        wait(0.6f);
        ZQSprite* dish = findBelow<ZQSprite>(
            *page().getLayout(), [](ZQSprite& each) { return each.getSpriteFileName() == "game/commond/dish02.png"; });
        if (!dish)
            throw std::runtime_error("there is no dish");
        // They show the javelin in their hold, above the point where they grip: that point goes to the middle of the
        // dish.
        bring(gloves, centerOf(*dish) + centerOf(gloves) - worldOf(gloves),
              [this] { return isFinished("RemovingArrow") || !part("img_shoutao").moveAble; });
        picture("in-the-dish");
    }

public:
    /// Takes the soap and lathers the coat until it is full of foam, when the soap goes home by itself.
    void latherFull()
    {
        ZQSprite& soap = part("img_soap");
        const Vec2 middle = blots(1)[1]->getWorldPosition();
        if (!carryAnchor("img_soap", middle + Vec2{-14, -24}))
            return;
        rubUntil(
            {40, 12}, [&] { return !soap.moveAble; }, 12);
    }

    bool bringNeedleToTheWound() { return carryAnchor("img_needle", worldOf(part<Node>("layer_cured1"))); }

    /// Takes the x-ray and brings its window to the point; the finger stays down.
    bool searchFrom(Vec2 point) { return carryAnchor("img_xray", point); }

private:
    void soap()
    {
        const std::vector<ZQSprite*> mud = blots(1);
        for (ZQSprite* blot : mud) {
            if (!blot || blot->getUserTag() == P010_Heal::kTreatedTag)
                continue;
            // The soap lathers from its lower left corner, a little below and left of where its foam lands.
            if (!carryAnchor("img_soap", worldOf(*blot) + Vec2{-14, -24}))
                return;
            rubUntil(
                {6, 4}, [blot] { return blot->getUserTag() == P010_Heal::kTreatedTag; }, 4);
            picture("lather");
            return;
        }
        if (!press(part("img_animation")))
            return;
        wait(1.0f);
        picture("shower");
        waitUntil([this] { return isFinished("Soap"); }, 20);
        picture("washed");
    }

    void brush()
    {
        for (ZQSprite* stain : blots(2)) {
            if (!stain || !stain->isVisible())
                continue;
            if (!carryAnchor("img_brush", worldOf(*stain)))
                return;
            rubUntil(
                {10, 0}, [stain] { return !stain->isVisible(); }, 4);
            picture("scrubbing");
            return;
        }
    }

    void sew()
    {
        ZQSprite& needle = part("img_needle2");
        ZQSprite& guide = part("img_guide");
        if (needle.numberOfRunningActions() > 0 || !isShown(guide)) {
            wait(0.3f);
            return;
        }
        picture("suture");
        // The needle waits on the side where the stitch starts.
        const Vec2 middle = centerOf(guide);
        const float side = centerOf(needle).y < middle.y ? -1.f : 1.f;
        if (!press(needle))
            return;
        wait(0.1f);
        for (const float along : {1.f, 0.f, -1.f})
            bring(needle, middle + Vec2{0, 50 * side * along});
        wait(0.1f);
        picture("stitch");
    }

    void setBones()
    {
        for (const char* name : {"img_bone2", "img_bone1"}) {
            ZQSprite& piece = part(name);
            if (!piece.isEnabled())
                continue;
            // Round the knee, finger on the piece's far end, until it drops into place.
            const float offset = piece.getTag() == P010_Heal::kLowerBoneTag ? -90.f : -270.f;
            float degrees = -piece.getRotation() + offset;
            const Vec2 knee = worldOf(piece);
            const auto at = [&] {
                const float radians = degrees * std::numbers::pi_v<float> / 180;
                return knee + Vec2{std::cos(radians), std::sin(radians)} * 110;
            };
            press(at());
            wait(0.1f);
            for (int turn = 0; turn < 150 && piece.isEnabled(); ++turn) {
                degrees += 2.5f;
                moveTo(at());
            }
            picture("bone-set");
            return;
        }
        wait(0.3f);
    }

    ZQSprite* bandageRoll() const
    {
        for (int number = 1; number <= 3; ++number)
            if (ZQSprite& roll = part(fmt::format("img_roll{}", number)); isShown(roll))
                return &roll;
        return nullptr;
    }

    void wrap(ZQSprite& roll)
    {
        int wraps = 0;
        for (const Ref<Node>& child : roll.getParent()->getChildren())
            wraps += child->getTag() == P010_Heal::kWrapTag && child->isVisible();
        picture("bandage");
        if (!press(roll))
            return;
        wait(0.1f);
        const float way = wraps % 2 ? -5.f : 5.f;
        for (int moved = 0; moved < 32; ++moved) {
            moveBy({way, 0});
            int now = 0;
            for (const Ref<Node>& child : roll.getParent()->getChildren())
                now += child->getTag() == P010_Heal::kWrapTag && child->isVisible();
            if (now > wraps)
                break;
        }
        picture("wrapped");
    }

    void xray()
    {
        const Vec2 target = worldOf(fracture());
        if (!searchFrom(target + Vec2{-120, 60}))
            return;
        picture("xray");
        bring(part("img_xray"), target + centerOf(part("img_xray")) - worldOf(part("img_xray")),
              [this] { return isShown(part<Node>("layer_xray")); });
        wait(0.3f);
        picture("fracture");
    }
};

} // namespace

TEST_F(Play, Zebra)
{
    ZebraPlayer player;
    playThrough(kPage, "zebra", player);
}

namespace {

/// The zebra moves while the bone at her mouth does.
bool isMoving(Play& play, ZQSkeletonAnimation& zebra)
{
    const Vec2 before = zebra.getBoneWorldPosition("mouth");
    play.run(0.6f);
    return zebra.getBoneWorldPosition("mouth") != before;
}

} // namespace

TEST_F(Play, ZebraCountsEachStepOnce)
{
    ZebraPlayer player;
    PBase& page = begin(kPage, player);
    playUntil(player, [&] { return player.isFinished("RemovingArrow") && player.isLathered(); });
    run(1);

    // Full of lather, the soap takes no more work, but still comes home when it is put down. The suture is done
    // meanwhile, and is the step that the page named last.
    player.latherFull();
    player.release();
    run(1);
    ASSERT_GT(player.bubbles().size(), P010_Heal::kLatherFull);
    ASSERT_FALSE(player.isFinished("Soap"));
    ASSERT_TRUE(player.bringNeedleToTheWound());
    player.release();
    playUntil(player, [&] { return player.isFinished("SutureWound"); });
    run(1);
    ASSERT_EQ(page.getFinishedSteps(), 2);

    for (int round = 0; round < 3; ++round)
        for (const char* tool : {"img_soap", "img_shoutao", "img_brush", "img_needle", "img_xray"}) {
            player.tap(player.part(tool));
            run(0.5f);
        }
    EXPECT_EQ(page.getFinishedSteps(), 2);
    for (const char* tick : {"img_soap1", "img_brush1", "img_xray1"})
        EXPECT_FALSE(player.part(tick).isVisible()) << tick;
}

TEST_F(Play, ZebraTakesTheBrushsStrokesFromTheStripesEvenWhenTheWashEndsWhileItIsHeld)
{
    ZebraPlayer player;
    PBase& page = begin(kPage, player);
    playUntil(player, [&] {
        return player.isLathered() &&
               player.part("img_soap").getPosition() == player.part("img_soap").getSavedPosition();
    });
    run(0.5f);
    const int stepsBefore = page.getFinishedSteps();

    // The elephant washes until only the last bubble is left; the child lets go of him and takes the brush while it
    // shrinks away.
    ASSERT_TRUE(player.press(player.part("img_animation")));
    player.waitUntil(
        [&] {
            // The last one to shrink is the last that was left.
            const std::vector<ZQSprite*> left = player.bubbles();
            return !left.empty() &&
                   std::ranges::all_of(left, [](const ZQSprite* bubble) { return bubble->getScale() < 0.59f; });
        },
        30);
    player.release();
    ASSERT_TRUE(player.press(player.part("img_brush")));
    player.wait(0.5f);
    ASSERT_TRUE(player.isFinished("Soap"));

    ZQSprite& brush = player.part("img_brush");
    for (ZQSprite* stain : player.blots(2)) {
        player.bring(brush, stain->getWorldPosition() + HeadlessTest::centerOf(brush) - brush.getWorldPosition());
        player.rubUntil(
            {10, 0}, [stain] { return !stain->isVisible(); }, 4);
    }
    player.release();
    run(1);
    EXPECT_TRUE(player.isFinished("BrushStripes"));
    EXPECT_EQ(page.getFinishedSteps(), stepsBefore + 2);
}

TEST_F(Play, ZebraFindsTheFractureOnce)
{
    ZebraPlayer player;
    begin(kPage, player);
    Node& toolBar = player.part<Node>("layer_toolbar");
    const Vec2 barHome = toolBar.getPosition();
    Node& fracture = player.fracture();
    const Vec2 found = fracture.getWorldPosition();
    ZQSprite& xray = player.part("img_xray");
    const auto searchOver = [&] {
        ASSERT_TRUE(player.searchFrom(found + Vec2{-90, 40}));
        player.bring(xray, found + HeadlessTest::centerOf(xray) - xray.getWorldPosition(),
                     [&] { return fracture.numberOfRunningActions() > 0; });
    };

    // Found, let go of while the fracture blinks, taken again at once and swept over the same place.
    searchOver();
    player.release();
    run(0.35f);
    ASSERT_TRUE(xray.moveAble);
    ASSERT_TRUE(player.press(xray));
    player.moveTo(player.fingerPosition() + found - xray.getWorldPosition(), 30);
    player.release();
    run(2);
    EXPECT_TRUE(player.part<Node>("layer_xray").isVisible());
    EXPECT_EQ(toolBar.getPosition(), barHome - Vec2(0, 200)) << "the tool bar goes down once";

    playUntil(player, [&] { return player.isFinished("Xray"); });
    run(1);
    EXPECT_EQ(toolBar.getPosition(), barHome);
}

TEST_F(Play, ZebraStandsStillFromTheFindToTheLastWrap)
{
    ZebraPlayer player;
    PBase& page = begin(kPage, player);
    auto& zebra = *dynamic_cast<P010_Heal&>(page).zebra();
    const Vec2 found = player.fracture().getWorldPosition();
    ZQSprite& xray = player.part("img_xray");

    // The finger stays on the x-ray until the bone close-up has opened.
    ASSERT_TRUE(player.searchFrom(found + Vec2{-90, 40}));
    player.bring(xray, found + HeadlessTest::centerOf(xray) - xray.getWorldPosition(),
                 [&] { return player.part<Node>("layer_xray").isVisible(); });
    player.wait(1.5f);
    player.release();
    EXPECT_FALSE(isMoving(*this, zebra)) << "in the bone close-up";

    playUntil(player, [&] { return !player.part<Node>("layer_xray").isVisible(); });
    EXPECT_FALSE(isMoving(*this, zebra)) << "while the leg is bandaged";
    playUntil(player, [&] { return player.isFinished("Xray"); });
    run(1);
    EXPECT_TRUE(isMoving(*this, zebra)) << "once the leg is bandaged";
}

TEST_F(Play, ZebraSkeletonServesTheFeedingGameToo)
{
    ZebraPlayer player;
    PBase& page = begin(kPage, player);
    ZQSkeletonAnimation& zebra = *dynamic_cast<P010_Heal&>(page).zebra();
    EXPECT_TRUE(zebra.findBone("mouth"));
    for (const char* animation : {"aniIdle", "aniUnhappy", "aniHappy", "aniEat"})
        EXPECT_TRUE(zebra.getAnimation(animation)) << animation;
}

namespace {

const KnownPlayer<ZebraPlayer> kKnown(kPage);

} // namespace
