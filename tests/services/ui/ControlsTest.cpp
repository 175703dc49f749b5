/*
 * Touches controls with simulated fingers and checks what comes of it in pixels, positions, clicks
 * and voices. Pictures are written first, because the sprites are created from them by file name.
 */
#include "engine/audio/Audio.h"
#include "framework/touch/ZQSprite.h"
#include "services/ui/NodeUtils.h"
#include "services/ui/QVJoyStick.h"
#include "services/ui/VDModalDialog.h"
#include "support/HeadlessTest.h"

using namespace engine;

using Controls = HeadlessTest;

TEST_F(Controls, AModalDialogBlocksWhatIsUnderItAndReopensVisible)
{
    writePicture("red.png", 200, 200, colors::kRed);
    int clicks = 0;
    ZQSprite* under = ZQSprite::create("red.png");
    under->setOnClick([&] { ++clicks; });
    add(under, {100, 100});
    ZQSprite* content = ZQSprite::create("red.png");
    content->setPosition({600, 400});
    VDModalDialog* dialog = add(VDModalDialog::create(content));

    // The second round shows that a closed dialog can be shown again. In each round only the tap
    // after closing may count, hence round + 1.
    for (int round = 0; round < 2; ++round) {
        dialog->show(VDModalDialogAnimationType::EaseBack);
        run(1.f);
        finger.tap({100, 100});
        EXPECT_THAT(pixelAt({690, 400}), IsColor(colors::kRed));
        // The full red of 255 is dimmed to 105, as under a black cover of opacity 150.
        EXPECT_THAT(pixelAt({100, 100}), IsColor({105, 0, 0, 255}));
        dialog->close(false);
        run(1.f);
        finger.tap({100, 100});
        EXPECT_EQ(clicks, round + 1);
    }
}

TEST_F(Controls, TheJoystickClampsItsThumbAndTwoFingersLeaveNoSoundBehind)
{
    writePicture("disc.png", 200, 200);
    QVJoyStick* stick = add(QVJoyStick::createWithFile("disc.png", "disc.png"), {300, 300});
    Vec2 direction;
    stick->bindingControl([&](Vec2 to) { direction = to; }, nullptr);
    stick->setRaduis(25);
    // The touch is (30, 40) from the centre, a length of 50, so the direction is (0.6, 0.8). The
    // thumb stops at the radius of 25, which is (15, 20) from its rest at (100, 100).
    finger.down({330, 340});
    EXPECT_THAT(direction, IsNear({0.6f, 0.8f}));
    EXPECT_THAT(stick->getChildAt(0)->getPosition(), IsNear({115, 120}));
    EXPECT_EQ(audio().voices().size(), 1u);

    // A second finger comes and goes while the first still holds the stick.
    Finger(1).tap({290, 300});
    finger.up();
    run(0.2f);
    EXPECT_THAT(stick->getChildAt(0)->getPosition(), IsNear({100, 100}));
    EXPECT_TRUE(audio().voices().empty());
}

TEST_F(Controls, AGreySpriteKeepsItsBrightness)
{
    writePicture("red.png", 200, 200, colors::kRed);
    utils::changeNodeToGray(add(ZQSprite::create("red.png"), {100, 100}));
    // Grey is weighted by how bright each colour looks: red counts 0.299, and 0.299 * 255 is about
    // 76.
    EXPECT_THAT(pixelAt({100, 100}), IsColor({76, 76, 76, 255}));
}
