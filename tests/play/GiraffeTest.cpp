/*
 * Lets a scripted GiraffePlayer play the giraffe's page up to a chosen moment, then takes over
 * with the finger, or with the physics bodies themselves, to check what ordinary play would not
 * reach. Each test makes its own player and hands it to begin before anything else, as playUntil
 * and the part lookups work through that pair. Progress is read from the page's finished steps and
 * the game's cured count, compared with a number noted just before the action. Simulated time
 * passes only as the tests run or play on, so checks made without a run in between see the very
 * same moment.
 */
#include "play/players/BrokenBone.h"
#include "play/players/GiraffePlayer.h"
#include "play/runner/Players.h"

using namespace engine;
using namespace giraffe;

namespace {

// Looks the stomach up a second time after the wait, because the condition passed to playUntil
// yields only a yes or no.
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
    // Checked once the drag is over: a touch that began on empty panel must not leave a joint
    // behind.
    EXPECT_EQ(stomach.mouseJoint(), nullptr);

    // On past the moment its thing has been pulled out over the top.
    ZQSprite& ball = *stomach.matters()[0];
    finger.down(ball.getWorldPosition());
    ASSERT_NE(stomach.mouseJoint(), nullptr);
    // Each round aims 30 above where the ball is now, so the finger keeps leading it as it rises.
    // The cap of 200 rounds turns a stuck ball into a failed assertion below instead of an endless
    // loop.
    for (int step = 0; step < 200 && ball.getUserTag() != P011_Stomach::kOutUserTag; ++step)
        finger.moveTo(ball.getWorldPosition() + Vec2{0, 30}, 10);
    ASSERT_EQ(ball.getUserTag(), P011_Stomach::kOutUserTag);
    // The finger is still down here, so the joint must have gone when the ball was marked as out,
    // not when the touch ends.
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
    // Steps finished on the way to the stomach are in this number already, so the checks below
    // measure only what the three exits add.
    const int steps = page.getFinishedSteps();

    // All three are pushed out over the top in the same frame, so their exits end together.
    for (ZQSprite* matter : stomach.matters()) {
        // The user data is reached through a pointer to the stored b2Body pointer, hence the one
        // dereference.
        b2Body* body = *matter->getUserData<b2Body*>();
        // Box2D works in its own units, so the height 40 above the top line is divided by
        // kPtmRatio. The body keeps its x and loses its rotation.
        body->SetTransform({body->GetPosition().x, (P011_Stomach::kTopLine + 40) / P011_Stomach::kPtmRatio}, 0);
    }
    run(2);
    EXPECT_EQ(page.getFinishedSteps(), steps + 1);
    // The game's own count must agree with the page's steps; a count made once per thing would put
    // it two too high.
    EXPECT_EQ(player.game().getCuredCount(), steps + 1);
}

TEST_F(Play, GiraffeSparklesWhereTheScrolledMarkIsSeen)
{
    GiraffePlayer player;
    begin(kPage, player);
    openStomach(*this, player);
    const Node& background = player.part<Node>("layer_BG");
    // Guards the test's premise: only with a scrolled background can a sparkle placed without
    // regard to the scroll be told from one placed rightly.
    ASSERT_GT(background.getPosition().y, 0) << "the stomach lies below the window's reach until the scene scrolls";
    const Vec2 mark = player.part("img_hint1").getWorldPosition();

    // Either event may come first, so both end the wait. The sparkle is looked up at once, with no
    // time run in between.
    playUntil(player, [&] { return player.game().getCuredCount() == 3 || player.game().isNeckDone(); });
    auto* sparkle = findBelow<ParticleSystem>(*player.page().getLayout());
    ASSERT_NE(sparkle, nullptr);
    // World positions are compared, since the sparkle and the mark need not share a parent.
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

    // A turned neck alone is not enough; the turnplate must have gone from view as well before the
    // plaster's entry is timed.
    playUntil(player, [&] { return game.isNeckTurned() && !GiraffePlayer::isShown(player.part("img_turnplate")); });
    run(1.2f);
    // Measured against the haul's saved position, which does not depend on where the haul itself
    // has gone.
    EXPECT_LT(std::abs(plaster.getPosition().x - (player.part("img_haul").getSavedPosition().x)), 200);
    EXPECT_TRUE(plaster.moveAble);
    EXPECT_FALSE(player.part("img_haul").moveAble) << "the haul takes no touches once taken off";

    // Tapped again and again while it flies away, the plaster cures the neck once.
    playUntil(player, [&] { return game.isPlasterReady(); });
    const int steps = page.getFinishedSteps();
    // The taps are 0.1 seconds apart and each aims at the plaster's current place, so they follow
    // it in flight. The second run afterwards gives a repeated cure time to show up in the count.
    for (int tap = 0; tap < 4; ++tap) {
        finger.tap(plaster.getWorldPosition());
        run(0.1f);
    }
    run(1);
    EXPECT_EQ(page.getFinishedSteps(), steps + 1);
}

TEST_F(Play, GiraffeBoneHalvesLookRightOnlyOverTheirOwnHalfOfTheOutline)
{
    using namespace broken_bone;
    GiraffePlayer player;
    begin(kPage, player);
    playUntil(player, [&] {
        // The close-up is tested for null first, as it is absent for much of the play and its
        // layout is needed for the second half of the condition.
        const auto* closeUp = shownChild<P011_BoneCureLayer>(player.page());
        return closeUp && GiraffePlayer::isShown(*closeUp->getLayout()->find("layer_badBone"));
    });
    run(0.6f);
    const P011_BoneCureLayer& closeUp = *shownChild<P011_BoneCureLayer>(player.page());
    ZQLayerJson& layout = *closeUp.getLayout();
    ZQSprite& first = *layout.find<ZQSprite>("img_bone1");
    ZQSprite& second = *layout.find<ZQSprite>("img_bone2");

    // Each half is tried against the other half's target. The score grows with unlikeness, so even
    // the best fit there has to stay above kPlainlyUnlike.
    EXPECT_GT(bestLookOnTheOtherHalf(first, second, closeUp.getSecondTarget()), kPlainlyUnlike) << "the first half";
    EXPECT_GT(bestLookOnTheOtherHalf(second, first, closeUp.getFirstTarget()), kPlainlyUnlike) << "the second half";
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
    // No time is run between the two drags, so this one starts while the first piece is still on
    // its way back.
    finger.drag(other.getWorldPosition(), other.getWorldPosition() + Vec2{-60, 0});
    EXPECT_EQ(other.getPosition(), otherHome) << "nothing else is touched while a piece flies back";
    run(0.5f);
    EXPECT_LT(distance(piece.getPosition(), home), 0.5f);
    EXPECT_TRUE(piece.isVisible());
}

namespace {

// Built at static initialisation, it ties the page to its player under a name without any test
// having to do so.
const KnownPlayer<GiraffePlayer> kKnown(kPage, "giraffe");

} // namespace
