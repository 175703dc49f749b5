/*
 * Sets up four nails with a hidden hammer each and plays the hammering when a hammer is tapped.
 * The hammer's swings, the nail's sinking and the closing call run side by side and are matched
 * only by their durations. hammerEnd then removes the hammer and counts the nail off, so all of it
 * has to be over by kHammerSeconds.
 */
#include "games/P017_BuildBridge/P017_BuildBridge.h"

#include "engine/actions/Actions.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kHammerPriority = -1;
constexpr const char* kHammerSound = "P017:hammer";
constexpr float kSwing = 20;
constexpr float kSwingSeconds = 0.1f;
constexpr float kRestAfterBlow = 0.4f;
// One blow takes four swings of 0.1 and a rest of 0.4 seconds, so three last 2.4, just inside the
// 2.5 of kHammerSeconds. Change these values together.
constexpr int kBlows = 3;
constexpr float kSinkDelay = 0.8f;
constexpr float kSinkSeconds = 0.2f;
constexpr float kChangeIntoSink = 0.15f;
// Each sink takes 0.8 + 0.2 seconds, so the nail moves from 0.8 to 1.0 and from 1.8 to 2.0, with
// its picture changing at 0.95 and 1.95.
constexpr int kSinks = 2;
/// A nail on the right of its post is mirrored, and goes in leftwards.
constexpr Vec2 kSinkRight{10, -15};
constexpr Vec2 kSinkLeft{-10, -15};

bool isMirrored(int nail)
{
    return nail % 2 == 0;
}

} // namespace

bool P017_BuildBridge::initHammers(LayoutParts& parts)
{
    for (int number = 1; number <= 4; ++number) {
        ZQSprite* nail = parts.sprite(fmt::format("nail_{}_point", number));
        ZQSprite* mark = parts.sprite(fmt::format("nail_{}_mark", number));
        ZQSprite* hammer = parts.sprite(fmt::format("hammer_{}", number));
        if (!nail || !mark || !hammer)
            return false;
        if (isMirrored(number)) {
            nail->setRotationY(180);
            mark->setRotationY(180);
        }

        // The tap handler reads this number back to find the nail that belongs to the hammer.
        Common::setUserData2AsInt(hammer, number);
        hammer->setVisible(false);
        hammer->saveCurrentPosition();
        // The saved angle is the rest position around which hammerOnClick swings, 20 to either
        // side.
        hammer->saveCurrentRotate();
        hammer->noClickMoveEffect();
        hammer->touchPriority = kHammerPriority;
        hammer->touchAble = true;
        hammer->setOnClick([this, hammer](const Touch&) { hammerOnClick(hammer); });
        hammer->setEnabled(false);
    }
    return true;
}

void P017_BuildBridge::hammerOnClick(ZQSprite* hammer)
{
    // A swinging hammer takes no second tap, whatever enables it meanwhile.
    hammer->clickAble = false;
    hammer->setEnabled(false);
    const int number = Common::getUserData2AsInt(hammer);
    ZQSprite* nail = place(kNail, number);
    // The tag counts the picture changes, so it has to start from 0 for nailChange to choose the
    // right picture.
    nail->setUserTag(0);

    const float rest = hammer->getSavedRotate();
    hammer->runAction(repeat(sequence(call([] { playHammerSound(); }), rotateTo(kSwingSeconds, rest + kSwing),
                                      rotateTo(kSwingSeconds, rest), rotateTo(kSwingSeconds, rest - kSwing),
                                      rotateTo(kSwingSeconds, rest), delay(kRestAfterBlow)),
                             kBlows));
    // A separate action, not the tail of the swings, so the end is set by kHammerSeconds alone.
    hammer->runAction(sequence(delay(kHammerSeconds), call([this, hammer] { hammerEnd(hammer); })));

    const Vec2 sink = isMirrored(number) ? kSinkLeft : kSinkRight;
    nail->runAction(
        repeat(sequence(delay(kSinkDelay), spawn(moveBy(kSinkSeconds, sink),
                                                 sequence(delay(kChangeIntoSink), call([nail] { nailChange(nail); })))),
               kSinks));
}

void P017_BuildBridge::playHammerSound()
{
    Common::sound.play(kHammerSound);
}

void P017_BuildBridge::nailChange(ZQSprite* nail)
{
    // Tag 1 shows the second picture and tag 2 the third; higher values would leave the picture
    // alone.
    nail->setUserTag(nail->getUserTag() + 1);
    if (nail->getUserTag() == 1)
        nail->loadSpriteTextureAddSuffix("_", "2");
    else if (nail->getUserTag() == 2)
        nail->loadSpriteTextureAddSuffix("_", "3");
}

void P017_BuildBridge::hammerEnd(ZQSprite* hammer)
{
    Common::sound.stop(kHammerSound);
    hammer->stopAllActions();
    // The sprite may be gone after this, so nothing below uses it.
    hammer->removeFromParent();
    // The last nail may leave the ropes as the only open step, which is when the glove is wanted.
    if (countOff(kNail))
        checkRopeTip();
}
