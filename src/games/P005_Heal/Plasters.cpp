/*
 * Covers the wounds by way of a picker: dragging the plaster tool over a bare wound opens it, and
 * the strip clicked there is laid on that wound. onTreatingWound hides the wound, keeps its index
 * in m_currentWound and marks the step UnderWay; woundplastOnClick then either undoes this on
 * close or starts the plaster's animation, which ends in treatingWoundEnd. One click handler
 * serves strips, close button and laid plasters, and branches on the string stored in the node.
 */
#include "engine/actions/Actions.h"
#include "framework/layout/ZQLayerJson.h"
#include "games/P005_Heal/P005_Heal.h"
#include "services/Common.h"
#include "services/ui/VDModalDialog.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kStrips = 9;
// The strips must stay ahead of the dialog in priority, or the dialog would take the touches meant
// for them.
constexpr int kPickerPriority = -130;
constexpr int kDialogPriority = -129;
constexpr int kDialogZOrder = 129;
// Wounds tagged 0 to 3 are paired with tooth_0 to tooth_3; a wound with a higher tag has no tooth
// to wait for.
constexpr int kTeeth = 4;

std::string whatItIs(const Node* node)
{
    const auto* what = const_cast<Node*>(node)->getUserData<std::string>();
    return what ? *what : std::string();
}

} // namespace

bool P005_Heal::initWoundplast()
{
    if (!m_picker.load(kPicker, 0.9f))
        return false;
    ZQLayerJson* picker = m_picker.layout();
    // In the page from the start, closed; its dialog takes what its strips do not.
    m_picker.dialog()->setNewTouchPriority(kDialogPriority);
    m_picker.addTo(*this, kDialogZOrder);

    // Collected over all ten nodes, so one missing strip does not stop the others from being
    // wired, yet still makes the function return false.
    bool isWhole = true;
    const auto offer = [&](const std::string& name, std::string what, bool isPressed) {
        auto* node = picker->tryFind<ZQSprite>(name);
        isWhole &= node != nullptr;
        if (!node)
            return;
        m_picker.setOnClick(node, [this, node] { woundplastOnClick(node); });
        if (isPressed)
            node->defaultClickMoveEffect();
        else
            node->noClickMoveEffect();
        node->touchPriority = kPickerPriority;
        node->setUserData(std::move(what));
    };
    for (int i = 0; i < kStrips; ++i)
        offer(fmt::format("band_{}", i), "band", false);
    offer("button_close", "close", true);
    // The back key closes the picker as its button does, and never leaves the game from it.
    if (auto* close = picker->tryFind<ZQSprite>("button_close"))
        m_picker.setOnBackKey([this, close] { woundplastOnClick(close); });
    return isWhole;
}

void P005_Heal::onTreatingWound()
{
    MedicalRecord& step = record(Kind::Plaster);
    // The picker that has just been closed is still fading away: a wound reached now would find it showing.
    if (step.state == heal_state::UnderWay || m_picker.dialog()->isVisible())
        return;
    ZQSprite* plasterTool = tool(Kind::Plaster);
    const Vec2 middle = plasterTool->getContentRectInWorld().center();
    for (const auto& wound : m_woundNodes) {
        const int index = wound->getTag();
        const auto* tooth = index < kTeeth ? m_sceneJson->tryFind<ZQSprite>(fmt::format("tooth_{}", index)) : nullptr;
        // Wound 2 is refused while tooth_2 is visible; for wound 4 the tooth pointer is null and
        // that test drops out.
        if (!wound->isVisible() || (tooth && tooth->isVisible()) || !isOneCollideWithOne(middle, wound, true, 5, 5))
            continue;
        stopTipArrow();
        // A hidden wound is passed over by this loop; closing the picker shows it again, while
        // choosing a strip leaves it hidden under the plaster.
        wound->setVisible(false);
        m_currentWound = index;
        setToolsEnabled(false);
        plasterTool->setScale(0);
        plasterTool->restoreSavedPosition();
        m_picker.show(*this);
        // UnderWay also keeps endToolUse from sending the tool home when the finger is lifted with
        // the picker open.
        step.state = heal_state::UnderWay;
        return;
    }
}

void P005_Heal::woundplastOnClick(ZQSprite* node)
{
    const std::string what = whatItIs(node);
    if (what == "remove") {
        Common::sound.play("general:bandaid_2");
        node->setUserTag(kDone);
        // Disabled before the animation starts, so that a second click cannot start it again.
        node->setEnabled(false);
        node->runAction(sequence(moveTo(1, {node->getPosition().x, 150}), fadeOut(0.5f), removeSelf()));
        return;
    }
    ZQSprite* plasterTool = tool(Kind::Plaster);
    ZQSprite* wound = m_woundNodes[m_currentWound];
    if (what == "close") {
        Common::sound.play("general:close");
        m_picker.close();
        // Must come before endToolUse, which sends the tool home only if the step is not UnderWay.
        // The count is untouched, so the wound still has to be covered.
        record(Kind::Plaster).state = heal_state::NotBegun;
        wound->setVisible(true);
        plasterTool->setScale(0);
        plasterTool->restoreSavedPosition();
        endToolUse(plasterTool, nullptr);
        setToolsEnabled(true);
    } else if (what == "band") {
        ZQSprite* plaster = m_plasters[m_currentWound];
        plaster->loadSpriteTexture(node->getSpriteFileName());
        plaster->loadSpriteTextureRemoveSuffix("_");
        plaster->setScale(1.5f);
        plaster->setRotation(-90);
        // The plaster shows large and turned for 0.5 s, then shrinks and turns to the wound's
        // angle in another 0.5 s. The wound is counted after about 1 s, and the plaster becomes
        // clickable 2 s later.
        plaster->runAction(sequence(place(wound->getPosition()), show(), delay(0.5f),
                                    spawn(scaleTo(0.5f, 1), rotateTo(0.5f, wound->getRotation())),
                                    call([this] { treatingWoundEnd(); }), delay(2),
                                    call([this, plaster] { bandClickable(plaster); })));
        Common::sound.play("P008:bandaid_8");
        m_picker.close();
    }
}

void P005_Heal::treatingWoundEnd()
{
    MedicalRecord& step = record(Kind::Plaster);
    // From 2 the count falls to 1 and the tool merely goes home; from 1 it falls to 0, the state
    // becomes Done and endToolUse finishes the step.
    --step.count;
    step.state = step.count <= 0 ? heal_state::Done : heal_state::NotBegun;
    ZQSprite* plasterTool = tool(Kind::Plaster);
    plasterTool->setScale(0);
    plasterTool->restoreSavedPosition();
    endToolUse(plasterTool, nullptr);
    setToolsEnabled(true);
}

void P005_Heal::bandClickable(ZQSprite* plaster)
{
    ZQSprite* flash = ZQSprite::createOrBlank("game/P008/strip/strip10.png");
    flash->setPosition({11.5f, 22.5f});
    flash->setScale(1.15f);
    plaster->addChild(flash);
    flash->runAction(sequence(fadeOut(0.3f), fadeIn(0.3f), fadeOut(0.3f),
                              call([plaster] { plaster->setVisible(true); }), removeSelf()));
    plaster->setEnabled(true);
    plaster->setOnClick(this, &P005_Heal::woundplastOnClick);
}
