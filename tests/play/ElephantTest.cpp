/*
 * Checks two rules of the elephant game by letting an ElephantPlayer play up to a named step and
 * then looking at the parts or records. It also sets up the player for this page at namespace
 * scope.
 */
#include "play/players/ElephantPlayer.h"
#include "play/runner/Players.h"

using namespace engine;
using namespace elephant;

TEST_F(Play, ElephantLocksTheAurilaveAfterTheLeftNostrilComesSecond)
{
    ElephantPlayer player;
    begin(kPage, player);
    ZQSprite& aurilave = player.part("aurilave");
    playUntil(player, [&] { return player.isFinished("NoseInSnivel"); });
    ASSERT_TRUE(player.closeUp(kLeftNostril));
    run(4);

    // The drag must have no lasting effect: a second later the part is back within 0.1 of its
    // saved position.
    finger.drag(centerOf(aurilave), centerOf(aurilave) + Vec2{0, 200});
    run(1);
    EXPECT_LT(distance(aurilave.getPosition(), aurilave.getSavedPosition()), 0.1f);
    EXPECT_TRUE(player.part("right_aurilave").isVisible());
}

TEST_F(Play, ElephantsOwnRecordsCountBesideThePagesAndAMissIsNoOtherRecord)
{
    ElephantPlayer player;
    auto& game = static_cast<P006_Heal&>(begin(kPage, player));
    LMedicalRecord* mouse = game.findMedicalRecordL("CatchMouse");
    ASSERT_NE(mouse, nullptr);
    EXPECT_NE(mouse, game.findMedicalRecord("CatchMouse")) << "the game's own, not the page's";
    EXPECT_EQ(game.getCurrentMedicalRecordL(), mouse);
    // Announced before the lookup that causes it. The miss returns null and leaves CatchMouse as
    // the current record.
    expectError("the game keeps no step \"CatchMice\" of its own");
    EXPECT_EQ(game.findMedicalRecordL("CatchMice"), nullptr);
    EXPECT_EQ(game.getCurrentMedicalRecordL(), mouse);
    EXPECT_NE(game.findMedicalRecordL("SuckSnot"), nullptr) << "a count the page does not keep";

    // The pointer found before play is read again afterwards, so the game must update that same
    // record in place.
    playUntil(player, [&] { return player.isFinished("CatchMouse"); });
    EXPECT_TRUE(mouse->finished);
    EXPECT_EQ(mouse->state, heal_state::Done);
}

namespace {

// Nothing here refers to kKnown by name; it matters through its constructor, which runs during
// static initialization.
const KnownPlayer<ElephantPlayer> kKnown(kPage, "elephant");

} // namespace
