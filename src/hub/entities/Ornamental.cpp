#include "hub/entities/Ornamental.h"

#include "core/world/GameConsole.h"
#include "core/world/Progress.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "hub/MainScene.h"
#include "services/Common.h"

using namespace engine;

Ornamental* Ornamental::create(int entityId, int instanceId)
{
    return create({.instanceId = instanceId, .entityId = entityId});
}

Ornamental* Ornamental::create(const EntityInstance& saved)
{
    auto* decoration = rebuild<Ornamental>(saved);
    if (decoration)
        decoration->setState(decoration->isUnLock() ? kOrnamentalState::Bought : kOrnamentalState::NotBought);
    return decoration;
}

bool Ornamental::reset(int entityId)
{
    const EntityTemplate* row = EntityTemplate::findById(entityId);
    if (!row)
        return false;
    m_entityId = entityId;
    m_picture = replacePicture(m_picture, row->resource, 2);
    setContentSize(m_picture->getContentSize());
    m_picture->setPosition(getContentSize().center());
    if (!isForSale())
        return true;

    m_basePicture = replacePicture(m_basePicture, row->resource + "_1", 0);
    m_basePicture->setPosition(getContentSize().center());
    m_sparkle = replaceSparkle(m_sparkle);
    standAt({0.5f, 0.5f});
    onAfterReset();
    return true;
}

Node* Ornamental::replacePicture(Node* old, const std::string& name, int zOrder)
{
    removeChild(old);
    Sprite* picture = Sprite::create("game/MainScene/ornamental/" + name + ".png");
    if (!picture)
        picture = Sprite::create();
    picture->setAnchorPoint({0, 0.5f});
    addChild(picture, zOrder);
    return picture;
}

EntityInstance Ornamental::save() const
{
    EntityInstance saved = Entity::save();
    saved.state = static_cast<int>(m_state);
    return saved;
}

bool Ornamental::isForSale() const
{
    return m_entityId < entity::kFirstDecoration + progress::kDecorationsBought.length;
}

bool Ornamental::isUnLock() const
{
    if (!isForSale())
        return false;
    progress::kDecorationsBought.ensureStored();
    return progress::kDecorationsBought.at(m_entityId - entity::kFirstDecoration) == 1;
}

void Ornamental::setState(kOrnamentalState state)
{
    if (!isForSale())
        return;
    for (Node* picture : {m_picture, m_basePicture})
        picture->setOpacity(state == kOrnamentalState::NotBought ? 0 : 255);
    m_state = state;
}

void Ornamental::unLock()
{
    if (!isForSale())
        return;
    m_state = kOrnamentalState::Bought;
    runAction(after(1.5f, [] { GameConsole::shared()->queryGameWorld()->showNewAchievements(); }));
    for (Node* picture : {m_picture, m_basePicture})
        picture->runAction(sequence(delay(1.f), fadeTo(0.5f, 255)));
    if (m_sparkle)
        m_sparkle->restart();
    Common::sound.play("MainScene:decorate");
}
