#include "core/world/Progress.h"
#include "engine/storage/UserDefaults.h"
#include "games/P016_PitchTent/P016_PitchTent.h"
#include "play/runner/Play.h"

#include <fmt/format.h>

using namespace engine;

namespace {

using Tent = P016_PitchTent;

/// 480 units a second.
constexpr float kChildSpeed = 8;
/// Beyond where a pole stops, so that it surely goes in.
constexpr float kPushFurther = 30;

class TentPlayer : public Player {
public:
    using Player::part;

    void doNextThing() override
    {
        if (page().isMiniGameCompleted())
            return;
        if (isTakeable(part("material")))
            bringMaterial();
        else if (ZQSprite* pole = firstOf("studdle_", 2, isTakeable))
            pushIn(*pole, pole == &part("studdle_1") ? part("studdle_3") : part("studdle_4"));
        else if (isTakeable(part("cushion")))
            swipeTentUp();
        else if (isTakeable(part("hammer")))
            hammer();
        else if (isTakeable(part("sleep_bag")))
            carry("sleep_bag", part("sleep").getWorldPosition());
    }

    static bool isTakeable(ZQSprite& piece) { return isShown(piece) && piece.isEnabled() && piece.moveAble; }
    static bool isPegToHammer(ZQSprite& peg) { return isShown(peg) && peg.getSpriteFileName().ends_with("nail_1.png"); }

    void swipeTentUp()
    {
        press(part("cushion"));
        moveBy({0, 260}, kChildSpeed);
        wait(0.6f);
        picture("tent-up");
    }

private:
    // Poles go where they lie in the layout, pegs to the first free place, the bag by the tent.
    void bringMaterial()
    {
        const std::string look = part("material").getSpriteFileName();
        Vec2 target = centerOf(part("sleep")) + Vec2{0, 160};
        if (look.ends_with("studdle_1.png"))
            target = firstOf("studdle_", 2, [](ZQSprite& pole) { return !isShown(pole); })->getWorldPosition();
        else if (look.ends_with("nail_1.png"))
            target = firstOf("nail_", 4, [](ZQSprite& peg) { return !isShown(peg); })->getWorldPosition();
        if (!press(part("material")))
            return;
        moveTo(target, kChildSpeed);
        picture("carry");
    }

    void pushIn(ZQSprite& pole, const ZQSprite& standing)
    {
        const float way = standing.getWorldPosition().x - pole.getWorldPosition().x;
        if (!press(pole))
            return;
        moveBy({way / 2, 0}, kChildSpeed);
        picture("pole");
        moveBy({way / 2 + (way > 0 ? kPushFurther : -kPushFurther), 0}, kChildSpeed);
    }

    void hammer()
    {
        ZQSprite* peg = firstOf("nail_", 4, isPegToHammer);
        if (!peg || !carry("hammer", centerOf(*peg)))
            return;
        wait(0.6f);
        picture("hammer");
        waitUntil([&] { return peg->getSpriteFileName().ends_with("nail_3.png"); }, 3);
    }
};

class PlayTent : public Play {
protected:
    PBase& start() { return begin(Tent::kPage, player); }

    TentPlayer player;
};

} // namespace

TEST_F(Play, Tent)
{
    TentPlayer player;
    playThrough(Tent::kPage, "tent", player);
}

TEST_F(PlayTent, GivesThreeMedalsAtAChildsPace)
{
    start();
    playUntil(player, [] { return endDialog() != nullptr; });
    EXPECT_EQ(userDefaults().getInt(progress::kLastGameMedals), 3);
}
