#include "engine/scene/ParticleSystem.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P011_Heal/P011_BoneCureLayer.h"
#include "games/P011_Heal/P011_Heal.h"
#include "games/P011_Heal/P011_Stomach.h"
#include "play/runner/Play.h"
#include "play/runner/Players.h"
#include "services/ui/QVJoyStick.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kPage = P011_Heal::kPage;
/// How far from the stick's middle the thumb is pushed.
constexpr float kPush = 60;

template <class T>
T* shownChild(const Node& page)
{
    for (Node* child : page.getChildren())
        if (auto* found = dynamic_cast<T*>(child); found && found->isVisible() && found->getScale() > 0.9f)
            return found;
    return nullptr;
}

class GiraffePlayer : public Player {
public:
    using Player::isShown, Player::page, Player::part, Player::partOf, Player::press, Player::release, Player::tap,
        Player::wait;

    P011_Heal& game() const { return dynamic_cast<P011_Heal&>(page()); }

    void doNextThing() override
    {
        if (auto* stomach = shownChild<P011_Stomach>(page()); stomach && !stomach->hasReported())
            emptyStomach(*stomach);
        else if (auto* closeUp = shownChild<P011_BoneCureLayer>(page()))
            cureVertebra(*closeUp);
        else if (game().getCurrentCureState() == kTwistedNeck && !game().isNeckDone())
            resetNeck();
        else if (game().getCuredCount() == 4)
            watchTheEnd();
        else
            steer();
    }

    /// Holds the stick towards the first problem left until the window finds something.
    void steer()
    {
        QVJoyStick* stick = game().getJoyStick();
        const auto isOnScreen = [&] { return stick->getWorldPosition().x < page().getContentSize().width - 100; };
        if (game().getProblems().empty() || !isOnScreen() || stick->numberOfRunningActions() > 0)
            return;
        const ZQSprite& window = part("img_xray");
        const auto found = [&] { return isShown(part("img_hint1")); };
        picture("xray");
        press(stick->getWorldPosition() + Vec2{kPush, 0});
        for (int turn = 0; turn < 200 && !found() && !game().getProblems().empty(); ++turn) {
            const Vec2 way = game().getProblems().front()->getWorldPosition() - window.getWorldPosition();
            moveTo(stick->getWorldPosition() + way.normalized() * kPush, 30);
            wait(0.1f);
        }
        picture("steering");
        release();
        if (found()) {
            wait(0.3f);
            picture("found");
        }
    }

    void emptyStomach(P011_Stomach& stomach)
    {
        picture("stomach");
        for (ZQSprite* matter : stomach.matters()) {
            if (matter->getUserTag() != P011_Stomach::kInsideUserTag)
                continue;
            // Wait for it to settle, then lift it out over the rim.
            waitUntil([&] { return matter->numberOfRunningActions() == 0; }, 1);
            if (!press(*matter))
                return;
            const Vec2 out{matter->getWorldPosition().x, P011_Stomach::kTopLine + 80};
            moveTo(out, 12);
            wait(0.3f);
            picture("lifting");
            release();
            wait(0.6f);
            return;
        }
    }

    void cureVertebra(P011_BoneCureLayer& closeUp)
    {
        wait(0.5f);
        ZQLayerJson& layout = *closeUp.getLayout();
        if (isShown(partOf<Node>(layout, "layer_badBone"))) {
            picture("broken-bone");
            turnPiece(partOf(layout, "img_bone1"), -28 - 90);
            turnPiece(partOf(layout, "img_bone2"), -39 - 270 + 360);
            picture("bone-set");
        } else {
            picture("loose-vertebrae");
            for (int number = 3; number <= 5; ++number) {
                ZQSprite& piece = partOf(layout, "img_bone" + std::to_string(number));
                ZQSprite& place = partOf(layout, "img_bone" + std::to_string(number + 3));
                if (!isShown(piece) || !press(piece))
                    continue;
                bringAnchor(piece, place.getWorldPosition(), [&] { return isShown(place); });
                release();
                wait(0.4f);
            }
            picture("vertebrae-joined");
        }
        wait(0.7f);
    }

    /// Takes the piece a little way from its anchor and goes round to the angle at which it points where it belongs.
    void turnPiece(ZQSprite& piece, float degrees)
    {
        if (!piece.isEnabled() || !press(piece))
            return;
        const Vec2 anchor = piece.getWorldPosition();
        const float reach = distance(fingerPosition(), anchor);
        float from = std::atan2(fingerPosition().y - anchor.y, fingerPosition().x - anchor.x) * 57.29578f;
        // The shorter way round.
        float turn = std::remainder(degrees - from, 360.f);
        for (int step = 0; step <= 30 && piece.isEnabled(); ++step) {
            const float at = (from + turn * step / 30) / 57.29578f;
            moveTo(anchor + Vec2{std::cos(at), std::sin(at)} * reach, 20);
        }
        release();
    }

    void resetNeck()
    {
        P011_Heal& giraffe = game();
        ZQSprite& haul = part("img_haul");
        ZQSprite& plate = part("img_turnplate");
        ZQSprite& plaster = part("img_plaster");
        if (isShown(plate) && !giraffe.isNeckTurned()) {
            picture("haul-on");
            turnPlate(plate);
        } else if (isShown(plate) && plate.clickAble) {
            picture("turned");
            tap(plate);
            wait(1.2f);
            picture("plaster-in");
        } else if (isShown(haul) && haul.moveAble && press(haul)) {
            picture("haul");
            bringAnchor(haul, part("img_frmNeck2").getWorldPosition(), [&] { return isShown(plate); });
        } else if (giraffe.isPlasterReady() && plaster.clickAble) {
            picture("plaster-ready");
            tap(plaster);
            wait(0.5f);
            picture("neck-cured");
        } else if (!giraffe.isPlasterPlaced() && plaster.moveAble && press(plaster)) {
            bringAnchor(plaster, part("img_frmNeck1").getWorldPosition(), [&] { return giraffe.isPlasterPlaced(); });
            release();
            wait(0.5f);
            picture("plaster-on");
        }
    }

    /// Round and round, clockwise, until the neck is straight.
    void turnPlate(ZQSprite& plate)
    {
        const Vec2 middle = plate.getWorldPosition();
        press(middle + Vec2{0, 40});
        for (int step = 0; step < 400 && !game().isNeckTurned(); ++step) {
            const float at = (90 - step * 8.f) / 57.29578f;
            moveTo(middle + Vec2{std::cos(at), std::sin(at)} * 40, 12);
            if (step == 40)
                picture("turning");
        }
        release();
    }

    void watchTheEnd()
    {
        wait(0.5f);
        picture("happy");
    }

private:
    /// Moves the finger until the node's anchor lies on the target.
    void bringAnchor(const Node& node, Vec2 target, const std::function<bool()>& until)
    {
        for (int step = 0; step < 300 && !until() && distance(node.getWorldPosition(), target) > 4; ++step) {
            const Vec2 way = target - node.getWorldPosition();
            moveBy(way.length() > 12 ? way.normalized() * 12 : way, 12);
        }
    }
};

} // namespace

TEST_F(Play, Giraffe)
{
    GiraffePlayer player;
    playThrough(kPage, "giraffe", player);
}

namespace {

P011_Stomach* openStomach(Play& play, GiraffePlayer& player)
{
    play.playUntil(player, [&] { return shownChild<P011_Stomach>(player.page()) != nullptr; });
    return shownChild<P011_Stomach>(player.page());
}

} // namespace

TEST_F(Play, GiraffeStomachIgnoresDragsWithNothingHeld)
{
    GiraffePlayer player;
    begin(kPage, player);
    P011_Stomach& stomach = *openStomach(*this, player);
    run(1);

    // Beside the things, in the empty panel.
    finger.drag({400, 150}, {420, 650});
    EXPECT_EQ(stomach.mouseJoint(), nullptr);

    // On past the moment its thing has been pulled out over the top.
    ZQSprite& ball = *stomach.matters()[0];
    finger.down(ball.getWorldPosition());
    ASSERT_NE(stomach.mouseJoint(), nullptr);
    for (int step = 0; step < 200 && ball.getUserTag() != P011_Stomach::kOutUserTag; ++step)
        finger.moveTo(ball.getWorldPosition() + Vec2{0, 30}, 10);
    ASSERT_EQ(ball.getUserTag(), P011_Stomach::kOutUserTag);
    EXPECT_EQ(stomach.mouseJoint(), nullptr);
    finger.moveBy({40, -200});
    finger.up();
    run(1);
    EXPECT_EQ(stomach.mouseJoint(), nullptr);
}

TEST_F(Play, GiraffeStomachCountsOnceWhenTheLastLeaveTogether)
{
    GiraffePlayer player;
    PBase& page = begin(kPage, player);
    P011_Stomach& stomach = *openStomach(*this, player);
    run(1);
    const int steps = page.getFinishedSteps();

    // All three are pushed out over the top in the same frame, so their exits end together.
    for (ZQSprite* matter : stomach.matters()) {
        b2Body* body = *matter->getUserData<b2Body*>();
        body->SetTransform({body->GetPosition().x, (P011_Stomach::kTopLine + 40) / P011_Stomach::kPtmRatio}, 0);
    }
    run(2);
    EXPECT_EQ(page.getFinishedSteps(), steps + 1);
    EXPECT_EQ(player.game().getCuredCount(), steps + 1);
}

TEST_F(Play, GiraffeSparklesWhereTheScrolledMarkIsSeen)
{
    GiraffePlayer player;
    begin(kPage, player);
    openStomach(*this, player);
    const Node& background = player.part<Node>("layer_BG");
    ASSERT_GT(background.getPosition().y, 0) << "the stomach lies below the window's reach until the scene scrolls";
    const Vec2 mark = player.part("img_hint1").getWorldPosition();

    playUntil(player, [&] { return player.game().getCuredCount() == 3 || player.game().isNeckDone(); });
    auto* sparkle = findBelow<ParticleSystem>(*player.page().getLayout());
    ASSERT_NE(sparkle, nullptr);
    EXPECT_LT(distance(sparkle->getWorldPosition(), mark), 1);
}

TEST_F(Play, GiraffePlasterComesInOnlyOnceTheHaulIsOff)
{
    GiraffePlayer player;
    PBase& page = begin(kPage, player);
    P011_Heal& game = player.game();
    ZQSprite& plaster = player.part("img_plaster");
    const Vec2 plasterStart = plaster.getPosition();
    playUntil(player, [&] { return GiraffePlayer::isShown(player.part("img_turnplate")); });
    EXPECT_EQ(plaster.getPosition(), plasterStart);
    EXPECT_FALSE(plaster.moveAble);

    playUntil(player, [&] { return game.isNeckTurned() && !GiraffePlayer::isShown(player.part("img_turnplate")); });
    run(1.2f);
    EXPECT_LT(std::abs(plaster.getPosition().x - (player.part("img_haul").getSavedPosition().x)), 200);
    EXPECT_TRUE(plaster.moveAble);
    EXPECT_FALSE(player.part("img_haul").moveAble) << "the haul takes no touches once taken off";

    // Tapped again and again while it flies away, the plaster cures the neck once.
    playUntil(player, [&] { return game.isPlasterReady(); });
    const int steps = page.getFinishedSteps();
    for (int tap = 0; tap < 4; ++tap) {
        finger.tap(plaster.getWorldPosition());
        run(0.1f);
    }
    run(1);
    EXPECT_EQ(page.getFinishedSteps(), steps + 1);
}

TEST_F(Play, GiraffeLooseVertebraDroppedOffItsPlaceGoesBack)
{
    GiraffePlayer player;
    begin(kPage, player);
    playUntil(player, [&] {
        const auto* closeUp = shownChild<P011_BoneCureLayer>(player.page());
        return closeUp && GiraffePlayer::isShown(*closeUp->getLayout()->find("layer_joinbone"));
    });
    run(0.6f);
    ZQLayerJson& layout = *shownChild<P011_BoneCureLayer>(player.page())->getLayout();
    ZQSprite& piece = *layout.find<ZQSprite>("img_bone3");
    ZQSprite& other = *layout.find<ZQSprite>("img_bone4");
    const Vec2 home = piece.getPosition();
    const Vec2 otherHome = other.getPosition();

    finger.drag(piece.getWorldPosition(), piece.getWorldPosition() + Vec2{-120, -60});
    finger.drag(other.getWorldPosition(), other.getWorldPosition() + Vec2{-60, 0});
    EXPECT_EQ(other.getPosition(), otherHome) << "nothing else is touched while a piece flies back";
    run(0.5f);
    EXPECT_LT(distance(piece.getPosition(), home), 0.5f);
    EXPECT_TRUE(piece.isVisible());
}

namespace {

const KnownPlayer<GiraffePlayer> kKnown(kPage);

} // namespace
