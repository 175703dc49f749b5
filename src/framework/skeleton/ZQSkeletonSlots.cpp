/*
 * Locates a skeleton's bones and slots, and puts other images into slots. Slot queries leave their
 * output arguments alone when the slot shows nothing. A replacement image lives in m_slotImages
 * under its slot, and the slot merely points into that entry, so the pointer has to go before the
 * entry does.
 */
#include "framework/skeleton/ZQSkeletonAnimation.h"

#include "engine/render/Texture.h"
#include "engine/skeleton/SlotTextures.h"
#include "engine/system/Log.h"

using namespace engine;

namespace {

constexpr const char* kSlotTextureKey = "_slotTextureKey_";
constexpr const char* kSlotImageName = "zqattachment";

} // namespace

Vec2 ZQSkeletonAnimation::getBoneWorldPosition(const Bone* bone)
{
    if (!bone)
        return {};
    const Bone* root = skeleton().findBone("root");
    return getPosition() + (root ? root->worldPosition() : Vec2{}) + bone->worldPosition();
}

Vec2 ZQSkeletonAnimation::getSlotWorldPosition(const Slot* slot)
{
    return getBoneWorldPosition(slot ? slot->bone : nullptr);
}

void ZQSkeletonAnimation::getSlotAnchorPoint(const Slot* slot, Vec2& anchor)
{
    if (!slot || !slot->attachment)
        return;
    const Attachment& picture = *slot->attachment;
    const Size size{picture.width * picture.scaleX, picture.height * picture.scaleY};
    if (size.width == 0 || size.height == 0)
        return;
    // The picture's offset reversed and turned back into the picture's own axes. An unrotated
    // picture 100 wide at x = 10 gives -10 / 100 + 0.5 = 0.4, left of its centre.
    const Vec2 centreToBone = Vec2{-picture.x, -picture.y}.rotated(toRadians(-picture.rotation));
    anchor = {centreToBone.x / size.width + 0.5f, centreToBone.y / size.height + 0.5f};
}

Vec2 ZQSkeletonAnimation::getSlotAnchorPoint(std::string_view name)
{
    Vec2 anchor;
    getSlotAnchorPoint(findSlot(name), anchor);
    return anchor;
}

void ZQSkeletonAnimation::getSlotInfo(const Slot* slot, Vec2& anchor, Vec2& position, Size& size, float& rotation)
{
    if (!slot || !slot->attachment)
        return;
    getSlotAnchorPoint(slot, anchor);
    position = getSlotWorldPosition(slot);
    size = {slot->attachment->width, slot->attachment->height};
    rotation = slot->bone->rotation;
}

void ZQSkeletonAnimation::getSlotInfo(std::string_view name, Vec2& anchor, Vec2& position, Size& size, float& rotation)
{
    getSlotInfo(findSlot(name), anchor, position, size, rotation);
}

void ZQSkeletonAnimation::setSlotTexture(std::string_view slotName, const std::string& imagePath,
                                         std::string_view /*pixelFormat*/)
{
    Slot* slot = findSlot(slotName);
    if (!slot)
        return;
    // Looked up by the set-up name, not by what the slot shows now, so a second replacement is
    // placed like the first.
    const Attachment* setup = skeleton().findAttachment(*slot, slot->data->attachmentName);
    if (!setup)
        return log::error("{}: slot \"{}\" has no set-up picture to place an image by", skeleton().data().path,
                          slotName);
    Texture* texture = createAtlasPageTexture(imagePath);
    if (!texture)
        return;

    // A repeated call reuses the entry. The slot points at the attachment and that at the region,
    // so the entry must not move while shown.
    SlotImage& image = m_slotImages[slot];
    image.texture = texture;
    image.region = {
        .name = kSlotImageName, .size = texture->size(), .untrimmedSize = texture->size(), .texture = texture};
    image.attachment = {LocalPose(*setup), kSlotImageName, "", setup->width, setup->height, &image.region};
    image.attachment.updateTransform();
    slot->attachment = &image.attachment;
}

void ZQSkeletonAnimation::setSlotTexture(std::string_view slotName, Texture* texture)
{
    if (!texture)
        return;
    // The key stands in for an image path during this call. Every call shares it, so it is freed
    // at once.
    _addSlotAttachmentTexture(kSlotTextureKey, texture);
    setSlotTexture(slotName, kSlotTextureKey);
    _removeSlotAttachmentTexture(kSlotTextureKey);
}

void ZQSkeletonAnimation::clearSlotTexture(std::string_view slotName)
{
    if (Slot* slot = findSlot(slotName)) {
        disposeSlotAttachment(slot);
        // Also takes away a picture of the skeleton's own, which the call above leaves.
        slot->attachment = nullptr;
    }
}

void ZQSkeletonAnimation::disposeSlotAttachment(Slot* slot)
{
    const auto image = m_slotImages.find(slot);
    if (image == m_slotImages.end())
        return;
    // The attachment dies with its entry below. A slot that shows something else by now keeps it.
    if (slot->attachment == &image->second.attachment)
        slot->attachment = nullptr;
    m_slotImages.erase(image);
}
