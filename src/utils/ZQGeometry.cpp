#include "utils/ZQGeometry.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <cmath>

using namespace engine;

namespace {

const Viewport& viewport()
{
    return director().getViewport();
}

int toPixels(float units, float origin, ZQAlignment alignment)
{
    float pixels = std::fma(viewport().scale(), units, origin);
    if (alignment == ZQAlignment::FarEdge)
        pixels += origin;
    else if (alignment == ZQAlignment::NearEdge)
        pixels -= origin;
    return static_cast<int>(pixels);
}

} // namespace

float ZQGeometry::twoPointRadian(Vec2 p1, Vec2 p2)
{
    if (p1.y == p2.y)
        return 0.f;
    return p1.x == p2.x ? kPi / 2 : std::atan((p1.y - p2.y) / (p1.x - p2.x));
}

float ZQGeometry::twoPointRadianNormal(Vec2 p1, Vec2 p2)
{
    const float slope = twoPointRadian(p1, p2);
    if (p1.y > p2.y)
        return slope >= 0.f ? slope : slope + kPi;
    if (p1.x > p2.x)
        return slope >= 0.f ? slope : slope + 2 * kPi;
    return slope + kPi;
}

float ZQGeometry::subDegree(float a, float b)
{
    const float difference = std::abs(a - b);
    return difference > 180.f ? 360.f - difference : difference;
}

void ZQGeometry::zoomRect(Rect& rect, float factor)
{
    rect = Rect::around(rect.center(), rect.size() * factor);
}

Rect ZQGeometry::calculateAABBInWorld(const Node* node)
{
    const Node* parent = node->getParent();
    return parent ? parent->nodeToWorld().applyToBox(node->getBoundingBox()) : node->getBoundingBox();
}

Rect ZQGeometry::combineAABBInWorld(const Rect& rect, const Node* node)
{
    return rect.united(calculateAABBInWorld(node));
}

Rect ZQGeometry::combineAABBInWorld(const std::vector<const Node*>& nodes)
{
    Rect box;
    for (std::size_t i = 0; i < nodes.size() && nodes[i]; ++i)
        box = i == 0 ? calculateAABBInWorld(nodes[i]) : combineAABBInWorld(box, nodes[i]);
    return box;
}

void ZQGeometry::setNodeAnchorPoint(Node* node, Vec2 anchor)
{
    const Vec2 shift = node->getContentSize().at(node->getAnchorPoint() - anchor);
    node->setPosition(node->getPosition() - Vec2{shift.x * node->getScaleX(), shift.y * node->getScaleY()});
    node->setAnchorPoint(anchor);
}

bool ZQGeometry::isVisibleInParent(const Node* node)
{
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

int ZQGeometry::design2RuntimeX(float x, ZQAlignment alignment)
{
    return toPixels(x, viewport().pixelRect().x, alignment);
}

int ZQGeometry::design2RuntimeY(float y, ZQAlignment alignment)
{
    return toPixels(y, viewport().pixelRect().y, alignment);
}

int ZQGeometry::design2RuntimeW(float width)
{
    return static_cast<int>(viewport().scale() * width);
}

int ZQGeometry::design2RuntimeH(float height)
{
    return static_cast<int>(viewport().scale() * height);
}

float ZQGeometry::runtime2DesignW(float pixels)
{
    return pixels / viewport().scale();
}

float ZQGeometry::runtime2DesignH(float pixels)
{
    return pixels / viewport().scale();
}
