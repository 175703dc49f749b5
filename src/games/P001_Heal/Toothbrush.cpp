/*
 * Brushes the stains off the teeth and then has the lion rinse. Each drag step fades the stains
 * under the bristles, with foam, bubbles and a sound, until m_stainsCleaned reaches the number of
 * stains. finishBrushing then sends the brush home and leads to washOut, whose animation, once
 * completed, brings onlionSkeletonCompleted to washOver. Only there are the tick shown and the
 * step reported.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P001_Heal/P001_Heal.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "games/common/Rubbing.h"
#include "games/common/Steps.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kFoamTag = 99;
constexpr int kThinFoam = 99;
constexpr int kRenewedFoam = 200;
constexpr int kFadePerStroke = 6;
constexpr int kStainGoneAt = 50;
/// Plus the stain's index.
constexpr int kFirstBubblesTag = 1000;
constexpr int kMillisecondsBetweenBubbles = 99;

Rect bristlesOf(ZQSprite& brush)
{
    const Rect whole = brush.getContentRectInWorld();
    // A box 50 wide and 40 high, 10 below the top edge. For a brush whose left is 400 and top 500
    // it spans x 425 to 475 and y 450 to 490.
    return {whole.x + 25, whole.top() - 50, 50, 40};
}

void addBubbles(Node& layout, const Node& stain, int tag)
{
    ParticleSystem* bubbles = ParticleSystem::create("particles/bubble1.plist");
    if (!bubbles)
        return;
    bubbles->setSpace(ParticleSystem::Space::Emitter);
    bubbles->setPosition(stain.getPosition());
    bubbles->setAutoRemove(true);
    layout.addChild(bubbles, stain.getZOrder() + 10, tag);
}

std::vector<ParticleSystem*> bubblesIn(const Node& layout)
{
    // Gathered in a list of their own, so that callers do not walk the layout's children while
    // acting on them.
    std::vector<ParticleSystem*> found;
    for (Node* child : layout.getChildren()) {
        if (auto* bubbles = dynamic_cast<ParticleSystem*>(child); bubbles && child->getTag() >= kFirstBubblesTag)
            found.push_back(bubbles);
    }
    return found;
}

} // namespace

void P001_Heal::initToothbrush(LayoutParts& parts)
{
    inittoothdont(parts);
    m_water = parts.sprite("water");
    m_foam = parts.child(&m_toothbrush->sprite(), kFoamTag);
    // A missing foam is passed over here, and the check at the end of initTools then stops the
    // setup.
    if (m_foam)
        m_foam->setVisible(false);
}

void P001_Heal::inittoothdont(LayoutParts& parts)
{
    m_stains = parts.endingWith("dont");
}

void P001_Heal::startToothbrush()
{
    m_foam->setVisible(true);
    m_foam->setOpacity(255);
    // The sound is held back until the bristles first touch a stain.
    m_isBrushSoundPending = true;
    pointAtMiddleOf(m_stains.lastVisible());
}

bool P001_Heal::moveToothbrush()
{
    if (!m_toothbrush->sprite().isEnabled())
        return false;
    const Rect bristles = bristlesOf(m_toothbrush->sprite());
    // One move may brush several stains at once. Hidden ones are clean and are passed over, so
    // none is counted twice.
    for (int index = 0; index < m_stains.size(); ++index) {
        ZQSprite* stain = m_stains.at(index);
        if (stain->isVisible() && bristles.intersects(stain->getContentRectInWorld()))
            brushStain(index);
    }
    if (m_stainsCleaned < m_stains.size())
        return true;
    finishBrushing();
    return false;
}

void P001_Heal::brushStain(int index)
{
    ZQSprite& stain = *m_stains.at(index);
    // The foam starts at 255 and loses 1 a stroke; once it is down to about 99 it jumps back to
    // 200, so it does not vanish during long brushing.
    if (fadeByRubbing(*m_foam, 1, kThinFoam))
        m_foam->setOpacity(kRenewedFoam);
    if (std::exchange(m_isBrushSoundPending, false))
        Common::sound.play("P001:toothbrush_1_2");
    stopPointing();
    if (m_effects.allows(kMillisecondsBetweenBubbles))
        addBubbles(*m_jsonLayer, stain, kFirstBubblesTag + index);

    m_toothbrush->record().state = heal_state::UnderWay;
    // A stain that starts at 255 takes some 35 strokes, as (255 - 50) / 6 is a little over 34.
    if (fadeByRubbing(stain, kFadePerStroke, kStainGoneAt)) {
        stain.setVisible(false);
        ++m_stainsCleaned;
    }
}

// The step counts only after the rinse.
void P001_Heal::finishBrushing()
{
    finishStep(*this, m_toothbrush->record(), 0.5f, [this] { washOut(); });
    stopFoaming();
    for (ParticleSystem* bubbles : bubblesIn(*m_jsonLayer))
        bubbles->runAction(sequence(delay(0.5f), hide()));
    m_tools.sendHome(*m_toothbrush);
    resetToolSpriteGuide();
    m_toothbrush->sprite().loadSpriteTextureRemoveSuffix("_");
}

void P001_Heal::stopFoaming()
{
    m_isBrushSoundPending = false;
    Common::sound.stop("P001:toothbrush_1_2");
    m_foam->setVisible(false);
    for (ParticleSystem* bubbles : bubblesIn(*m_jsonLayer))
        bubbles->stop();
}

void P001_Heal::releaseToothbrush()
{
    // Foam and sound end with every release, but after finishBrushing the brush is already on its
    // way home and must not be sent again.
    stopFoaming();
    if (m_toothbrush->record().finished)
        return;
    m_tools.sendHome(*m_toothbrush);
    resetToolSpriteGuide();
}

void P001_Heal::washOut()
{
    m_jaw->setVisible(false);
    // With aniWash playing, isMouthOpen is false and the tools are refused until washOver returns
    // to aniUp.
    m_face->playAnimation("aniWash", false);
    Common::sound.play("P001:sneeze_1");
    // The water shows after 0.9 seconds, stands for 1 and falls for 1, so 2.9 in all. washOver
    // waits for the animation, not for this.
    m_water->runAction(sequence(delay(0.9f), show(), delay(1.f), moveBy(1.f, {0, -700})));
}

void P001_Heal::washOver()
{
    m_jaw->setVisible(true);
    m_face->playAnimation("aniUp", true);
    m_tools.showTick(*m_toothbrush);
    oneStepFinished();
}
