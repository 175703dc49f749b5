/*
 * Lets the child fill two cavities, one after the other. Moving the tool's tip onto a cavity opens
 * a close-up, where the finger rubs the decay out of a render texture while a timed check measures
 * how much is gone. Once enough is gone the close-up shuts, the cavity's marker is hidden and the
 * tool goes home. A visible marker means a cavity still to be filled, and `m_chosenCavity` carries
 * the choice from the move to the end of the close-up.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "games/P001_Heal/P001_Heal.h"
#include "games/common/Drawing.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kUpperMarkerTag = 10;
constexpr int kLowerMarkerTag = 60;
constexpr int kNozzleTag = 99;
constexpr int kParticlesTag = 100;
constexpr int kFilledToothZOrder = 99999;
constexpr float kSecondsBetweenChecks = 0.08f;
constexpr float kShareToRubAway = 0.95f;

} // namespace

void P001_Heal::initFilling(LayoutParts& parts)
{
    m_fillingTip = parts.sprite("fillingRect");
    // Each entry holds the tooth, its marker, the offset of the target point from the tooth's
    // centre, and the seconds to wait before the close-up.
    m_cavities = {{
        {parts.sprite("tooth01"), parts.child(m_jsonLayer, kUpperMarkerTag), {0, 5}, 0.2f},
        {parts.sprite("tooth06"), parts.child(m_jsonLayer, kLowerMarkerTag), {-10, 5}, 0.3f},
    }};
}

void P001_Heal::pointAtCavity() const
{
    for (const Cavity& cavity : m_cavities) {
        if (cavity.marker->isVisible())
            return pointAtMiddleOf(cavity.marker);
    }
}

// False while a filling is under way and at the move that begins one, true otherwise.
bool P001_Heal::moveFillingTool()
{
    if (m_fillingTool->isUnderWay())
        return false;
    const auto reached = std::ranges::find_if(m_cavities, [this](const Cavity& cavity) {
        // In world space: a tooth centred on (200, 300) with the offset (-10, 5) is reached when
        // the tip's rectangle contains (190, 305).
        const Vec2 point = cavity.tooth->getContentRectInWorld().center() + cavity.offset;
        return cavity.marker->isVisible() && m_fillingTip->getContentRectInWorld().contains(point);
    });
    if (reached == m_cavities.end() || !m_fillingTool->sprite().isEnabled())
        return true;

    // This points at the element itself, so `m_cavities` must not be refilled before the filling
    // ends.
    m_chosenCavity = &*reached;
    // Set before the delay, so that further moves during it return early and open no second
    // close-up.
    m_fillingTool->record().state = heal_state::UnderWay;
    m_fillingTool->sprite().setEnabled(false, true);
    stopPointing();
    runAction(after(reached->closeUpDelay, [this] { showFillingDialog(); }));
    return false;
}

void P001_Heal::showFillingDialog()
{
    // The order counts: `initCavityCloseUp` looks for its parts in the layout that `load` has
    // brought in.
    if (!m_closeUp.load("game/json/P001_ToothCavityJson.json") || !initCavityCloseUp()) {
        // A damaged close-up must not keep the child from the medal.
        m_chosenCavity->marker->setVisible(false);
        return endFilling();
    }
    m_closeUp.setOnCloseButton([this] { onCloseButtonClick(); });

    ZQLayerJson* layout = m_closeUp.layout();
    // The layout has to follow the finger without moving itself. `setOnMoving` makes it movable,
    // which is read on entering the scene, so this comes before `show`.
    layout->moveX = layout->moveY = false;
    layout->setOnTouchAble(this, &P001_Heal::aaTouchAble);
    layout->setOnMoving(this, &P001_Heal::aaWillMoveTo);
    layout->setOnTouchEnded(this, &P001_Heal::aaTouchEnded);
    m_closeUp.show(*this);
    schedule(&P001_Heal::jianceUpdate, kSecondsBetweenChecks);
}

bool P001_Heal::initCavityCloseUp()
{
    LayoutParts parts(*m_closeUp.layout());
    ZQSprite* decay = parts.sprite("fillingtool02");
    ZQSprite* nozzle = parts.child(m_closeUp.layout(), kNozzleTag);
    m_filledTooth = parts.sprite("tooth");
    m_eraser = parts.made(ZQSprite::create("game/P001/dot.png"));
    m_fillingParticles = parts.made(ParticleSystem::create("particles/BuYa.plist"));
    if (!parts.areAllThere() || !initRender(*decay))
        return false;

    m_filledTooth->setVisible(false);
    m_fillingParticles->setPosition({5, nozzle->getContentSize().height});
    m_fillingParticles->setRotation(30);
    m_fillingParticles->stop();
    nozzle->addChild(m_fillingParticles, 0, kParticlesTag);
    return true;
}

// A copy of the decay's picture takes its place, and the eraser is drawn into that.
bool P001_Heal::initRender(ZQSprite& decay)
{
    const Size size = decay.getContentSize();
    m_decay = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!m_decay)
        return false;
    // Taken while the decay is still in its place in the layout; it is moved and removed below.
    m_cavityRect = decay.getContentRectInWorld();
    m_decay->setPosition(decay.getPosition());
    m_closeUp.layout()->addChild(m_decay, decay.getZOrder());

    // Now in the texture's own space: a 120 by 80 picture goes to (60, 40), which fills the
    // texture if its anchor is the centre.
    decay.setPosition(size.center());
    redraw(*m_decay, {&decay});
    decay.removeFromParent();

    m_eraser->setBlendFunc(kBlendErase);
    // Hidden in the scene; `visitEraser` draws it into the texture.
    m_eraser->setVisible(false);
    m_decay->addChild(m_eraser);
    return true;
}

void P001_Heal::aaTouchAble(const Touch& touch)
{
    if (!m_closeUp.isOpen() || !isInFillingLayer(touch.location))
        return;
    // Placed before the drawing is scheduled, so that the first stroke falls under the finger and
    // not where the last one ended.
    placeEraser(touch.location);
    // Drawing is scheduled apart from the moves, so it goes on while the finger rests. A touch
    // that begins outside never gets here, and dragging it inside only moves the eraser.
    schedule(&P001_Heal::visitEraser);
    m_fillingParticles->restart();
    Common::sound.play("P001:fillings");
}

void P001_Heal::aaWillMoveTo(ZQTouchEvent& event)
{
    // Outside the area the eraser stays at its last place inside.
    if (isInFillingLayer(event.touch.location))
        placeEraser(event.touch.location);
}

void P001_Heal::placeEraser(Vec2 finger)
{
    m_eraser->setPosition(m_decay->getSprite()->convertToNodeSpace(finger));
}

void P001_Heal::visitEraser()
{
    drawInto(*m_decay, *m_eraser);
}

void P001_Heal::aaTouchEnded()
{
    unschedule(&P001_Heal::visitEraser);
    m_fillingParticles->stop();
    Common::sound.stop("P001:fillings");
}

bool P001_Heal::jianceImage()
{
    const Image image = m_decay->readImage();
    // A pixel counts when red, green and blue are all 0; alpha is not looked at.
    const auto rubbedAway =
        std::ranges::count_if(image.pixels(), [](Color4 pixel) { return (pixel.r | pixel.g | pixel.b) == 0; });
    // The share is of the whole picture: at 100 by 100 pixels, 9500 must be gone.
    if (static_cast<float>(rubbedAway) / static_cast<float>(image.pixels().size()) < kShareToRubAway)
        return false;
    m_filledTooth->setVisible(true);
    m_filledTooth->setZOrder(kFilledToothZOrder);
    return true;
}

void P001_Heal::jianceUpdate()
{
    if (!jianceImage())
        return;
    // The finger may still be down when the share is reached, so the drawing, particles and sound
    // are stopped here without waiting for its release.
    aaTouchEnded();
    m_closeUp.close();
    resetToolSpriteGuide();
    // Hidden before `endFilling`, which goes by the markers to tell whether a cavity is left.
    m_chosenCavity->marker->setVisible(false);
    endFilling();
}

void P001_Heal::endFilling()
{
    unschedule(&P001_Heal::jianceUpdate);
    m_tools.sendHome(*m_fillingTool);
    // After the first cavity one marker is still visible, so the state returns to `NotBegun` and
    // the tool can reach the other; after the second none is, and the tool is finished.
    if (std::ranges::none_of(m_cavities, [](const Cavity& cavity) { return cavity.marker->isVisible(); }))
        finishTool(*m_fillingTool, 0.5f);
    else
        m_fillingTool->record().state = heal_state::NotBegun;
}
