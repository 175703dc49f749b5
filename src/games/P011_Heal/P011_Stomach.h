#pragma once

#include "framework/touch/ZQLayer.h"
#include "games/P011_Heal/P011_Heal.h"

#include <box2d/box2d.h>

#include <array>
#include <memory>

class P011_Stomach;

/// Finds the dynamic fixture under a point.
class P011QueryCallBack : public b2QueryCallback {
public:
    explicit P011QueryCallBack(b2Vec2 point) : m_point(point) {}
    bool ReportFixture(b2Fixture* fixture) override;
    b2Fixture* found() const { return m_fixture; }

private:
    b2Vec2 m_point;
    b2Fixture* m_fixture = nullptr;
};

/// Tells the stomach when the dragged thing has reached the wall high up.
class P011ContactListener : public b2ContactListener {
public:
    explicit P011ContactListener(P011_Stomach& stomach) : m_stomach(stomach) {}
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    P011_Stomach& m_stomach;
};

/// The giraffe's stomach as a physics world: three swallowed things lie in its wall and are dragged out one by one over
/// the top, or fall out of the bottom. When all three are out it reports once to the game, which closes it.
class P011_Stomach : public ZQLayer {
public:
    static constexpr float kPtmRatio = 32;
    /// Above this line a thing has left.
    static constexpr float kTopLine = 600;
    static constexpr int kWallUserTag = 1;
    static constexpr int kInsideUserTag = 0;
    static constexpr int kOutUserTag = -1;

    static P011_Stomach* create();
    ~P011_Stomach() override;
    bool init() override;

    /// Records the game to report to; the layer stays where it is. Null is ignored.
    void setParent(P011_Heal* game);
    /// Builds the world once the game has given its four stomach points (which it does not use otherwise).
    void setPositionByParent(const std::vector<engine::Vec2>& points);

    // What the contact listener, the play and the tests read.
    b2World* world() const { return m_world.get(); }
    ZQSprite* wall() const { return m_wall; }
    const std::array<ZQSprite*, 3>& matters() const { return m_matters; }
    b2MouseJoint* mouseJoint() const { return m_mouseJoint; }
    b2Body* draggedBody() const { return m_mouseJoint ? m_mouseJoint->GetBodyB() : nullptr; }
    bool isWallTouched() const { return m_isWallTouched; }
    void setWallTouched() { m_isWallTouched = true; }
    engine::Size windowSize() const { return m_winSize; }
    bool hasReported() const { return m_hasReported; }
    /// By the back key, as the game closes it: it reports nothing from now on.
    void leave() { m_hasReported = true; }
    static ZQSprite* spriteOf(const b2Body* body);

protected:
    void update(float seconds) override;

private:
    void myInit();
    void initBox2d();
    void addRubbishBox2d();
    void addShapeCacheToRubbish(ZQSprite* sprite, const std::string& name);
    void onRubbishTouchAble(const engine::Touch& touch);
    void onRubbishOnMoving(ZQTouchEvent& event);
    void onRubbishTouchEnd();
    void destroyMouseJoint();
    void removeSelf(ZQSprite* sprite);
    void removeSelfByPosition();
    /// The body goes, and the sprite leaves the screen towards `exit` in `seconds`.
    void letOut(ZQSprite* sprite, engine::Vec2 exit, float seconds);
    void afterRubbishOut();
    engine::Vec2 toLayer(const engine::Touch& touch) const;

    ZQSprite* m_wall = nullptr;
    std::array<ZQSprite*, 3> m_matters{};
    P011_Heal* m_game = nullptr;
    std::unique_ptr<b2World> m_world;
    b2Body* m_ground = nullptr;
    b2MouseJoint* m_mouseJoint = nullptr;
    std::unique_ptr<P011ContactListener> m_contactListener;
    bool m_isWallTouched = false;
    engine::Size m_winSize;
    bool m_hasReported = false;
};
