#include "hub/entities/Entity.h"

#include "core/world/GameConsole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "utils/ZQUtils.h"

#include <cstdlib>

using namespace engine;

namespace {

/// The box that can be tapped, in shares of the skeleton's.
Vec2 boxShares(int entityId)
{
    const roster::Row* row = roster::find(entityId);
    return row ? row->boxShares : Vec2{1, 1};
}

} // namespace

ZQSkeletonAnimation* Entity::createSkeleton(std::string_view resource)
{
    const std::vector<std::string> pieces = Entity::splitStringArrayToVector(resource, ';');
    ZQSkeletonAnimation* skeleton = ZQSkeletonAnimation::createWithFile(pieces[0] + ".json", pieces[0] + ".atlas");
    if (!skeleton)
        return nullptr;
    if (pieces.size() == 2)
        skeleton->setScale(std::strtof(pieces[1].c_str(), nullptr));
    skeleton->update(0);
    return skeleton;
}

namespace {

/// The map repeats: of a point left of the screen and its copy one circuit on, the one nearer to the screen counts.
float screenX(float mapX, float cameraX, float screenWidth)
{
    const int circuit = static_cast<int>(kMapSize.width);
    const float x = mapX - static_cast<float>((static_cast<int>(cameraX) % circuit + circuit) % circuit);
    const float nextCopy = x + kMapSize.width;
    return x < 0 && nextCopy - screenWidth < -x ? nextCopy : x;
}

} // namespace

std::vector<Entity*> Entity::all()
{
    std::vector<Entity*> entities;
    for (const auto& [instanceId, live] : GameConsole::shared()->queryEntities()) {
        if (auto* entity = dynamic_cast<Entity*>(live))
            entities.push_back(entity);
    }
    return entities;
}

Entity* Entity::findFirst(int entityId)
{
    for (Entity* entity : all()) {
        if (entity->getEntityID() == entityId)
            return entity;
    }
    return nullptr;
}

bool Entity::reset(int entityId)
{
    const EntityTemplate* row = EntityTemplate::findById(entityId);
    if (!row)
        return false;
    ZQSkeletonAnimation* skeleton = createSkeleton(row->resource);
    if (!skeleton)
        skeleton = createStandInSkeleton();
    const std::optional<Size> plainBox = skeleton ? std::nullopt : boxWithoutSkeleton();
    if (!skeleton && !plainBox)
        return false;
    m_entityId = entityId;
    m_parallaxFactor = row->parallaxFactor;
    if (m_skeleton)
        removeChild(m_skeleton);
    m_skeleton = skeleton;

    const Vec2 box = plainBox ? Vec2{plainBox->width, plainBox->height}
                              : m_skeleton->getBoundingBox().size().at(boxShares(entityId));
    setContentSize({box.x, box.y});
    setCustomizeTouchRect(Rect::from({}, getContentSize()), true);
    if (m_skeleton) {
        addChild(m_skeleton);
        m_skeleton->setPosition({box.x / 2, 0});
        m_skeleton->setOnSkeletonCompleted(this, &Entity::onAnimationCompleted);
    }
    standAt({0.5f, 0});
    takeTouches();
    onAfterReset();
    return true;
}

void Entity::standAt(Vec2 anchor)
{
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(anchor);
}

void Entity::takeTouches()
{
    setAutoRegisterTouchDelegate(true, true);
    moveX = moveY = false;
    clickAble = true;
}

void Entity::tick(float /*seconds*/)
{
    const Vec2 camera = GameConsole::shared()->getcurMapPos();
    const Size screen = GameConsole::querySeamlessSize();
    setPosition({screenX(m_offset.x, camera.x * m_parallaxFactor, screen.width),
                 m_offset.y - (kMapSize.height - camera.y - screen.height)});
    if (getParent())
        setVisible(ZQUtils::calculateAABBInWorld(this).intersects(ZQUtils::calculateAABBInWorld(getParent())));
}

EntityInstance Entity::save() const
{
    return {.instanceId = m_instanceId,
            .entityId = m_entityId,
            .zOrder = getZOrder(),
            .eventLocation = m_eventLocation,
            .offset = m_offset};
}

Vec2 Entity::getEventLocationInMap() const
{
    const Vec2 fromAnchor = m_eventLocation - getAnchorPointInPoints();
    return GameConsole::shared()->queryEntityPosInMap(m_instanceId) + Vec2{fromAnchor.x, -fromAnchor.y};
}

Vec2 Entity::getEventLocationCenterInMap() const
{
    return (GameConsole::shared()->queryEntityPosInMap(m_instanceId) + getEventLocationInMap()) / 2;
}

bool Entity::isOnScreen() const
{
    const auto [x, y] = getPosition();
    const Vec2 half = getContentSize().center();
    const Size screen = GameConsole::querySeamlessSize();
    return x > -half.x && x < screen.width + half.x && y > -half.y && y < screen.height + half.y;
}

bool Entity::isCarWithin(float reach) const
{
    const WorldEntity* car = GameConsole::shared()->queryAvatar();
    return car && distance(getPosition(), car->getPosition()) <= reach;
}

void Entity::makeTip(ZQBase& tip)
{
    tip.blockTouches(0);
    tip.moveX = tip.moveY = false;
    tip.nodeInstance()->setUserData(this);
}

void Entity::bob(Node& tip) const
{
    const Vec2 middle = getContentSize().center();
    tip.runAction(forever(sequence(moveTo(0.5f, middle + Vec2{0, 10}), moveTo(0.5f, middle))));
}

ParticleSystem* Entity::replaceSparkle(ParticleSystem* old)
{
    constexpr int kSparkleZOrder = 103;
    removeChild(old);
    ParticleSystem* sparkle = ParticleSystem::create("particles/ornamental.plist");
    if (!sparkle)
        return nullptr;
    sparkle->setAnchorPoint({0.5f, 0.5f});
    sparkle->setPosition(getContentSize().center());
    sparkle->stop();
    addChild(sparkle, kSparkleZOrder);
    return sparkle;
}
