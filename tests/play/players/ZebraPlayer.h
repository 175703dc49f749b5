#pragma once

#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P010_Heal/P010_Heal.h"
#include "play/runner/Play.h"

#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace zebra {

using namespace engine;

constexpr int kPage = 1010;

class ZebraPlayer : public Player {
public:
    using Player::bring, Player::fingerPosition, Player::isFinished, Player::isShown, Player::moveTo, Player::part,
        Player::press, Player::release, Player::rubUntil, Player::tap, Player::wait, Player::waitUntil;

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
        // Where it waits for the next stitch.
        waitUntil([&] { return needle.numberOfRunningActions() == 0; }, 1);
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

} // namespace zebra
