#pragma once

#include "framework/touch/ZQSprite.h"

/// The one hint hand that any screen may use. It shows 1.2 s after a start, unless it is stopped first, and joins the
/// running scene when it has no parent.
class TTip : public ZQSprite {
public:
    /// Made hidden on first use.
    static TTip* sharedTip();
    /// Stops the hand and lets it go with its scene. Every page does this as it leaves.
    static void end();

    /// Call it before any start; points are then in that parent's space.
    void setTipParent(engine::Node* parent) { parent->addChild(this, 101); }

    /// Pulses at a point, or at a sprite's place in the world.
    void start(engine::Vec2 point, float scale);
    void start(const ZQSprite* target, float scale);
    void stop();

    /// Drags from one point to another.
    void start2(engine::Vec2 from, engine::Vec2 to, float scale);
    void stop2();

private:
    void aim(engine::Vec2 point, float scale);
    void tipAction();
    void tipAction2();

    engine::Vec2 m_tipPoint;
    engine::Vec2 m_tipEnd;
    float m_tipScale = 0.5f;
};
