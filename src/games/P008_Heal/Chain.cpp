/*
 * Runs the close-up in which the child saws through the link. While the blade touches the marker,
 * each move shifts the marker and an erasing texture to the left, and visitMyFe redraws what is
 * left of the link. initChain has to succeed before the touch handlers run, since they use the
 * nodes it puts in m_chain. The close-up ends through cutChain once the marker reaches the link's
 * left edge, or through leaveChain by the back key.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/RenderTexture.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P008_Heal/P008_Heal.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr Vec2 kChainHint{760, 300};
// strokeChain and liftBlade share this track, so the animation of one takes the place of the
// other's.
constexpr int kStrokeTrack = 1;
constexpr Color4 kClear{0, 0, 0, 0};

/// One stroke takes the marker left and up, by a thousandth of its own place.
Vec2 advanceOf(const Node& marker)
{
    // The step shrinks with the marker: at (500, 300) it is (-0.5, 0.3), so x loses a thousandth
    // of itself each time.
    return Vec2{-marker.getPosition().x, marker.getPosition().y} / 1000;
}

/// Draws the node into the open render texture, shown or not.
void visitNode(Node& node)
{
    // A hidden node would draw nothing, so it is shown just for this call and then put back as it
    // was.
    const bool wasVisible = node.isVisible();
    node.setVisible(true);
    RenderTexture::drawNode(node);
    node.setVisible(wasVisible);
}

void stopSawSounds()
{
    Common::sound.stop("P008:saw");
    Common::sound.stop("P008:iron");
}

} // namespace

void P008_Heal::pickUpSaw()
{
    if (m_saw->record().finished)
        return;
    showInUse(*m_saw);
    pointAt(kChainHint);
}

bool P008_Heal::moveSaw()
{
    // A strip that is flying to a wound has the next close-up.
    const bool arrived =
        isOneCollideWithOne(&m_saw->sprite(), m_fetter) && m_strip->record().state != heal_state::UnderWay;
    return moveToCloseUp(*m_saw, arrived, "game/json/P008_ChainJson.json", layerJsonTag::Chain);
}

bool P008_Heal::initChain()
{
    LayoutParts parts(*m_closeUp.layout());
    m_chain.saw = parts.sprite("saw_1");
    m_chain.link = parts.sprite("fetter_4");
    m_chain.marker = parts.sprite("srcRect");
    m_chain.blade = parts.sprite("dstRect");
    m_chain.sawSkeleton =
        parts.made(ZQSkeletonAnimation::createWithFile("game/skeleton/saw/saw.json", "game/skeleton/saw/saw.atlas"));
    if (!parts.areAllThere() || !initChainTextures())
        return false;
    initWorkSaw();
    return true;
}

void P008_Heal::initWorkSaw()
{
    ZQSprite* saw = m_chain.saw;
    m_chain.sawSkeleton->setPosition(saw->getContentSize().center());
    m_chain.sawSkeleton->playAnimation("aniSaw01", true);
    m_chain.sawSkeleton->setTimeScale(0);
    saw->addChild(m_chain.sawSkeleton);

    // Saved before the saw is moved down, because both the entrance and each release bring it back
    // to this place.
    saw->saveCurrentPosition();
    saw->setPositionY(-200);
    saw->setVisible(false);
    saw->runAction(sequence(delay(0.7f), show(), moveTo(0.5f, saw->getSavedPosition())));
    // The bobbing starts at 1.2 s, just as the entrance ends (0.7 s of waiting and 0.5 s of
    // moving), so the two do not mix.
    saw->runAction(sequence(delay(1.2f), repeat(sequence(moveBy(0.5f, {0, 50}), moveBy(0.5f, {0, -50})), 200)));

    saw->touchPriority = CloseUp::kTouchPriority;
    saw->moveAble = true;
    saw->setOnTouchAble(this, &P008_Heal::workSawOnTouchAble);
    saw->setOnWillMoveTo(this, &P008_Heal::workSawOnTouchMoving);
    saw->setOnTouchEnded(this, &P008_Heal::workSawOnTouchEnded);
}

bool P008_Heal::initChainTextures()
{
    ZQSprite* link = m_chain.link;
    const int width = static_cast<int>(link->getContentSize().width);
    const int height = static_cast<int>(link->getContentSize().height);
    m_chain.cut = RenderTexture::create(2 * width, 2 * height);
    m_chain.whole = RenderTexture::create(width, height);
    m_chain.composite = RenderTexture::create(width, height);
    if (!m_chain.cut || !m_chain.whole || !m_chain.composite)
        return false;

    ZQLayerJson* layout = m_closeUp.layout();
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    m_chain.cut->setPosition({2 * size.width + 20, 10});
    m_chain.cut->setRotation(m_chain.marker->getRotation());
    // With both factors zero, the result is transparent wherever this texture is drawn, whatever
    // it holds itself.
    m_chain.cut->getSprite()->setBlendFunc({BlendFactor::Zero, BlendFactor::Zero});
    m_chain.cut->setVisible(false);
    layout->addChild(m_chain.cut, 20);
    m_chain.whole->setPosition(size.center());
    m_chain.whole->setVisible(false);
    layout->addChild(m_chain.whole, 25);

    // The link goes to the middle of the texture to be drawn into it, and stays there hidden. Its
    // saved position still tells where it belongs in the layout, for the composite and for the
    // left edge.
    link->saveCurrentPosition();
    link->setPosition(size.center());
    m_chain.whole->beginWithClear(kClear);
    visitNode(*link);
    m_chain.whole->end();
    link->setVisible(false);

    // Painted once here, because the regular redrawing starts only when the saw is touched.
    visitMyFe();
    m_chain.composite->setPosition(link->getSavedPosition());
    layout->addChild(m_chain.composite, m_chain.saw->getZOrder() - 1);
    return true;
}

void P008_Heal::visitMyFe()
{
    // Clear, then the whole link, then the eraser: in another order the link would come out uncut.
    m_chain.composite->beginWithClear(kClear);
    visitNode(*m_chain.whole);
    visitNode(*m_chain.cut);
    m_chain.composite->end();
}

void P008_Heal::workSawOnTouchAble()
{
    m_chain.saw->stopAllActions();
    m_chain.isIronSoundDue = true;
    Common::sound.play("P008:saw");
    m_chain.sawSkeleton->setTimeScale(1);
    // A stroke only moves the eraser; this redraws the link while the saw is held.
    schedule(&P008_Heal::visitMyFe);
}

bool P008_Heal::workSawOnTouchMoving()
{
    if (m_saw->record().finished) {
        stopSawSounds();
        return true;
    }
    // Off the marker nothing is cut, and the iron sound becomes due again for the next contact.
    if (!m_chain.marker->getContentRectInWorld().intersects(m_chain.blade->getContentRectInWorld())) {
        liftBlade();
        m_chain.isIronSoundDue = true;
        return true;
    }

    strokeChain();
    // The saved position is the link's centre: at x 500 and 100 wide, the edge is at 450. A marker
    // that starts at 550 gets there after about 200 strokes.
    const float leftEdge = m_chain.link->getSavedPosition().x - m_chain.link->getContentSize().width / 2;
    if (m_chain.marker->getPosition().x > leftEdge)
        return true;
    m_chain.marker->setPositionX(leftEdge);
    cutChain();
    return false;
}

void P008_Heal::strokeChain()
{
    // Taking the flag and clearing it at once makes the sound start once per contact, not on each
    // move.
    if (std::exchange(m_chain.isIronSoundDue, false))
        Common::sound.play("P008:iron");
    m_chain.sawSkeleton->playAnimation("aniSaw02", true, kStrokeTrack);
    m_chain.marker->setPosition(m_chain.marker->getPosition() + advanceOf(*m_chain.marker));
    // The eraser goes by the marker's step, not by one from its own place, so that the two keep
    // together.
    m_chain.cut->setPosition(m_chain.cut->getPosition() + advanceOf(*m_chain.marker));
}

void P008_Heal::liftBlade()
{
    Common::sound.stop("P008:iron");
    m_chain.sawSkeleton->clearSlotTexture("guang1");
    m_chain.sawSkeleton->playAnimation("aniSaw01", true, kStrokeTrack);
}

void P008_Heal::cutChain()
{
    m_chain.saw->setEnabled(false, true);
    finishStepOf(*m_saw, 0.1f);
    m_fetter->setVisible(false);
    stopSawSounds();
    m_closeUp.close();
    // moveToCloseUp hid the tool when the close-up took over.
    m_saw->sprite().setVisible(true);
    // Back in its place at once, unheard: the child let go of the close-up's saw, not of this one.
    m_tools.sendHome(*m_saw, 0, false, false);
    resetToolSpriteGuide();
}

// Undoes what the touch began. The marker and the eraser keep their places, so the next touch goes
// on from the same cut.
void P008_Heal::workSawOnTouchEnded()
{
    m_chain.isIronSoundDue = false;
    stopSawSounds();
    liftBlade();
    m_chain.sawSkeleton->setTimeScale(0);
    unschedule(&P008_Heal::visitMyFe);
    m_chain.saw->restoreSavedPosition(0.2f);
}

// Once cut through, the chain's close-up ends by itself.
void P008_Heal::leaveChain()
{
    if (m_saw->record().finished)
        return;
    stopSawSounds();
    // visitMyFe draws nodes of the close-up's layout, so it has to stop before that is closed.
    unschedule(&P008_Heal::visitMyFe);
    m_closeUp.close();
    // Left at UnderWay, the saw would be hidden by moveToCloseUp on its next drag, and the
    // close-up would not open again.
    m_saw->record().state = heal_state::NotBegun;
    m_saw->sprite().setVisible(true);
    sendHomeAndHint(*m_saw);
}
