/*
 * Shows a picture in a frame scaled to the window, sets the buttons around it and reveals the
 * whole, at once or after a flash. The snapShow calls end in show, which places frame, picture and
 * button row and then fits the layer, in that order, because each step measures the bounding boxes
 * that the earlier ones left. setControlVisibleEnabled switches the frame, the picture and the
 * buttons together: show calls it directly, or the end of the flash does. Clicks and the back key
 * meet in onButtonClick, which passes them to the handler.
 */
#include "services/ui/VDSnapshotLayer.h"

#include "engine/actions/Actions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "utils/ZQUtils.h"

#include <algorithm>

using namespace engine;

bool VDSnapshotLayer::init()
{
    if (!ZQLayer::init())
        return false;
    blockTouches(-127);
    setCustomizeTouchRect(Rect::from({}, director().getWinSize()), false);
    setVisible(false);
    setEnabled(false, true);
    setKeypadEnabled(true);

    m_frame = ZQSprite::createOrBlank(kFramePicture);
    m_picture = Sprite::create();
    addChild(m_frame);
    addChild(m_picture);
    // The factors that stretch the unscaled frame art over the visible width or height. The
    // setters can replace them before the next layout.
    m_scaleToWidth = visibleSize().width / m_frame->getContentSize().width;
    m_scaleToHeight = visibleSize().height / m_frame->getContentSize().height;
    return true;
}

bool VDSnapshotLayer::isWideScreenDevice()
{
    const auto [width, height] = director().getViewport().frameSize;
    // Dividing the longer side by the shorter makes the answer the same in both orientations. A
    // frame of 2400 by 1080 gives 2.22 and is wide; 1920 by 1080 gives 1.78 and is not.
    return std::max(width, height) / std::min(width, height) > 1.8277777f;
}

Size VDSnapshotLayer::visibleSize()
{
    return isWideScreenDevice() ? director().getWinSize() : director().getVisibleSize();
}

ZQSprite* VDSnapshotLayer::addButton(const Button& button)
{
    ZQSprite* sprite = ZQSprite::createOrBlank(button.image);
    sprite->setScale(button.scale);
    sprite->setPosition(button.position);
    sprite->setSelectedSpriteSuffix(button.pressedSuffix, button.pressedFileName);
    if (!button.pressedSuffix.empty() && !button.pressedFileName.empty())
        sprite->noClickMoveEffect();
    sprite->touchPriority = button.touchPriority;
    sprite->swallowTouches = true;
    sprite->setOnClick([this](Node* clicked) { onButtonClick(clicked); });
    sprite->setEnabled(false);
    addChild(sprite, 0, button.tag);

    // The close button stays out of the row, since the layouts put it at the frame's corner
    // instead.
    if (button.tag == kCloseTag)
        m_closeButton = sprite;
    else
        m_buttons.push_back(sprite);
    return sprite;
}

void VDSnapshotLayer::onEnter()
{
    ZQLayer::onEnter();
    // setControlVisibleEnabled leaves a button without a number hidden, so those without one get
    // it here. A button added to the row after this point must bring its own number to be seen
    // before the next onEnter.
    for (ZQSprite* button : m_buttons) {
        if (!button->userData2.has_value())
            button->setUserData2(button->isVisible() ? 1 : 2);
    }
}

void VDSnapshotLayer::snapShow(Node* node, const Rect& area, bool flash, bool scaleByView)
{
    show(ZQUtils::captureScreen(node, area, scaleByView), flash);
}

void VDSnapshotLayer::snapShow(std::string_view file, bool flash)
{
    show(ZQUtils::captureScreenFromFile(file), flash);
}

void VDSnapshotLayer::show(Texture* texture, bool flash)
{
    if (!texture)
        return hide(true);

    const Size window = director().getWinSize();
    m_picture->initWithTexture(texture);
    // Both layouts place the picture by the middle of its top edge.
    m_picture->setAnchorPoint({0.5f, 1});
    m_frame->setPosition(window.center());
    // A square window is laid out as landscape.
    if (window.height > window.width)
        layOutPortrait(texture->size());
    else
        layOutLandscape(texture->size());
    layOutButtons();
    shrinkToFit();

    // Shown last, it takes the back key before any dialog beneath.
    setKeypadEnabled(false);
    setKeypadEnabled(true);
    setVisible(true);
    if (flash)
        playCameraEffect();
    else
        setControlVisibleEnabled(true);
}

void VDSnapshotLayer::layOutPortrait(Size picture)
{
    const Size art = m_frame->getContentSize();
    m_frame->setScaleX(m_scaleToWidth);
    // The height follows the picture's proportions, less 15. With art of 600 by 800, a width
    // factor of 1 and a picture of 600 by 900, the frame becomes 600 * 900 / 600 - 15 = 885 high,
    // a factor of about 1.11.
    m_frame->setScaleY((art.width * m_scaleToWidth * picture.height / picture.width - 15) / art.height);
    const Rect frame = m_frame->getBoundingBox();
    if (m_closeButton) {
        m_closeButton->setAnchorPoint({1, 1});
        m_closeButton->setPosition({frame.right() - 5, frame.top()});
    }

    const float width = visibleSize().width * 0.8f;
    m_picture->setScale(width / picture.width);
    // The gap above the picture equals half the width left beside it, after 16 art units are taken
    // off. In a frame 600 wide at factor 1, a picture 480 wide hangs (600 - 16 - 480) / 2 = 52
    // below the top.
    m_picture->setPosition({frame.center().x, frame.top() - (frame.width - 16 * m_scaleToWidth - width) / 2});
}

void VDSnapshotLayer::layOutLandscape(Size picture)
{
    const Size art = m_frame->getContentSize();
    // Here the height is fixed and the width follows, less 20. Art of 800 by 600 at factor 1 and a
    // picture of 1200 by 900 give a frame 780 wide.
    m_frame->setScaleX((art.height * m_scaleToHeight * picture.width / picture.height - 20) / art.width);
    m_frame->setScaleY(m_scaleToHeight);
    const Rect frame = m_frame->getBoundingBox();
    if (m_closeButton) {
        m_closeButton->setAnchorPoint({0.5f, 0.5f});
        m_closeButton->setPosition({frame.right() - 66 * m_frame->getScaleX(), frame.top() - 42 * m_scaleToHeight});
    }

    const float height = visibleSize().height * 0.775f;
    m_picture->setScale(height / picture.height);
    // Of the height left over, 40 percent goes above the picture and the rest below, where the
    // buttons stand. A frame 600 high with a picture 465 high has 54 above and 81 below.
    m_picture->setPosition({frame.center().x, frame.top() - 0.4f * (frame.height - height)});
}

void VDSnapshotLayer::layOutButtons()
{
    const Rect picture = m_picture->getBoundingBox();
    const float y = (picture.y + m_frame->getBoundingBox().y + 34 * m_frame->getScaleY()) / 2;
    const auto widthOf = [](const Node* button) { return button->getBoundingBox().width; };

    if (m_buttons.size() == 1)
        return m_buttons.front()->setPosition({picture.right() - widthOf(m_buttons.front()) / 2 - 20, y});

    float spare = picture.width;
    for (const Node* button : m_buttons)
        spare -= widthOf(button);
    // Equal gaps, also at both ends. Three buttons of 80 in a picture 400 wide leave 160, so the
    // gap is 40 and the centres lie 80, 200 and 320 from its left edge. Buttons wider together
    // than the picture get a negative gap and overlap. A button that stays hidden keeps its place.
    const float gap = spare / static_cast<float>(m_buttons.size() + 1);
    float x = picture.x;
    for (Node* button : m_buttons) {
        button->setPosition({x + gap + widthOf(button) / 2, y});
        x += gap + widthOf(button);
    }
}

void VDSnapshotLayer::shrinkToFit()
{
    const Size frame = m_frame->getBoundingBox().size();
    // What is really seen, on a wide screen too, or the close button would lie beyond its top.
    const Size visible = director().getVisibleSize();
    // The whole layer is scaled, so buttons and picture keep their places in the frame. A frame
    // 900 wide where 720 are visible gives 0.8.
    if (frame.width > visible.width)
        setScale(visible.width / frame.width);
    else if (frame.height > visible.height)
        setScale(visible.height / frame.height);
}

void VDSnapshotLayer::hide(bool notify)
{
    setVisible(false);
    setControlVisibleEnabled(false);
    // Goes straight to the handler, because onButtonClick would call hide again for this button.
    if (notify && m_closeButton && m_onClick)
        m_onClick(m_closeButton);
}

void VDSnapshotLayer::setControlVisibleEnabled(bool on)
{
    setEnabled(on, true);
    if (m_closeButton)
        m_closeButton->setVisible(on);
    for (ZQSprite* button : m_buttons) {
        const int* shown = button->getUserData2<int>();
        button->setVisible(on && shown && *shown != 0);
    }
    m_frame->setVisible(on);
    m_picture->setVisible(on);
}

void VDSnapshotLayer::playCameraEffect()
{
    if (!m_flash) {
        m_flash = ZQSprite::createOrBlank("snapshotEffect.png");
        // Taking off the layer's own height keeps the flash in the middle of the window when the
        // layer is moved up or down.
        m_flash->setPosition(director().getWinSize().center() - Vec2{0, getPosition().y});
        m_flash->setScale(5);
        addChild(m_flash, 10010);
    }
    setControlVisibleEnabled(false);
    // An earlier flash still running would otherwise bring the controls back in the middle of this
    // one.
    m_flash->stopAllActions();
    m_flash->setVisible(true);
    m_flash->setOpacity(255);
    // The controls return 0.55 seconds after the start. The hide action needs its namespace, since
    // the member function of that name would be found first.
    m_flash->runAction(sequence(fadeOut(0.25f), engine::hide(), after(0.3f, [this] { onCameraEffectEnded(); })));
}

void VDSnapshotLayer::keyBackClicked()
{
    // The check also guarantees that there is a close button to pass on.
    if (takesBackKeyFirst())
        onButtonClick(m_closeButton);
}

void VDSnapshotLayer::onButtonClick(Node* button)
{
    // The view closes before the handler runs, so a handler that shows a new picture does not have
    // it hidden again.
    if (button->getTag() == kCloseTag)
        hide(false);
    if (m_onClick)
        m_onClick(button);
}
