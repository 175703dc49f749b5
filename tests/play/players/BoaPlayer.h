#pragma once

#include "engine/input/Input.h"
#include "play/runner/Play.h"
#include "services/Common.h"

#include <fmt/format.h>

namespace boa {

using namespace engine;

constexpr int kPage = 1007;
constexpr int kCracks = 15;
constexpr const char* kInjectorPicture = "game/P007/injector_2.png";

class BoaPlayer : public Player {
public:
    using Player::bring, Player::firstOf, Player::isFinished, Player::isShown, Player::part, Player::press,
        Player::release, Player::tap;

    void doNextThing() override
    {
        if (isShown(part("egg")))
            crackEgg();
        else if (part("bottombar").numberOfRunningActions() > 0 || !page().isEnabled())
            wait(0.3f);
        else if (isShown(*injector()))
            inject(); // The other tools wait until the injection is done.
        else if (ZQSprite* piece = firstOf("egg_", 7, isOnTheBoa))
            pickOff(*piece);
        else if (ZQSprite* patch = firstOf("liquid_", 4, isSlimy))
            wash(*patch);
        else if (ZQSprite* droplet = firstOf("droplet_", 10, isWet))
            dry(*droplet);
        else if (!isFinished("InjectorLiquid"))
            inject();
        else
            watchTheEnd();
    }

    ZQSprite* injector() const
    {
        return findBelow<ZQSprite>(*page().getLayout(),
                                   [](ZQSprite& each) { return each.getSpriteFileName() == kInjectorPicture; });
    }

    static bool isOnTheBoa(ZQSprite& piece) { return isShown(piece); }
    static bool isSlimy(ZQSprite& patch) { return patch.getOpacity() > 4; }
    /// A dried droplet is turned as it flies off.
    static bool isWet(ZQSprite& droplet) { return droplet.getRotation() == 0; }

    /// The finger stays down.
    bool takeUp(std::string_view name)
    {
        ZQSprite& tool = part(name);
        if (!tool.moveAble || !press(tool))
            return false;
        wait(0.15f);
        return true;
    }

private:
    /// A crack that does not show yet, or any other: each tap shows one more.
    void crackEgg()
    {
        picture("egg");
        ZQSprite* crack = firstOf("e", kCracks, [](ZQSprite& each) { return each.getOpacity() == 0; });
        tap(crack ? *crack : part("e8"));
        wait(0.1f);
        picture("strike");
        wait(0.15f);
        picture("cracking");
        if (!crack || !isShown(part("egg"))) {
            wait(1.3f);
            picture("breaking");
            wait(1);
            picture("broken");
        }
    }

    void pickOff(ZQSprite& piece)
    {
        ZQSprite& tweezers = part("tweezers");
        // The top left corner of the tweezers picks. On the way they may pick up another piece: that one goes to the
        // dish then.
        const Vec2 toTip = Vec2{tweezers.getContentSize().width, -tweezers.getContentSize().height} / 2;
        const auto isHolding = [&] { return !isShown(tweezers); };
        if (!tweezers.moveAble || !carry("tweezers", centerOf(piece) + toTip))
            return;
        // A picture let go of elsewhere stays, transparent.
        ZQSprite* holding = firstOf("jzin", 7, [](ZQSprite& each) { return isShown(each) && each.getOpacity() > 0; });
        if (!isHolding() || !holding)
            return;
        wait(0.3f);
        picture("picked");
        bring(*holding, centerOf(part("dish")), [this] { return isShown(part("eggpieceindish")); });
        wait(0.2f);
        picture("in-the-dish");
    }

    void wash(ZQSprite& patch)
    {
        if (!takeUp("nozzle"))
            return;
        Node& spray = *part("nozzle").getChildren().front();
        bring(spray, centerOf(patch), [&] { return !isSlimy(patch); });
        picture("washing");
        rubUntil({16, 0}, [&] { return !isSlimy(patch); });
        picture("washed");
    }

    void dry(ZQSprite& droplet)
    {
        if (!takeUp("drier"))
            return;
        Node& air = *part("drier").getChildren().front();
        bring(air, centerOf(droplet), [&] { return !isWet(droplet); });
        wait(0.2f);
        picture("drying");
    }

public:
    /// Lays the syringe on the boa, or pushes the plunger of the injector lying there; the finger stays down.
    void inject()
    {
        ZQSprite* lying = injector();
        if (!lying || !isShown(*lying)) {
            // The syringe turns into the injector once its corner lies on the boa.
            ZQSprite& syringe = part("syringe1");
            if (!syringe.moveAble ||
                !carry("syringe1", centerOf(part("snakeRect")) + syringe.getContentSize().center()))
                return;
            wait(0.2f);
            picture("injector");
            return;
        }
        ZQSprite& plunger = *lying->getChildByTag<ZQSprite>(2);
        if (!press(plunger))
            return;
        wait(0.15f);
        // Down the barrel, slowly: each step of the finger pushes the plunger one notch.
        const Vec2 down = Vec2{-0.82f, -0.57f} * 180;
        const Vec2 home = fingerPosition() + down;
        moveTo(fingerPosition() + down * 0.4f, 1.2f);
        picture("injecting");
        moveTo(home, 1.2f);
        picture("injected");
    }

private:
    void watchTheEnd()
    {
        wait(0.4f);
        picture("happy");
    }
};

} // namespace boa
