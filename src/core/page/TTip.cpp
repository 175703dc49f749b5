#include "core/page/TTip.h"

#include "core/page/Glove.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

struct SharedTip {
    Ref<TTip> hand;
};

} // namespace

TTip* TTip::sharedTip()
{
    Ref<TTip>& hand = shared<SharedTip>().hand;
    if (!hand) {
        hand = make<TTip>();
        hand->initWithFile(glove::kPicture);
        hand->setVisible(false);
    }
    return hand;
}

void TTip::end()
{
    if (const Ref<TTip> hand = std::exchange(shared<SharedTip>().hand, nullptr)) {
        hand->stop();
        hand->stop2();
    }
}

void TTip::aim(Vec2 point, float scale)
{
    if (!getParent())
        director().getRunningScene()->addChild(this);
    m_tipPoint = point;
    m_tipScale = scale;
}

void TTip::start(Vec2 point, float scale)
{
    aim(point, scale);
    scheduleOnce(&TTip::tipAction, glove::kPatienceSeconds);
}

void TTip::start(const ZQSprite* target, float scale)
{
    start(target->getWorldPosition(), scale);
}

void TTip::tipAction()
{
    glove::pulseAt(*this, m_tipPoint, m_tipScale);
}

void TTip::stop()
{
    unschedule(&TTip::tipAction);
    glove::putAway(*this);
    setRotation(0);
}

void TTip::start2(Vec2 from, Vec2 to, float scale)
{
    aim(from, scale);
    m_tipEnd = to;
    scheduleOnce(&TTip::tipAction2, glove::kPatienceSeconds);
}

void TTip::tipAction2()
{
    setAnchorPoint(glove::kFingertipAnchor);
    setScale(m_tipScale);
    setOpacity(0);
    glove::demonstrateDrag(*this, m_tipPoint, m_tipEnd);
}

void TTip::stop2()
{
    unschedule(&TTip::tipAction2);
    glove::putAway(*this);
    setOpacity(255);
    setAnchorPoint({0.5f, 0.5f});
}
