/*
 * Builds a node's transform to its parent from its position, anchor, scale and rotation, and
 * caches it. The setters store a value and mark the cache stale, so several in a row cost one
 * rebuild, at the next nodeToParent(). World transforms and bounding boxes are worked out from
 * that matrix on each call.
 */
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {
namespace {

// The x axis after a clockwise turn.
Vec2 turnedAxis(float degrees)
{
    // Keeps an unturned axis exact and spares the trigonometry.
    if (degrees == 0)
        return {1, 0};
    return {std::cos(toRadians(degrees)), -std::sin(toRadians(degrees))};
}

} // namespace

void Node::setPosition(Vec2 position)
{
    m_position = position;
    m_transformIsStale = true;
}

void Node::setContentSize(Size size)
{
    m_contentSize = size;
    m_transformIsStale = true;
}

void Node::setAnchorPoint(Vec2 anchor)
{
    m_anchor = anchor;
    m_transformIsStale = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    m_ignoresAnchorForPosition = ignore;
    m_transformIsStale = true;
}

void Node::setScale(float scale)
{
    m_scale = {scale, scale};
    m_transformIsStale = true;
}

void Node::setScaleX(float scale)
{
    m_scale.x = scale;
    m_transformIsStale = true;
}

void Node::setScaleY(float scale)
{
    m_scale.y = scale;
    m_transformIsStale = true;
}

void Node::setRotation(float degrees)
{
    m_rotation = {degrees, degrees};
    m_transformIsStale = true;
}

void Node::setRotationX(float degrees)
{
    m_rotation.x = degrees;
    m_transformIsStale = true;
}

void Node::setRotationY(float degrees)
{
    m_rotation.y = degrees;
    m_transformIsStale = true;
}

const Affine& Node::nodeToParent() const
{
    if (!std::exchange(m_transformIsStale, false))
        return m_transform;

    // The y rotation turns the x axis and the x rotation turns the y axis, so unequal angles skew
    // the node.
    const Vec2 level = turnedAxis(m_rotation.y);
    const Vec2 turned = m_rotation.x == m_rotation.y ? level : turnedAxis(m_rotation.x);
    const Vec2 across = level * m_scale.x;
    const Vec2 up = Vec2{-turned.y, turned.x} * m_scale.y;

    const Vec2 anchor = getAnchorPointInPoints();
    const Vec2 pivot = m_ignoresAnchorForPosition ? m_position + anchor : m_position;
    // Where the node's (0, 0) lands so that the anchor lands on the pivot. With position (100,
    // 50), anchor (10, 10) and scale 2 that is (80, 30), or (90, 40) when the anchor is ignored
    // for position.
    const Vec2 origin = pivot - across * anchor.x - up * anchor.y;
    return m_transform = {across.x, across.y, up.x, up.y, origin.x, origin.y};
}

Affine Node::nodeToWorld() const
{
    // The parent's matrix stands on the left, so the node's own transform applies first.
    return m_parent ? m_parent->nodeToWorld() * nodeToParent() : nodeToParent();
}

Rect Node::getBoundingBox() const
{
    return nodeToParent().applyToBox(Rect::from({}, m_contentSize));
}

} // namespace engine
