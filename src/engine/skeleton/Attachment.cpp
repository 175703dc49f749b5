/*
 * Combines a region's place on its page, its trimming and the attachment's pose into one matrix
 * from page pixels to the bone's space.
 */
#include "engine/skeleton/Attachment.h"

#include "engine/skeleton/Atlas.h"

namespace engine {

void Attachment::updateTransform()
{
    // Upright pixels from the centre of the untrimmed picture.
    const Size whole = region->untrimmedSize;
    const Vec2 bottomLeft = region->trimOffset - whole.center();
    const float top = bottomLeft.y + region->size.height;
    const Rect stored = region->rect();
    // A page's y runs down, so the plain case flips it. For a rotated region the stored left edge
    // becomes the top, and the stored bottom edge becomes the left.
    const Affine pageToUpright = region->rotated
                                     ? Affine{0, -1, -1, 0, bottomLeft.x + stored.y + stored.height, top + stored.x}
                                     : Affine{1, 0, 0, -1, bottomLeft.x - stored.x, top + stored.y};

    // The size refers to the untrimmed picture: a width of 50 for one 100 pixels wide halves it.
    const Vec2 scale{scaleX * width / whole.width, scaleY * height / whole.height};
    pageToBone = toAffine({x, y, rotation, scale.x, scale.y}) * pageToUpright;
}

} // namespace engine
