/*
 * Turns gestures into touch events, each followed by one game step, so that a gesture lasts as
 * many steps as it sends events.
 */
#include "support/Finger.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

#include <cmath>

using namespace engine;

void Finger::down(Vec2 point)
{
    m_position = point;
    m_down = true;
    input().fingerDown(m_id, point);
    director().step();
}

void Finger::moveTo(Vec2 point, float speed)
{
    const Vec2 start = m_position;
    // A distance of 100 at speed 12 gives 9 moves of about 11.1; a distance of zero gives no event
    // and no step.
    const int moves = static_cast<int>(std::ceil(distance(start, point) / speed));
    for (int move = 1; move <= moves; ++move)
        jumpTo(mix(start, point, static_cast<float>(move) / moves));
}

void Finger::jumpTo(Vec2 point)
{
    m_position = point;
    input().fingerMoved(m_id, point);
    director().step();
}

void Finger::up()
{
    m_down = false;
    input().fingerUp(m_id, m_position);
    director().step();
}

void Finger::cancel()
{
    m_down = false;
    input().fingerCancelled(m_id);
    director().step();
}

void Finger::tap(Vec2 point)
{
    down(point);
    up();
}

void Finger::drag(Vec2 from, Vec2 to, float speed)
{
    dragAlong({from, to}, speed);
}

void Finger::dragAlong(const std::vector<Vec2>& points, float speed)
{
    // Throws on an empty list, before any event is sent; the loop then meets the first point again
    // at no cost.
    down(points.at(0));
    for (const Vec2 point : points)
        moveTo(point, speed);
    up();
}
