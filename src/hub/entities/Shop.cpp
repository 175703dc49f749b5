#include "hub/entities/Shop.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

bool Shop::reset(int entityId)
{
    Sprite* sign = Sprite::create("game/MainScene/shop.png");
    if (!sign)
        return false;
    m_entityId = entityId;
    removeChild(std::exchange(m_sign, sign));
    addChild(sign);

    setContentSize(sign->getContentSize() * 2);
    sign->setPosition(getContentSize().center() + sign->getContentSize().at({0, 0.5f}));
    sign->runAction(forever(sequence(moveBy(0.6f, {0, 15}), moveBy(0.6f, {0, -15}))));
    standAt({0.5f, 0.8f});
    takeTouches();
    swallowTouches = true;
    return true;
}
