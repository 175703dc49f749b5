/*
 * Plays the bear page one action at a time. Each call of doNextThing reads the page afresh and
 * takes the first action that fits, and the player has no progress fields of its own, so it can
 * pick up from whatever state a test leaves. The tool helpers share one pattern: press, bring the
 * tool's working point to a target, then rub or pull while the finger is still down.
 */
#pragma once

#include "engine/scene/ParticleSystem.h"
#include "play/runner/Play.h"
#include "utils/ZQUtils.h"

#include <fmt/format.h>

namespace bear {

using namespace engine;

constexpr int kPage = 1003;
// Compared with a sprite's file name to recognise the injector, so it has to match that name
// exactly.
constexpr std::string_view kInjectorPicture = "game/P003/injector_2.png";

class BearPlayer : public Player {
public:
    using Player::carry, Player::isFinished, Player::isShown, Player::part, Player::press, Player::release,
        Player::rubUntil, Player::wait;

    void doNextThing() override
    {
        // The order matters. Bandage, stitch mark and injector are looked for before the wait, so
        // that a step under way which needs the finger gets it instead of being waited on.
        // Blisters and blots come one per call, until firstOf finds none left.
        if (isBandaging())
            wrapBandage();
        else if (isSewing())
            sew();
        else if (ZQSprite* injector = injectorInBlister())
            drawPlunger(*injector);
        else if (isInUse("ReducingLump") || isInUse("SutureOfWound"))
            wait(0.5f);
        else if (!isFinished("ExpellingBees"))
            spray();
        else if (ZQSprite* blister = firstOf("bladder", 4, isFull))
            inject(*blister);
        else if (!isFinished("ReducingLump"))
            cool();
        else if (ZQSprite* blot = firstOf("blot", 4, isDirty))
            dust(*blot);
        else if (!isFinished("SutureOfWound"))
            carry("Needle", centerOf(part("wound")));
        else
            watchTheEnd();
    }

    bool isInUse(std::string_view step) const
    {
        const auto& records = page().getRecords();
        // The result of find is used without a test for the end, so the step must be the name of
        // one of the page's records.
        return std::ranges::find(records, step, &MedicalRecord::name)->state == heal_state::UnderWay;
    }

    /// The finger stays down, on the tool, until its working point lies on the target or `until` holds.
    bool carryBy(std::string_view name, const std::function<Vec2(ZQSprite&)>& tip, Vec2 target,
                 const std::function<bool()>& until = nullptr)
    {
        ZQSprite& tool = part(name);
        // False means that the carry never began; true says nothing about having arrived.
        if (!tool.moveAble || !press(tool))
            return false;
        wait(0.15f);
        // The tip is measured anew at each step because a tool may turn or shift in the hand.
        // Moves are capped: with a speed of 30 and 100 to go they would be 30, 30, 30 and 10.
        // Sixty steps are the limit, so a target that cannot be reached does not hang the test.
        for (int step = 0; step < 60 && distance(tip(tool), target) > 3 && tool.isVisible() && !(until && until());
             ++step)
            moveBy(atMost(target - tip(tool), Finger::kSpeed));
        return true;
    }

    ZQSprite* injectorInBlister() const
    {
        // Looks at direct children of the layout only, and gives null when none is a shown sprite
        // with that picture.
        for (Node* child : page().getLayout()->getChildren()) {
            auto* sprite = dynamic_cast<ZQSprite*>(child);
            if (sprite && sprite->getSpriteFileName() == kInjectorPicture && isShown(*sprite))
                return sprite;
        }
        return nullptr;
    }

    bool isSewing() const
    {
        ZQSprite* mark = page().getLayout()->tryFind<ZQSprite>("needle_small");
        return mark && mark->getParent() && mark->moveAble && isShown(*mark);
    }

    /// Each stitch is a stroke along the arrow, from well behind it to as far ahead, across the wound.
    void sew()
    {
        wait(0.6f);
        picture("sewing");
        stroke();
        picture("stitched");
    }

    /// At `speed` units a step.
    void stroke(float speed = 4)
    {
        ZQSprite& mark = part("needle_small");
        const ZQSprite& arrow = part("arrow");
        const ZQSprite& line = part("line1");
        const Vec2 through = centerOf(arrow);
        // Two points one unit apart on the arrow's own upward axis, taken to world space, give its
        // direction with any rotation included. Normalizing removes the scale: at half size (0,
        // 0.5) becomes (0, 1).
        const Vec2 ahead = (arrow.convertToWorldSpace(arrow.getContentSize().center() + Vec2{0, 1}) -
                            arrow.convertToWorldSpace(arrow.getContentSize().center()))
                               .normalized();
        const float reach = 1.5f * boxOf(line).height;
        if (!press(mark))
            return;
        // Keeps the distance between finger and mark, so that the centre of the mark follows the
        // line and not the fingertip.
        const Vec2 grip = fingerPosition() - centerOf(mark);
        moveTo(through - ahead * reach + grip, speed);
        moveTo(through + ahead * reach + grip, speed);
        release();
    }

    static Vec2 nozzleOf(ZQSprite& spray) { return {boxOf(spray).x, boxOf(spray).top()}; }

private:
    static bool isFull(ZQSprite& blister) { return blister.getScale() > 0.5f; }
    // Both the choice of the next blot and the end of the dusting use this limit, so a blot left
    // at 14 is not picked again, while one at 15 is.
    static bool isDirty(ZQSprite& blot) { return blot.getOpacity() > 14; }
    // The box encloses the node as it is turned, so its corners are those of the upright frame,
    // not of the picture.
    static Rect boxOf(const Node& node) { return ZQUtils::calculateAABBInWorld(&node); }

    /// The nozzle is the top left corner of the bottle; each puff sends one bee away.
    void spray()
    {
        const Vec2 swelling = centerOf(part("lump"));
        if (!carryBy("Vermifuge", nozzleOf, swelling + Vec2{15, 10}))
            return;
        picture("spray");
        rubUntil(
            {6, 4}, [&] { return isFinished("ExpellingBees"); }, 6);
        picture("bees-gone");
    }

    /// The needle is the corner of the injector, which it turns to the lower left when it is held.
    void inject(const ZQSprite& blister)
    {
        const auto needle = [](ZQSprite& injector) { return boxOf(injector).origin(); };
        // The carry stops as soon as the injector appears in the blister; the next call of
        // doNextThing then finds it and draws the plunger.
        if (carryBy("Injector", needle, centerOf(blister), [this] { return injectorInBlister() != nullptr; }))
            picture("injector");
    }

    /// Pulls the plunger out of the barrel, slowly, since it takes a step only now and then.
    void drawPlunger(ZQSprite& injector)
    {
        ZQSprite* plunger = nullptr;
        for (Node* child : injector.getChildren()) {
            if (auto* each = dynamic_cast<ZQSprite*>(child); each && each->moveAble)
                plunger = each;
        }
        if (!plunger || !press(*plunger))
            return;
        // Points from the lower left corner, where the needle is, to the plunger. A difference of
        // (30, 40) gives (0.6, 0.8), so each pull moves the finger by (5.4, 7.2).
        const Vec2 outwards = (centerOf(*plunger) - boxOf(injector).origin()).normalized();
        // At most 20 pulls, 180 units in all, ending early once the injector is no longer shown.
        for (int step = 0; step < 20 && isShown(injector); ++step) {
            moveBy(outwards * 9);
            wait(0.12f);
            if (step == 4)
                picture("plunger");
        }
    }

    void cool()
    {
        if (carry("Icebag", centerOf(part("lump"))))
            picture("icing");
    }

    bool isBandaging() const
    {
        ZQSprite* bandage = page().getLayout()->tryFind<ZQSprite>("bandage0");
        return bandage && bandage->getParent() && bandage->moveAble && isShown(*bandage);
    }

    /// Right past the middle of the swelling, left past it and right again.
    void wrapBandage()
    {
        wait(1.1f);
        picture("bandaging");
        ZQSprite& bandage = part("bandage0");
        if (!press(bandage))
            return;
        const float middle = centerOf(part("lump")).x;
        // Checked before each pass, since the bandage may be done before the third.
        for (int pass = 0; pass < 3 && isBandaging(); ++pass) {
            const float half = boxOf(bandage).width / 2;
            // With the middle at 400 and a bandage 100 wide, its centre goes to 456, then 344,
            // then 456, so its trailing edge clears the middle by 6 each time.
            const float to = pass % 2 == 0 ? middle + half + 6 : middle - half - 6;
            moveBy({to - centerOf(bandage).x, 0});
            wait(0.1f);
        }
        picture("bandaged");
    }

    void dust(ZQSprite& blot)
    {
        // The working point lies above the centre by four tenths of the height: 40 up on a duster
        // 100 high.
        const auto feathers = [](ZQSprite& duster) { return centerOf(duster) + Vec2{0, boxOf(duster).height * 0.4f}; };
        if (!carryBy("Duster", feathers, centerOf(blot)))
            return;
        // Rubbing is split in two so that the picture shows a blot half gone; the second rub
        // finishes it.
        rubUntil({14, 0}, [&] { return blot.getOpacity() < 150; });
        picture("dusting");
        rubUntil({14, 0}, [&] { return !isDirty(blot); });
    }

    void watchTheEnd()
    {
        // Nothing is left to do, so each further call just lets time pass and takes the picture
        // again.
        wait(0.5f);
        picture("happy");
    }
};

} // namespace bear
