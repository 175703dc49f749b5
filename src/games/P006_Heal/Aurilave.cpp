/*
 * Opens a close-up of a nostril when the aurilave is dragged onto it, and has the nostril sucked
 * clean there. moveAurilave marks the nostril as opened and calls showDialog, which loads the
 * layout and readies its tool; moveCloseUpTool then starts cleanNostril at the first contact. The
 * cleaning ends in endCloseUp, while the back key leads to leaveCloseUp, which has an effect until
 * the cleaning starts. Both nostrils count down the same record of the aurilave.
 */
#include "games/P006_Heal/P006_Heal.h"
#include "games/common/Pointing.h"

#include "engine/actions/Actions.h"
#include "games/common/LayoutParts.h"
#include "games/common/Steps.h"
#include "services/Common.h"

using namespace engine;

namespace {

struct CloseUpNames {
    const char* file;
    const char* tool;
    std::string_view nostril;
};

// Indexed by layerJsonFlag, so the left nostril has to come first.
constexpr CloseUpNames kCloseUps[] = {{"game/json/P006_HealSnotleft.json", "aurilave", "nose_1"},
                                      {"game/json/P006_HealSnotright.json", "dropperright", "nose_2"}};
constexpr Vec2 kSuckingPlace{758, 68};
constexpr Vec2 kBob{0, 20};
constexpr float kSecondsToCount = 3.3f;

} // namespace

void P006_Heal::pointAtNostril() const
{
    if (const Nostril& nostril = m_nostrils[randomInt(2)]; !nostril.isOpened)
        pointAt(nostril.hintPoint);
}

bool P006_Heal::moveAurilave()
{
    if (m_aurilave->isUnderWay())
        return false;
    m_nostrils[kLeft].area->setVisible(true);
    for (const layerJsonFlag side : {kLeft, kRight}) {
        Nostril& nostril = m_nostrils[side];
        // A cleaned nostril keeps isOpened and so cannot be opened again; leaveCloseUp clears it.
        if (nostril.isOpened || !m_aurilave->sprite().getBoundingBox().intersects(nostril.area->getBoundingBox()))
            continue;
        nostril.isOpened = true;
        stopPointing();
        m_aurilave->sprite().setVisible(false);
        m_tools.lock(*m_aurilave, true);
        m_aurilave->record().state = heal_state::UnderWay;
        showDialog(side);
        return false;
    }
    return true;
}

void P006_Heal::releaseAurilave()
{
    // While the close-up is open the hidden aurilave stays put; endCloseUp or leaveCloseUp sends
    // it home.
    if (!m_aurilave->isUnderWay())
        sendHomeAloud(*m_aurilave);
    m_aurilave->sprite().loadSpriteTextureRemoveSuffix("_");
}

void P006_Heal::showDialog(layerJsonFlag side)
{
    const CloseUpNames& names = kCloseUps[side];
    if (!m_closeUp.load(names.file))
        return onClickGoBack();
    LayoutParts parts(*m_closeUp.layout());
    Nostril& nostril = m_nostrils[side];
    const std::string stem(names.nostril);
    nostril.tool = parts.sprite(names.tool);
    nostril.stages = {parts.sprite(stem), parts.sprite(stem + "_0"), parts.sprite(stem + "_1")};
    // A missing part leaves the page here, before initCloseUpTool can use a null tool.
    if (!parts.areAllThere())
        return onClickGoBack();

    side == kLeft ? initLeft() : initRight();
    m_closeUp.setOnBackKey([this, &nostril] { leaveCloseUp(nostril); });
    m_closeUp.dialog()->setNewTouchPriority(CloseUp::kTouchPriority);
    m_closeUp.show(*this);
}

void P006_Heal::initCloseUpTool(Nostril& nostril)
{
    ZQSprite* tool = nostril.tool;
    // Saved before the tool is moved, so that home is kept and not the start 400 below it. The
    // first moveTo brings the tool up in 0.8 s; from then on it bobs 20 above and below home until
    // it is touched.
    saveToolStatus(tool);
    const Vec2 home = tool->getPosition();
    tool->setPositionY(home.y - 400);
    tool->runAction(forever(sequence(moveTo(0.8f, home + kBob), moveTo(0.8f, home - kBob))));
    tool->touchPriority = CloseUp::kTouchPriority;
    tool->noClickMoveEffect();
    tool->moveAble = tool->touchAble = true;

    if (&nostril == &m_nostrils[kLeft]) {
        tool->setOnTouchAble([this] { dropperOnTouchAble(); });
        tool->setOnWillMoveTo([this] { return dropperOnTouchMoving(); });
        tool->setOnTouchEnded([this] { dropperOnTouchEnded(); });
    } else {
        tool->setOnTouchAble([this] { dropperOnTouchAble2(); });
        tool->setOnWillMoveTo([this] { return dropperOnTouchMoving2(); });
        tool->setOnTouchEnded([this] { dropperOnTouchEnded2(); });
    }
}

bool P006_Heal::moveCloseUpTool(Nostril& nostril)
{
    // isClean turns true as the cleaning starts, so further moves over the nostril cannot start it
    // twice.
    if (!nostril.isClean &&
        nostril.tool->getContentRectInWorld().intersects(nostril.stages[0]->getContentRectInWorld()))
        cleanNostril(nostril);
    return true;
}

void P006_Heal::releaseCloseUpTool(Nostril& nostril)
{
    ZQSprite* tool = nostril.tool;
    if (!nostril.isClean)
        flyToolHome(
            tool, Toolbox::kFlightSeconds, true, [tool] { tool->moveAble = true; }, true);
}

void P006_Heal::cleanNostril(Nostril& nostril)
{
    nostril.isClean = true;
    nostril.tool->runAction(sequence(moveTo(0.5f, kSuckingPlace), call([] { Common::sound.play("P006:absorb"); })));
    nostril.tool->moveAble = nostril.tool->touchAble = false;
    setToolsEnabled(false);

    const auto flash = [](ZQSprite* stage, float seconds) {
        return call([=] { stage->runAction(sequence(show(), fadeOut(seconds))); });
    };
    // A flash takes no time in this sequence, since it just starts an action on another stage. The
    // first stage waits 0.5 s for the tool to reach kSuckingPlace and has faded at 1 s; the second
    // fades from 1 to 1.4 s, the third from 1.5 to 1.8 s, and endCloseUp runs at 2 s.
    nostril.stages[0]->runAction(sequence(delay(0.5f), fadeOut(0.5f), flash(nostril.stages[1], 0.4f), delay(0.5f),
                                          flash(nostril.stages[2], 0.3f), delay(0.5f), hide(),
                                          call([this, &nostril] { endCloseUp(nostril); })));

    MedicalRecord& record = m_aurilave->record();
    // The count starts at 2: the first nostril leaves 1 and makes the aurilave ready for the
    // other, the second leaves 0 and finishes the step.
    if (--record.count > 0) {
        record.state = heal_state::NotBegun;
        return;
    }
    // It glides back while it is still hidden behind the close-up, which shows it again when it ends.
    runAction(after(1, [this] { m_aurilave->sprite().restoreSavedPosition(0.3f); }));
    m_steps.finish(kNoseInSnivel, kSecondsToCount, [this] { right1Complete(); });
}

void P006_Heal::endCloseUp(Nostril& nostril)
{
    Common::sound.play("general:sfx_04");
    Common::sound.stop("P006:absorb");
    nostril.area->setVisible(false);
    nostril.snot->setVisible(false);
    m_closeUp.close();
    setToolsEnabled(true);
    m_tools.sendHome(*m_aurilave, Toolbox::kFlightSeconds, true);
}

// Once the nostril is being cleaned the close-up ends by itself.
void P006_Heal::leaveCloseUp(Nostril& nostril)
{
    if (nostril.isClean)
        return;
    // Takes back what moveAurilave set: the opened mark, the state, the lock and the hidden
    // sprite.
    nostril.isOpened = false;
    m_closeUp.close();
    m_aurilave->record().state = heal_state::NotBegun;
    m_tools.lock(*m_aurilave, false);
    m_aurilave->sprite().setVisible(true);
    sendHomeAloud(*m_aurilave);
}
