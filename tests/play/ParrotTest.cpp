#include "play/players/ParrotPlayer.h"
#include "play/runner/Players.h"

using namespace engine;
using namespace parrot;

// The idle hint begins before the tray rises, and bobs a tool by 10 while it waits below the screen; the tray's
// arrival must still set every tool down on its own place, and keep that as its home.
TEST_F(Play, ParrotToolsRiseToTheirPlacesThoughTheHintBobbedThemBelow)
{
    ParrotPlayer player;
    begin(kPage, player);
    // Their places in the tray, as the layout has them.
    std::vector<Vec2> places;
    ZQLayerJson* layout = ZQLayerJson::create(P012_Heal::kLayout);
    ASSERT_NE(layout, nullptr);
    for (const char* name : kTools)
        places.push_back(layout->find(name)->getPosition());
    // Long enough for the hint to start shaking a tool below the screen.
    run(4.5f);
    playUntil(player, [&] { return player.isAnyToolUsable(); });
    run(0.2f);
    for (std::size_t i = 0; i < places.size(); ++i) {
        ZQSprite& tool = player.part(kTools[i]);
        EXPECT_LT(distance(tool.getPosition(), places[i]), 0.01f) << kTools[i];
        EXPECT_LT(distance(tool.getSavedPosition(), places[i]), 0.01f) << kTools[i] << "'s home";
    }
}

// Before the lump is iced, the bandage goes back to the tray, and the hand shows the ice pack, which shakes; once the
// ice has done its work, the bandage can be used.
TEST_F(Play, ParrotSendsTheBandageBackUntilTheLumpIsIced)
{
    ParrotPlayer player;
    begin(kPage, player);
    playUntil(player, [&] { return player.isAnyToolUsable(); });
    run(1.2f);
    ZQSprite& bandage = player.part("tool_Bandaging");
    ZQSprite& ice = player.part("tool_ReducingLump");
    const Vec2 home = bandage.getPosition();
    const Vec2 iceHome = ice.getPosition();

    finger.drag(centerOf(bandage), centerOf(player.part("lump")));
    float farthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        run(1 / 30.f);
        farthest = std::max(farthest, distance(ice.getPosition(), iceHome));
    }
    EXPECT_EQ(player.closeUp(kHead), nullptr);
    EXPECT_TRUE(player.part("lump").isVisible());
    EXPECT_LT(distance(bandage.getPosition(), home), 0.5f) << "the bandage is back in the tray";
    EXPECT_GT(farthest, 5.f) << "the ice pack shakes";
    TTip* hand = TTip::sharedTip();
    EXPECT_TRUE(hand->isVisible() && hand->getParent());
    EXPECT_LT(distance(hand->getWorldPosition(), P012_Heal::kIceHint), 60.f);

    playUntil(player, [&] { return player.isFinished("Bandaging"); });
    EXPECT_TRUE(player.isFinished("ReducingLump"));
}

namespace {

const KnownPlayer<ParrotPlayer> kKnown(kPage, "parrot");

} // namespace

TEST_F(Play, ParrotHeadCloseUpStandsInTheMiddleOfTheScreen)
{
    ParrotPlayer player;
    begin(kPage, player);
    playUntil(player, [&] { return player.closeUp(kHead) != nullptr; });
    run(1);
    const Vec2 middle = director().getVisibleOrigin() + director().getVisibleSize().center();
    const Vec2 frame = player.partOf(*player.closeUp(kHead), "head_bg").getContentRectInWorld().center();
    EXPECT_LT(distance(frame, middle), 2.f);
}
