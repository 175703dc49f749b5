/*
 * Passes world points to the shared TTip at one fixed scale; the node overloads reduce a target to
 * its position or its picture's centre.
 */
#include "games/common/Pointing.h"

#include "core/page/TTip.h"
#include "framework/touch/ZQSprite.h"

using namespace engine;

void pointAt(Vec2 point)
{
    TTip::sharedTip()->start(point, kPointingScale);
}

void pointAt(const Node* target)
{
    if (target)
        pointAt(target->getWorldPosition());
}

void pointAtMiddleOf(ZQSprite* target)
{
    if (target)
        pointAt(target->getContentRectInWorld().center());
}

void stopPointing()
{
    TTip::sharedTip()->stop();
}
