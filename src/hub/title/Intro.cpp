/*
 * Brings the parts of the title screen in one after another, or all at once when the screen is
 * touched. onEnterTransitionDidFinish starts a timed sequence on the layer; onTouchBegan stops it
 * and calls the show methods itself behind a white flash. A touch can come when some parts are
 * already there, so the methods tell by an animation's name, a node's visibility, a tag or m_nurse
 * what has been started. The last step turns the layer's touches off, which ends the chance to
 * skip.
 */
#include "core/nurse/DressModel.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "framework/touch/ZQButton.h"
#include "hub/title/Welcome.h"
#include "services/Common.h"
#include "services/ui/VDCallBackBlock.h"
#include "utils/ZQUtils.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kFrontZOrder = 100;
/// The layer's tag once the nurse has spoken.
constexpr int kGreetedTag = 1;
constexpr float kEntranceSeconds = 0.5f;
constexpr float kGroupDistance = 1000;
constexpr float kNurseDistance = 500;
constexpr Vec2 kNurseAboveMarker{0, 280};

/// Saves the node's place and puts it aside; the action brings it back.
ActionRef entrance(ZQLayer& node, float fromX)
{
    // Must not be called again while the node is still aside: with fromX -1000, a second call
    // would save -1000 as its place and put it at -2000.
    node.saveCurrentPosition();
    node.setPosition(node.getSavedPosition() + Vec2{fromX, 0});
    node.setVisible(true);
    return moveTo(kEntranceSeconds, node.getSavedPosition());
}

void launchButterfly(ZQSkeletonAnimation& butterfly, std::string_view skin, std::vector<ActionRef> curve)
{
    butterfly.setSkin(skin);
    butterfly.setScale(0.7f);
    butterfly.playAnimation("aniIdle", true);
    butterfly.runAction(sequence(show(), fadeIn(0.2f)));
    butterfly.setZOrder(kFrontZOrder);
    // Runs alongside the fade-in above, so the butterfly is already flying while it appears.
    butterfly.runAction(forever(sequence(std::move(curve))));
}

} // namespace

void Welcome::onEnterTransitionDidFinish()
{
    ZQLayer::onEnterTransitionDidFinish();
    // Each wait counts from the step before: leaves at 0 s, animals at 0.7, headline at 1.2,
    // monkey at 2.1, nurse at 2.6, and the buttons and butterflies at 3.1.
    runAction(sequence(call([this] { onShowLeafs(); }), after(0.7f, [this] { onShowAnimals(); }),
                       after(0.5f, [this] { onShowHeadline(); }), after(0.9f, [this] { onShowMonkey(); }),
                       after(0.5f, [this] { onShowNurse(); }), after(0.5f, [this] {
                           onShowPlayButton();
                           onShowButterfly();
                           onShowOtherButton();
                       })));
    ZQUtils::log("onEnterTransitionDidFinish", "removeUnusedTextures...");
    shared<TextureCache>().purgeUnused();
}

bool Welcome::onTouchBegan(const Touch& /*touch*/)
{
    // Starts fully white, so that the parts appearing at once below are covered, and clears within
    // a second.
    ColorLayer* flash = ColorLayer::create({255, 255, 255, 255});
    addChild(flash, kFrontZOrder);
    flash->runAction(sequence(fadeOut(1.f), hide()));

    // Without this the remaining steps would still come: onShowAnimals would push the groups aside
    // again, and onShowNurse would add a second nurse. Only the layer's own actions stop; parts
    // that are moving go on.
    stopAllActions();
    onShowLeafs();
    onShowAnimals2();
    onShowHeadline();
    onShowMonkey();
    onShowNurse2();
    onShowPlayButton();
    onShowButterfly();
    onShowOtherButton();
    return true;
}

void Welcome::onShowLeafs()
{
    ZQSkeletonAnimation* leaves = m_layout->getSubSkeletonByKey("leafs");
    // A touch after the first step finds the leaves playing and leaves them alone.
    if (leaves && leaves->getPlayingAnimationName() != "animation")
        leaves->playAnimation("animation", false);
}

void Welcome::onShowAnimals()
{
    if (ZQLayer* left = m_layout->getSubLayerByKey("leftLayer"))
        left->runAction(entrance(*left, -kGroupDistance));
    if (ZQLayer* right = m_layout->getSubLayerByKey("rightLayer"))
        right->runAction(entrance(*right, kGroupDistance));
}

void Welcome::onShowAnimals2()
{
    // Leaves positions alone: groups whose entrance has begun go on sliding, and the others simply
    // appear in their laid-out place.
    for (const std::string_view name : {"leftLayer", "rightLayer"}) {
        if (ZQLayer* group = m_layout->getSubLayerByKey(name))
            group->setVisible(true);
    }
}

void Welcome::onShowHeadline()
{
    ZQSkeletonAnimation* headline = m_layout->getSubSkeletonByKey("headline");
    // Being visible is the sign that it was shown before, so the layout has to start with the
    // headline hidden. The monkey works the same way.
    if (!headline || headline->isVisible())
        return;
    headline->setVisible(true);
    headline->playAnimation("aniIn", false);
    headline->update(0); // Or the finished logo would show for a frame.
    headline->runAction(sequence(delay(0.5f), VDCallBackBlock::create([] { Common::sound.play("start:logo"); })));
    headline->setOnSkeletonCompleted(this, &Welcome::onHeadlineSkeletonCompleted);
}

void Welcome::onShowMonkey()
{
    ZQSkeletonAnimation* monkey = m_layout->getSubSkeletonByKey("monkey");
    if (!monkey || monkey->isVisible())
        return;
    // The entrance plays once; its end leads through onMonkeyCompleted to the endless loop.
    monkey->setOnSkeletonCompleted(this, &Welcome::onMonkeyCompleted);
    monkey->setVisible(true);
    monkey->playAnimation("aniIn", false);
    // Applies the start of the entrance at once, for the same reason as with the headline.
    monkey->update(0);
}

void Welcome::onMonkeyCompleted(ZQSkeletonAnimation* monkey, int /*track*/)
{
    monkey->playAnimation("aniLoop", true);
}

void Welcome::addNurse()
{
    // The skeleton in the layout serves as a marker for the nurse's parent, place, size and depth.
    // Without it m_nurse stays unset, which both callers check.
    const Node* marker = m_layout->getSubSkeletonByKey("nurse");
    if (!marker)
        return;
    m_nurse = DressModel::create();
    m_nurse->setPosition(marker->getPosition() + kNurseAboveMarker);
    // Drops the sign, so a marker mirrored with -0.8 gives a nurse scaled by 0.8 and not mirrored.
    m_nurse->setScaleX(std::abs(marker->getScaleX()));
    m_nurse->setScaleY(marker->getScaleY());
    marker->getParent()->addChild(m_nurse, marker->getZOrder());
}

void Welcome::onShowNurse()
{
    addNurse();
    if (m_nurse)
        m_nurse->runAction(sequence(entrance(*m_nurse, kNurseDistance), call([this] { onPlayNurseAni(); })));
}

void Welcome::onShowNurse2()
{
    // One who is on her way in walks on, and speaks when she is there.
    if (m_nurse)
        return;
    addNurse();
    if (!m_nurse)
        return;
    m_nurse->saveCurrentPosition();
    m_nurse->runAction(sequence(show(), call([this] { onPlayNurseAni(); })));
}

void Welcome::onPlayNurseAni()
{
    // The layer's tag records the greeting, so a second call neither repeats the sound nor starts
    // the timers again.
    if (getTag() == kGreetedTag)
        return;
    setTag(kGreetedTag);
    Common::sound.play("start:start_nurse");
    Node* marker = m_layout->getSubSkeletonByKey("nurse");
    // Two separate actions, both counted from now: she talks from 1 s and goes idle at 2.2 s, so
    // she talks for 1.2 s. They run on the marker, where the layer's stopAllActions does not reach
    // them.
    marker->runAction(after(1.f, [this] { onPlayNurseTalkAni(); }));
    marker->runAction(after(2.2f, [this] { onPlayNurseIdle(); }));
}

void Welcome::onPlayNurseTalkAni()
{
    m_nurse->onPlayNurseTalkAni();
}

void Welcome::onPlayNurseIdle()
{
    m_nurse->onPlayNurseIdle();
}

void Welcome::onShowPlayButton()
{
    ZQButton* button = m_layout->getSubButtonByKey("playButton");
    button->setOnClick(this, &Welcome::onClickPlayButton);
    button->addTouchDelegate();
    // The tag tells that the entrance below has begun; a second call must not shrink the button to
    // 0 again.
    if (button->getTag() == kPlayTag)
        return;
    button->setTag(kPlayTag);
    // Stays off while the button grows; onSetPlayEnable turns it on at the end.
    button->setEnabled(false);
    // The middle of the visible area is a world position, while a node's position counts in its
    // parent's space.
    button->setPosition(button->getParent()->convertToNodeSpace(m_visibleOrigin + m_visibleSize.center()));
    button->setScale(0);
    button->runAction(sequence(spawn(show(), fadeIn(kEntranceSeconds), scaleTo(kEntranceSeconds, 0.7f)),
                               call([button] { onSetPlayEnable(button); })));
}

void Welcome::onSetPlayEnable(ZQButton* button)
{
    button->setEnabled(true, true);
    button->stopAllActions();
    button->setVisible(true);
    // Pulses about the 0.7 at which the entrance ended, up to 0.8 and down to 0.6, one second each
    // way.
    button->runAction(forever(sequence(scaleTo(1.f, 0.8f), scaleTo(1.f, 0.6f))));
}

void Welcome::onShowButterfly()
{
    auto curves = ZQUtils::readBezierActionPlist("game/commond/butterfly.plist", 2.f, false);
    // Each butterfly takes a curve of its own, indexes 0 and 1 below; with fewer than two curves
    // neither flies.
    if (curves.size() < 2)
        return;
    if (ZQSkeletonAnimation* butterfly = m_layout->getSubSkeletonByKey("butterfly01"))
        launchButterfly(*butterfly, "a", std::move(curves[0]));
    ZQSkeletonAnimation* mirrored = m_layout->getSubSkeletonByKey("butterfly02");
    if (!mirrored)
        return;
    launchButterfly(*mirrored, "b", std::move(curves[1]));
    mirrored->setRotationY(180);
}
