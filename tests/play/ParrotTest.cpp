#include "play/runner/Play.h"
#include "play/runner/Players.h"

#include "core/page/TTip.h"
#include "framework/layout/ZQLayerJson.h"
#include "games/P012_Heal/P012_Heal.h"
#include "services/Common.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kPage = P012_Heal::kPage;
constexpr const char* kHead = P012_Heal::kHeadLayout;
constexpr const char* kTools[] = {"tool_ReducingLump", "tool_Bandaging", "tool_RemovingBranch", "tool_Preening",
                                  "tool_CleaningBlots"};

class ParrotPlayer : public Player {
public:
    using Player::carry, Player::closeUp, Player::firstOf, Player::isFinished, Player::part, Player::partOf,
        Player::press, Player::release;

    void doNextThing() override
    {
        if (ZQLayerJson* head = closeUp(kHead))
            wrap(*head);
        else if (ZQSprite* weed = firstOf("weed_", P012_Heal::kWeeds, isOnHer, 0))
            pullOff(*weed);
        else if (isHolding())
            pickBranch();
        else if (!isAnyToolUsable())
            wait(0.3f); // The tray is on its way, or a tool is at work.
        else if (!isFinished("ReducingLump"))
            ice();
        else if (!isFinished("Bandaging"))
            carry("tool_Bandaging", "bandage_tip", centerOf(part("lump")), [&] { return closeUp(kHead) != nullptr; });
        else if (!isFinished("RemovingBranch"))
            pickBranch();
        else if (ZQSprite* feather = firstOf("feather_", 18, isRuffled, 0))
            comb(*feather);
        else if (ZQSprite* blot = firstOf("blot_", 4, isDirty, 0))
            wipe(*blot);
        else
            watchTheEnd();
    }

    bool isAnyToolUsable() const
    {
        return std::ranges::any_of(kTools, [this](const char* name) {
            const ZQSprite& tool = part(name);
            return tool.isEnabled() && tool.moveAble;
        });
    }

    static bool isOnHer(ZQSprite& weed) { return weed.moveAble && isShown(weed); }
    static bool isRuffled(ZQSprite& feather) { return Common::getUserDataAsInt(&feather) > 0; }
    static bool isDirty(ZQSprite& blot) { return blot.getOpacity() > P012_Heal::kCleanOpacity; }
    static bool isShown(ZQSprite& node) { return Player::isShown(node); }

    /// The tweezers' branch is in their grip, and no longer on her.
    int branchesOnHer() const
    {
        int left = 0;
        for (int number = 0; number < 5; ++number)
            left += isShown(part(fmt::format("branch_{}", number))) ? 1 : 0;
        return left;
    }

    bool isHolding() const
    {
        MedicalRecord* const* record = part("tool_RemovingBranch").getUserData<MedicalRecord*>();
        return record && (*record)->state == heal_state::UnderWay;
    }

private:
    // Away from her middle, on the side where the weed hangs.
    void pullOff(ZQSprite& weed)
    {
        if (!press(weed))
            return;
        const Vec2 middle = part("parrot").getContentRectInWorld().center();
        const Vec2 from = centerOf(weed);
        const float side = from.x < middle.x ? -1.f : 1.f;
        bring(weed, {middle.x + side * (P012_Heal::kWeedReach + 90), from.y}, [&] { return !weed.moveAble; });
        release();
        picture("weed");
    }

    void ice()
    {
        if (!carry("tool_ReducingLump", "ice_tip", centerOf(part("lump"))))
            return;
        release();
        waitUntil([&] { return isFinished("ReducingLump"); }, 6);
        picture("iced");
    }

    // Right, left, right across the lump, and one move more.
    void wrap(ZQLayerJson& head)
    {
        wait(0.8f);
        picture("head");
        ZQSprite& strip = partOf(head, "fascia");
        const float lump = partOf(head, "lump").getWorldPosition().x;
        if (!press(strip))
            return wait(0.3f);
        for (int swipe = 0; swipe < 6 && closeUp(kHead); ++swipe) {
            const float side = swipe % 2 == 0 ? 1.f : -1.f;
            moveTo({lump + side * (P012_Heal::kStripSwing + 40), fingerPosition().y});
            picture(fmt::format("wrap-{}", swipe));
        }
        release();
        wait(0.6f);
        picture("bandaged");
    }

    // One to the little dish, which slides in once the tweezers hold it.
    void pickBranch()
    {
        if (!isHolding()) {
            ZQSprite* branch = firstOf("branch_", 5, isShown, 0);
            if (!branch ||
                !carry("tool_RemovingBranch", "tweezers_tip", centerOf(*branch), [&] { return isHolding(); }))
                return;
            picture("branch");
            if (!isHolding())
                return release();
        } else if (!press(part("tool_RemovingBranch"))) {
            return;
        }
        wait(0.3f);
        bring(part("tweezers_tip"), centerOf(part("dish_small")), [&] { return !isHolding(); });
        picture("dish");
        release();
        wait(0.4f);
    }

    void comb(ZQSprite& feather)
    {
        if (!carry("tool_Preening", "comb_tip", centerOf(feather), [&] { return !isRuffled(feather); }))
            return;
        for (int stroke = 0; stroke < 8 && isRuffled(feather); ++stroke)
            moveTo(centerOf(feather) + Vec2{stroke % 2 == 0 ? 2.f : -2.f, 0});
        picture("combing");
        release();
    }

    void wipe(ZQSprite& blot)
    {
        if (!carry("tool_CleaningBlots", "cloth_tip", centerOf(blot)))
            return;
        for (int stroke = 0; stroke < 200 && isDirty(blot); ++stroke)
            moveTo(centerOf(blot) + Vec2{stroke % 2 == 0 ? 6.f : -6.f, 0}, Finger::kSpeed * 4);
        picture("wiping");
        release();
    }

    void watchTheEnd()
    {
        wait(0.5f);
        picture("happy");
    }
};

} // namespace

TEST_F(Play, Parrot)
{
    ParrotPlayer player;
    playThrough(kPage, "parrot", player);
}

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

const KnownPlayer<ParrotPlayer> kKnown(kPage);

} // namespace
