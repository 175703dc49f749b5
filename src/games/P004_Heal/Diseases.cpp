/*
 * Collects the ear's ailments from the layout and keeps most of them hidden until showDisease
 * reveals them. The medical records must exist first, since their counts say how many numbered
 * sprites to look for. It also prepares the layer through which the cream is rubbed in, whose
 * handlers rely on its saved position.
 */
#include "engine/actions/Actions.h"
#include "games/P004_Heal/P004_Heal.h"
#include "games/common/LayoutParts.h"

#include <string>

using namespace engine;

namespace {

std::string numbered(std::string_view stem, int index)
{
    return std::string(stem) + std::to_string(index);
}

} // namespace

bool P004_Heal::initDisease(LayoutParts& parts)
{
    m_bacteriaLayer = parts.node("layer_bacteria");
    for (int i = 0; i < findMedicalRecord(kSterilizing)->count; ++i)
        m_bacteria.add(parts.sprite(numbered("bacteria_", i)));
    for (int i = 0; i < findMedicalRecord(kApplyMedicine)->count; ++i) {
        // A spot and its pair are added in the same round and so share an index: "frostbite_2"
        // goes with "frostbite_2_0".
        m_frostbites.add(parts.sprite(numbered("frostbite_", i)));
        m_frostbitePairs.add(parts.sprite(numbered("frostbite_", i) + "_0"));
    }
    for (int i = 0; i < findMedicalRecord(kRemoveWax)->count; ++i)
        m_wax.add(parts.sprite(numbered("wax_", i)));
    m_inflammation = parts.sprite("inflammation");
    m_cream = parts.sprite("cream");
    m_creamLayer = parts.node<ZQLayer>("cream_layer");
    m_earInsect = parts.sprite("earbug");
    // Has to come before the lines below, which use the nodes without testing them.
    if (!parts.areAllThere())
        return false;

    // The bacteria are seen only by their glow, and only in the lamp's light.
    for (ZQSprite* bacterium : m_bacteria.all()) {
        bacterium->initWithFile("base/none.png");
        addParticleEffect("particles/firefly.plist", {0, 0}, bacterium);
    }
    for (ZQSprite* spot : m_frostbites.all())
        spot->setVisible(false);
    for (ZQSprite* piece : m_wax.all())
        piece->setVisible(false);
    m_inflammation->setVisible(false);
    m_cream->setVisible(false);
    // The anchor setting affects where the layer is drawn, so it comes before the position is
    // saved. creamOnMoving returns the layer to that position during a drag.
    m_creamLayer->setIgnoreAnchorPointForPosition(false);
    m_creamLayer->saveCurrentPosition();
    m_creamLayer->noClickMoveEffect();
    // Lets a touch on the layer go on to what lies beneath it.
    m_creamLayer->swallowTouches = false;
    m_creamLayer->setOnTouchAble(this, &P004_Heal::creamOnTouchAble);
    m_creamLayer->setOnMoving(this, &P004_Heal::creamOnMoving);
    m_creamLayer->setOnMoveEnded(this, &P004_Heal::creamOnMoveEnded);
    m_earInsect->setVisible(false);
    return true;
}

void P004_Heal::showDisease()
{
    m_sceneJson->find("ear_bigger")->setVisible(true);
    for (ZQSprite* spot : m_frostbites.all())
        spot->setVisible(true);
    for (ZQSprite* piece : m_wax.all())
        piece->setVisible(true);
    m_inflammation->setVisible(true);
    // Unlike the others, the insect may be gone by the time this runs.
    if (!m_earInsect)
        return;
    m_earInsect->setVisible(true);
    // It peeps out of the ear, and slips back in.
    m_earInsect->runAction(forever(sequence(moveBy(1, {0, 5}), delay(0.3f), moveBy(1, {0, -5}),
                                            spawn(scaleTo(0.5f, 0), moveBy(0.5f, {-20, -20})), delay(0.8f),
                                            spawn(scaleTo(0.5f, 0.6f), moveBy(0.5f, {20, 20})))));
}
