/*
 * Gives a node its pressed or selected look and lets single toggles replace one another. setEffect
 * applies whichever parts are configured: a swapped picture, a corner frame, a colour, an opacity.
 * setIsSelected uses that same look and records a single toggle in one ToggleGroup shared by all
 * nodes, which leaveToggleGroup clears when the node is destroyed.
 */
#include "framework/touch/ZQBase.h"

#include "engine/memory/Shared.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr std::string_view kFrameCornerFile = "base/frameleft.png";
/// In shares of the node's extent. The picture is the first corner; the others mirror it.
constexpr std::array<Vec2, 4> kFrameCorners{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kDefaultPressedOpacity = 180;

struct ToggleGroup {
    // Borrowed. It stays set when the node is merely deselected.
    ZQBase* selected = nullptr;
};

Sprite* createFrameCorner(Vec2 corner)
{
    Sprite* sprite = Sprite::create();
    sprite->initWithFile(kFrameCornerFile);
    // Corner (1, 0), the bottom right, is flipped both ways; (0, 1) is the picture as drawn.
    sprite->setFlipX(corner.x == 1);
    sprite->setFlipY(corner.y == 0);
    return sprite;
}

} // namespace

bool ZQBase::hasPressedLook() const
{
    // Without a suffix, moveEffect counts only on a movable node and clickEffect only on a
    // clickable one.
    const bool swapsPicture = !selectedSuffix.empty();
    return (clickAble && (clickEffect || swapsPicture)) || (moveAble && (moveEffect || swapsPicture));
}

void ZQBase::setEffect(bool on)
{
    if (!selectedSuffix.empty()) {
        if (on)
            loadSpriteTextureAddSuffix(selectedSuffix, selectedFileName, selectedAsync);
        else
            loadSpriteTextureRemoveSuffix(selectedSuffix, selectedAsync);
    }
    if (selectedFrameEnabled)
        showSelectedFrame(on);
    // Off means white and full opacity, not what the node had before. Clearing a flag while its
    // part shows leaves that part on.
    if (colorEffect)
        setColor2(on ? pressedColor : kWhite);
    if (opacityEffect)
        setOpacity2(on ? pressedOpacity : kOpaque);
}

void ZQBase::noClickMoveEffect()
{
    clickEffect = moveEffect = opacityEffect = colorEffect = false;
    pressedColor = kWhite;
    pressedOpacity = kOpaque;
}

void ZQBase::defaultClickMoveEffect()
{
    clickEffect = moveEffect = opacityEffect = colorEffect = true;
    pressedColor = kPressedGrey;
    pressedOpacity = kDefaultPressedOpacity;
}

void ZQBase::setSelectedSpriteSuffix(std::string_view suffix, std::string_view fileName, bool async)
{
    // An empty suffix is stored too, and turns the picture swap off.
    selectedSuffix = suffix;
    if (!fileName.empty())
        selectedFileName = fileName;
    selectedAsync = async;
}

void ZQBase::setDisabledSpriteSuffix(std::string_view suffix, std::string_view fileName)
{
    disabledSuffix = suffix;
    if (!fileName.empty())
        disabledFileName = fileName;
}

void ZQBase::showSelectedFrame(bool shown)
{
    for (std::size_t i = 0; i < kFrameCorners.size(); ++i) {
        // Made on the first call, even one that hides, and then kept.
        if (!m_selectedFrames[i]) {
            m_selectedFrames[i] = createFrameCorner(kFrameCorners[i]);
            nodeInstance()->addChild(m_selectedFrames[i]);
        }
        m_selectedFrames[i]->setVisible(shown);
    }
    // Comes after the loop, because a hidden frame is not placed.
    resetSelectedFramePos();
}

void ZQBase::resetSelectedFramePos()
{
    if (!m_selectedFrames[0] || !m_selectedFrames[0]->isVisible())
        return;
    const Rect extent = getContentRectNotTransform();
    for (std::size_t i = 0; i < kFrameCorners.size(); ++i)
        m_selectedFrames[i]->setPosition(extent.origin() + extent.size().at(kFrameCorners[i]));
}

void ZQBase::setIsSelected(bool selected)
{
    isSelected = selected;
    setEffect(selected);
    if (selected && toggleAble && singleToggle) {
        // The recursion stops there, since deselecting skips this block. The previous node reports
        // its event before this one does.
        if (ZQBase* previous = getToggleSelectedObj(); previous && previous != this)
            previous->setIsSelected(false);
        shared<ToggleGroup>().selected = this;
    }
    doEventSelected(nodeInstance());
}

ZQBase* ZQBase::getToggleSelectedObj()
{
    return shared<ToggleGroup>().selected;
}

void ZQBase::leaveToggleGroup()
{
    // Another node's selection must outlast this node, so only its own is cleared.
    if (auto* group = sharedIfAlive<ToggleGroup>(); group && group->selected == this)
        group->selected = nullptr;
}
