/*
 * Keeps a running amount and redraws a progress bar from it after every change.
 */
#include "games/common/FillingBar.h"

#include "engine/scene/ProgressBar.h"

#include <algorithm>

using namespace engine;

bool FillingBar::build(Node& parent, const std::string& picture, float full, const Placing& placing)
{
    m_bar = ProgressBar::create(picture);
    if (!m_bar)
        return false;
    // A full of 0 or less becomes 0.001, so show never divides by zero.
    m_full = std::max(full, 1e-3f);
    m_bar->setPosition(placing.position);
    m_bar->setScaleX(placing.scale.x);
    m_bar->setScaleY(placing.scale.y);
    m_bar->setRotation(placing.degrees);
    m_bar->setMidpoint({0, 0});
    m_bar->setChangeRate({1, 0});
    parent.addChild(m_bar, placing.zOrder);
    empty();
    return true;
}

bool FillingBar::add(float amount)
{
    const bool wasFull = isFull();
    m_amount += amount;
    show();
    // True only on the add that crosses full; later ones find wasFull set.
    return !wasFull && isFull();
}

void FillingBar::empty()
{
    m_amount = 0;
    show();
}

void FillingBar::show() const
{
    // With 12 of 10, the ratio 1.2 is cut to 1 and draws as 100.
    if (m_bar)
        m_bar->setPercentage(std::min(m_amount / m_full, 1.f) * 100);
}
