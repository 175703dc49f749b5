/*
 * Shows two gloves as hints on a tray page: one demonstrates a drag from m_tipFrom to m_tipTo, the
 * other pulses at m_tipFrom. Each start call waits for glove::kPatienceSeconds before its glove
 * appears, and the matching stop call cancels the wait and puts the glove away. Both gloves share
 * the tip's points, scale and rotation, and addTipGloves must have created them first.
 */
#include "core/page/Glove.h"
#include "core/page/TPBase.h"
#include "engine/actions/Actions.h"

using namespace engine;

void TPBase::addTipGloves()
{
    m_tipHand = ZQSprite::createOrBlank(glove::kPicture);
    m_tipHand->setOpacity(0);
    m_tipHand->setAnchorPoint(glove::kFingertipAnchor);
    m_tipArrow = ZQSprite::createOrBlank(glove::kPicture);
    for (ZQSprite* hand : {m_tipHand, m_tipArrow}) {
        hand->setVisible(false);
        m_sceneJson->addChild(hand, 10);
    }
}

void TPBase::startTipHand()
{
    m_tipHand->setOpacity(0);
    m_tipHand->setScale(1);
    scheduleOnce(&TPBase::tipHand, glove::kPatienceSeconds);
}

void TPBase::tipHand()
{
    // Rotation, scale and points are read when the wait is over, so changes made after
    // startTipHand still count.
    m_tipHand->setRotation(m_tipRotation);
    m_tipHand->setScale(m_tipScale);
    tipHandAction(m_tipHand, m_tipFrom, m_tipTo);
}

void TPBase::tipHandAction(Node* hand, Vec2 from, Vec2 to)
{
    glove::demonstrateDrag(*hand, from, to);
}

void TPBase::stopTipHand()
{
    unschedule(&TPBase::tipHand);
    stopTipHand2();
}

void TPBase::startTipHand2()
{
    m_tipHand->stopAllActions();
    m_tipHand->setOpacity(255);
    m_tipHand->setScale(0.6f);
    m_tipHand->setPosition(m_tipFrom);
    // A round trip takes 0.8 seconds and repeats until the glove's actions are stopped.
    m_tipHand->runAction(forever(sequence(moveTo(0.4f, m_tipTo), moveTo(0.4f, m_tipFrom))));
    m_tipHand->setVisible(true);
}

void TPBase::stopTipHand2()
{
    glove::putAway(*m_tipHand);
    // Back to upright, or the next tip of either glove would inherit this one's turn.
    m_tipRotation = 0;
}

void TPBase::startTipArrow()
{
    m_tipArrow->setScale(1);
    scheduleOnce(&TPBase::tipArrow, glove::kPatienceSeconds);
}

void TPBase::tipArrow()
{
    m_tipArrow->setRotation(m_tipRotation);
    tipArrowAction(m_tipArrow, m_tipFrom);
}

void TPBase::tipArrowAction(Node* hand, Vec2 at) const
{
    glove::pulseAt(*hand, at, m_tipScale);
}

void TPBase::pointTipArrowAt(Vec2 at, float scale)
{
    m_tipFrom = m_tipTo = at;
    m_tipScale = scale;
    startTipArrow();
}

void TPBase::stopTipArrow()
{
    unschedule(&TPBase::tipArrow);
    glove::putAway(*m_tipArrow);
    m_tipRotation = 0;
}
