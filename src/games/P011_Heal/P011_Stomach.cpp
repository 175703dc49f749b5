/*
 * Drives three sprites with a Box2D world until each has left at the top or the bottom, then
 * reports to the game once. `init` loads the pictures; the world and the frame updates begin with
 * `setPositionByParent`, and until then touches do nothing. A touch ties the body under the finger
 * to a mouse joint, a drag moves the joint's target, and `update` steps the world and copies the
 * bodies' places to the sprites. Both ways out end in `letOut`, which destroys the body and slides
 * the sprite off the screen.
 */
#include "games/P011_Heal/P011_Stomach.h"

#include "engine/actions/Actions.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/system/Log.h"
#include "services/Common.h"
#include "services/physics/GB2ShapeCache.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

using namespace engine;

namespace {

constexpr const char* kWall = "game/P011/stomach_2.png";
constexpr std::array<const char*, 3> kMatterNames{"matter_1", "matter_2", "matter_3"};
constexpr Vec2 kWallOffset{0, 15};
/// Above this height a thing held against the wall no longer leaves while it is held.
constexpr float kWallContactBelowMiddle = 40;

void note(std::string_view where, std::string_view what)
{
    log::debug("{}: {}", where, what);
}

b2Body* bodyOf(Node* sprite)
{
    b2Body** body = sprite->getUserData<b2Body*>();
    return body ? *body : nullptr;
}

} // namespace

bool P011QueryCallBack::ReportFixture(b2Fixture* fixture)
{
    // The box query reports fixtures whose bounding boxes overlap, so the point is tested against
    // the real shape as well. Asking for a dynamic body keeps the wall from being picked up.
    // Returning false ends the query at the first hit.
    if (fixture->GetBody()->GetType() == b2_dynamicBody && fixture->TestPoint(m_point)) {
        m_fixture = fixture;
        return false;
    }
    return true;
}

void P011ContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* /*impulse*/)
{
    // This runs inside `Step`, while the world is locked, so it only sets a flag; no body or joint
    // may be destroyed here.
    const b2Body* dragged = m_stomach.draggedBody();
    if (m_stomach.isWallTouched() || !dragged)
        return;
    const b2Body* a = contact->GetFixtureA()->GetBody();
    const b2Body* b = contact->GetFixtureB()->GetBody();
    const b2Body* other = a == dragged ? b : b == dragged ? a : nullptr;
    // Only bodies that carry a sprite take part: the wall does, the ground does not.
    const ZQSprite* otherSprite = other ? P011_Stomach::spriteOf(other) : nullptr;
    const ZQSprite* draggedSprite = P011_Stomach::spriteOf(dragged);
    if (!otherSprite || !draggedSprite || otherSprite->getUserTag() != P011_Stomach::kWallUserTag)
        return;
    // With a window 640 high the limit is 320 - 40 = 280: a contact with the thing at y 300 sets
    // the flag, one at y 200 does not.
    if (draggedSprite->getPosition().y >= m_stomach.windowSize().height * 0.5f - kWallContactBelowMiddle)
        m_stomach.setWallTouched();
}

ZQSprite* P011_Stomach::spriteOf(const b2Body* body)
{
    return reinterpret_cast<ZQSprite*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

P011_Stomach* P011_Stomach::create()
{
    return engine::create<P011_Stomach>();
}

P011_Stomach::~P011_Stomach()
{
    // The joint belongs to the world, so its pointer is only dropped. The world goes before the
    // listener, because it keeps a raw pointer to it.
    m_mouseJoint = nullptr;
    m_world.reset();
    m_contactListener.reset();
}

bool P011_Stomach::init()
{
    if (!ZQLayer::init())
        return false;
    note("init", "1");
    m_winSize = director().getWinSize();
    moveAble = true;
    moveX = false;
    moveY = false;
    clickAble = true;
    noClickMoveEffect();
    setOnTouchAble([this](const Touch& touch) { onRubbishTouchAble(touch); });
    setOnMoving([this](ZQTouchEvent& event) { onRubbishOnMoving(event); });
    setOnTouchEnded([this] { onRubbishTouchEnd(); });
    myInit();
    // `addShapeCacheToRubbish` and `removeSelf` use the three things without a null test, so a
    // picture that did not load has to fail here.
    return m_wall && std::ranges::all_of(m_matters, [](const ZQSprite* matter) { return matter != nullptr; });
}

void P011_Stomach::myInit()
{
    const Vec2 centre = director().getVisibleOrigin() + director().getVisibleSize().at({0.5f, 0.5f});
    const auto add = [this, centre](const std::string& file, int z) {
        ZQSprite* sprite = ZQSprite::create(file);
        if (sprite) {
            sprite->setAnchorPoint({0.5f, 0.5f});
            sprite->setPosition(centre);
            addChild(sprite, z);
        }
        return sprite;
    };
    add("game/P011/fracture_2.png", 0);
    add("game/P011/fracture_1.png", 3);
    m_wall = add(kWall, 2);
    if (m_wall) {
        m_wall->setPosition(centre + kWallOffset);
        m_wall->setUserTag(kWallUserTag);
    }
    for (int index = 0; index < 3; ++index) {
        m_matters[index] = add(fmt::format("game/P011/{}.png", kMatterNames[index]), 3);
        if (m_matters[index]) {
            m_matters[index]->setTag(index + 1);
            m_matters[index]->setUserTag(kInsideUserTag);
        }
    }
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
}

void P011_Stomach::setParent(P011_Heal* game)
{
    if (game)
        m_game = game;
}

void P011_Stomach::setPositionByParent(const std::vector<Vec2>& points)
{
    if (points.size() < 4 || !m_wall || m_world)
        return;
    initBox2d();
    scheduleUpdate();
}

void P011_Stomach::initBox2d()
{
    m_world = std::make_unique<b2World>(b2Vec2{0, -10});
    m_world->SetAllowSleeping(true);
    m_world->SetContinuousPhysics(true);
    m_contactListener = std::make_unique<P011ContactListener>(*this);
    m_world->SetContactListener(m_contactListener.get());

    // A default body is static. This one gets no fixtures and serves as the fixed end of the mouse
    // joint.
    b2BodyDef groundDef;
    m_ground = m_world->CreateBody(&groundDef);

    GB2ShapeCache* shapes = GB2ShapeCache::sharedShapeCache();
    shapes->addShapesWithFile("stomach.plist", "game/P011/");

    b2BodyDef wallDef;
    // Box2D works in metres, here 32 points each: a sprite at y 320 gives a body at y 10.
    wallDef.position.Set(m_wall->getPosition().x / kPtmRatio, m_wall->getPosition().y / kPtmRatio);
    // The wall carries its sprite, by which the contact test knows it.
    wallDef.userData.pointer = reinterpret_cast<uintptr_t>(m_wall);
    b2Body* wall = m_world->CreateBody(&wallDef);
    shapes->addFixturesToBody(wall, "stomach_1", 1);

    addRubbishBox2d();
}

void P011_Stomach::addRubbishBox2d()
{
    for (int index = 0; index < 3; ++index)
        addShapeCacheToRubbish(m_matters[index], kMatterNames[index]);
}

void P011_Stomach::addShapeCacheToRubbish(ZQSprite* sprite, const std::string& name)
{
    note("addShapeCacheToRubbish", "6");
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(sprite->getPosition().x / kPtmRatio, sprite->getPosition().y / kPtmRatio);
    // Body and sprite point to each other: `update` goes from the body to the sprite, `letOut`
    // from the sprite to the body.
    def.userData.pointer = reinterpret_cast<uintptr_t>(sprite);
    b2Body* body = m_world->CreateBody(&def);
    if (name == "matter_1") {
        // The ball falls more slowly, and is drawn smaller than its shape.
        body->SetGravityScale(0.8f);
        sprite->setScale(0.8f);
    }
    sprite->setUserData(body);
    GB2ShapeCache::sharedShapeCache()->addFixturesToBody(body, name, 1);
    note("addShapeCacheToRubbish", "7");
}

void P011_Stomach::update(float seconds)
{
    if (!m_world)
        return;
    m_world->Step(seconds, 8, 1);
    for (b2Body* body = m_world->GetBodyList(); body; body = body->GetNext()) {
        ZQSprite* sprite = spriteOf(body);
        if (!sprite)
            continue;
        const b2Vec2 position = body->GetPosition();
        sprite->setPosition({position.x * kPtmRatio, position.y * kPtmRatio});
        sprite->setRotation(-toDegrees(body->GetAngle()));
    }
    // This comes after the loop, since `letOut` destroys bodies and would break the walk through
    // the body list.
    removeSelfByPosition();
}

void P011_Stomach::removeSelfByPosition()
{
    for (ZQSprite* matter : m_matters)
        removeSelf(matter);
}

void P011_Stomach::removeSelf(ZQSprite* sprite)
{
    // A held thing is left alone: destroying its body would destroy the mouse joint too and leave
    // `m_mouseJoint` dangling. A thing already out is still beyond its line, and without the tag
    // test its slide would restart every frame.
    const b2Body* dragged = draggedBody();
    if ((dragged && spriteOf(dragged) == sprite) || sprite->getUserTag() == kOutUserTag)
        return;
    if (sprite->getPosition().y >= kTopLine)
        letOut(sprite, Vec2{sprite->getPosition().x, m_winSize.height + 100}, 0.5f);
    else if (sprite->getPosition().y < 0)
        letOut(sprite, Vec2{sprite->getPosition().x, -100}, 0.5f);
}

void P011_Stomach::letOut(ZQSprite* sprite, Vec2 exit, float seconds)
{
    // With the body gone, `update` no longer overwrites the sprite's position, so the slide can
    // run. A joint on this body must have been destroyed before. The tag changes now, not when the
    // slide ends.
    if (b2Body* body = bodyOf(sprite))
        m_world->DestroyBody(body);
    sprite->setUserData({});
    sprite->setUserTag(kOutUserTag);
    sprite->stopAllActions();
    sprite->runAction(sequence(moveTo(seconds, exit), call([this] { afterRubbishOut(); })));
}

Vec2 P011_Stomach::toLayer(const Touch& touch) const
{
    return convertToNodeSpace(touch.location);
}

void P011_Stomach::onRubbishTouchAble(const Touch& touch)
{
    if (m_mouseJoint || !m_world)
        return;
    const Vec2 point = toLayer(touch) * (1 / kPtmRatio);
    const b2Vec2 p{point.x, point.y};
    constexpr float kReach = 1 / kPtmRatio;
    b2AABB box;
    box.lowerBound = p - b2Vec2{kReach, kReach};
    box.upperBound = p + b2Vec2{kReach, kReach};
    P011QueryCallBack query(p);
    m_world->QueryAABB(&query, box);
    if (!query.found())
        return;

    Common::sound.play("general:sfx_03");
    b2Body* body = query.found()->GetBody();
    b2MouseJointDef def;
    def.bodyA = m_ground;
    def.bodyB = body;
    def.collideConnected = true;
    def.target = p;
    def.maxForce = 1000 * body->GetMass();
    b2LinearStiffness(def.stiffness, def.damping, 5.0f, 0.7f, def.bodyA, def.bodyB);
    m_mouseJoint = static_cast<b2MouseJoint*>(m_world->CreateJoint(&def));
    // A body that has come to rest may be asleep and would not follow the joint.
    body->SetAwake(true);
}

void P011_Stomach::onRubbishOnMoving(ZQTouchEvent& event)
{
    // Only a held thing follows the finger: a drag beside them, or after its thing has left, moves nothing.
    if (!m_mouseJoint)
        return;
    const Vec2 point = toLayer(event.touch) * (1 / kPtmRatio);
    m_mouseJoint->SetTarget({point.x, point.y});
    // Once the flag is set, leaving waits for the release; `removeSelf` then lets the thing out if
    // it is still at or above the line.
    if (m_isWallTouched)
        return;
    ZQSprite* sprite = spriteOf(m_mouseJoint->GetBodyB());
    if (!sprite || sprite->getPosition().y < kTopLine)
        return;
    // The joint has to go before its body. Clearing the pointer also makes the remaining moves and
    // the touch end of this drag do nothing.
    destroyMouseJoint();
    letOut(sprite, Vec2{sprite->getPosition().x, m_winSize.height + 100}, 1);
}

void P011_Stomach::onRubbishTouchEnd()
{
    destroyMouseJoint();
}

void P011_Stomach::destroyMouseJoint()
{
    if (!m_mouseJoint)
        return;
    m_world->DestroyJoint(m_mouseJoint);
    m_mouseJoint = nullptr;
}

/// The stomach is reported once, however close together the last two leave.
void P011_Stomach::afterRubbishOut()
{
    // If the last two leave 0.2 seconds apart, each with a slide of half a second, the first to
    // arrive already finds all three tagged as out and reports; the second stops at
    // `m_hasReported`. `leave` sets the same flag, so a slide still running after the back key
    // reports nothing.
    if (m_hasReported ||
        !std::ranges::all_of(m_matters, [](const ZQSprite* matter) { return matter->getUserTag() == kOutUserTag; }))
        return;
    m_hasReported = true;
    Common::sound.play("P011:food");
    if (m_game)
        m_game->cureIsOK(kSwallowedMatter);
}
