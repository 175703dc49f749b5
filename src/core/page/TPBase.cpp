#include "core/page/TPBase.h"

#include "core/nurse/AnimationObject.h"
#include "core/page/Bones.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <algorithm>

using namespace engine;

bool TPBase::init()
{
    m_lastActionMillis = ZQUtils::millisecond();
    return PBase::init();
}

bool TPBase::initSceneJson(const std::string& file)
{
    if (!initSceneWithJson(file))
        return false;
    m_sceneJson = m_jsonLayer;
    m_sceneJson->saveCurrentPosition();
    addTipGloves();
    return true;
}

void TPBase::oneStepFinished()
{
    PBase::oneStepFinished();
    if (m_finishedSteps != m_healCount)
        return;
    gameFinished();
    if (!m_isMiniGame)
        scheduleOnce(&TPBase::goNextScene, 3.f);
}

bool TPBase::onTouchBegan(const Touch& touch)
{
    m_touchBeganPoint = touch.location;
    return PBase::onTouchBegan(touch);
}

void TPBase::addListenerTo(ZQSprite* tool)
{
    tool->noClickMoveEffect();
    tool->setOnTouchAble(this, &TPBase::toolOnTouchAble);
    tool->setOnMoving(this, &TPBase::toolOnMoving);
    tool->setOnMoveEnded(this, &TPBase::toolOnMoveEnded);
    tool->setEnabled(false, true);
}

void TPBase::openToolMoveAble(ZQSprite* tool)
{
    saveMyToolStatus(tool);
    tool->setEnabled(true, true);
}

void TPBase::toolOnTouchAble(ZQSprite* /*tool*/, const Touch& /*touch*/)
{
    Common::sound.play("general:sfx_03");
    stopToolSpriteGuide();
}

void TPBase::toolOnMoveEnded(ZQSprite* /*tool*/, ZQTouchEvent& /*event*/)
{
    stopTipArrow();
    stopTipHand();
}

void TPBase::restoreMyToolStatus(ZQSprite* tool, float seconds, bool stopFirst)
{
    setEnabled(false, true);
    flyToolHome(tool, seconds, stopFirst, [this, tool] { restoreMyToolZOrder(tool); });
}

void TPBase::restoreMyToolZOrder(ZQSprite* tool)
{
    setEnabled(true, true);
    tool->restoreSavedZOrder();
    if (auto** record = tool->getUserData<MedicalRecord*>(); record && *record)
        onNotifyRestoreMyTool(tool, *record);
}

void TPBase::setMyToolMoveAble(ZQSprite* tool, bool movable, float wait)
{
    if (tool->moveAble == movable)
        return;
    if (wait > 0)
        tool->runAction(after(wait, [tool, movable] { tool->moveAble = movable; }));
    else
        tool->moveAble = movable;
}

void TPBase::setMyToolVisible(Node* tool, bool visible, float wait)
{
    if (tool->isVisible() == visible)
        return;
    if (wait > 0)
        tool->runAction(sequence(delay(wait), visible ? show() : hide()));
    else
        tool->setVisible(visible);
}

void TPBase::resetNodePoint(std::string_view spriteName, std::string_view boneName, Vec2 offset, float degrees)
{
    auto* sprite = m_sceneJson->tryFind<ZQSprite>(spriteName);
    if (sprite && m_animal)
        BoneRider(*sprite, *m_animal, boneName, {.offset = offset, .turns = true, .degrees = degrees}).follow();
}

void TPBase::resetPosInWindow(Node* node) const
{
    keepInWindow(node);
}
