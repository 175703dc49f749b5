/*
 * Covers the wounds with plasters and lets the child take them off again. The strip flies to a
 * bare wound, a close-up offers the plasters, and the chosen one becomes the wound's picture. That
 * picture's user tag then goes from kBare through kPlastered and kReadyToComeOff to kComingOff,
 * and decides what a touch does. From flyStripTo until offerStripAgain the strip is locked, and
 * m_lastWound is the wound being treated.
 */
#include "core/page/Bones.h"
#include "engine/actions/Actions.h"
#include "framework/touch/ZQActions.h"
#include "games/P008_Heal/P008_Heal.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

using namespace engine;

namespace {

/// The user tag of a wound's picture.
enum WoundState { kBare, kPlastered, kReadyToComeOff, kComingOff };

constexpr float kStripReach = 20;
constexpr float kSecondsToHeal = 3;

ZQSprite* pictureOf(const Node& wound)
{
    return wound.getChildByTag<ZQSprite>(P008_Heal::kWoundPictureTag);
}

bool isIn(WoundState state, const ZQSprite* picture)
{
    return static_cast<int>(picture->getUserTag()) == state;
}

ZQSprite* addCentred(Node& wound, std::string_view file, int zOrder, int tag)
{
    ZQSprite* sprite = ZQSprite::createOrBlank(file);
    sprite->setPosition(wound.getContentSize().center());
    wound.addChild(sprite, zOrder, tag);
    return sprite;
}

void playFrameAni(ZQSprite* frame)
{
    const float scale = frame->getSavedScale();
    // Three pulses of 0.6 s between two fades of 0.2 s and a pause of 3 s make a round of 5.2 s.
    const ActionRef pulses = repeat(sequence(scaleTo(0.3f, 1.1f * scale), scaleTo(0.3f, scale)), 3);
    frame->runAction(forever(sequence(fadeIn(0.2f), pulses, fadeOut(0.2f), delay(3.f))));
}

} // namespace

void P008_Heal::initDisease(LayoutParts& parts)
{
    m_wounds = parts.startingWith("wound0");
    for (ZQSprite* wound : m_wounds.all()) {
        // The frame lies below the picture and stays hidden until the wound has healed.
        addCentred(*wound, "game/P008/strip/strip10.png", 1, kWoundFrameTag)->setVisible(false);
        ZQSprite* picture = addCentred(*wound, "game/P008/wound.png", 2, kWoundPictureTag);
        picture->setUserTag(kBare);
        picture->noClickMoveEffect();
        picture->moveAble = true;
        picture->setOnClick(this, &P008_Heal::onDiseaseClick);
        // One tap may arrive both as a touch and as a click; the state check in onDiseaseClick
        // lets only the first through.
        picture->setOnTouchAble(this, &P008_Heal::onDiseaseClick);
        picture->setOnWillMoveTo([] { return onDiseaseWillMoveTo(); });
    }
}

bool P008_Heal::moveStrip()
{
    // Wounds that have a plaster are passed over, so none is counted twice.
    ZQSprite* hit = m_wounds.firstWhere([this](ZQSprite& wound) {
        return isOneCollideWithOne(m_strip->sprite().getWorldPosition(), &wound, true, kStripReach, kStripReach) &&
               isIn(kBare, pictureOf(wound));
    });
    if (hit)
        flyStripTo(hit);
    // The strip follows the finger until it hits a wound; from then on its own actions move it.
    return !hit;
}

void P008_Heal::flyStripTo(ZQSprite* wound)
{
    stopPointing();
    // This also keeps moveSaw from opening its close-up while the strip flies.
    m_strip->record().state = heal_state::UnderWay;
    m_lastWound = wound;
    // Locked by this flag, because any tool that gets home enables the whole page.
    m_tools.lock(*m_strip, true);
    m_strip->sprite().runAction(
        sequence(delay(0.1f), moveTo(0.3f, wound->getPosition()),
                 spawn(scaleTo(0.2f, 0.4f * m_strip->sprite().getSavedScale()), rotateBy(0.2f, 90))));
    // Runs on the page: the idle hint may stop the strip's own actions.
    runAction(after(0.7f, [this] { showAidListDialog(); }));
}

void P008_Heal::showAidListDialog()
{
    if (showDialog("game/json/P008_CutNurse.json", layerJsonTag::Plasters))
        return;
    // Without this, a close-up that fails to open would leave the strip locked at the wound.
    m_tools.sendHome(*m_strip, 0);
    offerStripAgain();
}

bool P008_Heal::initNurseCut()
{
    LayoutParts parts(*m_closeUp.layout());
    m_closeUp.setOnCloseButton([this] { onCloseButtonClick(); });
    for (ZQSprite* plaster : parts.startingWith("strip").all()) {
        // Plasters hidden in the layout get no click handler.
        if (plaster->isVisible())
            m_closeUp.setOnClick(plaster, [this, plaster] { onAidChoose(plaster); });
    }
    return parts.areAllThere();
}

void P008_Heal::onAidChoose(const ZQSprite* plaster)
{
    Common::sound.play("P008:bandaid_8");
    ZQSprite* picture = pictureOf(*m_lastWound);
    picture->loadSpriteTexture(plaster->getSpriteFileName(), false);
    picture->loadSpriteTextureRemoveSuffix("_", false);
    picture->setUserTag(kPlastered);
    // The frame below waits just as long, so it appears when the plaster may be taken off.
    picture->runAction(sequence(delay(kSecondsToHeal), ZQActionSetUserTag::create(kReadyToComeOff)));
    auto* frame = m_lastWound->getChildByTag<ZQSprite>(kWoundFrameTag);
    frame->runAction(sequence(delay(kSecondsToHeal), show(), call([frame] { playFrameAni(frame); })));
    ++m_plasteredCount;
    // Comes before offerStripAgain, which resets the state only of an unfinished record.
    finishCure();

    m_tools.sendHome(*m_strip, 0, false, false);
    offerStripAgain();
    m_closeUp.close();
}

void P008_Heal::onCloseButtonClick()
{
    if (!ZQUtils::canClick(500))
        return;
    m_closeUp.close();
    Common::sound.play("general:close");
    // Nothing was chosen, so the wound stays bare and can be hit again.
    m_tools.sendHome(*m_strip, 0);
    offerStripAgain();
}

void P008_Heal::offerStripAgain()
{
    constexpr float kSecondsToGrow = 0.5f;
    if (MedicalRecord& record = m_strip->record(); !record.finished)
        record.state = heal_state::NotBegun;
    m_strip->sprite().setScale(0.5f);
    m_strip->sprite().restoreSavedScale(kSecondsToGrow);
    // The lock ends with the growing, so the strip cannot be picked up while it is still small.
    runAction(after(kSecondsToGrow, [this] { m_tools.lock(*m_strip, false); }));
}

void P008_Heal::finishCure()
{
    // With three wounds, the third plaster finishes the step; taking plasters off is not needed
    // for it.
    if (m_plasteredCount == m_strip->record().count)
        finishStepOf(*m_strip, 0.8f);
}

void P008_Heal::onDiseaseClick(ZQSprite* picture)
{
    if (!isIn(kReadyToComeOff, picture))
        return;
    picture->setUserTag(kComingOff);
    Node* wound = picture->getParent();
    wound->stopAllActions();
    // updatePoint would otherwise pull the wound back to its bone on each update and spoil the
    // flight.
    m_wounds.remove(wound);
    wound->runAction(sequence(delay(0.2f), moveTo(0.3f, {wound->getPosition().x, -100}), hide()));
    Common::sound.play("general:bandaid_2");
}
