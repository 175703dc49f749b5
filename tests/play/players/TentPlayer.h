/*
 * Pitches the tent by taking whatever piece can be taken at the moment, one piece a turn. It asks
 * the pieces themselves and not the list of finished steps, so the page decides the order by what
 * it shows and enables. When nothing can be taken the turn does nothing, and the runner lets time
 * pass before it asks again. Most drags are made in two parts with a picture between them.
 */
#pragma once

#include "core/world/Progress.h"
#include "engine/storage/UserDefaults.h"
#include "games/P016_PitchTent/P016_PitchTent.h"
#include "play/runner/Play.h"
#include "services/Common.h"

#include <fmt/format.h>

namespace tent {

using namespace engine;

using Tent = P016_PitchTent;

/// 960 units a second: a child in a hurry, as the three medals ask.
constexpr float kChildSpeed = 16;
/// Beyond where a pole stops, so that it surely goes in.
constexpr float kPushFurther = 30;

class TentPlayer : public Player {
public:
    using Player::part;

    void doNextThing() override
    {
        if (page().isMiniGameCompleted())
            return;
        // New material goes first, so a piece that is brought is put in its place before poles,
        // cushion or hammer are used.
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

    // All three must hold: a piece can be in sight and still be disabled or fixed in place.
    static bool isTakeable(ZQSprite& piece) { return isShown(piece) && piece.isEnabled() && piece.moveAble; }
    static bool isPegToHammer(ZQSprite& peg) { return isShown(peg) && peg.getSpriteFileName().ends_with("nail_1.png"); }

    void swipeTentUp()
    {
        press(part("cushion"));
        moveBy({0, 260}, kChildSpeed);
        wait(0.3f);
        picture("tent-up");
    }

private:
    // Poles go where they lie in the layout, pegs to the first free place, the bag by the tent.
    void bringMaterial()
    {
        // The picture name tells what kind of piece is brought. It is copied because it is read
        // again after the piece has been picked up and moved.
        const std::string look = part("material").getSpriteFileName();
        Vec2 target = centerOf(part("sleep")) + Vec2{0, 160};
        // A pole that is not shown yet marks a free place. This relies on one being left whenever
        // a pole is brought.
        if (look.ends_with("studdle_1.png"))
            target = firstOf("studdle_", 2, [](ZQSprite& pole) { return !isShown(pole); })->getWorldPosition();
        else if (look.ends_with("nail_1.png"))
            target = nearestFreePeg().getWorldPosition();
        ZQSprite& material = part("material");
        if (!press(material))
            return;
        // The way is split 0.6 and 0.4, which add up to the whole: 500 units become 300, the
        // picture, then 200.
        const Vec2 way = target - material.getWorldPosition();
        moveBy(way * 0.6f, kChildSpeed);
        picture(look.ends_with("studdle_1.png") ? "carry-pole"
                : look.ends_with("nail_1.png")  ? "carry-peg"
                                                : "carry-bag");
        moveBy(way * 0.4f, kChildSpeed);
    }

    ZQSprite& nearestFreePeg() const
    {
        ZQSprite* nearest = nullptr;
        const Vec2 from = part("material").getWorldPosition();
        for (int number = 1; number <= Tent::kPegCount; ++number) {
            ZQSprite& peg = part(fmt::format("nail_{}", number));
            // A peg that is not shown is a free place. Only a strictly shorter distance replaces
            // the nearest, so of two equal ones the lower number stays.
            if (!isShown(peg) &&
                (!nearest || distance(peg.getWorldPosition(), from) < distance(nearest->getWorldPosition(), from)))
                nearest = &peg;
        }
        if (!nearest)
            throw std::runtime_error("a peg is brought, but every place has one");
        return *nearest;
    }

    void pushIn(ZQSprite& pole, const ZQSprite& standing)
    {
        // Only x counts, and its sign gives the direction. With a way of -200 the pole moves -100,
        // then -100 - 30 = -130, so it ends 30 beyond the goal on the far side.
        const float way = standing.getWorldPosition().x - pole.getWorldPosition().x;
        if (!press(pole))
            return;
        moveBy({way / 2, 0}, kChildSpeed);
        picture("pole");
        moveBy({way / 2 + (way > 0 ? kPushFurther : -kPushFurther), 0}, kChildSpeed);
    }

    void hammer()
    {
        // One peg a turn: the next turn looks again and finds the next peg that still has this
        // picture. With none left, the hammer is not touched.
        ZQSprite* peg = firstOf("nail_", 4, isPegToHammer);
        if (!peg || !carry("hammer", centerOf(*peg)))
            return;
        wait(0.5f);
        picture("hammer");
    }
};

} // namespace tent
