/*
 * Carries out one-shot action steps and draws random waits. Steps that need framework features
 * convert the target first and skip a plain node.
 */
#include "framework/touch/ZQActions.h"

#include "framework/touch/ZQBase.h"
#include "utils/ZQUtils.h"

void ZQActionRemove::execute()
{
    target().removeFromParent();
}

void ZQActionSetZOrder::execute()
{
    target().setZOrder(m_zOrder);
}

void ZQActionSetEnabled::execute()
{
    if (ZQBase* base = ZQBase::convertToZQBase(&target()))
        base->setEnabled(m_enabled, m_recursive);
}

void ZQActionSetUserTag::execute()
{
    if (ZQBase* base = ZQBase::convertToZQBase(&target()))
        base->setUserTag(m_userTag);
}

void ZQActionStopEffect::execute()
{
    ZQUtils::stopEffect(m_effectId);
}

ZQActionDelayTimeRandom::ZQActionDelayTimeRandom(float minDuration, float maxDuration)
    : m_minDuration(minDuration), m_maxDuration(maxDuration)
{
    setDuration(getNewDuration());
}

float ZQActionDelayTimeRandom::getNewDuration() const
{
    // Waits are drawn in steps of 0.0001 s: the range 1 to 1.5 s gives 5000 ticks, and a draw of
    // 2500 waits 1.25 s.
    constexpr float kTicksPerSecond = 10000.f;
    const int ticks = static_cast<int>((m_maxDuration - m_minDuration) * kTicksPerSecond);
    return m_minDuration + static_cast<float>(ZQUtils::randomInt(ticks)) / kTicksPerSecond;
}
